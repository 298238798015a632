#pragma once

#include "gui/DialogParams.h"

#include <string>

// The yes/no question the menus ask (leave the game, delete a profile): the
// universal dialog's animations, its font and sounds, and the yes and no
// buttons at their fixed places.
DialogParams menuQuestion(const std::string& message, const std::string& title = "");
