#pragma once

#include "anim/ActionCommand.h"
#include "anim/CustomFunctor.h"

#include <memory>

// A command that calls a member function of a screen, for a TriggerAction.
template <typename T>
class ActionFunctor : public ActionCommand {
public:
    ActionFunctor(T* object, void (T::*method)())
        : functor_(std::make_unique<CustomFunctor<T, void, void, void>>(object, method)) {}

    void execute() override { (*functor_)(); }

private:
    std::unique_ptr<CustomFunctor<T, void, void, void>> functor_;
};
