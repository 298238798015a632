/*
 * Draws a pushed screen: a translucent veil over the 1024 by 768 layout and a coloured card naming
 * the screen and how long it has been up. A click or Escape calls close, which plays the close
 * sound and starts closing. Once hidden, the screen pops itself from the app. With fade set, the
 * constructor installs 500 ms fades for both directions; otherwise no transitions are set.
 */
#include "gallery/GalleryOverlayScreen.h"

#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gui/FadeInTransition.h"
#include "gui/FadeOutTransition.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Sound.h"
#include "platform/KeyMap.h"

#include <string>

namespace {

const Color CARD_COLORS[] = {Color(58, 92, 140), Color(120, 70, 118), Color(52, 118, 96), Color(140, 96, 50)};

}  // namespace

GalleryOverlayScreen::GalleryOverlayScreen(int number, bool fade, Font* font, Sound* closeSound)
    : ScreenBase("GalleryOverlay"), number_(number), fade_(fade), font_(font), closeSound_(closeSound) {
    if (fade_) {
        setInTransition(std::make_unique<FadeInTransition>(FADE_MS));
        setOutTransition(std::make_unique<FadeOutTransition>(FADE_MS));
    }
}

void GalleryOverlayScreen::onUpdate(int ms) { shownMs_ += ms; }

void GalleryOverlayScreen::drawForeground(Graphics* g) {
    g->enableBlending(true);
    // Translucent: the paused gallery shows through.
    g->fillRect(0, 0, 1024, 768, Color(8, 10, 18, 150));
    // Numbers 1 to 4 each get their own colour; 5 would wrap back to the first.
    const Color card = CARD_COLORS[(number_ - 1) % 4];
    const WidgetRect box{262, 254, 0, 500, 260};
    g->fillRect(box.x, box.y, box.width, box.height, card);
    g->fillRect(box.x, box.y, box.width, 6, Color(240, 196, 92));
    if (!font_) return;
    const std::string title = "Screen " + std::to_string(number_) + (fade_ ? " (500 ms fades)" : " (instant)");
    font_->drawTextInRect(g, {box.x + 20, box.y + 24, 0, box.width - 40, 40}, title, Color::white(), Font::ALIGN_CENTER,
                          Font::ALIGN_CENTER, false);
    const std::string body =
        "Pushed over the gallery, which is paused: it gets no input and no updates but is still drawn. "
        "Click anywhere or press Escape to close. Up for " +
        std::to_string(shownMs_ / 1000) + "." + std::to_string(shownMs_ / 100 % 10) + " s.";
    font_->drawTextInRect(g, {box.x + 24, box.y + 70, 0, box.width - 48, box.height - 90}, body, Color(226, 232, 244),
                          Font::ALIGN_CENTER, Font::ALIGN_CENTER, true);
}

void GalleryOverlayScreen::close() {
    // While it is already leaving, a second click or Escape would replay the sound and restart
    // closing.
    if (transitionState() == STATE_LEAVING) return;
    if (closeSound_) closeSound_->playSound();
    startClosing(number_, true);
}

void GalleryOverlayScreen::onMouseDown(MouseEvent*) { close(); }

void GalleryOverlayScreen::onKeyEvent(KeyEvent* event) {
    if (event->type == KeyEvent::KEY_PRESSED && event->key == KeyMap::KEY_ESCAPE) close();
}

// The pop waits for this call rather than happening in close, so closing goes through the exit
// transition first.
void GalleryOverlayScreen::onHidden(int) {
    GameApp* owner = app();
    if (owner) owner->popState();
}
