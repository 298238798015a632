#pragma once

#include <functional>

// Holds frames to the display's rate where nothing else does (no vsync under
// Xvfb, some drivers, a compositor that ignores it): after each frame it
// sleeps until the next frame's deadline. Where vsync holds the frames, the
// deadline has passed by the time the swap returns and nothing is waited.
// Deadlines follow one another, so the rate holds on average; a frame that
// runs late starts the count again instead of hurrying the next ones.
class FramePacer {
public:
    using Clock = std::function<double()>;  // milliseconds, steadily rising
    using Sleep = std::function<void(double ms)>;

    FramePacer(Clock now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

    // Frames a second; 0 or less (unknown) is 60.
    void setRate(int framesPerSecond);
    double periodMs() const { return periodMs_; }

    // Called once a frame is shown: waits for the next one's deadline.
    void frameShown();

    static constexpr int DEFAULT_RATE = 60;

private:
    Clock now_;
    Sleep sleep_;
    double periodMs_ = 1000.0 / DEFAULT_RATE;
    double nextStart_ = -1;  // when the next frame may begin
};
