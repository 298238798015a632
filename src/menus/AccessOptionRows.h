#pragma once

#include "engine/AccessChoices.h"
#include "gui/CheckBoxListener.h"
#include "media/WidgetRect.h"

#include <array>

class CustomCheckBox;
class OverlayMenu;

// The options menu's accessibility block: a panel hung below the menu's own
// with one check box a choice. The boxes change only the picked choices;
// the menu applies them when it closes.
class AccessOptionRows : public CheckBoxListener {
public:
    // Box ids, clear of the menu's own boxes. Only the choices the game acts
    // on are offered.
    enum BoxId : int { LARGE_TEXT_ID = 10, REDUCED_MOTION_ID, KEYBOARD_POINTER_ID, MORE_TIME_ID };
    static constexpr int SHOWN[] = {LARGE_TEXT_ID, REDUCED_MOTION_ID, MORE_TIME_ID, KEYBOARD_POINTER_ID};
    static constexpr int ROWS = 4;
    // Where the block hangs from the menu's panel, and its rows.
    static constexpr int PANEL_DY = 392;
    static constexpr int FIRST_ROW_DY = 426;
    static constexpr int ROW_STEP = 28;
    static constexpr int BOX_DX = 240;

    explicit AccessOptionRows(const AccessChoices& shown) : picked_(shown) {}

    // The panel goes in before the menu's own, which overlaps its top edge.
    void addPanel(OverlayMenu& menu, const WidgetRect& at);
    // The rows from `firstRow` of the block on: the menu may keep rows above for its own.
    void addRows(OverlayMenu& menu, const WidgetRect& at, int firstRow = 0);
    // The top of a row of the block, for a panel at `at`.
    static int rowY(const WidgetRect& at, int row) { return at.y + FIRST_ROW_DY + row * ROW_STEP; }

    void onCheckBoxChanged(int checkBoxId, bool checked) override;

    const AccessChoices& picked() const { return picked_; }
    // Null before the rows are built or for an id of none of them.
    CustomCheckBox* checkBox(int id) const;

private:
    AccessChoices picked_;
    std::array<CustomCheckBox*, ROWS> boxes_{};
};
