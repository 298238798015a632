#pragma once

#include "media/WidgetRect.h"

#include <string>

class Font;
class Sound;
class Texture;

// What a message dialog shows, filled by its creator and copied by the dialog.
// Negative button coordinates mean "lay out automatically".
struct DialogParams {
    std::string openAnimation;
    std::string closeAnimation;
    std::string message;
    std::string title;
    std::string firstButtonText;
    std::string secondButtonText;
    int messageAlignment = 0;                   // Font::ALIGN_LEFT, ALIGN_RIGHT or ALIGN_CENTER
    Font* font = nullptr;                       // none: no title and no message drawn
    WidgetRect messageRect{-1, -1, 0, -1, -1};  // relative to (x, y); width -1: no box
    int x = -1, y = -1;
    int firstButtonX = -1, firstButtonY = -1;
    int secondButtonX = -1, secondButtonY = -1;
    int titleX = 150, titleY = 37;
    Texture* icon = nullptr;
    Sound* clickSound = nullptr;
    Sound* hoverSound = nullptr;
    Texture* firstButtonIcon = nullptr;
    Texture* secondButtonIcon = nullptr;
    Texture* buttonNormal = nullptr;
    Texture* buttonHover = nullptr;
    Texture* yesNormal = nullptr;
    Texture* yesHover = nullptr;
    Texture* noNormal = nullptr;
    Texture* noHover = nullptr;
    Font* buttonFont = nullptr;  // set: text buttons with the button texts
    bool wrapMessage = true;
    // A message taller than its box is shown a boxful at a time, OK turning
    // the page (large text); otherwise it is drawn whole, as always.
    bool pagedMessage = false;
};
