#pragma once

#include "menus/ChoiceMenu.h"

class SceneCatalogue;

// New game, continue or time fight, over the main menu. A player who has
// not started a game goes straight on to the game-mode menu; continue is off
// once the game is finished, time fight until it is unlocked. The choice
// reaches the owner's onHidden as one command: 55 new game, 56 continue,
// 57 time fight, 58 the daily scene; cancelling sends none. Today's daily
// scene is made on a worker thread from the moment the menu opens.
class TrainingMenu : public ChoiceMenu {
public:
    static constexpr int NEW_GAME_ID = 2;
    static constexpr int CONTINUE_ID = 3;
    static constexpr int TIME_FIGHT_ID = 4;
    static constexpr int DAILY_ID = 5;

    // owner: the main menu; it must outlive this menu.
    // catalogue: the game's, for the daily scene; may be null.
    explicit TrainingMenu(ScreenBase& owner, SceneCatalogue* catalogue = nullptr);

    void onHidden(int action) override;
    void onButtonEvent(int buttonId, int event) override;
    // From the game-mode menu as it closes: the mode, or below 0 for cancel.
    void onModeChosen(int mode);

private:
    void buildControls() override;
    void openGameMode();

    ScreenBase& owner_;
    SceneCatalogue* catalogue_;
};
