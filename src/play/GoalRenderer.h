#pragma once

#include "gui/Widget.h"
#include "scene/Goal.h"
#include "scene/GoalListener.h"

#include <map>
#include <memory>

class Font;
class GoalManager;
class PickUpTarget;

// The base of the goal panels: a widget that listens to the scene's item
// goals, knows the rectangles of the places it shows items in, and finishes
// the scene through its own scene goal (100000), once.
class GoalRenderer : public Widget, public GoalListener {
public:
    // Where the panels draw the count of items left, in screen pixels.
    static constexpr int COUNT_X = 902;
    static constexpr int COUNT_Y = 260;
    static constexpr int COUNT_WIDTH = 32;

    struct Slot {
        int x = 0, y = 0, width = 0, height = 0;
        bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };

    // goals: the scene's registry (may be null); gameScene hears the scene goal.
    GoalRenderer(GoalManager* goals, int rootGoalId, GoalListener* gameScene);
    // Leaves the listeners of every child of the root goal, however often it joined.
    ~GoalRenderer() override;

    // The item a hint should point at, or null.
    virtual PickUpTarget* itemForHint() = 0;
    // Items the panel still holds.
    virtual int remainingCount() const = 0;
    // The game scene pauses and resumes play; panels with a clock or a timed
    // effect of their own stop and go on with it.
    virtual void pause() {}
    virtual void resume() {}
    // True while the panel keeps the scene clock from running (an opening
    // countdown of its own).
    virtual bool holdsClock() const { return false; }
    // A panel that gives hints its own way does so and answers true.
    virtual bool ownHint() { return false; }
    // The axes the panel has mirrored the scene on (the hint marks the mirrored place).
    virtual bool mirrorX() const { return false; }
    virtual bool mirrorY() const { return false; }

    // What the panel paints on the scene itself, not on the panel: drawn
    // with the scene (and so magnified with it) while the scene asks.
    virtual void drawSceneMarks(Graphics* /*g*/) {}
    void setMarksDrawnWithScene(bool on) { marksWithScene_ = on; }
    bool marksDrawnWithScene() const { return marksWithScene_; }

    // The last slot, in ascending order, whose rectangle holds the panel point; -1 for none.
    int slotAt(int x, int y) const;
    int hoveredSlot() const { return hoveredSlot_; }
    // The slot under a press, which becomes the hovered one: a press can come
    // with no move before it (a dialog closed over a pointer held still).
    const Slot* pressedSlot(const MouseEvent& event);
    // Null for a slot the panel has not set.
    const Slot* slot(int index) const;
    bool isSceneFinished() const { return sceneGoal_.isCompleted(); }

    void onMouseMove(MouseEvent* event) override;
    void onMouseLeave() override;

    // Tab walks the slots the panel has set, in order (Shift+Tab, step -1, upwards),
    // and lights the one it stands on; Return then clicks it (the manager clicks
    // the focus area's middle).
    void focusNextSlot(int step = 1);
    int keySlot() const { return keySlot_; }
    bool acceptsFocus() const override { return slot(keySlot_) != nullptr; }
    WidgetRect focusArea() const override;

protected:
    // Enables or disables the scene object the target is.
    static void setItemEnabled(PickUpTarget* item, bool enabled);
    // The count of items left, white, right-aligned and top-aligned in its box.
    void drawCount(Graphics* g, Font* font) const { drawNumber(g, font, remainingCount()); }
    // Any number in the place of the count.
    void drawNumber(Graphics* g, Font* font, int value) const;
    // True at the first call only. A panel holding nothing when play starts
    // (a resumed scene whose targets were all found) finishes its scene
    // then; nothing else would.
    bool firstUpdate();
    // Completes the scene goal; later calls change nothing.
    void finishScene() { sceneGoal_.setCompleted(true, true); }
    void setSlot(int index, Slot slot) { slotRects_[index] = slot; }
    GoalManager* goals() const { return goals_; }
    int rootGoalId() const { return rootGoalId_; }

private:
    GoalManager* goals_;
    int rootGoalId_;
    std::map<int, Slot> slotRects_;
    int hoveredSlot_ = -1;
    int keySlot_ = -1;
    Goal sceneGoal_;
    bool updated_ = false;
    bool marksWithScene_ = false;
};
