#pragma once

#include "minigames/MiniGameBase.h"
#include "minigames/MinigameRandom.h"

#include <string>
#include <vector>

class ImageTextButton;
class ImageWidget;
class Texture;

// Attention: over a scene picture a target mark and a digit flash up
// together; the player clicks where the mark was and, when close enough,
// types the digit on the keypad. Ten turns, five points for each close click
// and each right digit, into the profile's attention score.
class MgDoubleFocus : public MiniGameBase {
public:
    static constexpr int TYPE = 5;
    static constexpr int TURNS = 10;
    static constexpr int POINTS = 5;
    static constexpr int HIT_DISTANCE = 50;
    static constexpr int ACTION_PRESENTATION = 0;
    static constexpr int ACTION_HIDE_TARGET = 1;
    static constexpr int ACTION_SHOW_DIGIT = 2;
    static constexpr int ACTION_KEYPAD_FLASH = 3;
    static constexpr int OFF_SCREEN_X = 1025, OFF_SCREEN_Y = 769;
    static constexpr const char* SCENES[] = {"A03", "C01", "C03", "C05", "C06", "C07", "C08", "C09", "C10"};

    struct Target {
        int x = 0, y = 0;
    };
    // What a game will ask, drawn before it starts: the scene picture, then
    // each turn's target corner, then each turn's digit.
    struct Deal {
        std::string sceneName;
        std::vector<Target> targets;
        std::vector<int> digits;
    };
    static Deal deal(const RandomSource& random);

    explicit MgDoubleFocus(const MinigameSetup& setup);
    ~MgDoubleFocus() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    void onButtonEvent(int buttonId, int event) override;
    // The digit keys type on the keypad, as its buttons do.
    bool onGameKey(const KeyEvent& event) override;
    void onDialogClosed(int dialogId, int result) override;
    void onActionFinished(int id) override;
    void showTutorial() override;
    void commitScore() override;
    void onTurnPaused() override;
    void onTurnResumed() override;
    std::string scoreText() override { return pointsText(score_); }

    // Whether a target's top-left corner may be used: not in the keypad's
    // corner nor in the box where the digit is drawn.
    static bool targetAllowed(int x, int y);
    // Whether a click at (x, y) is close enough to the target's centre.
    static bool isHit(double x, double y, double centreX, double centreY);

    int score() const { return score_; }
    int turn() const { return turn_; }
    bool inputLocked() const { return inputLocked_; }
    bool keypadEnabled() const { return keypadEnabled_; }
    bool finished() const { return finished_; }
    int shownDigit() const { return shownDigit_; }
    // The prompt under the picture ("Where was the target?").
    const std::string& message() const { return message_; }
    const std::vector<int>& digits() const { return digits_; }
    const std::vector<Target>& targets() const { return targets_; }
    const std::string& sceneName() const { return sceneName_; }
    ImageWidget* crosshair() const { return crosshair_; }
    ImageTextButton* keypadButton(int digit) const { return keypad_[static_cast<std::size_t>(digit)]; }

private:
    void nextTurn();
    void startPresentation();
    void moveCrosshair(int x, int y);
    // The centre of this turn's target.
    Target targetCentre() const;

    int score_ = 0;
    int targetAlpha_ = 0;
    int turn_ = -1;
    int digitAlpha_ = 0;
    int flashAlpha_ = 0;
    int shownDigit_ = -1;
    bool inputLocked_ = true;
    bool keypadEnabled_ = true;
    bool finished_ = false;
    std::string message_;
    std::string sceneName_;
    Texture* scenePicture_ = nullptr;
    ImageWidget* crosshair_ = nullptr;
    std::vector<ImageTextButton*> keypad_ = std::vector<ImageTextButton*>(10, nullptr);
    std::vector<int> digits_;
    std::vector<Target> targets_;
};
