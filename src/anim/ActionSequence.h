#pragma once

#include "anim/CompositeAction.h"

// Runs its children one after the other. A child that finishes in frame N is
// followed by its successor's start in frame N+1 and first progress in N+2.
class ActionSequence : public CompositeAction {
public:
    ActionSequence() = default;

    void advance(int ms) override;
    void start(ActionListener* listener, int id) override;
    std::unique_ptr<Action> clone() const override;
    void onActionFinished(int id) override;

    int current() const { return current_; }

private:
    int current_ = 0;
};
