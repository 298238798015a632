/*
 * Holds a value from 0 to 1, set directly, stepped a tenth by arrow keys, or taken from the
 * pointer's place over the range.
 */
#include "gui/SliderWidget.h"

#include "engine/InputEvents.h"
#include "gui/SliderListener.h"
#include "media/Texture.h"
#include "platform/KeyMap.h"

#include <algorithm>
#include <cmath>

SliderWidget::SliderWidget(SliderListener* listener, int sliderId, Texture* track, Texture* knob, bool vertical)
    : listener_(listener), sliderId_(sliderId), track_(track), knob_(knob), vertical_(vertical),
      rangeEnd_(track ? (vertical ? track->imageHeight() : track->imageWidth()) : 0) {
    if (track) setBounds(0, 0, track->imageWidth(), track->imageHeight());
}

// std::clamp would pass NaN through, so it is caught first.
void SliderWidget::setValue(float value) { value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

bool SliderWidget::onFocusKey(int key) {
    const int less = vertical_ ? KeyMap::KEY_UP : KeyMap::KEY_LEFT;
    const int more = vertical_ ? KeyMap::KEY_DOWN : KeyMap::KEY_RIGHT;
    if (key != less && key != more) return false;
    setValue(value_ + (key == more ? 0.1f : -0.1f));
    // Told even when the value sat at an end and did not move.
    if (listener_) listener_->onSliderChanged(sliderId_, value_);
    return true;
}

void SliderWidget::moveTo(const MouseEvent& event) {
    // Start 10, end 200 and a pointer 110 from the edge give (110 - 10) / 200 = 0.5.
    const int p = vertical_ ? event.y - getRect().y : event.x - getRect().x;
    // An empty range would divide by nothing.
    value_ = isRangeEmpty()
                 ? 0.0f
                 : std::clamp(static_cast<float>(p - rangeStart_) / static_cast<float>(rangeEnd_), 0.0f, 1.0f);
    if (listener_) listener_->onSliderChanged(sliderId_, value_);
}
