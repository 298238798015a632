#pragma once

#include "engine/GameApp.h"
#include "platform/TickSource.h"

#include <memory>
#include <string>
#include <vector>

// An application without a window whose clock the test drives by hand.
class TestApp : public GameApp {
public:
    TestApp();
    bool init() override { return true; }
    unsigned char translateUnicode(int unicode) override {
        return unicode < 256 ? static_cast<unsigned char>(unicode) : 0;
    }
    void run() override {}
    Point getMousePosition() override { return mouse_; }
    void setMousePosition(Point position) override { mouse_ = position; }

    // Moves the application clock forward.
    void advance(int ms);
    ManualTickSource* ticks() const;
    // One frame: advance the ticks by ms and update the active states with
    // what the application clock measured (nothing while it is paused).
    void frame(int ms);
    void key(KeyEvent* event) { dispatchKey(event); }
    // Shows the state and returns it: the stack owns it from now on.
    template <class T>
    T* show(std::unique_ptr<T> state) {
        T* shown = state.get();
        showScreen(std::move(state));
        return shown;
    }
    void mouse(MouseEvent* event) { dispatchMouse(event); }
    // Whether the main loop would end without asking the player.
    bool exitForced() const { return exitNow_; }

private:
    Point mouse_;
};

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file below the folder (creating its folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);

// What a shell command printed on standard output, and its exit status (-1
// when it did not exit normally).
struct CommandOutput {
    int status = -1;
    std::string output;
};
CommandOutput runCaptured(const std::string& command);
// The build's content checker with these arguments, both its streams captured.
CommandOutput runContentCheck(const std::string& arguments);
