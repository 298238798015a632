#pragma once

#include "gui/Widget.h"

class Font;
class Texture;

// The scene's score on its plate above the picture.
class ScoreWidget : public Widget {
public:
    static constexpr int X = 444;
    static constexpr int Y = 0;

    // background: GAMEGUI_BG_SCORE; numbers: FONT_NUMBERS_SMALL.
    ScoreWidget(Texture* background, Font* numbers, int x = X, int y = Y);

    void setScore(int value) { score_ = value; }
    int score() const { return score_; }

    void draw(Graphics* g, ScreenBase* screen) override;

private:
    int score_ = -1;
    Texture* background_;
    Font* numbers_;
};
