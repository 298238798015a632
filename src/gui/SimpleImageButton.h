#pragma once

#include "anim/ActionListener.h"
#include "gui/SimpleTextButton.h"

#include <memory>

class Action;
class Texture;

// A button drawn from a normal and a hover picture, the hover picture fading
// in and out over it, with an optional icon. With an appear delay it is born
// invisible and disabled, fades in over 500 ms after the delay and then takes
// the enabled state last asked for.
class SimpleImageButton : public SimpleTextButton, public ActionListener {
public:
    static constexpr int APPEAR_FADE_MS = 500;
    static constexpr int HOVER_STEP = 10;  // per frame

    SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal,
                      Texture* hover, Texture* icon, int buttonId, int appearDelayMs);
    // With centred text over the pictures (transparent backgrounds).
    SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal,
                      Texture* hover, Texture* icon, int buttonId, Font* font, const std::string& text,
                      int appearDelayMs);
    ~SimpleImageButton() override;

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseEnter() override;
    void onMouseLeave() override;
    void onActionFinished(int id) override;

    // Waits for the fade-in when one runs.
    void setEnabledDeferred(bool enabled);
    // The picture half of leaving, without sound or listener call.
    void clearHover();
    void dropHover() override;

    void setIconPosition(int x, int y) {
        iconX_ = x;
        iconY_ = y;
    }
    int iconX() const { return iconX_; }
    int iconY() const { return iconY_; }
    int appearAlpha() const { return appearAlpha_; }
    int hoverAlpha() const { return hoverAlpha_; }
    Texture* icon() const { return icon_; }

protected:
    // A button that shows it cannot be pressed its own way (a recharge fill)
    // keeps its picture when disabled.
    void setGreyedWhenDisabled(bool greyed) { greyedWhenDisabled_ = greyed; }

private:
    void startAppearing();

    int appearAlpha_ = 255;
    int hoverAlpha_ = 0;
    int iconX_ = 0, iconY_ = 0;
    int hoverFade_ = 0;  // 0 idle, 1 fading in, 2 fading out
    int appearDelayMs_;
    bool pendingEnabled_ = true;
    bool greyedWhenDisabled_ = true;
    Texture* currentImage_;
    Texture* normalImage_;
    Texture* hoverImage_;
    Texture* icon_;
    std::unique_ptr<Action> appearAction_;
};
