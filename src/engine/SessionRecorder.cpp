#include "engine/SessionRecorder.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

SessionRecorder::~SessionRecorder() {
    if (file_) std::fclose(file_);
}

bool SessionRecorder::open(const std::string& path, std::string& problem) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) problem = std::strerror(errno);
    return file_ != nullptr;
}

void SessionRecorder::begin(const std::vector<std::string>& comments) {
    if (!file_) return;
    for (const std::string& comment : comments) std::fprintf(file_, "# %s\n", comment.c_str());
    std::fputs("pointer\n", file_);
    std::fflush(file_);
}

std::string SessionRecorder::scriptText(const std::string& text) {
    const std::vector<int> codes = Utf8::codePoints(text);
    // Spaces at the edges would be trimmed; one code point keeps its exact value.
    if (codes.size() == 1 && (codes[0] <= ' ' || codes[0] >= 127)) {
        char written[16];
        std::snprintf(written, sizeof(written), "U+%04X", static_cast<unsigned>(codes[0]));
        return written;
    }
    return text;
}

void SessionRecorder::line(int frame, const std::string& command) {
    if (!file_) return;
    if (frame > lastFrame_) std::fprintf(file_, "frames %d\n", frame - lastFrame_);
    if (frame > lastFrame_) lastFrame_ = frame;
    std::fprintf(file_, "%s\n", command.c_str());
    // Kept on disk as it goes: a session that ends in a crash is the one to replay.
    std::fflush(file_);
}

void SessionRecorder::move(int frame, int x, int y) {
    line(frame, "move " + std::to_string(x) + " " + std::to_string(y));
}

void SessionRecorder::button(int frame, bool down, int x, int y, int button) {
    static const char* const NAMES[] = {"", "left", "middle", "right"};
    if (button < 1 || button > 3) return;
    line(frame,
         std::string(down ? "down " : "up ") + std::to_string(x) + " " + std::to_string(y) + " " + NAMES[button]);
}

void SessionRecorder::key(int frame, bool down, int key, const std::string& text) {
    if (key <= 0) return;
    // By number: a one-letter name would type itself even where the key typed nothing.
    // Two digits at least: a lone digit names the digit's key.
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", key);
    std::string command = std::string(down ? "keydown " : "keyup ") + number;
    if (down && !text.empty()) command += " " + scriptText(text);
    line(frame, command);
}

void SessionRecorder::quit(int frame) { line(frame, "quit"); }

void SessionRecorder::end(int frame) {
    if (!file_) return;
    std::fprintf(file_, "# end: the session ended after %d frames\n", frame);
    std::fclose(file_);
    file_ = nullptr;
}
