/*
 * Turns left-button drags into slider moves. A press starts a drag, later moves go to moveTo while
 * it lasts, and a left release ends it.
 */
#include "gui/CustomSlider.h"

#include "engine/InputEvents.h"
#include "media/Graphics.h"
#include "media/Rect.h"
#include "media/Texture.h"

void CustomSlider::onMouseDown(MouseEvent* event) {
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    dragging_ = true;
    // Moves to the press point at once, so a click without a drag still sets the value.
    onMouseMove(event);
}

void CustomSlider::onMouseMove(MouseEvent* event) {
    if (!event || !dragging_) return;
    // The release happened where the window could not see it: the drag is over.
    if (event->type == MouseEvent::MOUSE_MOVE && !(event->buttons & MouseEvent::BUTTON_LEFT)) {
        dragging_ = false;
        return;
    }
    moveTo(*event);
}

void CustomSlider::onMouseUp(MouseEvent* event) {
    if (event && event->buttons == MouseEvent::BUTTON_LEFT) dragging_ = false;
}

void CustomSlider::draw(Graphics* g, ScreenBase* /*screen*/) {
    const int span = isRangeEmpty() ? 0 : rangeEnd_ - rangeStart_;
    // Fill length in pixels, truncated: a span of 200 at a value of 0.25 gives 50.
    const int reach = static_cast<int>(static_cast<float>(span) * value_);
    if (track_) g->drawImage(0, 0, track_, Color::white());
    if (fill_ && reach > 0)
        g->drawImageStretched(fillX_, fillY_, reach, fill_->imageHeight(), fill_,
                              Rect(0, 0, static_cast<float>(reach), static_cast<float>(fill_->imageHeight())),
                              Color::white());
    // On a vertical slider the knob stays at knobX_; otherwise it rides at the end of the fill.
    if (knob_) g->drawImage(vertical_ ? knobX_ : knobX_ + reach, knobY_, knob_, Color::white());
}
