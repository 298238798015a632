/*
 * Draws the hint marker. showHint resets it and starts a one-shot cross animation at the marked
 * point. update plays the cross to its last frame, then runs a pulse sequence on the scale and
 * clears the marker once the pulse stops. drawMarker shows the cross while it plays and the item's
 * picture afterwards. draw calls it only when the scene is not drawing the marker itself.
 */
#include "play/HintRenderer.h"

#include "anim/ActionSequence.h"
#include "anim/Animation.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "platform/Layout.h"

namespace {
// The id the pulse reports back with, so onActionFinished can tell it from any other action.
constexpr int PULSE_ACTION = 0;
}

HintRenderer::HintRenderer(const ContentResolver& resolver, Texture* crossStrip)
    : Widget(WidgetRect{0, 0, 0, Layout::WIDTH, Layout::HEIGHT}), resolver_(resolver), crossStrip_(crossStrip) {}

HintRenderer::~HintRenderer() = default;

Texture* HintRenderer::itemImage() const { return itemImage_.get(); }

int HintRenderer::spriteFrame() const { return sprite_ ? sprite_->getCurrentFrame() : -1; }

PointI HintRenderer::centreOf(int x, int y, int width, int height, bool mirrorX, bool mirrorY) {
    // Example: an item at x 100 and width 60 gives a centre at 130. On a mirrored x axis it
    // becomes Layout::WIDTH - 30 - 100.
    PointI centre{x + width / 2, y + height / 2};
    if (mirrorX) centre.x = Layout::WIDTH - width / 2 - x;
    if (mirrorY) centre.y = Layout::HEIGHT - height / 2 - y;
    return centre;
}

void HintRenderer::clear() {
    // A running pulse and cross are dropped, so a new hint always starts the cross from its first
    // frame.
    action_.reset();
    sprite_.reset();
    active_ = false;
    spriteDone_ = false;
}

void HintRenderer::showHint(int x, int y, const HintItem* item) {
    clear();
    if (!item) return;
    item_ = *item;
    itemImage_.reset();
    // An item without a picture still gets the cross; after the cross, drawMarker draws nothing
    // for it.
    if (!item_.imageFile.empty()) itemImage_ = std::make_unique<GLTexture>(resolver_, item_.imageFile, nullptr);
    sprite_ = std::make_unique<Animation>(crossStrip_, FRAME_SIZE, FRAME_SIZE, COLUMNS, ROWS, FRAMES, FRAME_MS);
    sprite_->setMode(Animation::ONCE);
    active_ = true;
    x_ = x;
    y_ = y;
}

void HintRenderer::onActionFinished(int id) {
    if (id == PULSE_ACTION) active_ = false;
}

void HintRenderer::update(int ms, ScreenBase* /*screen*/) {
    if (action_) {
        action_->advance(ms);
        // A finished pulse is let go here, outside its own call.
        if (!action_->isRunning()) clear();
    } else if (!active_) {
        // A marker switched off by onActionFinished, with no pulse left, is cleared here as well.
        clear();
    }
    if (!sprite_ || spriteDone_) return;
    // The cross advances until its last frame. The update that finds it there starts the pulse
    // instead, so the last frame shows until then.
    if (sprite_->getCurrentFrame() < sprite_->getFrameCount() - 1) {
        sprite_->advance(ms);
        return;
    }
    spriteDone_ = true;
    auto pulse = std::make_unique<ActionSequence>();
    // The scale is set to 1 and then changed by +0.5 and -0.5, each over PULSE_MS, so the picture
    // grows and comes back.
    pulse->add(std::make_unique<Setter<float>>(&scale_, 1.0f));
    pulse->add(std::make_unique<RelIncrementator<float>>(Duration(PULSE_MS), &scale_, 0.5f));
    pulse->add(std::make_unique<RelIncrementator<float>>(Duration(PULSE_MS), &scale_, -0.5f));
    action_ = std::move(pulse);
    action_->start(this, PULSE_ACTION);
}

void HintRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (!drawnWithScene_) drawMarker(g);
}

void HintRenderer::drawMarker(Graphics* g) const {
    // Nothing is drawn before showHint, or after the marker has been cleared.
    if (!active_ || !g) return;
    if (!spriteDone_) {
        if (sprite_ && crossStrip_)
            sprite_->draw(g, PointF{static_cast<float>(x_ - FRAME_SIZE / 2), static_cast<float>(y_ - FRAME_SIZE / 2)});
        return;
    }
    if (!itemImage_) return;
    // A negative scale on a mirrored axis flips the picture so it matches the mirrored item in the
    // scene.
    const float fx = item_.mirrorX ? -1.0f : 1.0f;
    const float fy = item_.mirrorY ? -1.0f : 1.0f;
    g->pushMatrix();
    // The picture is moved to the marked point plus its offset and scaled there, then shifted back
    // by half its size, so it scales about its own middle.
    g->translate(static_cast<float>(x_ + item_.pictureDx), static_cast<float>(y_ + item_.pictureDy));
    g->scale(fx * scale_, scale_ * fy);
    g->translate(-itemImage_->imageWidth() / 2.0f, -itemImage_->imageHeight() / 2.0f);
    g->drawImage(0, 0, itemImage_.get(), Color::white());
    g->popMatrix();
}
