#pragma once

// The length of a timed action and how much of it has passed: the sum of the
// frame milliseconds its owner advanced it by since its last start. Copied by
// value into the actions that use it.
class Duration {
public:
    explicit Duration(int lengthMs = 0) : lengthMs_(lengthMs) {}

    virtual int getLength() const { return lengthMs_; }

    // A (re)start counts from zero again.
    void start() { elapsedMs_ = 0; }
    void advance(int ms) { elapsedMs_ += ms; }
    int elapsed() const { return elapsedMs_; }

private:
    int elapsedMs_ = 0;
    int lengthMs_;
};
