#pragma once

#include "gui/DialogParams.h"

#include <string>

// The two looks of the game scene's dialogs: the plain message box in the
// middle and the doctor who speaks from the bottom of the screen.
class SceneDialogs {
public:
    static DialogParams message(const std::string& text);
    static DialogParams doctor(const std::string& text);

private:
    static DialogParams common(const std::string& text);
};
