#pragma once

#include "media/ReferenceCountable.h"

// A call into the owner of an action tree, run by a TriggerAction.
class ActionCommand : public ReferenceCountable {
public:
    ~ActionCommand() override = default;
    virtual void execute() = 0;
};
