#pragma once

#include "anim/Action.h"

#include <memory>

class ActionCommand;

// Runs its command at its first progress and finishes in the same call.
class TriggerAction : public Action {
public:
    explicit TriggerAction(std::unique_ptr<ActionCommand> command);
    ~TriggerAction() override;

    void advance(int ms) override;
    void update() override;
    // A command cannot be copied: the copy keeps the timing and runs nothing.
    std::unique_ptr<Action> clone() const override;

    ActionCommand* command() const { return command_.get(); }

private:
    std::unique_ptr<ActionCommand> command_;
};
