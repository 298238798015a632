#pragma once

// The length of a timed action and how much of it has passed. It follows the
// application clock until the first explicit advance, then counts the
// advanced milliseconds only. Copied by value into the actions that use it.
class Duration {
public:
    explicit Duration(int lengthMs = 0) : lengthMs_(lengthMs) {}

    virtual int getLength() const { return lengthMs_; }

    // Takes a new clock reading; accumulated time survives a restart.
    void start();
    void advance(int ms);
    int elapsed() const;

    bool isAccumulating() const { return accumulating_; }

    // The application clock, or 0 without an application.
    static int clockNow();

private:
    bool accumulating_ = false;
    int accumulatedMs_ = 0;
    int lengthMs_;
    int startTime_ = 0;
};
