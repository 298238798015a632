#pragma once

#include "menus/ChoiceMenu.h"

class TrainingMenu;

// Normal (timed scenes) or relax, asked whenever a new game is about to
// start. OK stays off until a mode is chosen; closing, either way, hands the
// mode (or -1 for cancel) to the training menu below.
class GameModeMenu : public ChoiceMenu {
public:
    static constexpr int NORMAL_ID = 2;
    static constexpr int RELAX_ID = 3;

    // owner: the training menu below; it must outlive this menu.
    explicit GameModeMenu(TrainingMenu& owner);

    void onHidden(int action) override;
    void onButtonEvent(int buttonId, int event) override;

private:
    void buildControls() override;

    TrainingMenu& owner_;
};
