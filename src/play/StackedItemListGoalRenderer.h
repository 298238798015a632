#pragma once

#include "anim/ActionListener.h"
#include "play/ActionList.h"
#include "play/GoalPanelContext.h"
#include "play/GoalRenderer.h"
#include "play/ListEntry.h"
#include "play/RemovalQueue.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// The plain list of items to find: six rows of names on the right of the
// scene. A found item's row goes 100 ms after its pick-up effect has ended and
// the rows below close up; the list finishes the scene when it is empty.
class StackedItemListGoalRenderer : public GoalRenderer, public ActionListener {
public:
    static constexpr int X = 888;
    static constexpr int Y = 305;
    static constexpr int WIDTH = 145;
    static constexpr int HEIGHT = 170;
    static constexpr int SHOWN_ROWS = 6;
    // Found at the sixth row's lower edge as well: the row about to scroll in.
    static constexpr int FINDABLE_ROWS = SHOWN_ROWS + 1;
    static constexpr int REMOVE_DELAY_MS = 100;
    static constexpr int MOVE_MS = 100;
    // Without a row picture (tests without a window).
    static constexpr int DEFAULT_ROW_WIDTH = 145;
    static constexpr int DEFAULT_ROW_HEIGHT = 28;

    // Action ids: a row's removal delay, the close-up that brings a new row
    // into the findable ones, the close-up of a short list.
    static constexpr int REMOVE_ACTION = 0;
    static constexpr int SCROLL_ACTION = 1;
    static constexpr int CLOSE_ACTION = 3;

    explicit StackedItemListGoalRenderer(const GoalPanelContext& context);
    ~StackedItemListGoalRenderer() override;

    PickUpTarget* itemForHint() override;
    int remainingCount() const override { return static_cast<int>(entries_.size()); }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    void onGoalCompleted(int goalId) override;
    void onActionFinished(int id) override;

    // Rows by pick-up goal id; the map order is the order of the rows.
    const std::map<int, ListEntry>& entries() const { return entries_; }
    // The name as drawn: each byte upper-cased.
    static std::string shownName(const std::string& name);
    int rowWidth() const { return rowWidth_; }
    int rowHeight() const { return rowHeight_; }
    // Actions still kept; finished ones are dropped.
    int keptActions() const { return actions_.size(); }
    // Rows waiting for their removal delay, in the order their goals completed.
    const std::deque<int>& pendingRemovals() const { return removals_.pending(); }

protected:
    // Finishes the scene.
    virtual void onListEmpty();
    // Enables the items of the findable rows and disables the others.
    void updateEnabledItems();
    ActionList& actions() { return actions_; }
    bool isActionRunning(int id) const { return actions_.isRunning(id); }
    std::map<int, ListEntry>& rows() { return entries_; }
    const GoalPanelContext& context() const { return context_; }
    const GoalPanelLook& look() const { return context_.look; }
    // Panel-relative place of a screen point.
    int panelX(int screenX) const { return screenX - getRect().x; }
    int panelY(int screenY) const { return screenY - getRect().y; }

private:
    void removeFirstPending();
    // Moves the rows at or below y up by one row over MOVE_MS, tracked by goal id.
    void closeUp(int y, int actionId);
    void moveRows(const std::vector<int>& goalIds, int delta);

    GoalPanelContext context_;
    int rowWidth_ = DEFAULT_ROW_WIDTH;
    int rowHeight_ = DEFAULT_ROW_HEIGHT;
    ActionList actions_;
    std::map<int, ListEntry> entries_;
    RemovalQueue removals_{REMOVE_DELAY_MS, REMOVE_ACTION};
};
