#pragma once

#include "anim/Action.h"

#include <memory>

// Stores a value into a variable when started and finishes at its first
// progress, so it occupies two frames in a sequence. The target is not owned:
// its owner keeps it alive while the action can run.
template <typename T>
class Setter : public Action {
public:
    Setter(T* target, T value) : target_(target), value_(value) {}

    void advance(int /*ms*/) override {
        if (isRunning()) finish();
    }

    void start(ActionListener* listener, int id) override {
        if (target_) *target_ = value_;
        Action::start(listener, id);
    }

    std::unique_ptr<Action> clone() const override { return std::make_unique<Setter>(*this); }

    const T& value() const { return value_; }

private:
    T* target_;
    T value_;
};
