/*
 * Runs the pick-up effect as one action sequence over the drawer's own fields: scale, alpha, angle
 * and silhouette alpha. draw reads these fields each frame. onAttached starts the sequence with
 * this drawer as its listener, advance feeds it time, and the end of the sequence tells the item
 * its pick-up is over. draw places the item about its centre, mirrored as the item is, with the
 * hit effect drawn beneath it.
 */
#include "scene/CollectedItemDrawer.h"

#include "anim/ActionSequence.h"
#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "gui/Animation2D.h"
#include "media/Graphics.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "scene/CollectableItem.h"

#include <algorithm>

namespace {

// Keeps a colour channel within 0 to 255 whatever value the animated field holds.
std::uint8_t byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

CollectedItemDrawer::CollectedItemDrawer(Animation2D* effect) : effect_(effect) {}

CollectedItemDrawer::~CollectedItemDrawer() = default;

void CollectedItemDrawer::onAttached() {
    SceneObject* item = object();
    if (!item) return;
    item->setLayer(0);
    auto sequence = std::make_unique<ActionSequence>();
    // First the scale is reset to 1 and drops by 0.5 over 250 ms. Then the item's alpha goes to 0.
    // Over the next 750 ms the scale climbs from 0.5 to 2.0, the angle turns by 360 and the
    // silhouette fades in to 255. Finally the silhouette fades out over 500 ms, for 1500 ms in
    // all.
    sequence->add(std::make_unique<Setter<float>>(&scale_, 1.0f));
    sequence->add(std::make_unique<RelIncrementator<float>>(Duration(SHRINK_MS), &scale_, -0.5f));
    sequence->add(std::make_unique<Setter<int>>(&alpha_, 0));
    auto grow = std::make_unique<ParalelAction>();
    grow->add(std::make_unique<RelIncrementator<float>>(Duration(GROW_MS), &scale_, 1.5f));
    grow->add(std::make_unique<RelIncrementator<int>>(Duration(GROW_MS), &angle_, 360));
    grow->add(std::make_unique<RelIncrementator<int>>(Duration(GROW_MS), &silhouetteAlpha_, 255));
    sequence->add(std::move(grow));
    sequence->add(std::make_unique<RelIncrementator<int>>(Duration(FADE_MS), &silhouetteAlpha_, -255));
    action_ = std::move(sequence);
    // ACTION_ID identifies this sequence when onActionFinished is called.
    action_->start(this, ACTION_ID);
}

void CollectedItemDrawer::advance(float dt) {
    // The fraction of dt is dropped, so 16.7 advances the sequence by 16.
    if (action_) action_->advance(static_cast<int>(dt));
}

bool CollectedItemDrawer::isRunning() const { return action_ && action_->isRunning(); }

void CollectedItemDrawer::onActionFinished(int id) {
    // The item retires this drawer; it lives on until the sequence has returned.
    if (id == ACTION_ID && object()) object()->onPickUpFinished(false);
}

void CollectedItemDrawer::draw(Graphics* g) {
    SceneObject* item = object();
    if (!item || !item->image()) return;
    Texture* image = item->image();
    const Color tint = item->color();
    const Color colour(tint.r, tint.g, tint.b, byte(alpha_));
    // The half sizes give the picture's centre on screen, which the scale and rotation turn about.
    const int hw = image->imageWidth() / 2, hh = image->imageHeight() / 2;
    float cx = static_cast<float>(item->x() + hw), cy = static_cast<float>(item->y() + hh);
    float fx = 1, fy = 1;
    Texture* silhouette = nullptr;
    if (auto* collectable = dynamic_cast<CollectableItem*>(item)) {
        silhouette = collectable->silhouette();
        // Mirroring reflects the centre across the layout, for example x 100 becomes 924, and
        // flips the scale's sign.
        if (collectable->mirrorX()) {
            fx = -1;
            cx = Layout::WIDTH - cx;
        }
        if (collectable->mirrorY()) {
            fy = -1;
            cy = Layout::HEIGHT - cy;
        }
    }
    if (effect_ && showEffect_) {
        // The effect was shown at the layout's far corner: its origin lands 100 px left of and above the centre.
        g->pushMatrix();
        g->translate(cx - (Layout::WIDTH + 100), cy - (Layout::HEIGHT + 100));
        effect_->drawElements(g);
        g->popMatrix();
    }
    // The steps are applied in order: move to the centre, scale (with the mirror sign), rotate
    // about z, then shift back by half the size so the picture is centred.
    g->translate(cx, cy);
    g->scale(fx * scale_, scale_ * fy);
    g->rotate(static_cast<float>(angle_), 0, 0, 1);
    g->translate(static_cast<float>(-hw), static_cast<float>(-hh));
    g->drawImageRegion(0, 0, image,
                       Rect(0, 0, static_cast<float>(image->imageWidth()), static_cast<float>(image->imageHeight())),
                       colour);
    // The silhouette shares the item's transform and is drawn white with its own animated alpha.
    if (silhouette) g->drawImage(0, 0, silhouette, Color(255, 255, 255, byte(silhouetteAlpha_)));
}
