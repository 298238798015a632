/*
 * Shows a yes/no quit question over a darkened screen and acts on the answer. The constructor sets
 * the caller's flag at once, and only a "no" clears it again. A "yes" asks the app to exit, while
 * a "no" starts this screen's closing, and onHidden then pops this state.
 */
#include "menus/QuitDialogScreen.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/StandardDialogs.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "menus/OverlayMenu.h"

QuitDialogScreen::QuitDialogScreen(GameApp& app, bool& dialogOpen)
    : ScreenBase(""), game_(app), dialogOpen_(dialogOpen) {
    dialogOpen_ = true;
}

void QuitDialogScreen::createContent() {
    const LabelManager* labels = game_.labelManager();
    const DialogParams params =
        inLargeText(yesNoQuestion(labels->getLabel("MESSAGE_QUIT"), labels->getLabel("MESSAGE_QUIT_CAPTION")),
                    AccessChoices::readFrom(game_.saveStore()).largeText);
    add(std::make_unique<MessageQuestionDialogSimple>(resolver(), textures(), params, this, QUESTION_ID));
}

void QuitDialogScreen::drawBackground(Graphics* g) { OverlayMenu::drawVeil(g, VEIL_ALPHA); }

// Answers other than 1 and 0 change nothing. The dialog id is ignored because this screen only
// ever shows one question.
void QuitDialogScreen::onQuestionAnswered(int /*dialogId*/, int answer) {
    if (answer == 1) {
        // The loop ends after this frame; the dialog stays until then.
        game_.requestExit(true);
    } else if (answer == 0) {
        dialogOpen_ = false;
        startClosing(CLOSED_ACTION, true);
    }
}

void QuitDialogScreen::onHidden(int /*action*/) { game_.popState(); }
