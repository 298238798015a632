/*
 * Tests the widget manager: depth order and hit testing, routing of mouse presses, drags, releases
 * and hover changes, and removing widgets during an update pass or a callback. JournalWidget
 * writes each callback as "name:what" into a shared journal, and tests compare the journal to
 * exact sequences. The fixture shows a HolderScreen on a TestApp and sends events straight to the
 * screen's manager through onMouseEvent.
 */
#include "engine/InputEvents.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "gui/WidgetManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes every callback it gets into a shared journal, prefixed with its name.
class JournalWidget : public Widget {
public:
    // The journal is held by reference. In the fixture it is declared before the screen, so it
    // outlives the widgets the screen holds.
    JournalWidget(std::string name, std::vector<std::string>& journal, WidgetRect rect)
        : Widget(rect), name_(std::move(name)), journal_(journal) {}

    void update(int, ScreenBase*) override { note("update"); }
    void onMouseDown(MouseEvent*) override { note("down"); }
    void onMouseMove(MouseEvent*) override { note("move"); }
    void onMouseUp(MouseEvent*) override { note("up"); }
    void onMouseLeave() override { note("leave"); }
    void onMouseEnter() override { note("enter"); }

private:
    void note(const std::string& what) { journal_.push_back(name_ + ":" + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

// A screen that only holds widgets: the manager needs an owner for its passes.
class HolderScreen : public ScreenBase {
public:
    HolderScreen() : ScreenBase("holder") {}
    void registerResources() override {}
    void createContent() override {}
};

MouseEvent mouse(int type, int x, int y, int buttons = 0) {
    MouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.buttons = buttons;
    return event;
}

class WidgetManagerTest : public ::testing::Test {
protected:
    WidgetManagerTest() {
        // The pointer is parked at (-100, -100) before showing, so widgets added later do not
        // start hovered.
        app.setMousePosition({-100, -100});
        screen.show(&app);  // the manager asks the screen's application where the pointer is
    }

    JournalWidget* make(const std::string& name, WidgetRect rect) {
        auto* widget = screen.add(std::make_unique<JournalWidget>(name, journal, rect));
        return widget;
    }
    void send(MouseEvent event) { manager().onMouseEvent(&event); }
    WidgetManager& manager() { return *screen.widgetManager(); }

    TestApp app;
    std::vector<std::string> journal;
    HolderScreen screen;
};

// A depth of 0 means unset: widgets get 1 and 2 in order of adding. widgets() lists the nearest
// first, and the nearest receives the press.
TEST_F(WidgetManagerTest, WidgetsWithoutDepthGetIncreasingDepthsAndTheLastIsHitFirst) {
    auto* first = make("a", {0, 0, 0, 100, 100});
    auto* second = make("b", {0, 0, 0, 100, 100});
    EXPECT_EQ(first->getRect().z, 1);
    EXPECT_EQ(second->getRect().z, 2);
    EXPECT_EQ(manager().widgetAt(50, 50), second);
    ASSERT_EQ(manager().widgets().size(), 2u);
    EXPECT_EQ(manager().widgets()[0], second);  // nearest first: drawn last
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 50, 50, MouseEvent::BUTTON_LEFT));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:down"}));
}

// Among equal explicit depths, the widget added earlier stays in front. bringToFront sets the
// depth to the maximum plus one, 5 + 1 = 6.
TEST_F(WidgetManagerTest, EqualExplicitDepthsKeepTheEarlierAddedInFront) {
    auto* first = make("a", {0, 0, 5, 100, 100});
    auto* second = make("b", {0, 0, 5, 100, 100});
    make("far", {0, 0, 2, 100, 100});
    EXPECT_EQ(manager().widgetAt(10, 10), first);
    EXPECT_EQ(manager().widgets(), (std::vector<Widget*>{first, second, manager().widgets()[2]}));
    EXPECT_EQ(manager().maxDepth(), 5);
    second->bringToFront();
    EXPECT_EQ(second->getRect().z, 6);
    EXPECT_EQ(manager().widgetAt(10, 10), second);
}

// A disabled widget is skipped by hit testing, so both the press and the release go to the widget
// beneath it.
TEST_F(WidgetManagerTest, DisabledWidgetLetsTheClickThrough) {
    make("below", {0, 0, 0, 100, 100});
    auto* above = make("above", {0, 0, 0, 100, 100});
    above->setEnabled(false);
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 10, 10, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_BUTTON_UP, 10, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"below:down", "below:up"}));
}

// While the button is held, the pressed widget keeps receiving moves. Each move outside it logs a
// leave, moving back in logs an enter, and the release goes to it. Dragged-out is set only while
// the pointer is outside, and the button is hovered after the release.
TEST_F(WidgetManagerTest, PressDragOutAndBackThenRelease) {
    make("floor", {0, 0, 0, 1024, 768});
    auto* button = make("button", {100, 100, 0, 50, 50});
    (void)button;
    send(mouse(MouseEvent::MOUSE_MOVE, 120, 120));
    journal.clear();
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 120, 120, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_MOVE, 300, 300, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_MOVE, 310, 300, MouseEvent::BUTTON_LEFT));
    EXPECT_EQ(manager().getDraggedOut(), button);
    send(mouse(MouseEvent::MOUSE_MOVE, 125, 125, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_BUTTON_UP, 125, 125));
    EXPECT_EQ(journal, (std::vector<std::string>{"button:down", "button:leave", "button:move", "button:leave",
                                                 "button:move", "button:enter", "button:move", "button:up"}));
    EXPECT_EQ(manager().getDraggedOut(), nullptr);
    EXPECT_EQ(manager().getHovered(), button);
}

// A release outside the pressed widget still goes to that widget. Hover passes to the floor at the
// release, so the next move reaches only the floor.
TEST_F(WidgetManagerTest, ReleaseAfterDraggingOutGoesToThePressedWidget) {
    make("floor", {0, 0, 0, 1024, 768});
    make("button", {100, 100, 0, 50, 50});
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 120, 120, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_MOVE, 300, 300, MouseEvent::BUTTON_LEFT));
    send(mouse(MouseEvent::MOUSE_BUTTON_UP, 300, 300));
    EXPECT_EQ(journal.back(), "button:up");
    journal.clear();
    send(mouse(MouseEvent::MOUSE_MOVE, 310, 300));
    EXPECT_EQ(journal, (std::vector<std::string>{"floor:move"}));  // the floor took the hover at release
}

// Crossing from left to right logs left's leave before right's enter. Moving onto empty space
// leaves right and clears the hover.
TEST_F(WidgetManagerTest, MovingBetweenWidgetsLeavesOneAndEntersTheOther) {
    make("left", {0, 0, 0, 100, 100});
    make("right", {100, 0, 0, 100, 100});
    send(mouse(MouseEvent::MOUSE_MOVE, 10, 10));
    send(mouse(MouseEvent::MOUSE_MOVE, 20, 10));
    send(mouse(MouseEvent::MOUSE_MOVE, 150, 10));
    send(mouse(MouseEvent::MOUSE_MOVE, 500, 500));
    EXPECT_EQ(journal, (std::vector<std::string>{"left:enter", "left:move", "left:move", "left:leave", "right:enter",
                                                 "right:move", "right:leave"}));
    EXPECT_EQ(manager().getHovered(), nullptr);
}

// Removes itself (and so everything after it in the pass is skipped this frame).
class SelfRemovingWidget : public JournalWidget {
public:
    using JournalWidget::JournalWidget;
    // Removal is safe mid-pass; the test shows the widget is deleted after the pass in the same
    // frame.
    void update(int ms, ScreenBase* screen) override {
        JournalWidget::update(ms, screen);
        screen->removeWidgetSafely(this);
    }
    ~SelfRemovingWidget() override { *deleted = true; }
    bool* deleted = nullptr;
};

// The pass runs in rising depth, far then remover. Once remover removes itself, near is skipped
// for that frame and updated on the next one.
TEST_F(WidgetManagerTest, WidgetRemovedInItsUpdateIsNotUpdatedAgainAndLaterOnesWait) {
    make("far", {0, 0, 1, 100, 100});
    bool deleted = false;
    auto* remover = screen.add(std::make_unique<SelfRemovingWidget>("remover", journal, WidgetRect{0, 0, 2, 100, 100}));
    remover->deleted = &deleted;
    make("near", {0, 0, 3, 100, 100});

    screen.update(16);
    EXPECT_EQ(journal, (std::vector<std::string>{"far:update", "remover:update"}));
    EXPECT_TRUE(deleted);  // deleted in the same frame, after the pass
    EXPECT_FALSE(screen.ownsWidget(remover));

    journal.clear();
    screen.update(16);
    EXPECT_EQ(journal, (std::vector<std::string>{"far:update", "near:update"}));
}

// Safe removal detaches the widget at once. Until the next update the manager ignores mouse
// events, even on a different widget.
TEST_F(WidgetManagerTest, MouseEventAfterSafeRemovalIsIgnoredUntilTheNextUpdate) {
    auto* target = make("target", {0, 0, 0, 100, 100});
    auto* doomed = make("doomed", {200, 0, 0, 100, 100});
    screen.removeWidgetSafely(doomed);
    EXPECT_EQ(doomed->getManager(), nullptr);
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 10, 10, MouseEvent::BUTTON_LEFT));
    EXPECT_TRUE(journal.empty());
    screen.update(16);
    journal.clear();
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 10, 10, MouseEvent::BUTTON_LEFT));
    EXPECT_EQ(journal, (std::vector<std::string>{"target:down"}));
    (void)target;
}

// A widget added under a still pointer takes the hover from the one below it. A widget added
// elsewhere changes nothing.
TEST_F(WidgetManagerTest, WidgetAddedUnderAStillPointerBecomesHovered) {
    auto* below = make("below", {0, 0, 0, 200, 200});
    app.setMousePosition({50, 50});
    send(mouse(MouseEvent::MOUSE_MOVE, 50, 50));
    EXPECT_EQ(manager().getHovered(), below);
    journal.clear();
    auto* popup = make("popup", {0, 0, 0, 100, 100});
    EXPECT_EQ(manager().getHovered(), popup);
    EXPECT_EQ(journal, (std::vector<std::string>{"below:leave", "popup:enter"}));
    journal.clear();
    make("elsewhere", {500, 500, 0, 10, 10});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager().getHovered(), popup);
}

// Re-enabling the widget under the pointer logs its own leave and then its enter, and it becomes
// hovered again.
TEST_F(WidgetManagerTest, DisablingAndEnablingUnderTheStillPointerMovesTheHover) {
    auto* below = make("below", {0, 0, 0, 200, 200});
    auto* above = make("above", {0, 0, 0, 100, 100});
    app.setMousePosition({50, 50});
    send(mouse(MouseEvent::MOUSE_MOVE, 50, 50));
    EXPECT_EQ(manager().getHovered(), above);
    above->setEnabled(false);
    // The pointer is now over `below`, but refreshing concerns only the widget that changed.
    EXPECT_EQ(manager().widgetAt(50, 50), below);
    journal.clear();
    above->setEnabled(true);
    EXPECT_EQ(manager().getHovered(), above);
    EXPECT_EQ(journal, (std::vector<std::string>{"above:leave", "above:enter"}));
}

// With input disabled, the press reaches no widget.
TEST_F(WidgetManagerTest, InputOffIgnoresTheMouse) {
    make("w", {0, 0, 0, 100, 100});
    manager().setInputEnabled(false);
    send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 10, 10, MouseEvent::BUTTON_LEFT));
    EXPECT_TRUE(journal.empty());
}

// removeWidget deletes the widget at once and clears the hover, so later updates and events do not
// call it.
TEST_F(WidgetManagerTest, RemovedWidgetIsDetachedAndNoLongerHovered) {
    auto* w = make("w", {0, 0, 0, 100, 100});
    send(mouse(MouseEvent::MOUSE_MOVE, 10, 10));
    EXPECT_EQ(manager().getHovered(), w);
    screen.removeWidget(w);  // deleted: the manager must not call it again
    EXPECT_EQ(manager().getHovered(), nullptr);
    screen.update(16);
    send(mouse(MouseEvent::MOUSE_MOVE, 500, 500));
    EXPECT_TRUE(manager().widgets().empty());
}

}  // namespace

namespace {

// This widget is added to the manager only. Destroying it removes it from the list and clears the
// hover, so later events reach nothing.
TEST_F(WidgetManagerTest, WidgetDeletedWhileManagedLeavesTheList) {
    auto loose = std::make_unique<JournalWidget>("loose", journal, WidgetRect{0, 0, 0, 100, 100});
    manager().add(loose.get());  // added to the manager only, owned by the test
    send(mouse(MouseEvent::MOUSE_MOVE, 10, 10));
    EXPECT_EQ(manager().getHovered(), loose.get());
    loose.reset();
    EXPECT_TRUE(manager().widgets().empty());
    EXPECT_EQ(manager().getHovered(), nullptr);
    screen.update(16);
    journal.clear();
    send(mouse(MouseEvent::MOUSE_MOVE, 20, 20));
    EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

// Takes itself off its screen from inside one of its own callbacks, as a
// dialog closing on its own button does.
class CallbackRemovingWidget : public Widget {
public:
    // onRelease decides whether the widget removes itself on its release or on its leave.
    CallbackRemovingWidget(ScreenBase& screen, WidgetRect rect, bool onRelease)
        : Widget(rect), screen_(screen), onRelease_(onRelease) {}
    void onMouseUp(MouseEvent*) override {
        if (onRelease_) screen_.removeWidgetSafely(this);
    }
    void onMouseLeave() override {
        if (!onRelease_) screen_.removeWidgetSafely(this);
    }

private:
    ScreenBase& screen_;
    bool onRelease_;
};

// Each pass uses its own HolderScreen, and the local send targets that screen's manager. Once the
// widget removes itself, the manager holds it neither as hovered nor as dragged out. It is gone
// after the next update, and later events find nothing at (60, 60).
TEST_F(WidgetManagerTest, AWidgetRemovingItselfInACallbackIsNeverTouchedAgain) {
    for (const bool onRelease : {true, false}) {
        HolderScreen holder;
        WidgetManager& widgets = *holder.widgetManager();
        auto* widget =
            holder.add(std::make_unique<CallbackRemovingWidget>(holder, WidgetRect{0, 0, 0, 100, 100}, onRelease));
        auto send = [&](MouseEvent event) { widgets.onMouseEvent(&event); };
        send(mouse(MouseEvent::MOUSE_MOVE, 50, 50));
        send(mouse(MouseEvent::MOUSE_BUTTON_DOWN, 50, 50, MouseEvent::BUTTON_LEFT));
        if (onRelease) {
            send(mouse(MouseEvent::MOUSE_BUTTON_UP, 50, 50));
        } else {
            // Dragged out with the button held: it leaves, and removes itself there.
            send(mouse(MouseEvent::MOUSE_MOVE, 300, 300, MouseEvent::BUTTON_LEFT));
        }
        // It is deleted at the next update: the manager must not hold on to it.
        EXPECT_EQ(widgets.getHovered(), nullptr) << onRelease;
        EXPECT_EQ(widgets.getDraggedOut(), nullptr) << onRelease;
        holder.update(16);
        EXPECT_FALSE(holder.ownsWidget(widget)) << "removed itself: " << onRelease;
        send(mouse(MouseEvent::MOUSE_MOVE, 60, 60));
        send(mouse(MouseEvent::MOUSE_MOVE, 300, 300, MouseEvent::BUTTON_LEFT));
        send(mouse(MouseEvent::MOUSE_BUTTON_UP, 300, 300));
        EXPECT_EQ(widgets.widgetAt(60, 60), nullptr);
    }
}

}  // namespace
