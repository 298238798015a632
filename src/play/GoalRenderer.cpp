#include "play/GoalRenderer.h"

#include "engine/InputEvents.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"

GoalRenderer::GoalRenderer(GoalManager* goals, int rootGoalId, GoalListener* gameScene)
    : goals_(goals), rootGoalId_(rootGoalId), sceneGoal_(GoalIds::SCENE_FINISHED, gameScene) {}

GoalRenderer::~GoalRenderer() {
    Goal* root = goals_ ? goals_->findGoal(rootGoalId_) : nullptr;
    if (!root) return;
    for (const auto& child : root->children()) child->removeListener(this);
}

int GoalRenderer::slotAt(int x, int y) const {
    int found = -1;
    for (const auto& [index, slot] : slotRects_) {
        if (slot.contains(x, y)) found = index;
    }
    return found;
}

const GoalRenderer::Slot* GoalRenderer::slot(int index) const {
    auto found = slotRects_.find(index);
    return found == slotRects_.end() ? nullptr : &found->second;
}

void GoalRenderer::onMouseMove(MouseEvent* event) {
    if (event) hoveredSlot_ = slotAt(event->x - getRect().x, event->y - getRect().y);
}

void GoalRenderer::onMouseLeave() { hoveredSlot_ = -1; }
