/*
 * Lays the scene's unfound pick-up goals out as silhouettes in two columns keyed by goal id, and
 * shows the top SHOWN_ROWS rows of each and makes them findable. A completed goal waits in the
 * removal queue. When its delay action finishes, removeFirstPending erases the row and finishes
 * the scene if both columns are empty. Otherwise closeUp shifts the column up at once and starts a
 * zero-length close action, whose finish enables the new top rows. Clicks on a slot pass the row's
 * item to the context's hint callback, and itemForHint draws at random among the shown rows.
 */
#include "play/SilhuetteItemsGoalRenderer.h"

#include "anim/ActionDelay.h"
#include "engine/InputEvents.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Texture.h"
#include "scene/CollectableItem.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/SceneObjectDrawer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

SilhuetteItemsGoalRenderer::SilhuetteItemsGoalRenderer(const GoalPanelContext& context)
    : GoalRenderer(context.goals, GoalIds::ROOT, context.gameScene), context_(context) {
    setBounds(X, Y, WIDTH, HEIGHT);
    // A slot picture with a real size sets the slot size; otherwise the defaults hold. Every
    // layout number below derives from W and H.
    if (Texture* slotPicture = context.look.slotBackground;
        slotPicture && slotPicture->imageWidth() > 0 && slotPicture->imageHeight() > 0) {
        slotWidth_ = slotPicture->imageWidth();
        slotHeight_ = slotPicture->imageHeight();
    }
    const int W = slotWidth_;
    const int H = slotHeight_;
    Goal* root = goals() ? goals()->findGoal(rootGoalId()) : nullptr;
    if (root) {
        const auto& children = root->children();
        // With an odd number the left column takes the extra one.
        const std::size_t half = (children.size() + 1) / 2;
        int leftRows = 0;
        int rightRows = 0;
        auto place = [&](Goal* child, bool inLeft) {
            auto* pickUp = dynamic_cast<ItemPickUpGoal*>(child);
            if (!pickUp) return;
            int& rows = inLeft ? leftRows : rightRows;
            // The right column starts 2 px past one slot width. y is the row index times the slot
            // height, and only rows still to find are counted.
            ListEntry entry{pickUp->name(), inLeft ? 0 : W + 2, H * rows, 0, 0, pickUp->item()};
            // A goal completed before this panel existed gets no row and its item is disabled, but
            // its listener is still added below.
            if (pickUp->isCompleted()) {
                setItemEnabled(entry.item, false);
            } else {
                (inLeft ? left_ : right_).emplace(pickUp->id(), entry);
                ++rows;
            }
            pickUp->addListener(this);
        };
        // Children are split by position. With five, half is 3, so children 0 to 2 go left and 3
        // and 4 go right, placed in pairs.
        for (std::size_t k = 0; k < half; ++k) {
            place(children[k].get(), true);
            if (half + k < children.size()) place(children[half + k].get(), false);
        }
    }
    updateEnabledItems();
    // Four slots in a two-by-two grid: slots 0 and 1 on the left, 2 and 3 on the right, one per
    // findable row.
    setSlot(0, Slot{0, 0, W, H});
    setSlot(1, Slot{0, H, W, H});
    setSlot(2, Slot{W, 0, W, H});
    setSlot(3, Slot{W, H, W, H});
}

SilhuetteItemsGoalRenderer::~SilhuetteItemsGoalRenderer() = default;

void SilhuetteItemsGoalRenderer::updateEnabledItems() {
    for (auto* column : {&left_, &right_})
        for (auto& [id, entry] : *column)
            if (entry.y < SHOWN_ROWS * slotHeight_) setItemEnabled(entry.item, true);
}

void SilhuetteItemsGoalRenderer::onGoalCompleted(int goalId) {
    // Goals without a row here are ignored. The others wait REMOVE_DELAY_MS in the queue before
    // removeFirstPending runs for them.
    if (!left_.count(goalId) && !right_.count(goalId)) return;
    removals_.add(goalId, actions_, this);
}

void SilhuetteItemsGoalRenderer::onActionFinished(int id) {
    if (id == REMOVE_ACTION) removeFirstPending();
    else if (id == CLOSE_ACTION) updateEnabledItems();
}

void SilhuetteItemsGoalRenderer::removeFirstPending() {
    const std::optional<int> goalId = removals_.takeFirst();
    if (!goalId) return;
    const bool inLeft = left_.count(*goalId) != 0;
    auto& column = inLeft ? left_ : right_;
    auto& other = inLeft ? right_ : left_;
    auto found = column.find(*goalId);
    // Ids come out in completion order; an id whose row is already gone is dropped.
    if (found == column.end()) return;
    const int y = found->second.y;
    column.erase(found);
    if (left_.empty() && right_.empty()) {
        finishScene();
        return;
    }
    // The column's own x is passed so that a row moved into it lines up with the rows already
    // there.
    closeUp(column, other, inLeft ? 0 : slotWidth_ + 2, y);
}

void SilhuetteItemsGoalRenderer::closeUp(std::map<int, ListEntry>& column, std::map<int, ListEntry>& other, int columnX,
                                         int y) {
    // Example: left had rows at 0 and 82, and the one at 0 went, leaving one. With three or more
    // rows on the right, the right's last map entry joins left at y 164. The shift below then
    // moves 82 to 0 and 164 to 82.
    if (column.size() == 1 && other.size() >= 3) {
        auto last = std::prev(other.end());
        ListEntry moved = last->second;
        moved.x = columnX;
        moved.y = SHOWN_ROWS * slotHeight_;
        column.emplace(last->first, moved);
        other.erase(last);
    }
    for (auto& [id, entry] : column)
        if (entry.y >= y) entry.y -= slotHeight_;
    // The rows move at once; the new top rows become findable at the next progress.
    actions_.start(std::make_unique<ActionDelay>(Duration(0)), this, CLOSE_ACTION);
}

void SilhuetteItemsGoalRenderer::update(int ms, ScreenBase* /*screen*/) {
    // A panel built after every goal was already completed finishes the scene on its first update.
    if (firstUpdate() && remainingCount() == 0) finishScene();
    actions_.advance(ms);
}

Texture* SilhuetteItemsGoalRenderer::pictureOf(const ListEntry& entry) const {
    auto* item = dynamic_cast<CollectableItem*>(entry.item);
    return item ? item->silhouette() : nullptr;
}

float SilhuetteItemsGoalRenderer::fitFactor(int width, int height) const {
    if (width <= 0 || height <= 0) return 1.0f;
    // Wide pictures fit the slot width less 20 px, the others the height less 20. In a 70-by-82
    // slot, a 100-by-40 picture gives 50/100 = 0.5, and a 30-by-40 one gives 62/40, capped to 1.
    const float f = height < width ? static_cast<float>(slotWidth_ - 20) / static_cast<float>(width)
                                   : static_cast<float>(slotHeight_ - 20) / static_cast<float>(height);
    return std::min(f, 1.0f);
}

void SilhuetteItemsGoalRenderer::drawColumn(Graphics* g, const std::map<int, ListEntry>& column, int centreX) const {
    int drawn = 0;
    for (const auto& [id, entry] : column) {
        // Pictures are drawn in map order, at most SHOWN_ROWS of them. Rows without a silhouette
        // are skipped and do not count.
        if (drawn == SHOWN_ROWS) break;
        Texture* picture = pictureOf(entry);
        if (!picture) continue;
        ++drawn;
        const int w = picture->imageWidth();
        const int h = picture->imageHeight();
        const float f = fitFactor(w, h);
        g->pushMatrix();
        // Moves to the row's slot centre, scales there, then shifts back by half the picture size,
        // so the picture stays centred at any factor.
        g->translate(static_cast<float>(centreX), static_cast<float>(slotHeight_ / 2 + entry.y));
        g->scale(f, f);
        g->translate(static_cast<float>(-w / 2), static_cast<float>(-h / 2));
        g->drawImage(0, 0, picture, Color::white());
        g->popMatrix();
    }
}

void SilhuetteItemsGoalRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    for (int k = 0; k < 4; ++k) {
        const Slot* place = slot(k);
        // The hovered slot takes the hover picture. Backgrounds sit 3 px right of their slot, as
        // do the column centres below.
        Texture* background = k == hoveredSlot() ? context_.look.slotBackgroundHover : context_.look.slotBackground;
        if (place && background) g->drawImage(place->x + 3, place->y, background, Color::white());
    }
    drawColumn(g, left_, slotWidth_ / 2 + 3);
    drawColumn(g, right_, slotWidth_ + slotWidth_ / 2 + 3);
    drawCount(g, context_.look.count);
}

void SilhuetteItemsGoalRenderer::onMouseDown(MouseEvent* event) {
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    const Slot* hovered = pressedSlot(*event);
    if (!hovered) return;
    PickUpTarget* item = nullptr;
    // The item comes from the row whose point 10 px inside its corner lies in the pressed slot. If
    // several rows match, the last one wins.
    for (const auto* column : {&left_, &right_})
        for (const auto& [id, entry] : *column)
            if (hovered->contains(entry.x + 10, entry.y + 10)) item = entry.item;
    if (!item) return;
    // An item in its pick-up effect is not hinted at.
    auto* object = dynamic_cast<SceneObject*>(item);
    if (object && object->drawer() && object->drawer()->kind() > 0) return;
    if (context_.useHint) context_.useHint(item);
}

// Candidates are the first SHOWN_ROWS rows of each column in map order, so at most four. An empty
// panel gives null.
PickUpTarget* SilhuetteItemsGoalRenderer::itemForHint() {
    std::vector<PickUpTarget*> shown;
    for (const auto* column : {&left_, &right_}) {
        int taken = 0;
        for (const auto& [id, entry] : *column) {
            if (taken++ == SHOWN_ROWS) break;
            shown.push_back(entry.item);
        }
    }
    if (shown.empty()) return nullptr;
    return shown[static_cast<std::size_t>(std::rand()) % shown.size()];
}
