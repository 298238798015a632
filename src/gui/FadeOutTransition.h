#pragma once

#include "gui/FadeInTransition.h"

// The veil lowered from clear to opaque.
class FadeOutTransition : public FadeInTransition {
public:
    explicit FadeOutTransition(int durationMs) : FadeInTransition(durationMs, 0, 255) {}
};
