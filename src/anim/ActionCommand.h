#pragma once

// A call into the owner of an action tree, run by a TriggerAction.
class ActionCommand {
public:
    virtual ~ActionCommand() = default;
    virtual void execute() = 0;
};
