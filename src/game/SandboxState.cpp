/*
 * Runs the sandbox screen's input and drawing. Key presses are counted and logged, and Escape asks
 * the application to exit, passing true. Mouse moves track a pointer and each mouse press adds a
 * mark. drawBackground paints bands, a time bar, one pip per key up to 60, the marks, and a
 * crosshair at the pointer.
 */
#include "game/SandboxState.h"

#include "engine/GameApp.h"
#include "media/Graphics.h"
#include "platform/KeyMap.h"
#include "platform/Layout.h"
#include "platform/Log.h"

void SandboxState::onKeyEvent(KeyEvent* event) {
    // Releases, and events whose key is 0, are ignored, so only presses with a real key are
    // counted and logged.
    if (event->type != KeyEvent::KEY_PRESSED || event->key == 0) return;
    ++keysPressed_;
    Log::diag() << "Sandbox key: " << event->key << " character " << static_cast<int>(event->character);
    if (event->key == KeyMap::KEY_ESCAPE && app()) app()->requestExit(true);
}

void SandboxState::onMouseMove(MouseEvent* event) {
    pointerX_ = event->x;
    pointerY_ = event->y;
    if (event->buttons != 0)
        Log::diag() << "Sandbox drag: " << event->x << ", " << event->y << " buttons " << event->buttons;
}

// A mark keeps the full buttons value, and drawBackground paints it red only when that value
// equals BUTTON_RIGHT exactly.
void SandboxState::onMouseDown(MouseEvent* event) { marks_.push_back({event->x, event->y, event->buttons}); }

void SandboxState::drawBackground(Graphics* g) {
    // A calm vertical gradient in bands.
    for (int band = 0; band < 16; ++band) {
        // Band 0 gives shade 30 and band 15 gives 90, so the blue channel tops out at 120 and
        // never wraps the byte.
        const auto shade = static_cast<std::uint8_t>(30 + band * 4);
        g->fillRect(0, band * 48, Layout::WIDTH, 48, Color(shade / 2, shade, static_cast<std::uint8_t>(shade + 30)));
    }
    // A bar that grows with time, so frames differ visibly.
    g->fillRect(0, 760, (elapsedMs_ / 10) % Layout::WIDTH, 8, Color(240, 200, 80));
    // Keys pressed, as a row of pips.
    for (int i = 0; i < keysPressed_ && i < 60; ++i) g->fillRect(8 + i * 16, 8, 12, 12, Color(120, 220, 140));
    for (const Mark& mark : marks_) {
        const Color c = mark.button == MouseEvent::BUTTON_RIGHT ? Color(230, 80, 80) : Color(255, 255, 255);
        g->fillRect(mark.x - 10, mark.y - 10, 20, 20, c);
    }
    // Two 24-pixel lines centred on the last pointer position form the crosshair.
    g->drawLine({static_cast<float>(pointerX_ - 12), static_cast<float>(pointerY_)},
                {static_cast<float>(pointerX_ + 12), static_cast<float>(pointerY_)}, 2, false, Color(255, 220, 0));
    g->drawLine({static_cast<float>(pointerX_), static_cast<float>(pointerY_ - 12)},
                {static_cast<float>(pointerX_), static_cast<float>(pointerY_ + 12)}, 2, false, Color(255, 220, 0));
}
