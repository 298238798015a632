#pragma once

#include "anim/AnimationListener.h"

// What screens, dialogs and goal panels implement to hear from their animation player.
class AnimationPlayerListener : public AnimationListener {};
