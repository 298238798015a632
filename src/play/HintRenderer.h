#pragma once

#include "anim/ActionListener.h"
#include "gui/Widget.h"

#include <memory>
#include <string>

class Action;
class Animation;
class ContentResolver;
class GLTexture;
class Texture;

struct PointI {
    int x = 0;
    int y = 0;
    bool operator==(const PointI&) const = default;
};

// What the hint marker shows of the item it points at.
struct HintItem {
    std::string imageFile;  // content path of the item's picture; empty for none
    bool mirrorX = false;
    bool mirrorY = false;
    // Where the picture's middle is, from the marked point (the mark sits
    // where a click takes the item, which may be off its middle).
    int pictureDx = 0;
    int pictureDy = 0;
};

// The hint marker over the scene: a cross drawn in, then the item's own
// picture pulsing once at the marked point. Clicks pass through it.
class HintRenderer : public Widget, public ActionListener {
public:
    static constexpr int FRAME_SIZE = 128;
    static constexpr int COLUMNS = 7;
    static constexpr int ROWS = 8;
    static constexpr int FRAMES = 51;
    static constexpr int FRAME_MS = 13;
    static constexpr int PULSE_MS = 200;

    // crossStrip: GAMEGUI_CROSS_STRIP.
    // The resolver finds the hinted item's picture.
    HintRenderer(const ContentResolver& resolver, Texture* crossStrip);
    ~HintRenderer() override;

    // The point a hint marks for an item at (x, y): the middle of its picture,
    // taken across the screen on each mirrored axis.
    static PointI centreOf(int x, int y, int width, int height, bool mirrorX, bool mirrorY);

    // Clears the marker, then marks (x, y) with the item when there is one.
    void showHint(int x, int y, const HintItem* item);
    bool isActive() const { return active_; }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    // Under the lens the marker is drawn with the scene, before the lens
    // copies it, so that it shows at its magnified place; draw() then skips it.
    void setDrawnWithScene(bool on) { drawnWithScene_ = on; }
    void drawMarker(Graphics* g) const;
    bool hitTest(int /*x*/, int /*y*/) override { return false; }
    void onActionFinished(int id) override;

    bool isSpriteDone() const { return spriteDone_; }
    int spriteFrame() const;
    float scale() const { return scale_; }
    int x() const { return x_; }
    int y() const { return y_; }
    Texture* itemImage() const;
    bool hasAction() const { return action_ != nullptr; }

private:
    void clear();

    const ContentResolver& resolver_;
    Texture* crossStrip_;
    bool active_ = false;
    bool spriteDone_ = false;
    bool drawnWithScene_ = false;
    int x_ = 0;
    int y_ = 0;
    float scale_ = 1.0f;
    std::unique_ptr<Animation> sprite_;
    std::unique_ptr<Action> action_;
    std::unique_ptr<GLTexture> itemImage_;
    HintItem item_;
};
