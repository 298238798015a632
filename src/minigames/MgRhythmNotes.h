#pragma once

#include "media/Color.h"
#include "media/WidgetRect.h"
#include "minigames/LitSequence.h"
#include "minigames/MiniGameBase.h"

#include <array>
#include <vector>

class SimpleImageButton;
class Sound;
class Texture;

// Speed: the drums play a rhythm on four pads, each lit in its colour; the
// player repeats it by clicking the pads before the ten-second timer bar runs
// out. Ten turns of two to six beats, ten points a right beat, 400 at best,
// into the profile's speed score.
class MgRhythmNotes : public MiniGameBase {
public:
    static constexpr int TYPE = 2;
    static constexpr int TURNS = 10;
    static constexpr int PADS = 4;
    static constexpr int BEAT_POINTS = 10;
    static constexpr int TIMER_MS = 10000;
    static constexpr int BUTTON_START_ID = 0;
    static constexpr int ACTION_RHYTHM = 0;
    static constexpr int ACTION_TIMER = 1;
    static constexpr LitSequence::Timing RHYTHM_TIMING{800, 400};

    struct DrumPad {
        WidgetRect area;
        Texture* image = nullptr;
    };

    explicit MgRhythmNotes(const MinigameSetup& setup);
    ~MgRhythmNotes() override;

    // Beats in turn `turn` (1 to 10): 2, 2, 3, 3, 4, 4, 5, 5, 6, 6.
    static int beatsFor(int turn);
    // The pad under (x, y): the last in list order whose area holds it; -1 for none.
    static int padAt(int x, int y);
    static const Color& padColour(int pad);

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    // 1 to 4: the pads in their order.
    bool onGameKey(const KeyEvent& event) override;
    void onButtonEvent(int buttonId, int event) override;
    void onActionFinished(int id) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(score_); }

    int score() const { return score_; }
    int turn() const { return turn_; }
    int timeLeft() const { return timeLeft_; }
    int answerPos() const { return answerPos_; }
    int litPad() const { return litPad_; }
    bool inputLocked() const { return inputLocked_; }
    const std::vector<int>& sequence() const { return sequence_; }
    SimpleImageButton* startButton() const { return startButton_; }

private:
    void newSequence();
    void nextTurn();
    void playRhythm();
    void startTimer();
    void soundPad(int pad);
    void playPad(int pad);

    int timeLeft_ = 100;
    int score_ = 0;
    int answerPos_ = 0;
    int turn_ = 0;
    int litPad_ = -1;
    bool inputLocked_ = true;
    bool startAvailable_ = true;
    bool committed_ = false;
    std::array<DrumPad, PADS> pads_{};
    std::vector<int> sequence_;
    std::array<Sound*, PADS> padSounds_{};
    SimpleImageButton* startButton_ = nullptr;
};
