#include "play/StackedItemListGoalRenderer.h"

#include "anim/Action.h"
#include "anim/ActionDelay.h"
#include "engine/InputEvents.h"
#include "media/Color.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Texture.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/PickUpTarget.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Moves rows by a number of pixels over a time, by goal id: a row removed
// while it moves is simply no longer moved, never written through a stale pointer.
class RowsMove : public Action {
public:
    RowsMove(int lengthMs, int delta, std::function<void(int)> apply)
        : lengthMs_(lengthMs), delta_(delta), apply_(std::move(apply)) {}

    void start(ActionListener* listener, int id) override {
        elapsed_ = 0;
        applied_ = 0;
        Action::start(listener, id);
    }

    void advance(int ms) override {
        if (!isRunning()) return;
        elapsed_ += ms;
        const bool done = lengthMs_ <= 0 || elapsed_ >= lengthMs_;
        // Truncated toward zero, as every other int change moves.
        const int target = done ? delta_ : static_cast<int>(static_cast<double>(elapsed_) / lengthMs_ * delta_);
        if (target != applied_) apply_(target - applied_);
        applied_ = target;
        if (done) finish();
    }

    std::unique_ptr<Action> clone() const override { return std::make_unique<RowsMove>(*this); }

private:
    int lengthMs_;
    int delta_;
    std::function<void(int)> apply_;
    int elapsed_ = 0;
    int applied_ = 0;
};

SceneObject* objectOf(PickUpTarget* item) { return dynamic_cast<SceneObject*>(item); }

void setItemEnabled(PickUpTarget* item, bool enabled) {
    if (SceneObject* object = objectOf(item)) object->setEnabled(enabled);
}

}  // namespace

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
            ListEntry entry{pickUp->name(), 0, rowHeight_ * rows, rowWidth_ - 12, textHeight, pickUp->item()};
            setItemEnabled(entry.item, true);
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
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shown;
}

int StackedItemListGoalRenderer::panelX(int screenX) const { return screenX - getRect().x; }

int StackedItemListGoalRenderer::panelY(int screenY) const { return screenY - getRect().y; }

void StackedItemListGoalRenderer::updateEnabledItems() {
    for (auto& [id, entry] : entries_) setItemEnabled(entry.item, false);
    for (auto& [id, entry] : entries_)
        if (entry.y <= SHOWN_ROWS * rowHeight_) setItemEnabled(entry.item, true);
}

Action* StackedItemListGoalRenderer::startAction(std::unique_ptr<Action> action, int id) {
    action->start(this, id);
    actions_.push_back(std::move(action));
    return actions_.back().get();
}

bool StackedItemListGoalRenderer::isActionRunning(int id) const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [id](const std::unique_ptr<Action>& action) { return action->isRunning() && action->getId() == id; });
}

void StackedItemListGoalRenderer::stopActions(int id) {
    for (auto& action : actions_)
        if (action->isRunning() && action->getId() == id) action->stop();
}

void StackedItemListGoalRenderer::onGoalCompleted(int goalId) {
    if (!entries_.count(goalId)) return;
    startAction(std::make_unique<ActionDelay>(Duration(REMOVE_DELAY_MS)), REMOVE_ACTION);
    pendingRemovals_.push_back(goalId);
}

void StackedItemListGoalRenderer::onActionFinished(int id) {
    if (id == REMOVE_ACTION)
        removeFirstPending();
    else if (id == SCROLL_ACTION)
        updateEnabledItems();
}

void StackedItemListGoalRenderer::removeFirstPending() {
    if (pendingRemovals_.empty()) return;
    const int goalId = pendingRemovals_.front();
    pendingRemovals_.pop_front();
    auto found = entries_.find(goalId);
    if (found == entries_.end()) return;
    const int y = found->second.y;
    entries_.erase(found);
    const int left = remainingCount();
    if (left == 0)
        onListEmpty();
    else
        closeUp(y, left >= SHOWN_ROWS ? SCROLL_ACTION : CLOSE_ACTION);
}

void StackedItemListGoalRenderer::closeUp(int y, int actionId) {
    std::vector<int> below;
    for (const auto& [id, entry] : entries_)
        if (entry.y >= y) below.push_back(id);
    startAction(std::make_unique<RowsMove>(MOVE_MS, -rowHeight_, [this, below](int delta) { moveRows(below, delta); }),
                actionId);
}

void StackedItemListGoalRenderer::moveRows(const std::vector<int>& goalIds, int delta) {
    for (int id : goalIds) {
        auto found = entries_.find(id);
        if (found != entries_.end()) found->second.y += delta;
    }
}

void StackedItemListGoalRenderer::onListEmpty() { finishScene(); }

void StackedItemListGoalRenderer::update(int ms, ScreenBase* /*screen*/) {
    // A panel with nothing left to find when play starts (a resumed scene
    // whose targets were all found) would never finish its scene otherwise.
    if (!updated_) {
        updated_ = true;
        if (entries_.empty()) onListEmpty();
    }
    // Actions started while these run wait for the next frame.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (actions_[i]->isRunning()) actions_[i]->advance(ms);
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
}

void StackedItemListGoalRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    const Slot* hovered = slot(hoveredSlot());
    int drawn = 0;
    for (const auto& [id, entry] : entries_) {
        if (drawn++ == SHOWN_ROWS) break;
        const bool over = hovered && hovered->contains(entry.x + 5, entry.y + 5);
        if (Texture* background = over ? look().rowBackgroundHover : look().rowBackground)
            g->drawImage(entry.x, entry.y, background, Color::white());
        if (look().names)
            look().names->drawTextInRect(g, WidgetRect{rowWidth_ - entry.textWidth - 8, entry.y + 8, 0, entry.textWidth, entry.textHeight},
                                         shownName(entry.name), Color::white(), Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    }
    if (look().count)
        look().count->drawTextInRect(g, WidgetRect{panelX(COUNT_X), panelY(COUNT_Y), 0, COUNT_WIDTH, look().count->getLineHeight()},
                                     std::to_string(remainingCount()), Color::white(), Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
}

void StackedItemListGoalRenderer::onMouseDown(MouseEvent* event) {
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    const Slot* hovered = slot(hoveredSlot());
    if (!hovered) return;
    PickUpTarget* item = nullptr;
    for (const auto& [id, entry] : entries_)
        if (hovered->contains(entry.x + 10, entry.y + 10)) item = entry.item;
    if (item && context_.useHint) context_.useHint(item);
}

PickUpTarget* StackedItemListGoalRenderer::itemForHint() {
    std::vector<PickUpTarget*> shown;
    for (const auto& [id, entry] : entries_) {
        if (static_cast<int>(shown.size()) == SHOWN_ROWS) break;
        shown.push_back(entry.item);
    }
    if (shown.empty()) return nullptr;
    return shown[static_cast<std::size_t>(std::rand()) % shown.size()];
}
