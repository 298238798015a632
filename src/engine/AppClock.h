#pragma once

class TickSource;

// The pausable application clock, in milliseconds since it was last reset. It
// stands still while the window has no input focus.
class AppClock {
public:
    explicit AppClock(TickSource* source);  // not owned

    int now() const;
    void pause();
    void resume();
    void reset();
    bool isPaused() const { return paused_ != 0; }

    TickSource* source() const { return source_; }

private:
    int ticks() const;

    TickSource* source_;
    int paused_ = 1;
    int pauseStart_ = 0;
    int base_ = 0;
};
