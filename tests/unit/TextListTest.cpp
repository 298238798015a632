/*
 * Tests a one-column text list widget. Its visible rows are as many whole font lines as fit in its
 * height. Selecting scrolls the row into view, a mouse press selects the row under it, and inserts
 * and removes keep the selection on its item. The fixture places each list at (100, 100), 200
 * wide, with id 3 and a font whose line height is 20 unless another font is given. SelectionLog
 * records (id, selected) pairs, so tests can tell which operations report a change and which stay
 * silent.
 */
#include "gui/SimpleTextListListener.h"
#include "gui/SimpleTextListWidget.h"
#include "media/AngelFont.h"
#include "media/FontData.h"
#include "support/TestFont.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each selection report is stored as an (id, index) pair, in the order received.
struct SelectionLog : SimpleTextListListener {
    void onListSelectionChanged(int id, int selected) override { reports.emplace_back(id, selected); }
    std::vector<std::pair<int, int>> reports;
};

// The test font (line height 20) with another line height.
FontData fontData(int lineHeight) {
    // The exact attribute text must be present in the XML; otherwise find returns npos and replace
    // throws std::out_of_range.
    std::string xml = TestFont::xml("p.png");
    const std::string from = "lineHeight=\"" + std::to_string(TestFont::LINE_HEIGHT) + "\"";
    xml.replace(xml.find(from), from.size(), "lineHeight=\"" + std::to_string(lineHeight) + "\"");
    FontData data;
    EXPECT_TRUE(data.parse(xml, "list.fnt"));
    return data;
}

class TextListTest : public ::testing::Test {
protected:
    void SetUp() override { screen = app.show(std::make_unique<GuiTestScreen>()); }
    // At (100, 100), 200 wide, with the given items.
    SimpleTextListWidget* makeList(int height, std::vector<std::string> items, AngelFont* with = nullptr) {
        // A null font argument falls back to the fixture's font.
        auto* list = screen->add(std::make_unique<SimpleTextListWidget>(&log, 3, with ? with : &font, 200, height));
        list->setPosition(100, 100);
        for (const std::string& item : items) list->add(item);
        return list;
    }
    // The application's pointer is moved first, then a move, a press and a release are delivered.
    // The move carries no buttons, as the pointer would before a press.
    void pressAt(int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
        app.setMousePosition({x, y});
        for (int type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_BUTTON_DOWN, MouseEvent::MOUSE_BUTTON_UP}) {
            MouseEvent event = mouseEvent(type, x, y, type == MouseEvent::MOUSE_MOVE ? 0 : buttons);
            app.mouse(&event);
        }
    }

    // After an insert or a remove: the selection, the items, and one report or none.
    void expectEdited(SimpleTextListWidget* list, int selected, const std::vector<std::string>& items, bool reported) {
        EXPECT_EQ(list->selectedIndex(), selected);
        std::vector<std::string> now;
        for (int i = 0; i < list->count(); ++i) now.push_back(list->item(i));
        EXPECT_EQ(now, items);
        // The expected report is built from the expected selection, so an edit must report the
        // selection as it stands after the change.
        const std::vector<std::pair<int, int>> told = {{3, selected}}, silent;
        EXPECT_EQ(log.reports, reported ? told : silent);
        // Removing the list and running a frame lets the next case's list receive input.
        screen->removeWidget(list);
        app.frame(16);  // the manager takes no input until the next update after a removal
    }

    TestApp app;
    GuiTestScreen* screen = nullptr;
    SelectionLog log;
    AngelFont font{fontData(20)};
    const std::vector<std::string> abc{"A", "B", "C"};
    const std::vector<std::string> ten{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
};

// Rows are the height divided by 20 and truncated; the widget is resized to whole rows. For
// example, 50 gives 2 rows and 40 pixels, while 19 or a negative height gives none.
TEST_F(TextListTest, RowsAreWholeLinesOfTheGivenHeight) {
    const struct {
        int height, rows, widgetHeight;
    } cases[] = {{140, 7, 140}, {50, 2, 40}, {20, 1, 20}, {19, 0, 0}, {-60, 0, 0}};
    for (const auto& c : cases) {
        SimpleTextListWidget list(&log, 0, &font, 200, c.height);
        EXPECT_EQ(list.visibleRows(), c.rows) << c.height;
        EXPECT_EQ(list.getRect().width, 200);
        EXPECT_EQ(list.getRect().height, c.widgetHeight) << c.height;
    }
}

// 100 / 20 gives five rows. Selecting 7 scrolls until 7 is the last shown row, so the first is 7 -
// 5 + 1 = 3. Selecting 5, already in rows 3..7, scrolls nothing, and selecting 1 scrolls up to it.
// Each select reports.
TEST_F(TextListTest, SelectingScrollsTheRowIntoView) {
    SimpleTextListWidget* list = makeList(100, ten);  // five rows
    list->select(7);
    EXPECT_EQ(list->firstVisible(), 3);  // rows 3 to 7
    list->select(5);
    EXPECT_EQ(list->firstVisible(), 3);  // already shown
    list->select(1);
    EXPECT_EQ(list->firstVisible(), 1);
    EXPECT_EQ(log.reports, (std::vector<std::pair<int, int>>{{3, 7}, {3, 5}, {3, 1}}));
    EXPECT_EQ(list->selectedText(), "r1");
}

// Re-selecting the already selected index 1 still reports. An out-of-range index clears the
// selection to -1 and adds no report.
TEST_F(TextListTest, SelectingOutsideTheItemsClearsTheSelectionSilently) {
    SimpleTextListWidget* list = makeList(100, abc);
    list->select(1);
    for (int index : {3, -1, -7, 99}) {
        log.reports.clear();
        list->select(1);
        list->select(index);
        EXPECT_EQ(list->selectedIndex(), -1) << index;
        EXPECT_EQ(list->selectedText(), "");
        EXPECT_EQ(log.reports, (std::vector<std::pair<int, int>>{{3, 1}})) << index;
    }
}

// After scrolling by 2, y 145 is 45 pixels into the list, which is row 45 / 20 = 2, so the item is
// 2 + 2 = 4. y 100 is row 0, which is item 2.
TEST_F(TextListTest, APressSelectsTheRowUnderItWithAnyButton) {
    SimpleTextListWidget* list = makeList(100, ten);
    list->scrollBy(2);
    pressAt(150, 145);  // third row shown: item 4
    EXPECT_EQ(list->selectedIndex(), 4);
    pressAt(150, 100, MouseEvent::BUTTON_RIGHT);  // first row shown
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(log.reports, (std::vector<std::pair<int, int>>{{3, 4}, {3, 2}}));
}

// y 175 is row 75 / 20 = 3, but only three items exist, so the press keeps selection 1 and reports
// nothing.
TEST_F(TextListTest, APressOnARowWithoutAnItemChangesNothing) {
    SimpleTextListWidget* list = makeList(100, abc);
    list->select(1);
    log.reports.clear();
    pressAt(150, 175);  // the fourth row is empty
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(log.reports.empty());
}

// A zero or negative line height gives no rows and no height. Presses select nothing, even after
// setBounds gives the list a size. A direct select still works, and the first visible row stays
// inside [0, count). A null font also gives no rows.
TEST_F(TextListTest, AFontWithoutLineHeightShowsNoRowsAndIgnoresPresses) {
    for (int lineHeight : {0, -5}) {
        // flat lives for this iteration only; the list built on it is removed before the iteration
        // ends.
        AngelFont flat{fontData(lineHeight)};
        SimpleTextListWidget* list = makeList(100, abc, &flat);
        EXPECT_EQ(list->visibleRows(), 0);
        EXPECT_EQ(list->getRect().height, 0);
        // Even when its owner gives it a size, a press reaches it and does nothing.
        list->setBounds(100, 100, 200, 100);
        pressAt(150, 150);
        MouseEvent down = mouseEvent(MouseEvent::MOUSE_BUTTON_DOWN, 150, 150);
        list->onMouseDown(&down);
        EXPECT_EQ(list->selectedIndex(), -1);
        // Selecting still works and keeps the first row inside the list.
        list->select(2);
        EXPECT_EQ(list->selectedIndex(), 2);
        EXPECT_GE(list->firstVisible(), 0);
        EXPECT_LT(list->firstVisible(), list->count());
        screen->removeWidget(list);
        app.frame(16);  // the manager takes no input until the next update after a removal
    }
    SimpleTextListWidget noFont(&log, 0, nullptr, 200, 100);
    EXPECT_EQ(noFont.visibleRows(), 0);
}

// Removing an item above the selection moves the selection down by one (2 becomes 1). Removing the
// selected middle item keeps index 1, which now holds "C". Every in-range removal reports once,
// even when the index is unchanged. Indices outside the items change nothing and report nothing.
TEST_F(TextListTest, RemovingMovesTheSelectionAndNeverBelowNone) {
    const struct {
        const char* name;
        int selected, removed;
        int after;
        std::vector<std::string> items;
        bool reported;
    } cases[] = {
        {"the selected last item", 2, 2, 1, {"A", "B"}, true},
        {"the last item below the selection", 0, 2, -1, {"A", "B"}, true},
        {"the last item with nothing selected", -1, 2, -1, {"A", "B"}, true},
        {"an item above the selection", 2, 0, 1, {"B", "C"}, true},
        {"the selected middle item", 1, 1, 1, {"A", "C"}, true},
        {"an item below the selection", 0, 1, 0, {"A", "C"}, true},
        {"an index past the end", 2, 3, 2, {"A", "B", "C"}, false},
        {"a negative index", 2, -1, 2, {"A", "B", "C"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleTextListWidget* list = makeList(100, abc);
        list->select(c.selected);
        log.reports.clear();
        list->remove(c.removed);
        expectEdited(list, c.after, c.items, c.reported);
    }
}

// Inserting at or before the selected index shifts it up by one: with 1 selected, inserting at 1
// gives 2, still on "B". Inserting after it leaves 1. Position 3 equals the count and appends.
// Positions 4 and -1 are ignored without a report.
TEST_F(TextListTest, InsertingKeepsTheSelectionOnItsItem) {
    const struct {
        int selected, at;
        int after;
        std::vector<std::string> items;
        bool reported;
    } cases[] = {
        {1, 0, 2, {"N", "A", "B", "C"}, true},   {1, 1, 2, {"A", "N", "B", "C"}, true},
        {1, 2, 1, {"A", "B", "N", "C"}, true},   {1, 3, 1, {"A", "B", "C", "N"}, true},  // at the end
        {-1, 0, -1, {"N", "A", "B", "C"}, true}, {1, 4, 1, {"A", "B", "C"}, false},      // past the end: ignored
        {1, -1, 1, {"A", "B", "C"}, false},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the insert position.
        SCOPED_TRACE(c.at);
        SimpleTextListWidget* list = makeList(100, abc);
        list->select(c.selected);
        log.reports.clear();
        list->insert(c.at, "N");
        expectEdited(list, c.after, c.items, c.reported);
    }
}

// 60 / 20 gives three rows, yet the first visible row may go up to the last item, 9. A scroll
// whose result leaves 0..9 is ignored rather than clamped: from 9, adding 1 or -10 stays at 9.
// After removing items down to three, the first row is pulled back to the last item, 2. Emptying
// the list leaves 0 and no selection.
TEST_F(TextListTest, ScrollingStaysOnItemsAndShrinkingPullsTheFirstRowBack) {
    SimpleTextListWidget* list = makeList(60, ten);  // three rows
    list->scrollBy(9);
    EXPECT_EQ(list->firstVisible(), 9);
    list->scrollBy(1);
    EXPECT_EQ(list->firstVisible(), 9);
    list->scrollBy(-10);
    EXPECT_EQ(list->firstVisible(), 9);
    list->scrollBy(-9);
    EXPECT_EQ(list->firstVisible(), 0);
    list->scrollBy(-1);
    EXPECT_EQ(list->firstVisible(), 0);
    list->scrollBy(8);
    for (int i = 9; i >= 3; --i) list->remove(i);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->firstVisible(), 2);
    while (list->count() > 0) list->remove(0);
    EXPECT_EQ(list->firstVisible(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);
}

// add returns the new count. setItem changes only existing indices, and item returns "" outside
// them. None of these, nor setting the highlight, reports a selection.
TEST_F(TextListTest, ItemsAreAddedCountedAndReplacedInRangeOnly) {
    SimpleTextListWidget* list = makeList(100, {});
    EXPECT_EQ(list->add("A"), 1);
    EXPECT_EQ(list->add("B"), 2);
    list->setItem(1, "b");
    list->setItem(2, "x");
    list->setItem(-1, "x");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1), "b");
    EXPECT_EQ(list->item(2), "");
    list->setHighlight(Color(174, 174, 174, 127));
    EXPECT_EQ(list->highlight(), Color(174, 174, 174, 127));
    EXPECT_TRUE(log.reports.empty());
}

}  // namespace
