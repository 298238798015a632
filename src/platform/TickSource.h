#pragma once

#include <cstdint>

// Where the application clock reads milliseconds from: SDL's ticks when
// playing, a hand-driven counter for reproducible runs and tests.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual std::uint32_t ticks() = 0;
};

class SdlTickSource : public TickSource {
public:
    std::uint32_t ticks() override;
};

class ManualTickSource : public TickSource {
public:
    explicit ManualTickSource(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t ticks() override { return now_; }
    void advance(std::uint32_t ms) { now_ += ms; }
    void set(std::uint32_t ms) { now_ = ms; }

private:
    std::uint32_t now_;
};
