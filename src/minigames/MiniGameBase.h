#pragma once

#include "anim/ActionListener.h"
#include "engine/AccessChoices.h"
#include "gui/MessageDialogSimpleListener.h"
#include "gui/MessageQuestionDialogListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "media/WidgetRect.h"
#include "progress/Statistics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Action;
class ContentResolver;
class Music;
class Navigator;
class Profile;
class SceneCatalogue;
class SimpleImageButton;

// What the game hands every minigame it builds.
struct MinigameSetup {
    SceneCatalogue& catalogue;
    // Finds the game's content files.
    const ContentResolver& resolver;
    // The player's "HINTS" setting: the tutorial opens by itself at the start.
    bool hintsEnabled = true;
    // The comic book's story; 0 for the others.
    int variant = 0;
    // Opens what comes after the game; null: nothing does.
    Navigator* navigator = nullptr;
    // Played by itself for an author or a test: no profile sees its score or its time.
    bool recordsNothing = false;
    // The player's accessibility choices.
    AccessChoices access;
};

// The frame every minigame shares: help and skip buttons, a theme, the play
// clock, the correct and not-correct flashes, the tutorial, skip, finished
// and game-finished dialogs, the score into one brain category of the
// current profile, and the move to what the catalogue says comes next (back
// to the main menu after quick play).
//
// A minigame derives from it, calls MiniGameBase::createContent() first from
// its own, then `if (!beginWithTutorial()) <start play>`; closing the
// tutorial comes back as onHidden(DIALOG_TUTORIAL). It ends its game with commitScore(), which calls
// recordScore(category, score).
class MiniGameBase : public ScreenBase,
                     public SimpleButtonListener,
                     public MessageQuestionDialogListener,
                     public MessageDialogSimpleListener,
                     public ActionListener {
public:
    // What onDialogClosed and onQuestionAnswered are told. Any other dialog
    // goes on to onHidden(id), so a minigame's own ids stay clear of the
    // close actions.
    enum DialogId : int {
        DIALOG_FINISHED = -1,
        DIALOG_TUTORIAL = 0,
        DIALOG_SKIP = 1,
        DIALOG_GAME_FINISHED = 2,
    };
    // What startClosing hands onHidden once the fade is over.
    enum CloseAction : int {
        CLOSE_NEXT = 100,
        CLOSE_GAME_FINISHED = 101,
        CLOSE_NEXT_TOO = 1000,
        CLOSE_SKIPPED = 1002,
    };
    // The frame's buttons; a minigame's own buttons take ids below these.
    enum ButtonId : int {
        BUTTON_START = 1001,
        BUTTON_HELP = 1003,
        BUTTON_SKIP = 1004,
    };
    // Action id of the flashes.
    static constexpr int ACTION_FEEDBACK = 100;
    static constexpr int FADE_MS = 500;
    static constexpr int KEY_ESCAPE = 27;
    // The finished message's box starts right of the score plaque (40..160 at the top left).
    static constexpr int FINISHED_OFFSET_X = 56;

    // type is the catalogue's minigame number, printed when the game starts.
    MiniGameBase(std::string name, int type, const MinigameSetup& setup);
    ~MiniGameBase() override;

    // A dialog up takes the keys (its buttons by Tab and Return; Escape does
    // nothing there); else Escape asks to skip and the game's keys go to onGameKey.
    void onKeyEvent(KeyEvent* event) override;
    void registerResources() override;
    void createContent() override;
    void onUpdate(int ms) override;
    void onHidden(int action) override;

    virtual void showTutorial() {}
    virtual void showSkipQuestion();
    virtual void onStartButton() {}
    // True for a key the game answers with; others walk the frame's buttons.
    virtual bool onGameKey(const KeyEvent& /*event*/) { return false; }
    // A number key down and up as the left button down and up in the middle
    // of `area` (the music games' keys and pads); a held key's repeats are dropped.
    void pressByKey(const KeyEvent& event, const WidgetRect& area);
    // Adds the score to the profile (recordScore) and shows the finished message.
    virtual void commitScore() = 0;
    virtual void showFinishedMessage();
    virtual void showDoctorMessage(const std::string& caption, const std::string& text, int code);
    // The score as the finished message shows it: the number and the points label.
    virtual std::string scoreText() { return ""; }

    void onButtonEvent(int buttonId, int event) override;
    void onDialogClosed(int dialogId, int result) override;
    void onQuestionAnswered(int dialogId, int answer) override;
    void onActionFinished(int id) override;

    // Time played with the clock running; the current profile's play time
    // grows with it (unless the game records nothing).
    int playedMs() const { return playedMs_; }
    bool clockRunning() const { return clockRunning_; }
    bool showsCorrect() const { return showCorrect_; }
    bool showsWrong() const { return showWrong_; }
    int feedbackAlpha() const { return feedbackAlpha_; }
    // A frame dialog (tutorial, skip question, finished, game finished) is up.
    bool frameDialogOpen() const { return frameDialog_ != nullptr; }
    // The help or the skip question is up: the game's own turn stands still
    // (its actions, and whatever onTurnPaused stops) until it closes.
    bool turnPaused() const { return turnPaused_; }
    SimpleImageButton* helpButton() const { return helpButton_; }
    SimpleImageButton* skipButton() const { return skipButton_; }
    int type() const { return type_; }

protected:
    void showFeedback(bool correct, bool withSound);
    void drawFeedback(Graphics* g, int x, int y);
    // Right-aligned in a 32-pixel box at (x, y), in the big numbers font.
    void drawNumber(Graphics* g, int value, int x, int y);
    // "SCORE:" and the score where every minigame shows them.
    void drawScore(Graphics* g, int score);
    // "turn / turns" at the top, where the games with turns count them.
    void drawTurnCounter(Graphics* g, int turn, int turns);
    // Starts the action with this minigame as listener; the frame advances it
    // every frame and deletes it once it has ended.
    Action* startAction(std::unique_ptr<Action> action, int id);
    // Stops (without telling) every running action with this id.
    void stopActions(int id);
    bool anyActionRunning() const;
    // The tutorial when hints are on (true); otherwise the play clock starts
    // now (false) and the caller starts play itself.
    bool beginWithTutorial();
    // The score into the category of the current profile (outside quick
    // play), then the finished message.
    void recordScore(std::int32_t Statistics::*category, int score);
    // "<score><points label>".
    std::string pointsText(int score) const;
    std::string label(const char* key) const;
    bool hintsEnabled() const { return setup_.hintsEnabled; }
    const AccessChoices& access() const { return setup_.access; }
    // A showing or time limit as this player gets it (longer with more time).
    int brainGameMs(int ms) const { return setup_.access.brainGameMs(ms); }
    SceneCatalogue& catalogue() const { return setup_.catalogue; }
    Profile* currentProfile() const;
    // Leaving or a frame dialog up: no new frame dialog, no answers.
    bool busy() const;
    // What a game runs beside its actions (animations, a crosshair) stops
    // with the turn and goes on with it.
    virtual void onTurnPaused() {}
    virtual void onTurnResumed() {}
    // The help or the skip question, whichever way it was asked for: the
    // turn and the play clock stand while it is up.
    void openHelp();
    void askToSkip();

private:
    int heldKey_ = 0;
    void gameFinished();
    void pauseTurn();
    void resumeTurn();
    void addFrameDialog(std::unique_ptr<Widget> dialog);

    MinigameSetup setup_;
    int type_;
    int playedMs_ = 0;
    int feedbackAlpha_ = 255;
    bool clockRunning_ = false;
    bool turnPaused_ = false;
    bool showCorrect_ = false;
    bool showWrong_ = false;
    bool leaving_ = false;
    bool gameFinishedShown_ = false;
    SimpleImageButton* helpButton_ = nullptr;
    SimpleImageButton* skipButton_ = nullptr;
    Widget* frameDialog_ = nullptr;
    std::vector<std::unique_ptr<Action>> actions_;
    Music* music_ = nullptr;
};
