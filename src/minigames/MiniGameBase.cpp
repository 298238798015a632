/*
 * Implements the frame every minigame shares: buttons, theme music, the play clock, the feedback
 * flash, the frame dialogs and the way off the screen. A game calls createContent, then
 * beginWithTutorial; after that onUpdate runs the clock and advances the owned actions unless the
 * turn is paused. Help and skip both go through pauseTurn, and closing their dialog goes through
 * onDialogClosed or onQuestionAnswered, which forget frameDialog_ and either resume the turn or
 * start closing. Close actions arrive at onHidden, which returns to the menu, lets the navigator
 * open the next step, or shows the game-finished message. leaving_ and frameDialog_ together make
 * busy() refuse a second dialog.
 */
#include "minigames/MiniGameBase.h"

#include "anim/Action.h"
#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "engine/GameApp.h"
#include "gui/FadeInTransition.h"
#include "gui/FadeOutTransition.h"
#include "gui/MessageDialogSimple.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/StandardDialogs.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/Music.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Log.h"
#include "platform/PlayDate.h"
#include "platform/Saturating.h"
#include "progress/Navigator.h"
#include "progress/Profile.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "progress/ScoreHistory.h"

#include <algorithm>
#include <cstdlib>

MiniGameBase::MiniGameBase(std::string name, int type, const MinigameSetup& setup)
    : ScreenBase(std::move(name)), setup_(setup), type_(type) {
    setInTransition(std::make_unique<FadeInTransition>(FADE_MS));
    setOutTransition(std::make_unique<FadeOutTransition>(FADE_MS));
}

MiniGameBase::~MiniGameBase() {
    // Actions point at this screen's fields: gone before anything else.
    actions_.clear();
}

Profile* MiniGameBase::currentProfile() const {
    // recordsNothing makes every profile lookup null, so play time, score and the game-finished
    // flag all stay out of the profiles.
    if (setup_.recordsNothing) return nullptr;
    ProfileContainer* profiles = app() ? ProfileContainer::in(app()->saveStore()) : nullptr;
    return profiles ? profiles->currentProfile() : nullptr;
}

std::string MiniGameBase::label(const char* key) const {
    // Without an app the key comes back behind an error prefix, so a missing label shows on screen
    // instead of vanishing.
    return app() ? app()->labelManager()->getLabel(key) : std::string("error::not found ") + key;
}

bool MiniGameBase::busy() const { return leaving_ || transitionState() == STATE_LEAVING || frameDialogOpen(); }

void MiniGameBase::onKeyEvent(KeyEvent* event) {
    if (!event) return;
    // While a dialog is up it gets every key except Escape, and the game's own keys are not
    // consulted.
    if (frameDialogOpen() || widgetManager()->modalOpen()) {
        // Escape asks to skip, and only asks: pressed again it answers nothing.
        if (event->key != KEY_ESCAPE) ScreenBase::onKeyEvent(event);
        return;
    }
    if (event->key == KEY_ESCAPE) {
        // Only the press asks; the release of Escape is swallowed, so one keystroke asks once.
        if (event->type == KeyEvent::KEY_PRESSED) askToSkip();
        return;
    }
    // Keys the game does not claim go on to the screen's own handling.
    if (!onGameKey(*event)) ScreenBase::onKeyEvent(event);
}

void MiniGameBase::pressByKey(const KeyEvent& event, const WidgetRect& area) {
    MouseEvent mouse;
    mouse.buttons = MouseEvent::BUTTON_LEFT;
    // The click lands in the middle of the area: x 100 and width 64 give x 132.
    mouse.x = area.x + area.width / 2;
    mouse.y = area.y + area.height / 2;
    // heldKey_ drops auto-repeated presses of the held key, and a release of any other key sends
    // no button-up.
    if (event.type == KeyEvent::KEY_PRESSED && heldKey_ != event.key) {
        heldKey_ = event.key;
        mouse.type = MouseEvent::MOUSE_BUTTON_DOWN;
        onMouseDown(&mouse);
    } else if (event.type == KeyEvent::KEY_RELEASED && heldKey_ == event.key) {
        heldKey_ = 0;
        mouse.type = MouseEvent::MOUSE_BUTTON_UP;
        onMouseUp(&mouse);
    }
}

void MiniGameBase::registerResources() { resourceManager()->registerGroup(ResourceGroupId::MG_COMMON); }

void MiniGameBase::createContent() {
    Log::diag() << "event: minigame type=" << type_ << " variant=" << setup_.variant;
    // Each frame button is 50 by 50 at x 974; add keeps the widget and hands back the pointer
    // stored in the field.
    auto button = [this](int y, Texture* normal, Texture* hover, int id) {
        auto created = std::make_unique<SimpleImageButton>(this, 974, y, 50, 50, normal, hover, nullptr, id, 0);
        created->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        return add(std::move(created));
    };
    helpButton_ = button(0, Res::MG_BTN_HELP_NORMAL, Res::MG_BTN_HELP_OVER, BUTTON_HELP);
    skipButton_ = button(718, Res::MG_BTN_SKIP_NORMAL, Res::MG_BTN_SKIP_OVER, BUTTON_SKIP);
    // rand() % 5 + 1 picks 1..5: rand 7 gives 7 % 5 + 1 = 3, so "MUSIC_THEME_03".
    const std::string theme = "MUSIC_THEME_0" + std::to_string(std::rand() % 5 + 1);
    music_ = app() ? app()->resourceManager()->getMusic(theme) : nullptr;
    if (music_) music_->playMusic(-1);
    else Log::diag() << "MiniGameBase: no music " << theme;
}

bool MiniGameBase::beginWithTutorial() {
    if (hintsEnabled()) {
        openHelp();
        return true;
    }
    // Without a dialog to close first, play and its clock start together.
    clockRunning_ = true;
    return false;
}

void MiniGameBase::onUpdate(int ms) {
    if (clockRunning_) {
        // addSaturating keeps a long session from overflowing the millisecond count.
        playedMs_ = addSaturating(playedMs_, ms);
        // Into the profile as it runs: closing the game saves before any screen is gone.
        if (Profile* profile = currentProfile(); profile && ms > 0)
            profile->statistics().playTime = addSaturating(profile->statistics().playTime, ms);
    }
    // A paused turn freezes every action, the feedback flash included, while the clock was already
    // stopped by pauseTurn.
    if (turnPaused_) return;
    // By index: a listener may start further actions while one is advanced.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->advance(ms);
    // Actions started during the loop are advanced in the same frame, since the size is read again
    // each pass; finished ones are removed only after all have moved.
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
}

Action* MiniGameBase::startAction(std::unique_ptr<Action> action, int id) {
    if (!action) return nullptr;
    Action* started = action.get();
    // Owned by actions_ before it starts; one that ends during start is removed by the next
    // unpaused onUpdate.
    actions_.push_back(std::move(action));
    started->start(this, id);
    return started;
}

void MiniGameBase::stopActions(int id) {
    for (auto& action : actions_)
        if (action->getId() == id && action->isRunning()) action->stop();
}

bool MiniGameBase::anyActionRunning() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& action) { return action->isRunning(); });
}

void MiniGameBase::showFeedback(bool correct, bool withSound) {
    // A running flash is cancelled and both marks cleared, so a quick second answer shows only its
    // own mark from full strength.
    stopActions(ACTION_FEEDBACK);
    showCorrect_ = false;
    showWrong_ = false;
    if (withSound) {
        Sound* sound = correct ? Res::SFX_MG_CORRECT.get() : Res::SFX_MG_NOT_CORRECT.get();
        if (sound) sound->playSound();
    }
    auto flash = std::make_unique<ActionSequence>();
    flash->add(std::make_unique<Setter<int>>(&feedbackAlpha_, 255));
    flash->add(std::make_unique<Setter<bool>>(correct ? &showCorrect_ : &showWrong_, true));
    if (access().reducedMotion) {
        // A steady mark for as long as the flash would last.
        flash->add(std::make_unique<ActionDelay>(Duration(600)));
    } else {
        // Mark at alpha 255 for 300 ms, then faded by -255 over 300 ms to 0: the same 600 ms as
        // the reduced-motion hold.
        flash->add(std::make_unique<ActionDelay>(Duration(300)));
        flash->add(std::make_unique<RelIncrementator<int>>(Duration(300), &feedbackAlpha_, -255));
    }
    startAction(std::move(flash), ACTION_FEEDBACK);
}

void MiniGameBase::onActionFinished(int id) {
    // Only the flash is handled here; after it the marks go off and alpha returns to 255 for the
    // next one.
    if (id != ACTION_FEEDBACK) return;
    showCorrect_ = false;
    showWrong_ = false;
    feedbackAlpha_ = 255;
}

void MiniGameBase::drawFeedback(Graphics* g, int x, int y) {
    // The clamp keeps an alpha outside 0..255 from wrapping when narrowed to a byte.
    const Color tint(255, 255, 255, static_cast<unsigned char>(std::clamp(feedbackAlpha_, 0, 255)));
    if (showCorrect_) g->drawImage(x, y, Res::MG_IMG_CORRECT, tint);
    if (showWrong_) g->drawImage(x, y, Res::MG_IMG_NOT_CORRECT, tint);
}

void MiniGameBase::drawNumber(Graphics* g, int value, int x, int y) {
    AngelFont* font = Res::FONT_NUMBERS_BIG;
    if (!font) return;
    font->drawTextInRect(g, WidgetRect{x, y, 0, 32, font->getLineHeight()}, std::to_string(value), Color::white(),
                         Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
}

void MiniGameBase::drawScore(Graphics* g, int score) {
    if (AngelFont* font = Res::FONT_ITEM_NORMAL_LIST) font->drawText(g, 55, 29, label("MG_BASE_SCORE"), Color::white());
    drawNumber(g, score, 61, 48);
}

void MiniGameBase::drawTurnCounter(Graphics* g, int turn, int turns) {
    AngelFont* font = Res::FONT_NUMBERS_BIG;
    if (!font) return;
    // Box at x 512 with zero width... 32 wide, right aligned, so "3 / 10" ends at x 544.
    font->drawTextInRect(g, WidgetRect{512, 40, 0, 32, font->getLineHeight()},
                         std::to_string(turn) + " / " + std::to_string(turns), Color::white(), Font::ALIGN_RIGHT,
                         Font::ALIGN_TOP, false);
}

// Kept so frameDialogOpen and busy see the dialog until a close callback forgets it.
void MiniGameBase::addFrameDialog(std::unique_ptr<Widget> dialog) { frameDialog_ = addWidget(std::move(dialog)); }

void MiniGameBase::openHelp() {
    // busy is checked before pausing, so no pause is left behind for a dialog that would not open.
    if (busy()) return;
    pauseTurn();
    showTutorial();
}

void MiniGameBase::askToSkip() {
    if (busy()) return;
    pauseTurn();
    showSkipQuestion();
}

void MiniGameBase::pauseTurn() {
    // The clock stops on every call, but onTurnPaused runs only on the first of several pauses.
    clockRunning_ = false;
    if (turnPaused_) return;
    turnPaused_ = true;
    onTurnPaused();
}

void MiniGameBase::resumeTurn() {
    // The clock starts even when the turn was not paused; this is how closing the tutorial starts
    // play time.
    clockRunning_ = true;
    if (!turnPaused_) return;
    turnPaused_ = false;
    onTurnResumed();
}

void MiniGameBase::showSkipQuestion() {
    // A second question over the first, or one over a closing screen, would
    // answer for a minigame that has already gone.
    if (busy()) return;
    const DialogParams params =
        inLargeText(yesNoQuestion(label("MG_BASE_SKIP_MESSAGE"), label("MG_BASE_SKIP_CAPTION")), access().largeText);
    addFrameDialog(std::make_unique<MessageQuestionDialogSimple>(resolver(), textures(), params, this, DIALOG_SKIP));
}

void MiniGameBase::showDoctorMessage(const std::string& caption, const std::string& text, int code) {
    addFrameDialog(std::make_unique<MessageDialogSimple>(
        resolver(), textures(), inLargeText(doctorMessage(text, caption), access().largeText), this, code));
}

void MiniGameBase::showFinishedMessage() {
    DialogParams params =
        doctorMessage(label("MG_BASE_FINISHED_MESSAGE") + "\n\n" + label("MG_BASE_MESSAGE_SCORE") + scoreText(),
                      label("MG_BASE_FINISHED_CAPTION"));
    params.openAnimation = "content/dialogs/HintDialog/Start.xml";
    params.closeAnimation = "content/dialogs/HintDialog/Close.xml";
    // The box along the top, moved right so the score plaque stays in view.
    params.x = FINISHED_OFFSET_X;
    params.messageRect = WidgetRect{278, 28, 0, 496, 124};
    params.firstButtonX = 463 + FINISHED_OFFSET_X;
    params.firstButtonY = 162;
    addFrameDialog(std::make_unique<MessageDialogSimple>(resolver(), textures(), params, this, DIALOG_FINISHED));
}

std::string MiniGameBase::pointsText(int score) const {
    return std::to_string(score) + label("MG_BASE_MESSAGE_POINTS");
}

void MiniGameBase::recordScore(std::int32_t Statistics::*category, int score) {
    Log::diag() << "event: minigame-end score=" << score;
    Profile* profile = currentProfile();
    // Quick play still shows the finished message but leaves the profile and the score history
    // untouched; the member pointer picks the brain category, added with saturation.
    if (profile && !catalogue().isQuickPlay()) {
        profile->statistics().*category = addSaturating(profile->statistics().*category, score);
        ScoreHistory::noteCurrent(app()->saveStore(), PlayDate::today());
    }
    showFinishedMessage();
}

void MiniGameBase::onButtonEvent(int buttonId, int event) {
    // Only the button-up event acts.
    if (event != BTN_EVENT_UP) return;
    switch (buttonId) {
    case BUTTON_START: onStartButton(); break;
    case BUTTON_HELP: openHelp(); break;
    case BUTTON_SKIP: askToSkip(); break;
    default: break;
    }
}

void MiniGameBase::onDialogClosed(int dialogId, int result) {
    frameDialog_ = nullptr;
    // Only result 1 goes on; any other result only forgets the dialog.
    if (result != 1) return;
    if (dialogId == DIALOG_GAME_FINISHED) {
        leaving_ = true;
        // CLOSE_GAME_FINISHED reaches onHidden after closing, which pops the state.
        startClosing(CLOSE_GAME_FINISHED, true);
    } else if (dialogId == DIALOG_FINISHED) {
        // Before the last step the screen closes toward the next one and the game hears
        // DIALOG_FINISHED; at the last step onHidden(CLOSE_NEXT) runs at once, without a fade, and
        // with no further step it ends in gameFinished.
        if (!catalogue().isFinalStep()) {
            leaving_ = true;
            startClosing(CLOSE_NEXT, true);
            onHidden(DIALOG_FINISHED);
            clockRunning_ = true;
        } else {
            onHidden(CLOSE_NEXT);
        }
    } else {
        // The tutorial and a game's own dialogs go to onHidden, then the turn and clock resume.
        onHidden(dialogId);
        resumeTurn();
    }
}

void MiniGameBase::onQuestionAnswered(int, int answer) {
    frameDialog_ = nullptr;
    // -1 leaves the turn paused; 0 declines the skip and play goes on.
    if (answer == -1) return;
    if (answer == 0) {
        resumeTurn();
    } else if (catalogue().isFinalStep() && !catalogue().isQuickPlay()) {
        // Nothing comes after the last step: the game-finished message on this screen.
        onHidden(CLOSE_SKIPPED);
    } else {
        leaving_ = true;
        startClosing(CLOSE_SKIPPED, true);
    }
}

void MiniGameBase::onHidden(int action) {
    // Returning from the finished game pops this screen's state.
    if (action == CLOSE_GAME_FINISHED) {
        leaving_ = true;
        if (app()) app()->popState();
        return;
    }
    // Any other action is the game's own business; the base ignores it.
    if (action != CLOSE_NEXT && action != CLOSE_NEXT_TOO && action != CLOSE_SKIPPED) return;
    SceneCatalogue& steps = catalogue();
    if (steps.isQuickPlay()) {
        // The main menu is underneath.
        steps.setQuickPlay(false);
        leaving_ = true;
        if (app()) app()->popState();
        return;
    }
    // The navigator decides what comes next, as it does after a scene.
    if (setup_.navigator && setup_.navigator->startNextStep(true)) {
        leaving_ = true;
        return;
    }
    gameFinished();
}

void MiniGameBase::gameFinished() {
    // Shown once only, however many paths lead here.
    if (gameFinishedShown_) return;
    gameFinishedShown_ = true;
    if (Profile* profile = currentProfile()) profile->setGameFinished(true);
    // Closing disabled the input; the message must still take its click.
    widgetManager()->setInputEnabled(true);
    // Cleared so busy lets the message through and its close is not refused.
    leaving_ = false;
    showDoctorMessage("", label("DIALOG_DOCTOR_GAME_FINISHED"), DIALOG_GAME_FINISHED);
}
