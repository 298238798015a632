#pragma once

#include "gui/DialogParams.h"

#include <string>

// The doctor's message: he walks in, says the text in a box at the bottom of
// the screen, and leaves when OK is pressed. Used for explanations, tutorials
// and in-game notices.
DialogParams doctorMessage(const std::string& message, const std::string& title = "");

// The same dialog for large text (when `large`): the larger dialog font, and
// a message too tall for its box shown a boxful at a time; a yes/no question
// gets the larger item font and a box of QUESTION_LARGE_HEIGHT.
DialogParams inLargeText(DialogParams params, bool large);
constexpr int QUESTION_LARGE_HEIGHT = 78;

// A plain message in the universal box in the middle of the screen, with OK.
DialogParams okMessage(const std::string& message);

// The yes/no question the game asks (leave the game, delete a profile, skip a
// minigame): the universal dialog's animations, its font and sounds, and the
// yes and no buttons at their fixed places.
DialogParams yesNoQuestion(const std::string& message, const std::string& title = "");
