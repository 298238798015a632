#pragma once

#include "platform/Layout.h"

class Graphics;
struct MouseEvent;

// The magnifying lens over a scene: shown while the right button is held or
// after the lens key, round the pointer. It only draws; a click under it
// reaches what lies under the pointer, since the middle of a lens is where
// the pointer is in the scene too.
class SceneLens {
public:
    static constexpr int RADIUS = 110;
    static constexpr float ZOOM = 2.0f;
    static constexpr int RING = 5;

    // Follows the pointer; true for the right button's press or release,
    // which belong to the lens alone.
    bool onMouse(const MouseEvent& event);
    bool isToggleKey(int key) const { return key == 'z' || key == 'Z'; }
    void toggle();
    // A button held while another screen came over is never released here.
    void release();
    bool isShown() const { return held_ || toggled_; }
    int x() const { return x_; }
    int y() const { return y_; }
    void draw(Graphics* g) const;

private:
    void report(bool wasShown) const;

    int x_ = Layout::WIDTH / 2;
    int y_ = Layout::HEIGHT / 2;
    bool held_ = false;
    bool toggled_ = false;
};
