#pragma once

#include "minigames/MiniGameBase.h"
#include "minigames/SumGridBoard.h"

class ImageTextButton;

// Problem solving: a pirate crosses a 5 x 5 grid of digits from the bottom
// left to the top right, one step per sum on the calculator. Steps up or to
// the right earn 15, steps back cost 20; the score goes to problem solving.
class MgSumGrid : public MiniGameBase {
public:
    static constexpr int TYPE = 6;
    static constexpr int BUTTON_ADD = 10;
    static constexpr int BUTTON_SUBTRACT = 11;

    explicit MgSumGrid(const MinigameSetup& setup);
    ~MgSumGrid() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void onButtonEvent(int buttonId, int event) override;
    // The digits, + and - press the calculator's keys.
    bool onGameKey(const KeyEvent& event) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(board_.score()); }

    const SumGridBoard& board() const { return board_; }
    // The calculator's button with this id (digits 0..9, add, subtract).
    ImageTextButton* calculatorButton(int id) const;

private:
    void buildCalculator();
    void pressDigit(int digit);
    // Where the pirate stands and the presses that take him home best.
    void announceTurn() const;

    SumGridBoard board_;
    std::vector<ImageTextButton*> calculator_;
    int moves_ = 0;
    bool reachedGoal_ = false;
};
