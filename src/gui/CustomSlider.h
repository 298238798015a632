#pragma once

#include "gui/SliderWidget.h"

// The game's slider: dragged with the left button (the widget manager keeps
// sending moves to it while the button is held, even off the track), drawn
// as track, fill up to the value, then knob.
class CustomSlider : public SliderWidget {
public:
    using SliderWidget::SliderWidget;

    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
};
