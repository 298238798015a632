#pragma once

#include "gui/Transition.h"

// Ends inside its own start: the screen changes at once.
class EmptyTransition : public Transition {
public:
    void onStart() override { finish(); }
};
