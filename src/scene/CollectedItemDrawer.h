#pragma once

#include "anim/ActionListener.h"
#include "scene/SceneObjectDrawer.h"

#include <memory>

class Action;
class Animation2D;

// The pick-up effect of a found item: the item shrinks to half its size and
// gives way to its white silhouette, which grows to twice the item's size
// while turning once and then fades out; then the item's pick-up is over.
// The hit effect animation plays over it until a later find takes it.
class CollectedItemDrawer : public SceneObjectDrawer, public ActionListener {
public:
    static constexpr int ACTION_ID = 1000;
    static constexpr int SHRINK_MS = 250;
    static constexpr int GROW_MS = 750;
    static constexpr int FADE_MS = 500;

    // The effect animation is not owned; null draws none.
    explicit CollectedItemDrawer(Animation2D* effect);
    ~CollectedItemDrawer() override;

    void draw(Graphics* g) override;
    void advance(float dt) override;
    // Puts the item on layer 0 (the list is not re-sorted) and starts the effect.
    void onAttached() override;
    // Tells the item its pick-up is over; the item drops this drawer then.
    void onActionFinished(int id) override;

    void setShowEffect(bool show) { showEffect_ = show; }
    bool showEffect() const { return showEffect_; }
    float scale() const { return scale_; }
    int alpha() const { return alpha_; }
    int silhouetteAlpha() const { return silhouetteAlpha_; }
    int angle() const { return angle_; }
    bool isRunning() const;

private:
    bool showEffect_ = true;
    std::unique_ptr<Action> action_;
    float scale_ = 1.0f;
    int alpha_ = 255;
    int silhouetteAlpha_ = 0;
    int angle_ = 0;
    Animation2D* effect_;
};
