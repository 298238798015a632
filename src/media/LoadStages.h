#pragma once

#include <chrono>

// Time spent in each stage of turning picture files into textures, added up
// over every thread while counting is on (the scene benchmark prints it).
// Off, a stage timer costs one flag test.
namespace LoadStages {

enum Stage { READ_DECODE, PAD, ALPHA, FILTER, COPY, UPLOAD, WAIT, COUNT };

const char* name(Stage stage);
void setCounting(bool on);
bool counting();
void reset();
double totalMs(Stage stage);
void add(Stage stage, std::chrono::steady_clock::duration spent);

class Timer {
public:
    explicit Timer(Stage stage) : stage_(stage), on_(counting()) {
        if (on_) start_ = std::chrono::steady_clock::now();
    }
    ~Timer() {
        if (on_) add(stage_, std::chrono::steady_clock::now() - start_);
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    Stage stage_;
    bool on_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace LoadStages
