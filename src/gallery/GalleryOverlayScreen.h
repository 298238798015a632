#pragma once

#include "gui/ScreenBase.h"

class Font;
class Sound;

// A screen the gallery pushes over itself to show a transition: a translucent
// veil with a card; the paused gallery stays drawn underneath. A click or
// Escape closes it (with its exit transition) and pops it.
class GalleryOverlayScreen : public ScreenBase {
public:
    // With `fade`, both transitions are 500 ms fades; otherwise instant.
    GalleryOverlayScreen(int number, bool fade, Font* font, Sound* closeSound);

    void registerResources() override {}
    void createContent() override {}
    void onUpdate(int ms) override;
    void drawForeground(Graphics* g) override;
    void onHidden(int action) override;
    void onMouseDown(MouseEvent* event) override;
    void onKeyEvent(KeyEvent* event) override;

    static constexpr int FADE_MS = 500;

private:
    void close();

    int number_;
    bool fade_;
    Font* font_;
    Sound* closeSound_;
    int shownMs_ = 0;
};
