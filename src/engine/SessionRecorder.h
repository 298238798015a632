#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Writes what the player does as an input script (InputScript) that
// --script plays back to the same end: every command is placed by the frame
// it was handled in, and the header says the seed, the fixed step and the
// rest a replay needs. Pointer positions are layout pixels, as a script's are.
class SessionRecorder {
public:
    ~SessionRecorder();

    // False with the reason when the file cannot be written.
    bool open(const std::string& path, std::string& problem);
    const std::string& path() const { return path_; }
    // Comment lines; then the script takes the pointer from the desktop at
    // once, as the player's own pointer events are all in it.
    void begin(const std::vector<std::string>& comments);

    void move(int frame, int x, int y);
    // button: 1 left, 2 middle, 3 right
    void button(int frame, bool down, int x, int y, int button);
    // A legacy key code, and what the key typed (none for a release).
    void key(int frame, bool down, int key, const std::string& text);
    void quit(int frame);
    // The frame the session ended on, as a closing comment.
    void end(int frame);

    // "U+0020" for text a script line would lose or misread, else the text.
    static std::string scriptText(const std::string& text);

private:
    void line(int frame, const std::string& command);

    std::string path_;
    std::FILE* file_ = nullptr;
    int lastFrame_ = 0;
};
