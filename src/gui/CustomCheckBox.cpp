#include "gui/CustomCheckBox.h"

#include "engine/InputEvents.h"

void CustomCheckBox::onMouseDown(MouseEvent* event) {
    // Flips only when the event reports exactly the left button.
    if (event && event->buttons == MouseEvent::BUTTON_LEFT) toggle();
}
