/*
 * Builds the training choice panel on ChoiceMenu: four entry buttons, OK and Cancel, and notes
 * under time fight and the daily scene. The current profile decides which buttons are enabled and
 * what is preselected. selection_ holds the chosen entry. OK opens the game-mode menu for a new
 * game and otherwise closes with the animation. onModeChosen stores a mode and closes at once.
 * onHidden pops this state and, for either closing action, passes selection_ to the owner's
 * onHidden as a ProgressFlow command.
 */
#include "menus/TrainingMenu.h"

#include "engine/GameApp.h"
#include "gui/SimpleImageButton.h"
#include "media/ResourceHandles.h"
#include "menus/GameModeMenu.h"
#include "platform/PlayDate.h"
#include "progress/DailyBests.h"
#include "progress/Profile.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"

#include <optional>
#include <string>

namespace {

// Each entry: its button, its place and the marker's place, from the panel's corner.
struct Entry {
    int id;
    int y;
    int markerY;
};
// Each marker sits 116 above its button: 133 − 17, 200 − 84, 267 − 151 and 320 − 204 all give 116.
constexpr Entry NEW_GAME{TrainingMenu::NEW_GAME_ID, 133, 17};
constexpr Entry CONTINUE{TrainingMenu::CONTINUE_ID, 200, 84};
constexpr Entry TIME_FIGHT{TrainingMenu::TIME_FIGHT_ID, 267, 151};
constexpr Entry DAILY{TrainingMenu::DAILY_ID, 320, 204};
constexpr int ENTRY_X = 92, MARKER_X = 27;

}  // namespace

TrainingMenu::TrainingMenu(ScreenBase& owner, SceneCatalogue* catalogue)
    : ChoiceMenu(ResourceGroupId::TRAINING), owner_(owner), catalogue_(catalogue) {}

void TrainingMenu::buildControls() {
    addTitle(Res::TRAIN_LABEL);
    addButton(NEW_GAME_ID, ENTRY_X, NEW_GAME.y, 124, 24, Res::TRAIN_BTN_NEW_N, Res::TRAIN_BTN_NEW_O, true);
    SimpleImageButton* resume = addButton(CONTINUE_ID, ENTRY_X, CONTINUE.y, 124, 24, Res::TRAIN_BTN_CONTINUE_N,
                                          Res::TRAIN_BTN_CONTINUE_O, true);
    SimpleImageButton* fight =
        addButton(TIME_FIGHT_ID, ENTRY_X, TIME_FIGHT.y, 124, 24, Res::TRAIN_BTN_TF_NORM, Res::TRAIN_BTN_TF_OVER, true);
    addButton(DAILY_ID, ENTRY_X, DAILY.y, 124, 24, Res::TRAIN_BTN_DAILY_N, Res::TRAIN_BTN_DAILY_O, true);
    SimpleImageButton* ok =
        addButton(OK_ID, 14, 386, 138, 28, Res::DIALOG_BTN_OK_NORMAL, Res::DIALOG_BTN_OK_OVER, false);
    addButton(CANCEL_ID, 155, 386, 138, 28, Res::DIALOG_BTN_CANCEL_NORMAL, Res::DIALOG_BTN_CANCEL_OVER, false);

    // Nobody chosen reads as a player who has not started: the game-mode
    // menu's choice then finds no one to store it in and starts nothing.
    const Profile* profile = currentProfile();
    // Without a profile, time fight stays locked.
    const bool fightOpen = profile && profile->timeFightUnlocked();
    if (!fightOpen) fight->setEnabledDeferred(false);
    // A locked entry says how to open it.
    addNote(TIME_FIGHT.y + 28, fightOpen ? "TRAINING_NOTE_TIME_FIGHT" : "TRAINING_NOTE_TIME_FIGHT_LOCKED");
    // The day's best once the player has one; the scene itself is made while the player chooses.
    const int today = PlayDate::today();
    // Without an app there is no best, so the plain daily note is shown.
    const std::optional<int> best = app() ? DailyBests::currentBest(app()->saveStore(), today) : std::nullopt;
    if (best) addNote(DAILY.y + 28, "TRAINING_NOTE_DAILY_BEST", std::to_string(*best));
    else addNote(DAILY.y + 28, "TRAINING_NOTE_DAILY");
    // The daily scene is prepared for the same day that the note reads.
    if (catalogue_) catalogue_->dailyScene().prepare(today, catalogue_->sceneFolders());
    // Not started: OK and continue are disabled, a new game is preselected, and the game-mode menu
    // opens at once on top of this menu.
    if (!profile || !profile->gameStarted()) {
        ok->setEnabledDeferred(false);
        resume->setEnabledDeferred(false);
        selection_ = NEW_GAME_ID;
        openGameMode();
    } else if (profile->gameFinished()) {
        resume->setEnabledDeferred(false);
    } else {
        select(MARKER_X, CONTINUE.markerY, resume);
        selection_ = CONTINUE_ID;
    }
}

void TrainingMenu::openGameMode() {
    if (app()) app()->showScreen(std::make_unique<GameModeMenu>(*this));
}

void TrainingMenu::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP) return;
    switch (buttonId) {
    case OK_ID:
        // For a new game OK asks for the mode first, and the answer comes back through
        // onModeChosen.
        if (selection_ == NEW_GAME_ID) openGameMode();
        else closeWithAnimation();
        break;
    case CANCEL_ID:
        // A cleared selection makes onHidden send no command.
        selection_ = -1;
        closeWithAnimation();
        break;
    case NEW_GAME_ID:
    case CONTINUE_ID:
    case TIME_FIGHT_ID:
    case DAILY_ID: {
        // Picking an entry moves the marker to its row, records the choice, and enables OK.
        const Entry& entry = buttonId == NEW_GAME_ID     ? NEW_GAME
                             : buttonId == CONTINUE_ID   ? CONTINUE
                             : buttonId == TIME_FIGHT_ID ? TIME_FIGHT
                                                         : DAILY;
        select(MARKER_X, entry.markerY, button(buttonId));
        selection_ = buttonId;
        button(OK_ID)->setEnabledDeferred(true);
        break;
    }
    default: break;
    }
}

void TrainingMenu::onModeChosen(int mode) {
    // A cancelled mode clears the choice and disables OK, but this menu stays open.
    if (mode < 0) {
        selection_ = -1;
        if (SimpleImageButton* ok = button(OK_ID)) ok->setEnabledDeferred(false);
        return;
    }
    // Without a profile the choice is cleared, so the close that follows sends nothing.
    if (Profile* profile = currentProfile()) profile->setMode(mode);
    else selection_ = -1;
    closeAtOnce(CLOSED_AT_ONCE);
}

void TrainingMenu::onHidden(int action) {
    // Popping is applied after this call; the owner's start goes above it.
    ScreenBase& owner = owner_;
    // selection_ is read before the pop.
    const int chosen = selection_;
    if (app()) app()->popState();
    // Other actions send nothing.
    if (action != CLOSED_AT_ONCE && action != CLOSED_ANIMATED) return;
    switch (chosen) {
    case NEW_GAME_ID: owner.onHidden(ProgressFlow::NEW_GAME); break;
    case CONTINUE_ID: owner.onHidden(ProgressFlow::CONTINUE); break;
    case TIME_FIGHT_ID: owner.onHidden(ProgressFlow::TIME_FIGHT); break;
    case DAILY_ID: owner.onHidden(ProgressFlow::DAILY_SCENE); break;
    default: break;
    }
}
