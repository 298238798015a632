#pragma once

#include "gui/DialogParams.h"

#include <string>

// The doctor's message: he walks in, says the text in a box at the bottom of
// the screen, and leaves when OK is pressed. Used for explanations, tutorials
// and in-game notices.
DialogParams doctorMessage(const std::string& message);
