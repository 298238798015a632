#pragma once

#include "gui/TextInputCursor.h"
#include "media/Color.h"

// A vertical bar at the left of the cursor's place, shown and hidden in turn
// every blinkMs; it starts shown each time it moves.
class BlinkingVertCursor : public TextInputCursor {
public:
    BlinkingVertCursor(int width, int blinkMs, Color colour) : colour_(colour), blinkMs_(blinkMs), width_(width) {}

    void restart() override;
    void draw(Graphics* g) override;
    void update(int ms) override;

    bool isShown() const { return shown_; }

private:
    Color colour_;
    int blinkMs_;
    int width_;
    int elapsedMs_ = 0;
    bool shown_ = true;
};
