/*
 * Executes its command once, on the first advance or update after start, and then finishes; a
 * clone copies only the action state and has no command.
 */
#include "anim/TriggerAction.h"

#include "anim/ActionCommand.h"

TriggerAction::TriggerAction(std::unique_ptr<ActionCommand> command) : command_(std::move(command)) {}

TriggerAction::~TriggerAction() = default;

void TriggerAction::advance(int /*ms*/) { update(); }

void TriggerAction::update() {
    if (!isRunning()) return;
    if (command_) command_->execute();
    finish();
}

std::unique_ptr<Action> TriggerAction::clone() const {
    auto copy = std::make_unique<TriggerAction>(nullptr);
    copy->Action::operator=(*this);
    return copy;
}
