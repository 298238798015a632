/*
 * Draws a button from a normal and a hover picture on top of SimpleTextButton. The constructors
 * set the rectangle and start an optional appear fade. update advances that fade and steps the
 * hover fade each frame. The mouse callbacks choose between a hover fade and an instant picture
 * swap. When the appear action finishes, the enabled state last requested is applied.
 */
#include "gui/SimpleImageButton.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/Duration.h"
#include "anim/RelIncrementator.h"
#include "media/Graphics.h"

#include <algorithm>

SimpleImageButton::SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height,
                                     Texture* normal, Texture* hover, Texture* icon, int buttonId, int appearDelayMs)
    : SimpleTextButton(listener, nullptr, "", buttonId), appearDelayMs_(appearDelayMs), currentImage_(normal),
      normalImage_(normal), hoverImage_(hover), icon_(icon) {
    setRect(WidgetRect{x, y, 0, width, height});
    startAppearing();
}

SimpleImageButton::SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height,
                                     Texture* normal, Texture* hover, Texture* icon, int buttonId, Font* font,
                                     const std::string& text, int appearDelayMs)
    : SimpleTextButton(listener, font, text, buttonId), appearDelayMs_(appearDelayMs), currentImage_(normal),
      normalImage_(normal), hoverImage_(hover), icon_(icon) {
    setRect(WidgetRect{x, y, 0, width, height});
    // Transparent backgrounds leave only the text drawn over the pictures.
    const Color clear(0, 0, 0, 0);
    setBackgroundColours(clear, clear, clear);
    startAppearing();
}

SimpleImageButton::~SimpleImageButton() = default;

void SimpleImageButton::startAppearing() {
    // A delay below 1 ms shows the button fully at once and leaves it enabled.
    if (appearDelayMs_ < 1) {
        appearAlpha_ = 255;
        return;
    }
    // With a delay of 300, the button starts invisible and disabled. It waits 300 ms, then
    // appearAlpha_ rises by 255 over 500 ms to end at 255. This button listens for the sequence's
    // end under id 0.
    appearAlpha_ = 0;
    setEnabled(false);
    auto sequence = std::make_unique<ActionSequence>();
    sequence->add(std::make_unique<ActionDelay>(Duration(appearDelayMs_)));
    sequence->add(std::make_unique<RelIncrementator<int>>(Duration(APPEAR_FADE_MS), &appearAlpha_, 255));
    appearAction_ = std::move(sequence);
    appearAction_->start(this, 0);
}

// pendingEnabled_ is true unless setEnabledDeferred asked otherwise during the fade.
void SimpleImageButton::onActionFinished(int /*id*/) { setEnabled(pendingEnabled_); }

void SimpleImageButton::setEnabledDeferred(bool enabled) {
    // While the fade runs, the request is stored for onActionFinished; otherwise it takes effect
    // now.
    if (appearAction_ && appearAction_->isRunning()) pendingEnabled_ = enabled;
    else setEnabled(enabled);
}

void SimpleImageButton::update(int ms, ScreenBase* /*screen*/) {
    if (appearAction_ && appearAction_->isRunning()) appearAction_->advance(ms);
    // The hover fade moves 10 per frame whatever ms is. From 0, frame 26 reaches 260 and is set to
    // 255; fading out from 255, frame 26 reaches -5 and is set to 0.
    if (hoverFade_ == 1) {
        hoverAlpha_ += HOVER_STEP;
        if (hoverAlpha_ > 254) {
            hoverAlpha_ = 255;
            hoverFade_ = 0;
        }
    } else if (hoverFade_ == 2) {
        hoverAlpha_ -= HOVER_STEP;
        if (hoverAlpha_ <= 0) {
            hoverAlpha_ = 0;
            hoverFade_ = 0;
        }
    }
}

void SimpleImageButton::clearHover() {
    // While pendingEnabled_ is true, the hover picture fades out. Otherwise the current picture
    // swaps back to normal at once.
    if (pendingEnabled_) hoverFade_ = 2;
    else currentImage_ = normalImage_;
}

void SimpleImageButton::onMouseEnter() {
    if (pendingEnabled_) hoverFade_ = 1;
    else currentImage_ = hoverImage_;
    SimpleTextButton::onMouseEnter();
}

void SimpleImageButton::dropHover() {
    // Unlike clearHover, the base leave runs, which sends LEAVE. The hover fade is also reset
    // instantly instead of fading.
    SimpleTextButton::onMouseLeave();
    hoverAlpha_ = 0;
    hoverFade_ = 0;
    currentImage_ = normalImage_;
}

void SimpleImageButton::onMouseLeave() {
    clearHover();
    SimpleTextButton::onMouseLeave();
}

void SimpleImageButton::draw(Graphics* g, ScreenBase* screen) {
    // Clamped into 0..255 to fit the colour's alpha byte.
    const unsigned char appear = static_cast<unsigned char>(std::clamp(appearAlpha_, 0, 255));
    Color iconColour(255, 255, 255, appear);
    // When enabled, the normal picture is drawn at full alpha with the hover picture faded over
    // it. When disabled, the current picture takes the appear alpha, so the appear fade shows only
    // while the button is disabled.
    if (isEnabled()) {
        if (normalImage_) g->drawImage(0, 0, normalImage_, Color::white());
        if (hoverImage_ && hoverAlpha_ > 0)
            g->drawImage(0, 0, hoverImage_, Color(255, 255, 255, static_cast<unsigned char>(hoverAlpha_)));
    } else {
        // Greyed, with or without an icon.
        const unsigned char shade = greyedWhenDisabled_ ? 128 : 255;
        if (currentImage_) g->drawImage(0, 0, currentImage_, Color(shade, shade, shade, appear));
        iconColour = Color(128, 128, 128, appear);
    }
    // The icon is drawn only when there is a normal picture; it follows the greyed or white colour
    // chosen above.
    if (icon_ && normalImage_) {
        g->setDepth(15);
        g->drawImage(iconX_, iconY_, icon_, iconColour);
    }
    // The base draws the text only when a font was given.
    if (font()) SimpleTextButton::draw(g, screen);
}
