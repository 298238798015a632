#pragma once

#include "anim/Action.h"
#include "anim/Duration.h"

#include <memory>
#include <type_traits>

// Adds delta to a variable over a duration, relative to the value the variable
// had at the start: a restart adds delta again from wherever it is. The target
// is not owned.
template <typename T>
class RelIncrementator : public Action {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, unsigned char>,
                  "RelIncrementator works on float, int and unsigned char");

public:
    RelIncrementator(const Duration& duration, T* target, T delta)
        : target_(target), delta_(delta), duration_(duration) {}

    void advance(int ms) override {
        duration_.advance(ms);
        if (!isRunning()) return;
        const int elapsed = duration_.elapsed();
        const int length = duration_.getLength();
        if (length > 0 && elapsed < length) {
            const double part =
                static_cast<double>(elapsed) / length * static_cast<double>(delta_) + static_cast<double>(startValue_);
            if (target_) *target_ = between(part);
            return;
        }
        if (target_) *target_ = sum(startValue_, delta_);
        finish();
    }

    void start(ActionListener* listener, int id) override {
        duration_.start();
        if (target_) startValue_ = *target_;
        Action::start(listener, id);
    }

    std::unique_ptr<Action> clone() const override { return std::make_unique<RelIncrementator>(*this); }

    T startValue() const { return startValue_; }
    const Duration& duration() const { return duration_; }

private:
    // Float rounds; int truncates toward zero; a byte keeps the low 8 bits of
    // the truncated int (255.5 stays 255, so a +1 blink holds until the end).
    static T between(double value) {
        if constexpr (std::is_same_v<T, float>) {
            return static_cast<float>(value);
        } else {
            const int whole = toInt(value);
            if constexpr (std::is_same_v<T, int>) return whole;
            else return static_cast<unsigned char>(static_cast<unsigned>(whole) & 0xFFu);
        }
    }

    // The end value in the type's own arithmetic: a byte wraps modulo 256.
    static T sum(T a, T b) {
        if constexpr (std::is_same_v<T, float>) return a + b;
        else if constexpr (std::is_same_v<T, int>)
            return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
        else return static_cast<unsigned char>((a + b) % 256);
    }

    // Truncation toward zero, held inside the int range.
    static int toInt(double value) {
        if (value >= 2147483647.0) return 2147483647;
        if (value <= -2147483648.0) return -2147483647 - 1;
        return static_cast<int>(value);
    }

    T startValue_{};
    T* target_;
    T delta_;
    Duration duration_;
};
