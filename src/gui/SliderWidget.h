#pragma once

#include "gui/Widget.h"

class SliderListener;
class Texture;

// A track with a knob and an optional fill, holding a value from 0 to 1. The
// pointer maps to (p - rangeStart) / rangeEnd, p measured from the widget's
// left edge (top when vertical); the drawing spans rangeEnd - rangeStart.
class SliderWidget : public Widget {
public:
    // Sized to the track; the range ends at the track's width (height when vertical).
    SliderWidget(SliderListener* listener, int sliderId, Texture* track, Texture* knob, bool vertical);

    virtual void setKnobOffset(int x, int y) {
        knobX_ = x;
        knobY_ = y;
    }
    // Kept for layouts that name a second offset; nothing draws with it.
    virtual void setSecondOffset(int x, int y) {
        secondX_ = x;
        secondY_ = y;
    }

    void setRange(int start, int end) {
        rangeStart_ = start;
        rangeEnd_ = end;
    }
    void setFill(Texture* fill, int x, int y) {
        fill_ = fill;
        fillX_ = x;
        fillY_ = y;
    }
    // No notification; kept within 0 to 1.
    void setValue(float value);
    float getValue() const { return value_; }
    int sliderId() const { return sliderId_; }
    bool acceptsFocus() const override { return true; }
    // Left and right (up and down when vertical) move the knob a tenth.
    bool onFocusKey(int key) override;
    bool isVertical() const { return vertical_; }
    bool isDragging() const { return dragging_; }
    // A range that maps nothing (its end below 1 or not past its start) reads 0.
    bool isRangeEmpty() const { return rangeEnd_ < 1 || rangeEnd_ <= rangeStart_; }

protected:
    // Sets the value under the pointer and tells the listener.
    void moveTo(const MouseEvent& event);

    SliderListener* listener_;
    int sliderId_;
    Texture* track_;
    int secondX_ = 0, secondY_ = 0;
    Texture* knob_;
    int knobX_ = 0, knobY_ = 0;
    float value_ = 0.0f;
    bool vertical_;
    int rangeStart_ = 0;
    int rangeEnd_;
    Texture* fill_ = nullptr;
    int fillX_ = 0, fillY_ = 0;
    bool dragging_ = false;
};
