/*
 * Holds the behaviour the goal panels share. It maps slot indices to rectangles in panel
 * coordinates and tracks which slot the pointer or the keyboard is on. It draws a number at a
 * fixed screen place and owns the scene-finished goal. When destroyed, it detaches itself from the
 * root goal's children. Subclasses register slots with setSlot and call firstUpdate and
 * finishScene from their own update.
 */
#include "play/GoalRenderer.h"

#include "engine/InputEvents.h"
#include "media/Color.h"
#include "media/Font.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/PickUpTarget.h"
#include "scene/SceneObject.h"

#include <iterator>
#include <string>

GoalRenderer::GoalRenderer(GoalManager* goals, int rootGoalId, GoalListener* gameScene)
    : goals_(goals), rootGoalId_(rootGoalId), sceneGoal_(GoalIds::SCENE_FINISHED, gameScene) {}

GoalRenderer::~GoalRenderer() {
    // With no registry, or no goal under the root id, the panel listens to nothing and has nothing
    // to leave.
    Goal* root = goals_ ? goals_->findGoal(rootGoalId_) : nullptr;
    if (!root) return;
    // A panel may have joined the same child several times, so removal repeats until none is left;
    // no child keeps a pointer to the destroyed panel.
    for (const auto& child : root->children())
        while (child->hasListener(this)) child->removeListener(this);
}

int GoalRenderer::slotAt(int x, int y) const {
    // The map is walked in ascending index order and the last hit is kept. If slots 1 and 3
    // overlap at a point, slot 3 is returned.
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
    // Mouse events come in screen pixels; subtracting the panel's origin gives the panel
    // coordinates the slot rectangles use.
    if (event) hoveredSlot_ = slotAt(event->x - getRect().x, event->y - getRect().y);
}

const GoalRenderer::Slot* GoalRenderer::pressedSlot(const MouseEvent& event) {
    hoveredSlot_ = slotAt(event.x - getRect().x, event.y - getRect().y);
    return slot(hoveredSlot_);
}

void GoalRenderer::onMouseLeave() { hoveredSlot_ = -1; }

void GoalRenderer::focusNextSlot(int step) {
    if (slotRects_.empty()) return;
    if (step < 0) {
        // Before any slot was chosen, upwards starts at the last one.
        auto before = slotRects_.lower_bound(keySlot_ < 0 ? slotRects_.rbegin()->first + 1 : keySlot_);
        keySlot_ = before == slotRects_.begin() ? slotRects_.rbegin()->first : std::prev(before)->first;
        hoveredSlot_ = keySlot_;
        return;
    }
    // Forwards, this takes the first slot above the current one. From -1 that is the lowest; past
    // the highest, the walk wraps to the lowest.
    auto next = slotRects_.upper_bound(keySlot_);
    if (next == slotRects_.end()) next = slotRects_.begin();
    keySlot_ = next->first;
    hoveredSlot_ = keySlot_;
}

WidgetRect GoalRenderer::focusArea() const {
    const Slot* at = slot(keySlot_);
    // When no key slot is chosen, or it names no registered slot, the whole panel is the focus
    // area.
    if (!at) return getRect();
    return WidgetRect{getRect().x + at->x, getRect().y + at->y, 0, at->width, at->height};
}

void GoalRenderer::setItemEnabled(PickUpTarget* item, bool enabled) {
    if (auto* object = dynamic_cast<SceneObject*>(item)) object->setEnabled(enabled);
}

void GoalRenderer::drawNumber(Graphics* g, Font* font, int value) const {
    if (!font) return;
    // COUNT_X and COUNT_Y are screen positions; they are made relative to the panel because
    // drawing happens in panel coordinates.
    const WidgetRect box{COUNT_X - getRect().x, COUNT_Y - getRect().y, 0, COUNT_WIDTH, font->getLineHeight()};
    font->drawTextInRect(g, box, std::to_string(value), Color::white(), Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
}

bool GoalRenderer::firstUpdate() {
    if (updated_) return false;
    updated_ = true;
    return true;
}
