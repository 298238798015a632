#pragma once

#include "minigames/MiniGameBase.h"

#include <map>
#include <vector>

class SimpleImageButton;
class Texture;

// Speed: symbols slide one after another through a window; for each new one
// the player answers whether it is the same as the one before. Ten answers,
// ten points each, into the profile's speed score.
class MgShapeMatch : public MiniGameBase {
public:
    static constexpr int TYPE = 3;
    static constexpr int ANSWERS = 10;
    static constexpr int SYMBOL_COUNT = 4;
    static constexpr int BUTTON_START_ID = 0;
    static constexpr int BUTTON_MATCH = 1;
    static constexpr int BUTTON_NO_MATCH = 2;
    static constexpr int ACTION_SLIDE = 0;
    static constexpr int OFF_SCREEN_X = 1025, OFF_SCREEN_Y = 769;

    explicit MgShapeMatch(const MinigameSetup& setup);
    ~MgShapeMatch() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void onButtonEvent(int buttonId, int event) override;
    // Return starts, Left answers "same", Right "different", as the buttons do.
    bool onGameKey(const KeyEvent& event) override;
    void onActionFinished(int id) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(score()); }

    int turn() const { return turn_; }
    int score() const { return rightAnswers_ * 10; }
    int slideOffset() const { return slideOffset_; }
    bool showsGreen() const { return showGreen_; }
    bool showsRed() const { return showRed_; }
    const std::vector<int>& symbolOrder() const { return symbolOrder_; }
    SimpleImageButton* startButton() const { return startButton_; }
    SimpleImageButton* matchButton() const { return matchButton_; }
    SimpleImageButton* noMatchButton() const { return noMatchButton_; }

private:
    void slide();
    void answer(bool saysMatch);
    // What the player must answer for the symbol now in the window.
    void announceTurn() const;

    int slideOffset_ = 0;
    int turn_ = 0;
    int rightAnswers_ = 0;
    bool showGreen_ = false;
    bool showRed_ = false;
    bool answered_ = false;
    Texture* currentSymbol_ = nullptr;
    Texture* nextSymbol_ = nullptr;
    SimpleImageButton* startButton_ = nullptr;
    SimpleImageButton* matchButton_ = nullptr;
    SimpleImageButton* noMatchButton_ = nullptr;
    std::vector<int> symbolOrder_;
    std::map<int, Texture*> symbols_;
};
