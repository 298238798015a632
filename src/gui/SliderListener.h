#pragma once

// Told while a slider is dragged, with the slider's id and its value (0 to 1).
class SliderListener {
public:
    virtual ~SliderListener() = default;
    virtual void onSliderChanged(int sliderId, float value) = 0;
};
