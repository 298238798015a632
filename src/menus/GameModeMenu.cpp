/*
 * Builds the game mode panel on ChoiceMenu's layout, with two entries, their notes, OK and cancel,
 * and turns entry clicks into a chosen mode. When the panel has gone, onHidden passes the
 * selection to the training menu and pops this screen.
 */
#include "menus/GameModeMenu.h"

#include "engine/GameApp.h"
#include "gui/SimpleImageButton.h"
#include "media/ResourceHandles.h"
#include "menus/TrainingMenu.h"
#include "progress/Profile.h"

namespace {
constexpr int ENTRY_X = 92, MARKER_X = 27;
constexpr int NORMAL_Y = 163, NORMAL_MARKER_Y = 48;
constexpr int RELAX_Y = 243, RELAX_MARKER_Y = 130;
constexpr int NOTE_GAP = 24;  // from an entry's top to its explanation
}  // namespace

GameModeMenu::GameModeMenu(TrainingMenu& owner) : ChoiceMenu(ResourceGroupId::GAMEMODE), owner_(owner) {}

void GameModeMenu::buildControls() {
    addTitle(Res::GMM_LABEL);
    addButton(NORMAL_ID, ENTRY_X, NORMAL_Y, 78, 18, Res::GMM_BTN_NORM_NORM, Res::GMM_BTN_NORM_OVER, true);
    addButton(RELAX_ID, ENTRY_X, RELAX_Y, 78, 18, Res::GMM_BTN_RELAX_NORM, Res::GMM_BTN_RELAX_OVER, true);
    addNote(NORMAL_Y + NOTE_GAP, "GAME_MODE_NOTE_NORMAL");
    addNote(RELAX_Y + NOTE_GAP, "GAME_MODE_NOTE_RELAX");
    // OK starts disabled, and the first entry click enables it.
    addButton(OK_ID, 14, 386, 138, 28, Res::DIALOG_BTN_OK_NORMAL, Res::DIALOG_BTN_OK_OVER, false)
        ->setEnabledDeferred(false);
    addButton(CANCEL_ID, 155, 386, 138, 28, Res::DIALOG_BTN_CANCEL_NORMAL, Res::DIALOG_BTN_CANCEL_OVER, false);
}

void GameModeMenu::onButtonEvent(int buttonId, int event) {
    // Only a release counts as a click.
    if (event != BTN_EVENT_UP) return;
    switch (buttonId) {
    case OK_ID: closeWithAnimation(); break;
    case CANCEL_ID:
        // Cancel discards any mode chosen, so the owner receives -1.
        selection_ = -1;
        closeWithAnimation();
        break;
    case NORMAL_ID:
    case RELAX_ID: {
        const bool relax = buttonId == RELAX_ID;
        // The markers sit at fixed offsets, the relax marker 82 below the normal one.
        select(MARKER_X, relax ? RELAX_MARKER_Y : NORMAL_MARKER_Y, button(buttonId));
        selection_ = relax ? Profile::MODE_RELAX : Profile::MODE_NORMAL;
        button(OK_ID)->setEnabledDeferred(true);
        break;
    }
    default: break;
    }
}

void GameModeMenu::onHidden(int /*action*/) {
    // Runs after either kind of close, with the chosen mode or -1.
    owner_.onModeChosen(selection_);
    if (app()) app()->popState();
}
