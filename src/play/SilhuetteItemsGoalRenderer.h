#pragma once

#include "anim/ActionListener.h"
#include "play/ActionList.h"
#include "play/GoalPanelContext.h"
#include "play/GoalRenderer.h"
#include "play/ListEntry.h"
#include "play/RemovalQueue.h"

#include <map>

class Texture;

// The items to find as white silhouettes in two columns of two: the two top
// rows of each column can be found. A found item's row goes 100 ms after its
// pick-up effect has ended and its column closes up; a column down to one row
// takes the last row of the other while that one has a queue.
class SilhuetteItemsGoalRenderer : public GoalRenderer, public ActionListener {
public:
    static constexpr int X = 888;
    static constexpr int Y = 305;
    static constexpr int WIDTH = 145;
    static constexpr int HEIGHT = 170;
    static constexpr int SHOWN_ROWS = 2;
    static constexpr int REMOVE_DELAY_MS = 100;
    static constexpr int REMOVE_ACTION = 0;
    static constexpr int CLOSE_ACTION = 1;
    // Without a slot picture (tests without a window).
    static constexpr int DEFAULT_SLOT_WIDTH = 70;
    static constexpr int DEFAULT_SLOT_HEIGHT = 82;

    explicit SilhuetteItemsGoalRenderer(const GoalPanelContext& context);
    ~SilhuetteItemsGoalRenderer() override;

    PickUpTarget* itemForHint() override;
    int remainingCount() const override { return static_cast<int>(left_.size() + right_.size()); }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    void onGoalCompleted(int goalId) override;
    void onActionFinished(int id) override;

    // Rows by pick-up goal id, one map per column; the map order is the order of the rows.
    const std::map<int, ListEntry>& leftColumn() const { return left_; }
    const std::map<int, ListEntry>& rightColumn() const { return right_; }
    int slotWidth() const { return slotWidth_; }
    int slotHeight() const { return slotHeight_; }
    int keptActions() const { return actions_.size(); }
    // The scale a picture of this size is drawn at to fit a slot (never above 1).
    float fitFactor(int width, int height) const;

protected:
    // What a row shows: the item's silhouette.
    virtual Texture* pictureOf(const ListEntry& entry) const;
    const GoalPanelContext& context() const { return context_; }

private:
    void updateEnabledItems();
    void removeFirstPending();
    // Closes up the column a row at y left; first tops it up from the other
    // column when it is down to one row and the other has three or more.
    void closeUp(std::map<int, ListEntry>& column, std::map<int, ListEntry>& other, int columnX, int y);
    void drawColumn(Graphics* g, const std::map<int, ListEntry>& column, int centreX) const;

    GoalPanelContext context_;
    int slotWidth_ = DEFAULT_SLOT_WIDTH;
    int slotHeight_ = DEFAULT_SLOT_HEIGHT;
    ActionList actions_;
    std::map<int, ListEntry> left_;
    std::map<int, ListEntry> right_;
    RemovalQueue removals_{REMOVE_DELAY_MS, REMOVE_ACTION};
};
