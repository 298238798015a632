/*
 * Puts the list goal panels (stacked list, missing letter, speed matching and distraction) on a
 * screen over scene A01's picture, using the pack's pictures and fonts. It checks the drawings
 * through the window's pixels. A GoalManager is built from eight Item targets and shared with each
 * panel through GoalPanelContext. Tests complete goals, feed mouse moves or run frames, then draw.
 * The checks then count near-white text pixels, compare which columns carry ink, or compare saved
 * regions exactly.
 */
#include "PanelGlFixture.h"
#include "anim/AnimationElement2D.h"
#include "engine/InputEvents.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageWidget.h"
#include "gui/ScreenBase.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "play/DistractionGoalRenderer.h"
#include "play/GoalPanelContext.h"
#include "play/MissingLetterGoalRenderer.h"
#include "play/SpeedMatchingGoalRenderer.h"
#include "play/StackedItemListGoalRenderer.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/GoalPlan.h"
#include "scene/ParallelGoal.h"
#include "scene/PickUpTarget.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The list panels drawn with the generated pack's pictures and fonts over
// the scene A01, as a scene shows them; the drawings are kept in
// build/screenshots/ for people to look at.
namespace {

constexpr int PANEL_X = StackedItemListGoalRenderer::X;
constexpr int PANEL_Y = StackedItemListGoalRenderer::Y;

// A bare pick-up target that only reports an id and a name; assignGoal does nothing.
struct Item : PickUpTarget {
    Item(int id, std::string name) : id_(id), name_(std::move(name)) {}
    int targetId() const override { return id_; }
    const std::string& targetName() const override { return name_; }
    void assignGoal(int, int) override {}
    int id_;
    std::string name_;
};

// Eight names for ids 0 to 7, two more than the stacked list shows. This leaves names waiting
// below the panel.
const std::vector<std::string> NAMES = {"TEAPOT",  "CHEESE",   "BUTTER", "POTATO",
                                        "PRETZEL", "SANDWICH", "COOKIE", "BACON"};

// Near-white in every channel counts as text ink; the scene picture rarely reaches that.
bool bright(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// Counts bright pixels in the rectangle. Tests use it with thresholds, such as more than 20 for a
// drawn name.
int brightIn(GlTestWindow& window, int x, int y, int w, int h) {
    int count = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) count += bright(window.pixel(xx, yy)) ? 1 : 0;
    return count;
}

// Copies a rectangle of pixels row by row so two drawings can be compared exactly.
std::vector<Color> region(GlTestWindow& window, int x, int y, int w, int h) {
    std::vector<Color> out;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) out.push_back(window.pixel(xx, yy));
    return out;
}

// Columns of a row's text box holding a bright pixel.
std::vector<bool> inkedColumns(GlTestWindow& window, int rowY, int textHeight) {
    // Each entry stands for one x from PANEL_X + 4 up to, but not including, PANEL_X + WIDTH - 8.
    // An entry is true when any pixel from rowY + 8 down through textHeight rows is bright.
    std::vector<bool> inked;
    for (int x = PANEL_X + 4; x < PANEL_X + StackedItemListGoalRenderer::WIDTH - 8; ++x)
        inked.push_back(brightIn(window, x, rowY + 8, 1, textHeight) > 0);
    return inked;
}

// The widest run of empty columns between the first and the last inked one.
int widestGap(const std::vector<bool>& inked) {
    // Only empty runs between the first and last inked columns count. For example, inked T F F T F
    // gives first 0 and last 3, runs 0, 1, 2, 0 and a result of 2. With no ink, first stays -1,
    // the loop never runs, and the result is 0.
    int first = -1, last = -1;
    for (int i = 0; i < static_cast<int>(inked.size()); ++i)
        if (inked[static_cast<std::size_t>(i)]) {
            if (first < 0) first = i;
            last = i;
        }
    int widest = 0, run = 0;
    for (int i = first; i >= 0 && i <= last; ++i) {
        run = inked[static_cast<std::size_t>(i)] ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

class ListPanelsGl : public PanelGlFixture {
protected:
    void SetUp() override {
        PanelGlFixture::SetUp();
        if (HasFatalFailure()) return;
        // Line heights must be positive because textHeight and countInk size their pixel boxes
        // from them.
        names = std::make_unique<AngelFont>(pack.resolver(), "content/fonts/ItemsFont.fnt");
        count = std::make_unique<AngelFont>(pack.resolver(), "content/fonts/NumbersBig.fnt");
        small = std::make_unique<AngelFont>(pack.resolver(), "content/fonts/NumbersSmall.fnt");
        ASSERT_GT(names->getLineHeight(), 0);
        ASSERT_GT(count->getLineHeight(), 0);

        showScenePicture("A01");

        // The std::map keeps ids in ascending order and never moves its entries. The pointers
        // handed to buildTree therefore stay valid while the goals use them.
        for (int id = 0; id < static_cast<int>(NAMES.size()); ++id)
            items.emplace(id, Item(id, NAMES[static_cast<std::size_t>(id)]));
        std::vector<int> ids;
        for (const auto& [id, item] : items) ids.push_back(id);
        // The tree is built with a null scene, unlike the grid panels, because these Items are not
        // scene objects.
        goals.addGoal(
            GoalPlan::forSaved(ids, {}).buildTree([this](int id) -> PickUpTarget* { return &items.at(id); }, nullptr));

        context.goals = &goals;
        context.look.rowBackground = tex("content/GUI/InGame/ItemBg.jpg");
        context.look.rowBackgroundHover = tex("content/GUI/InGame/ItemBgClosed.jpg");
        context.look.names = names.get();
        context.look.count = count.get();
        context.look.clockBackdrop = tex("content/GUI/InGame/TimerBackdrop.jpg");
        context.look.clockNumbers = small.get();
    }
    template <class Panel>
    Panel* addPanel() {
        // The screen owns the panel; the raw pointer stays usable until removeWidgetSafely.
        return screen->add(std::make_unique<Panel>(context));
    }
    void pickUp(int id) {
        // Both the found goal and the collected goal of the id are completed, which the panel
        // reads as the entry being picked up.
        goals.findGoal(GoalIds::foundGoal(id))->setCompleted(true, true);
        goals.findGoal(GoalIds::collectedGoal(id))->setCompleted(true, true);
    }
    void frames(GoalRenderer* panel, int ms) {
        // Feeds updates of 10 ms each, so 300 ms means 30 updates.
        for (int t = 0; t < ms; t += 10) panel->update(10, screen);
    }
    int rowHeight() const { return context.look.rowBackground->imageHeight(); }
    // Two thirds of the line height is the band scanned for a row's letters, starting 8 pixels
    // into the row.
    int textHeight() const { return names->getLineHeight() * 2 / 3; }
    // Bright pixels in a 32-pixel-wide box at the count's position, one count-font line tall.
    int countInk() {
        return brightIn(window, StackedItemListGoalRenderer::COUNT_X, StackedItemListGoalRenderer::COUNT_Y, 32,
                        count->getLineHeight());
    }

    std::unique_ptr<AngelFont> names, count, small;
    std::map<int, Item> items;
    GoalManager goals;
    GoalPanelContext context;
};

}  // namespace

TEST_F(ListPanelsGl, StackedListDrawsSixNamedRowsAndTheCount) {
    const int h = rowHeight();
    draw("panel-none");
    // Captured before the panel exists, two rows' worth of pixels inside where the seventh row
    // would sit.
    const auto seventhRow = region(window, PANEL_X, PANEL_Y + 6 * h + 2, 145, 2);
    auto* panel = addPanel<StackedItemListGoalRenderer>();
    ASSERT_EQ(panel->rowHeight(), h);
    draw("panel-stacked-list");
    for (int k = 0; k < StackedItemListGoalRenderer::SHOWN_ROWS; ++k)
        EXPECT_GT(brightIn(window, PANEL_X + 4, PANEL_Y + k * h + 8, 145 - 12, textHeight()), 20) << "row " << k;
    // The seventh row waits below the panel, undrawn.
    EXPECT_EQ(region(window, PANEL_X, PANEL_Y + 6 * h + 2, 145, 2), seventhRow);
    EXPECT_GT(countInk(), 10);

    // Hovering the third row draws its closed background.
    const Color plain = window.pixel(PANEL_X + 2, PANEL_Y + 2 * h + 2);
    const auto fourthRow = region(window, PANEL_X, PANEL_Y + 3 * h, 145, h);
    MouseEvent move;
    move.x = PANEL_X + 40;
    // y lies 10 pixels into the row with index 2, so only that row's background should change.
    move.y = PANEL_Y + 2 * h + 10;
    panel->onMouseMove(&move);
    draw("panel-stacked-list-hover");
    const Color hovered = window.pixel(PANEL_X + 2, PANEL_Y + 2 * h + 2);
    EXPECT_NE(plain, hovered);
    // The row below the hovered one must be pixel-identical, so hover affects one row only.
    EXPECT_EQ(region(window, PANEL_X, PANEL_Y + 3 * h, 145, h), fourthRow);
}

TEST_F(ListPanelsGl, AFoundEntryLeavesAndTheNextNameComesUp) {
    auto* panel = addPanel<StackedItemListGoalRenderer>();
    const int h = rowHeight();
    draw("panel-stacked-before");
    const auto secondRowBefore = inkedColumns(window, PANEL_Y + h, textHeight());
    const auto thirdRowBefore = inkedColumns(window, PANEL_Y + 2 * h, textHeight());
    const int countBefore = countInk();

    // CHEESE is id 1, in the second row. After 300 ms the rows below it have shifted up by one.
    pickUp(1);  // CHEESE
    frames(panel, 300);
    ASSERT_EQ(panel->remainingCount(), static_cast<int>(NAMES.size()) - 1);
    draw("panel-stacked-after");
    // BUTTER moved from the third row into the second.
    EXPECT_NE(inkedColumns(window, PANEL_Y + h, textHeight()), secondRowBefore);
    // The second row's ink columns now equal what the third row had, so BUTTER is the name shown
    // there.
    EXPECT_EQ(inkedColumns(window, PANEL_Y + h, textHeight()), thirdRowBefore);
    EXPECT_NE(countInk(), countBefore) << "the count went from 8 to 7";
    // The sixth row now shows the seventh name.
    EXPECT_GT(brightIn(window, PANEL_X + 4, PANEL_Y + 5 * h + 8, 145 - 12, textHeight()), 20);
}

TEST_F(ListPanelsGl, MissingLetterNamesShowABlankInside) {
    // The same names once plain and once with a letter blanked, row by row.
    std::vector<int> plainGaps, blankedGaps;
    {
        auto* plain = addPanel<StackedItemListGoalRenderer>();
        draw("panel-stacked-for-missing-letter");
        for (int k = 0; k < 6; ++k)
            plainGaps.push_back(widestGap(inkedColumns(window, PANEL_Y + k * rowHeight(), textHeight())));
        screen->removeWidgetSafely(plain);
        app->frame(10);
    }
    auto* panel = addPanel<MissingLetterGoalRenderer>();
    draw("panel-missing-letter");
    for (int k = 0; k < 6; ++k)
        blankedGaps.push_back(widestGap(inkedColumns(window, PANEL_Y + k * rowHeight(), textHeight())));
    // A space's width in the names font is the threshold between the letter spacing inside a word
    // and a blanked letter.
    const int space = names->getTextWidth(" ");
    ASSERT_GT(space, 2);
    for (int k = 0; k < 6; ++k) {
        // A blanked letter leaves at least a space's width without ink.
        EXPECT_GE(blankedGaps[static_cast<std::size_t>(k)], space) << NAMES[static_cast<std::size_t>(k)];
        EXPECT_LT(plainGaps[static_cast<std::size_t>(k)], space) << NAMES[static_cast<std::size_t>(k)];
    }
    // The gap reads as a missing letter, never as a space between two words.
    for (const auto& [id, entry] : panel->entries())
        EXPECT_EQ(std::count(entry.name.begin(), entry.name.end(), '_'), 1) << entry.name;
}

TEST_F(ListPanelsGl, SpeedMatchingDrawsItsOwnClockInRelaxMode) {
    const auto clockArea = [&] {
        return region(window, SpeedMatchingGoalRenderer::CLOCK_X, SpeedMatchingGoalRenderer::CLOCK_Y, 130, 30);
    };
    draw("panel-none");
    const auto withoutClock = clockArea();
    context.relax = true;
    // 53 s elapsed and 4:07 left add up to a 5:00 countdown.
    context.elapsedMs = 53000;  // 4:07 left
    auto* panel = addPanel<SpeedMatchingGoalRenderer>();
    panel->resume();
    // An update of 0 ms lets the panel set its clock texts without time passing.
    panel->update(0, screen);
    draw("panel-speed-matching");
    EXPECT_EQ(panel->minutesText() + panel->secondsText(), "4:07");
    // A box inside the clock backdrop, one small-numbers line tall, where the digits should leave
    // ink.
    const int clockInk = brightIn(window, SpeedMatchingGoalRenderer::CLOCK_X + 38,
                                  SpeedMatchingGoalRenderer::CLOCK_Y + 16, 55, small->getLineHeight());
    EXPECT_GT(clockInk, 10);
    EXPECT_NE(clockArea(), withoutClock);
    // The clock comes in addition to the list: the first name row is still drawn.
    EXPECT_GT(brightIn(window, PANEL_X + 4, PANEL_Y + 8, 145 - 12, textHeight()), 20);

    // In normal mode the same panel draws no clock.
    screen->removeWidgetSafely(panel);
    app->frame(10);
    context.relax = false;
    addPanel<SpeedMatchingGoalRenderer>();
    draw("panel-speed-matching-normal");
    // Without relax mode the clock area keeps the pixels it had with no panel at all.
    EXPECT_EQ(clockArea(), withoutClock);
}

// Reduced motion: the scene flips at the same moment behind a plain fade in
// which nothing is ever turned round; without it the sign turns.
TEST_F(ListPanelsGl, WithReducedMotionTheFlipHidesBehindAPlainFadeAtTheSameMoment) {
    context.screen = screen;
    int flippedAt[2] = {-1, -1};
    for (bool reduced : {true, false}) {
        SCOPED_TRACE(reduced);
        context.reducedMotion = reduced;
        auto* panel = addPanel<DistractionGoalRenderer>();
        panel->resume();
        bool turned = false, faded = false;
        int t = 0;
        // Steps 20 ms frames until either mirror flag is set, giving up after 40 s. During the
        // steps it watches the fade-in animation's file and whether any element has a negative
        // scale.
        for (; !(panel->mirrorX() || panel->mirrorY()) && t < 40000; t += 20) {
            if (const Animation2D* fade = panel->fades().find(DistractionGoalRenderer::FADE_IN)) {
                faded = true;
                EXPECT_EQ(fade->sourcePath(),
                          reduced ? DistractionGoalRenderer::CALM_FADE_IN_FILE : DistractionGoalRenderer::FADE_IN_FILE);
                for (int i = 0; i < fade->elementCount(); ++i) {
                    const auto& v = fade->element(i).values();
                    if (v.scaleX < 0 || v.scaleY < 0) turned = true;
                }
            }
            app->frame(20);
        }
        // Index 1 holds the reduced-motion time and index 0 the normal one.
        flippedAt[reduced ? 1 : 0] = t;
        EXPECT_TRUE(faded);
        EXPECT_EQ(turned, !reduced);
        screen->removeWidgetSafely(panel);
        app->frame(10);
    }
    EXPECT_GT(flippedAt[0], 0);
    // The same fade length; the calm file's end falls a frame or two sooner.
    EXPECT_NEAR(flippedAt[1], flippedAt[0], 100) << "play goes on as without it";
}

TEST_F(ListPanelsGl, DistractionCoversTheSceneFlipsBehindTheFadeAndRevealsIt) {
    context.screen = screen;
    auto* panel = addPanel<DistractionGoalRenderer>();
    panel->resume();
    draw("panel-distraction");
    const auto sceneArea = region(window, 100, 100, 40, 40);
    // 30 s in 100 ms frames must not yet bring a flip.
    for (int t = 0; t < 30000; t += 100) app->frame(100);
    EXPECT_FALSE(panel->mirrorX() || panel->mirrorY());
    // The fade-in covers the screen before the flip.
    for (int t = 0; t < 1000; t += 20) app->frame(20);
    ASSERT_TRUE(panel->isFlipping());
    ASSERT_NE(panel->fades().find(DistractionGoalRenderer::FADE_IN), nullptr) << "the fade-in is shown";
    draw("panel-distraction-fading");
    EXPECT_NE(region(window, 100, 100, 40, 40), sceneArea);
    EXPECT_FALSE(panel->mirrorX() || panel->mirrorY());
    // Paused play holds the fade where it is.
    panel->pause();
    // 3 s of frames while paused must leave both mirror flags off.
    for (int t = 0; t < 3000; t += 100) app->frame(100);
    EXPECT_FALSE(panel->mirrorX() || panel->mirrorY());
    panel->resume();
    // 600 ms after resuming, the fade-in has ended and a mirror flag is set.
    for (int t = 0; t < 600; t += 20) app->frame(20);
    EXPECT_TRUE(panel->mirrorX() || panel->mirrorY()) << "flipped when the fade-in ended";
    // Two more seconds finish the flip: both fades are gone and the panel is waiting again.
    for (int t = 0; t < 2000; t += 20) app->frame(20);
    EXPECT_FALSE(panel->isFlipping());
    EXPECT_TRUE(panel->isWaiting());
    EXPECT_EQ(panel->fades().find(DistractionGoalRenderer::FADE_IN), nullptr);
    EXPECT_EQ(panel->fades().find(DistractionGoalRenderer::FADE_OUT), nullptr);
    draw("panel-distraction-after");
    EXPECT_EQ(region(window, 100, 100, 40, 40), sceneArea) << "the fade-out has revealed the scene";
}
