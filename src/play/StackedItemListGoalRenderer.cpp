/*
 * Keeps the scene's unfound pick-up goals as rows keyed by goal id, each with a y of its own, and
 * draws the first SHOWN_ROWS of them. A completed goal waits in the removal queue. When its delay
 * action finishes, the row is erased, and then either onListEmpty runs or the rows at and below it
 * slide up one row height over MOVE_MS. Which items are enabled follows the rows' y and is
 * refreshed when a scroll finishes. Clicks and itemForHint choose among the shown rows.
 */
#include "play/StackedItemListGoalRenderer.h"

#include "engine/InputEvents.h"
#include "media/Color.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Texture.h"
#include "play/RowsMove.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/PickUpTarget.h"

#include <cctype>
#include <cstdlib>

StackedItemListGoalRenderer::StackedItemListGoalRenderer(const GoalPanelContext& context)
    : GoalRenderer(context.goals, GoalIds::ROOT, context.gameScene), context_(context) {
    setBounds(X, Y, WIDTH, HEIGHT);
    if (Texture* row = look().rowBackground; row && row->imageWidth() > 0 && row->imageHeight() > 0) {
        rowWidth_ = row->imageWidth();
        rowHeight_ = row->imageHeight();
    }
    const int textHeight = look().names ? look().names->getLineHeight() * 2 / 3 : 0;
    Goal* root = goals() ? goals()->findGoal(rootGoalId()) : nullptr;
    if (root) {
        int rows = 0;
        for (const auto& child : root->children()) {
            // Multi-part groups are not asked for by the lists.
            auto* pickUp = dynamic_cast<ItemPickUpGoal*>(child.get());
            if (!pickUp) continue;
            // The text box is the row width less 12 px and two thirds of a line high. y counts
            // only the rows still to find.
            ListEntry entry{pickUp->name(), 0, rowHeight_ * rows, rowWidth_ - 12, textHeight, pickUp->item()};
            setItemEnabled(entry.item, true);
            // Completed goals get no row and leave their item disabled; each goal's listener is
            // added either way.
            if (pickUp->isCompleted()) {
                setItemEnabled(entry.item, false);
            } else {
                entries_.emplace(pickUp->id(), entry);
                ++rows;
            }
            pickUp->addListener(this);
        }
    }
    updateEnabledItems();
    for (int k = 0; k < SHOWN_ROWS; ++k) setSlot(k, Slot{0, k * rowHeight_, rowWidth_, rowHeight_});
}

StackedItemListGoalRenderer::~StackedItemListGoalRenderer() = default;

std::string StackedItemListGoalRenderer::shownName(const std::string& name) {
    std::string shown = name;
    // Each byte is cast to unsigned char first, because toupper on a negative char value is
    // undefined.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}

void StackedItemListGoalRenderer::updateEnabledItems() {
    for (auto& [id, entry] : entries_) setItemEnabled(entry.item, false);
    for (auto& [id, entry] : entries_)
        if (entry.y <= SHOWN_ROWS * rowHeight_) setItemEnabled(entry.item, true);
}

void StackedItemListGoalRenderer::onGoalCompleted(int goalId) {
    if (!entries_.count(goalId)) return;
    removals_.add(goalId, actions_, this);
}

void StackedItemListGoalRenderer::onActionFinished(int id) {
    if (id == REMOVE_ACTION) removeFirstPending();
    else if (id == SCROLL_ACTION) updateEnabledItems();
}

void StackedItemListGoalRenderer::removeFirstPending() {
    const std::optional<int> goalId = removals_.takeFirst();
    if (!goalId) return;
    auto found = entries_.find(*goalId);
    if (found == entries_.end()) return;
    const int y = found->second.y;
    entries_.erase(found);
    // Example: with 8 rows, one found leaves 7, so the close-up is a scroll, and its finish
    // refreshes the enabled items. With fewer than SHOWN_ROWS left it is a close action, whose
    // finish here leaves them unchanged.
    const int left = remainingCount();
    if (left == 0) onListEmpty();
    else closeUp(y, left >= SHOWN_ROWS ? SCROLL_ACTION : CLOSE_ACTION);
}

void StackedItemListGoalRenderer::closeUp(int y, int actionId) {
    // Rows are tracked by goal id, not position, so moveRows skips a row that is erased while the
    // move runs.
    std::vector<int> below;
    for (const auto& [id, entry] : entries_)
        if (entry.y >= y) below.push_back(id);
    actions_.start(std::make_unique<RowsMove>(MOVE_MS, -rowHeight_, [this, below](int step) { moveRows(below, step); }),
                   this, actionId);
}

void StackedItemListGoalRenderer::moveRows(const std::vector<int>& goalIds, int delta) {
    for (int id : goalIds) {
        auto found = entries_.find(id);
        if (found != entries_.end()) found->second.y += delta;
    }
}

void StackedItemListGoalRenderer::onListEmpty() { finishScene(); }

void StackedItemListGoalRenderer::update(int ms, ScreenBase* /*screen*/) {
    // A list built after every goal was already completed ends the scene on its first update.
    if (firstUpdate() && entries_.empty()) onListEmpty();
    actions_.advance(ms);
}

void StackedItemListGoalRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    const Slot* hovered = slot(hoveredSlot());
    int drawn = 0;
    for (const auto& [id, entry] : entries_) {
        // Only the first SHOWN_ROWS map entries are drawn, whatever their y.
        if (drawn++ == SHOWN_ROWS) break;
        // Hover is tested at a point 5 px inside the row's corner.
        const bool over = hovered && hovered->contains(entry.x + 5, entry.y + 5);
        if (Texture* background = over ? look().rowBackgroundHover : look().rowBackground)
            g->drawImage(entry.x, entry.y, background, Color::white());
        // Names are right-aligned, 8 px in from the row's right edge and 8 px down, and
        // upper-cased.
        if (look().names)
            look().names->drawTextInRect(
                g, WidgetRect{rowWidth_ - entry.textWidth - 8, entry.y + 8, 0, entry.textWidth, entry.textHeight},
                shownName(entry.name), Color::white(), Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    }
    drawCount(g, look().count);
}

void StackedItemListGoalRenderer::onMouseDown(MouseEvent* event) {
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    const Slot* hovered = pressedSlot(*event);
    if (!hovered) return;
    PickUpTarget* item = nullptr;
    for (const auto& [id, entry] : entries_)
        if (hovered->contains(entry.x + 10, entry.y + 10)) item = entry.item;
    if (item && context_.useHint) context_.useHint(item);
}

PickUpTarget* StackedItemListGoalRenderer::itemForHint() {
    std::vector<PickUpTarget*> shown;
    // Hint candidates are the first SHOWN_ROWS rows in map order, and one is drawn with rand
    // modulo their count. An empty list gives null.
    for (const auto& [id, entry] : entries_) {
        if (static_cast<int>(shown.size()) == SHOWN_ROWS) break;
        shown.push_back(entry.item);
    }
    if (shown.empty()) return nullptr;
    return shown[static_cast<std::size_t>(std::rand()) % shown.size()];
}
