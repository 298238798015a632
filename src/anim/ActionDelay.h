#pragma once

#include "anim/Action.h"
#include "anim/Duration.h"

// Does nothing for a while. A length of 0 or less ends at the first progress.
class ActionDelay : public Action {
public:
    explicit ActionDelay(const Duration& duration) : duration_(duration) {}

    void advance(int ms) override;
    void start(ActionListener* listener, int id) override;
    std::unique_ptr<Action> clone() const override;

    const Duration& duration() const { return duration_; }

private:
    Duration duration_;
};
