#pragma once

#include "anim/CompositeAction.h"

// Runs its children side by side. It finishes in the first frame in which
// every child was already idle when visited.
class ParalelAction : public CompositeAction {
public:
    ParalelAction() = default;

    void advance(int ms) override;
    void start(ActionListener* listener, int id) override;
    std::unique_ptr<Action> clone() const override;
    void onActionFinished(int id) override;
};
