#pragma once

#include "scene/ItemReach.h"
#include "scene/PickUpTarget.h"
#include "scene/SceneObject.h"

// A findable item. Created disabled: only an item a goal panel asks for is
// found by a click; a click on any other counts as a miss. A pick-up goal
// knows it by its object id and name.
class CollectableItem : public SceneObject, public PickUpTarget {
public:
    CollectableItem();

    // Left button alone: finds an item that is asked for (once), else a miss.
    void onMouseDown(int x, int y, int button) override;
    bool hitTest(int x, int y) const override;
    // While it is asked for and not yet found: its filled outline and RADIUS pixels around its paint.
    bool reaches(int x, int y) const override;
    bool isLiveTarget() const override { return isEnabled() && !clicked_; }
    // Hides the item outside the screen, completes its collected goal and
    // drops its drawer; nothing when aborted.
    void onPickUpFinished(bool aborted) override;
    void assignGoal(int which, std::int32_t goalId) override;
    int targetId() const override { return id(); }
    const std::string& targetName() const override { return attributes().name; }
    // Makes the white silhouette of the picture.
    void onLoaded() override;

    void setMirror(bool mirrorX, bool mirrorY);
    bool mirrorX() const { return mirrorX_; }
    bool mirrorY() const { return mirrorY_; }
    std::int32_t foundGoalId() const { return foundGoalId_; }
    std::int32_t collectedGoalId() const { return collectedGoalId_; }
    std::int32_t hitCount() const { return hitCount_; }
    std::int32_t missCount() const { return missCount_; }
    Texture* silhouette() const { return silhouette_; }
    bool isClicked() const { return clicked_; }
    void setClicked(bool clicked) { clicked_ = clicked; }
    bool isPickUpPending() const { return pickUpPending_; }
    const ItemReach& reach() const { return reach_; }
    // Works out the reach from the picture (onLoaded does it with the silhouette).
    void buildReach();

private:
    std::int32_t foundGoalId_ = -1;
    std::int32_t collectedGoalId_ = -1;
    bool mirrorX_ = false;
    bool mirrorY_ = false;
    std::int32_t hitCount_ = 0;
    std::int32_t missCount_ = 0;
    Texture* silhouette_ = nullptr;
    ItemReach reach_;
    bool clicked_ = false;
    bool pickUpPending_ = false;
};
