/*
 * Builds the accessibility rows of the options menu and keeps the player's picks in its own copy
 * of the choices. addPanel and addRows add widgets to the menu. Each row gets a label image that
 * ends 10 pixels left of its box, and a check box whose listener is this object. onCheckBoxChanged
 * maps a box id to the matching flag in picked_.
 */
#include "menus/AccessOptionRows.h"

#include "gui/CustomCheckBox.h"
#include "gui/ImageWidget.h"
#include "media/ResourceHandles.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"

#include <memory>

namespace {

// Gives null for any id other than the four box ids, so changes from the menu's own boxes are
// ignored.
bool* choiceFor(AccessChoices& choices, int id) {
    switch (id) {
    case AccessOptionRows::LARGE_TEXT_ID: return &choices.largeText;
    case AccessOptionRows::REDUCED_MOTION_ID: return &choices.reducedMotion;
    case AccessOptionRows::KEYBOARD_POINTER_ID: return &choices.keyboardPointer;
    case AccessOptionRows::MORE_TIME_ID: return &choices.moreTime;
    default: return nullptr;
    }
}

}  // namespace

void AccessOptionRows::addPanel(OverlayMenu& menu, const WidgetRect& at) {
    menu.addControl(std::make_unique<ImageWidget>(Res::OPTGUI_ACCESS_PANEL, at.x, at.y + PANEL_DY));
}

void AccessOptionRows::addRows(OverlayMenu& menu, const WidgetRect& at, int firstRow) {
    // The labels follow SHOWN's order, not the enum's: more time comes before keyboard pointer.
    Texture* const labels[ROWS] = {Res::OPTGUI_LABEL_LARGE_TEXT, Res::OPTGUI_LABEL_REDUCED_MOTION,
                                   Res::OPTGUI_LABEL_MORE_TIME, Res::OPTGUI_LABEL_KEYBOARD_POINTER};
    for (int row = 0; row < ROWS; ++row) {
        const int id = SHOWN[row];
        const int y = rowY(at, firstRow + row);
        Texture* label = labels[row];
        // A missing label is taken as width 0, so its widget starts 10 pixels left of the box.
        const int width = label ? label->imageWidth() : 0;
        menu.addControl(std::make_unique<ImageWidget>(label, at.x + BOX_DX - 10 - width, y + 8));
        auto box = std::make_unique<CustomCheckBox>(this, id, Res::OPTGUI_CHECKBOX_OFF, Res::OPTGUI_CHECKBOX_ON,
                                                    *choiceFor(picked_, id));
        box->setBounds(at.x + BOX_DX, y, 22, 22);
        box->setClickSound(Res::SFX_CHECKBOX);
        // The pointer kept is the one addControl returns; checkBox finds it by the row of its id
        // in SHOWN.
        boxes_[static_cast<std::size_t>(row)] = menu.addControl(std::move(box));
    }
}

void AccessOptionRows::onCheckBoxChanged(int checkBoxId, bool checked) {
    if (bool* choice = choiceFor(picked_, checkBoxId)) *choice = checked;
}

CustomCheckBox* AccessOptionRows::checkBox(int id) const {
    for (int row = 0; row < ROWS; ++row)
        if (SHOWN[row] == id) return boxes_[static_cast<std::size_t>(row)];
    return nullptr;
}
