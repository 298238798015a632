#pragma once

#include "media/Color.h"
#include "media/WidgetRect.h"
#include "minigames/LitSequence.h"
#include "minigames/MiniGameBase.h"
#include "minigames/NoteSequenceRound.h"

#include <array>

class SimpleImageButton;
class Sound;

// Memory: the synth plays a melody, lighting each key in its colour; the
// player plays it back on the keys. Ten melodies of two to six notes, ten
// points a note, into memory.
class MgNoteSequence : public MiniGameBase {
public:
    static constexpr int TYPE = 0;
    static constexpr int BUTTON_START_ID = 0;
    static constexpr int BUTTON_REPEAT_ID = 1;
    static constexpr int ACTION_MELODY = 0;
    static constexpr LitSequence::Timing MELODY_TIMING{1000, 500};
    static constexpr int KEY_WIDTH = 54;
    static constexpr int KEY_HEIGHT = 160;

    explicit MgNoteSequence(const MinigameSetup& setup);
    ~MgNoteSequence() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    // 1 to 7: the keys from the left, held as long as the number key is.
    bool onGameKey(const KeyEvent& event) override;
    void onButtonEvent(int buttonId, int event) override;
    void onActionFinished(int id) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(round_.score()); }

    static Color keyColour(int key);
    // The key whose area holds the point, or -1.
    int keyAt(int x, int y) const;

    const NoteSequenceRound& round() const { return round_; }
    int litKey() const { return litKey_; }
    const WidgetRect& keyArea(int key) const { return keys_[static_cast<std::size_t>(key)]; }
    SimpleImageButton* startButton() const { return startButton_; }
    SimpleImageButton* repeatButton() const { return repeatButton_; }

private:
    void nextTurn();
    void playMelody();
    void playNote(int key);

    NoteSequenceRound round_;
    int litKey_ = -1;
    bool startAvailable_ = true;
    std::array<WidgetRect, NoteSequenceRound::KEYS> keys_{};
    std::array<Sound*, NoteSequenceRound::KEYS> noteSounds_{};
    SimpleImageButton* startButton_ = nullptr;
    SimpleImageButton* repeatButton_ = nullptr;
};
