#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/PackCopy.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A scene played with real clicks through --script on the generated pack. The
// targets come from the game's "event: scene" line; where to click comes from
// the scene file and its pictures, read by the test.
namespace {

// The OK button of the doctor's dialog (tutorial, too-many-clicks).
constexpr const char* DOCTOR_OK = "click 532 726\n";

using scene_play::Target;
using scene_play::targetsOf;

class GameSceneE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& scene, const std::string& script, std::vector<std::string> extra = {},
                   int stepMs = 20) {
        std::vector<std::string> args = {
            "--windowed", "--seed",  "11",  "--fixed-step", std::to_string(stepMs),
            "--verbose",  "--scene", scene, "--script",     files.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 240);
    }
    // The targets the seeded game asks for in this scene.
    std::vector<Target> targets(const std::string& scene, std::vector<std::string> extra = {}) {
        const RunResult run = play(scene, "wait 1200\n" + quitAndConfirm(), extra);
        return targetsOf(run.out);
    }
    // Past the scene's fade and the tutorial that opens over it.
    static std::string pastTutorial() { return std::string("wait 2500\n") + DOCTOR_OK + "wait 1500\n"; }
    std::string shot(const std::string& name) const { return files.path() + "/" + name; }

    TempDir appData;
    TempDir files;
};

TEST_F(GameSceneE2e, EveryTargetClickedOnItsOwnPixelsFinishesTheScene) {
    const std::vector<Target> wanted = targets("A01");
    // Twenty drawn; its two multi-part items take two places and the list leaves them out.
    ASSERT_EQ(wanted.size(), 18u);
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());

    std::string script = pastTutorial();
    int clicks = 0;
    for (const Target& target : wanted) {
        const auto point = pixels.clearPixel(target.id);
        ASSERT_TRUE(point) << "no clear pixel on item " << target.id;
        script += "click " + std::to_string(point->x) + " " + std::to_string(point->y) + "\nwait 800\n";
        ++clicks;
    }
    script += "wait 2500\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    EXPECT_EQ(targetsOf(run.out).size(), wanted.size()) << "the same seed asks for the same targets";

    const std::vector<std::string> hits = linesWith(run.out, "event: hit ");
    ASSERT_EQ(static_cast<int>(hits.size()), clicks) << run.out;
    for (std::size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(valueOf(hits[i], "score"), 100 * static_cast<int>(i + 1)) << hits[i];
    EXPECT_TRUE(linesWith(run.out, "event: miss ").empty()) << run.out;
    const std::vector<std::string> ends = linesWith(run.out, "event: scene-end ");
    ASSERT_EQ(ends.size(), 1u) << run.out;
    EXPECT_NE(ends[0].find("result=finished"), std::string::npos);
    EXPECT_EQ(valueOf(ends[0], "score"), 100 * clicks);
    // Afterwards the scene's results.
    EXPECT_NE(run.out.find("event: statistics kind=1", run.out.find("event: scene-end")), std::string::npos) << run.out;
}

TEST_F(GameSceneE2e, ATransparentPixelOfATargetsBoxIsAMiss) {
    const std::vector<Target> wanted = targets("A01");
    ASSERT_FALSE(wanted.empty());
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    std::vector<int> avoid;
    for (const Target& t : wanted) avoid.push_back(t.id);
    std::optional<ScenePixels::Point> hole;
    int holder = -1;
    for (const Target& t : wanted) {
        if ((hole = pixels.transparentPixel(t.id, avoid))) {
            holder = t.id;
            break;
        }
    }
    ASSERT_TRUE(hole) << "no target with a transparent corner";
    const auto solid = pixels.clearPixel(holder);
    ASSERT_TRUE(solid);
    // Earn points first, so the miss has something to take.
    const std::string script = pastTutorial() + "click " + std::to_string(solid->x) + " " + std::to_string(solid->y) +
                               "\nwait 1500\nclick " + std::to_string(hole->x) + " " + std::to_string(hole->y) +
                               "\nwait 500\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    const std::vector<std::string> hits = linesWith(run.out, "event: hit ");
    const std::vector<std::string> misses = linesWith(run.out, "event: miss ");
    ASSERT_EQ(hits.size(), 1u) << run.out;
    EXPECT_EQ(valueOf(hits[0], "id"), holder);
    ASSERT_EQ(misses.size(), 1u) << run.out;
    EXPECT_EQ(valueOf(misses[0], "x"), hole->x);
    EXPECT_EQ(valueOf(misses[0], "y"), hole->y);
    EXPECT_EQ(valueOf(misses[0], "score"), 90) << "a miss costs ten points";
}

// Where a click takes a target, played on A01: inside its outline where it
// has a hole, or a few pixels beside its paint, it is found; paint of another
// object above it, or the scenery a little further off, is a miss.
TEST_F(GameSceneE2e, ClicksInAHoleOrBesideATargetFindItPaintAboveOrSceneryBesideMiss) {
    const std::vector<Target> wanted = targets("A01");
    ASSERT_GE(wanted.size(), 10u);
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());
    // The list shows six names at the start and finds a seventh; after two
    // finds, two more. None of these but the one a case is about may reach its point.
    constexpr std::size_t FINDABLE = 9, SHOWN = 7, FIRST_FINDS = 5;
    ASSERT_GE(wanted.size(), FIRST_FINDS + FINDABLE);
    std::vector<const ScenePixels::Item*> findable;
    for (std::size_t i = 0; i < FINDABLE; ++i) findable.push_back(pixels.item(wanted[i].id));
    const auto isFindable = [&](const ScenePixels::Item* item) {
        return std::find(findable.begin(), findable.end(), item) != findable.end();
    };
    const auto moving = [](const ScenePixels::Item* item) {
        return item && (item->typeId == 50 || item->typeId == 51);
    };
    const auto playArea = [](int x, int y) { return x >= 8 && x < 856 && y >= 54 && y < 710; };
    // Nothing but `only` (or nothing at all) reaches the point or paints it among the findable ones.
    const auto onlyReachedBy = [&](const ScenePixels::Item* only, int x, int y) {
        for (const ScenePixels::Item* item : findable)
            if (item && item != only && pixels.reaches(*item, x, y)) return false;
        return true;
    };
    struct Case {
        const char* what;
        std::optional<ScenePixels::Point> at;
        int hitId;  // -1: a miss
    };
    // The first point of a target's box and margin that satisfies `fits`.
    const auto find = [&](const ScenePixels::Item& t,
                          const std::function<bool(int, int)>& fits) -> std::optional<ScenePixels::Point> {
        for (int y = t.y - 8; y < t.y + t.height + 8; ++y)
            for (int x = t.x - 8; x < t.x + t.width + 8; ++x)
                if (playArea(x, y) && fits(x, y)) return ScenePixels::Point{x, y};
        return std::nullopt;
    };
    // Not covered by paint drawn above the target (moving objects never take clicks).
    const auto uncovered = [&](const ScenePixels::Item& t, int x, int y) {
        const ScenePixels::Item* top = pixels.topAt(x, y);
        return !top || top == &t || !pixels.isAbove(*top, t) || moving(top);
    };
    Case hollow{"in a hole of a target, away from its paint", std::nullopt, -1};
    Case near{"3 to 4 px beside a target's paint", std::nullopt, -1};
    Case above{"on paint above a target, within its reach", std::nullopt, -1};
    Case beside{"on scenery 6 px beside a target's paint", std::nullopt, -1};
    for (std::size_t i = 0; i < SHOWN; ++i) {
        const ScenePixels::Item* t = findable[i];
        ASSERT_TRUE(t);
        if (!near.at && i < FIRST_FINDS)
            if ((near.at = find(*t, [&](int x, int y) {
                     return t->alphaAt(x, y) < 128 && !pixels.filledAt(*t, x, y) && pixels.paintWithin(*t, x, y, 4) &&
                            !pixels.paintWithin(*t, x, y, 2) && uncovered(*t, x, y) && onlyReachedBy(t, x, y);
                 })))
                near.hitId = t->id;
        if (!above.at)
            above.at = find(*t, [&](int x, int y) {
                const ScenePixels::Item* top = pixels.topAt(x, y);
                return pixels.reaches(*t, x, y) && top && top != t && pixels.isAbove(*top, *t) && !moving(top) &&
                       !isFindable(top) && onlyReachedBy(t, x, y);
            });
        if (!beside.at)
            beside.at = find(*t, [&](int x, int y) {
                const ScenePixels::Item* top = pixels.topAt(x, y);
                return top && top->type == 0 && !moving(top) && !pixels.paintWithin(*t, x, y, 5) &&
                       pixels.paintWithin(*t, x, y, 6) && onlyReachedBy(nullptr, x, y);
            });
    }
    // A01's items with holes come later in the list: the first five are found
    // first, and the hole is clicked among the seven findable then.
    findable.clear();
    for (std::size_t i = FIRST_FINDS; i < FIRST_FINDS + FINDABLE && i < wanted.size(); ++i)
        findable.push_back(pixels.item(wanted[i].id));
    for (int away : {4, 0})
        for (std::size_t i = 0; i < SHOWN && !hollow.at; ++i) {
            const ScenePixels::Item* t = findable[i];
            ASSERT_TRUE(t);
            if ((hollow.at = find(*t, [&](int x, int y) {
                     return t->alphaAt(x, y) < 128 && pixels.filledAt(*t, x, y) &&
                            (away == 0 || !pixels.paintWithin(*t, x, y, away)) && uncovered(*t, x, y) &&
                            onlyReachedBy(t, x, y);
                 })))
                hollow.hitId = t->id;
        }
    const std::vector<const Case*> cases = {&above, &beside, &near, &hollow};
    std::string holes;
    for (const Target& t : wanted)
        if (const ScenePixels::Item* item = pixels.item(t.id))
            for (int y = item->y; y < item->y + item->height && holes.find(t.name) == std::string::npos; ++y)
                for (int x = item->x; x < item->x + item->width; ++x)
                    if (item->alphaAt(x, y) < 128 && pixels.filledAt(*item, x, y)) {
                        holes += t.name + " ";
                        break;
                    }
    for (const Case* c : cases)
        ASSERT_TRUE(c->at) << "no point on A01 for the case: " << c->what << "; holes: " << holes;

    // Misses more than a second apart (four quick ones would bring the doctor),
    // the near find, the rest of the first five found on their paint, then the hole.
    const auto click = [](ScenePixels::Point p) {
        return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 1300\n";
    };
    std::string script = pastTutorial() + click(*above.at) + click(*beside.at) + click(*near.at);
    std::vector<std::string> expected = {"miss", "miss", "hit " + std::to_string(near.hitId)};
    for (std::size_t i = 0; i < FIRST_FINDS; ++i) {
        if (wanted[i].id == near.hitId) continue;
        const auto solid = pixels.clearPixel(wanted[i].id);
        ASSERT_TRUE(solid);
        script += click(*solid);
        expected.push_back("hit " + std::to_string(wanted[i].id));
    }
    script += "wait 1500\n" + click(*hollow.at);
    expected.push_back("hit " + std::to_string(hollow.hitId));
    const RunResult run = play("A01", script + quitAndConfirm());
    std::vector<std::string> outcomes;
    for (const std::string& line : linesWith(run.out, "event: ")) {
        if (line.rfind("event: hit ", 0) == 0) outcomes.push_back("hit " + std::to_string(valueOf(line, "id")));
        else if (line.rfind("event: miss ", 0) == 0) outcomes.push_back("miss");
    }
    ASSERT_EQ(outcomes.size(), expected.size()) << run.out;
    for (std::size_t i = 3; i + 1 < expected.size(); ++i) EXPECT_EQ(outcomes[i], expected[i]) << "a find on paint";
    const Case* named[] = {&above, &beside, &near, &hollow};
    for (std::size_t i : {0u, 1u, 2u})
        EXPECT_EQ(outcomes[i], expected[i]) << named[i]->what << " at " << named[i]->at->x << "," << named[i]->at->y;
    EXPECT_EQ(outcomes.back(), expected.back()) << hollow.what << " at " << hollow.at->x << "," << hollow.at->y;
}

// Four misses within a second open the doctor's warning and take ten seconds
// off the clock; four spread over more than a second do not.
TEST_F(GameSceneE2e, FourQuickMissesWarnAndCostTenSeconds) {
    struct Case {
        int gapMs;
        bool warned;
    };
    for (const Case c : {Case{200, true}, Case{400, false}}) {
        std::string script = pastTutorial();
        for (int i = 0; i < 4; ++i)
            script += "click " + std::to_string(60 + 40 * i) + " 700\nwait " + std::to_string(c.gapMs) + "\n";
        script += "wait 2500\nscreenshot " + shot("misses.bmp") + "\n" + quitAndConfirm();
        const RunResult run = play("A01", script);
        ASSERT_EQ(linesWith(run.out, "event: miss ").size(), 4u) << run.out;
        const std::vector<std::string> dialogs = linesWith(run.out, "event: dialog id=106");
        const std::vector<std::string> limits = linesWith(run.out, "event: time-limit ");
        if (c.warned) {
            ASSERT_EQ(dialogs.size(), 1u) << run.out;
            ASSERT_EQ(limits.size(), 1u) << run.out;
            EXPECT_EQ(valueOf(limits[0], "ms"), 360000 - 10000);
        } else {
            EXPECT_TRUE(dialogs.empty()) << run.out;
            EXPECT_TRUE(limits.empty()) << run.out;
        }
    }
}

TEST_F(GameSceneE2e, RunningOutOfTimeShowsTheExpiredMessage) {
    // A01's six minutes pass in frames of ten seconds; the dialog is then met at the usual step.
    const std::string script = pastTutorial() + "step 10000\nwait 365000\nstep 20\nwait 1500\nscreenshot " +
                               shot("expired.bmp") + "\nwait 1500\nclick 513 444\nwait 3000\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    const std::vector<std::string> dialogs = linesWith(run.out, "event: dialog id=102");
    ASSERT_EQ(dialogs.size(), 1u) << run.out;
    const std::vector<std::string> ends = linesWith(run.out, "event: scene-end ");
    ASSERT_EQ(ends.size(), 1u) << run.out;
    EXPECT_NE(ends[0].find("result=timeout"), std::string::npos);
    // Closing the message shows the results: the six minutes, no click, nothing found.
    std::smatch results;
    const std::string after = run.out.substr(run.out.find("event: scene-end "));
    ASSERT_TRUE(
        std::regex_search(after, results, std::regex("event: statistics kind=1 values=(\\d+)_\\w+,0,0_%,0,0/18,")))
        << run.out;
    EXPECT_GE(std::stoi(results[1].str()), 360);
}

// The hint button opens after its minute of recharge and marks one of the
// six names the list shows.
TEST_F(GameSceneE2e, AHintAfterTheRechargeMarksAShownItem) {
    const std::vector<Target> wanted = targets("A01");
    ASSERT_GE(wanted.size(), 6u);
    // The minute passes in frames of five seconds, just past its end.
    const std::string script = pastTutorial() +
                               "click 989 271\nstep 5000\nwait 60000\nstep 20\nwait 1000\n"
                               "click 989 271\nwait 1500\nscreenshot " +
                               shot("hint.bmp") + "\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    const std::vector<std::string> hints = linesWith(run.out, "event: hint ");
    ASSERT_EQ(hints.size(), 1u) << "the first click finds the button still recharging\n" << run.out;
    const int id = valueOf(hints[0], "id");
    bool shown = false;
    for (std::size_t i = 0; i < 6; ++i) shown = shown || wanted[i].id == id;
    EXPECT_TRUE(shown) << hints[0];
    // The mark stands where a click takes the item.
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    const ScenePixels::Item* item = pixels.item(id);
    ASSERT_TRUE(item);
    const int x = valueOf(hints[0], "x"), y = valueOf(hints[0], "y");
    EXPECT_TRUE(pixels.reaches(*item, x, y)) << hints[0];
    const ScenePixels::Item* top = pixels.topAt(x, y);
    EXPECT_TRUE(!top || top == item || !pixels.isAbove(*top, *item) || top->typeId == 50 || top->typeId == 51)
        << hints[0] << " is under item " << (top ? top->id : -1);
}

// A click on a name in the list gives the hint on that item whenever the
// hint button would: not while it recharges; once charged, on the row
// clicked, the last name left included.
TEST_F(GameSceneE2e, AClickOnAListedNameHintsAtThatItemOnceTheHintIsCharged) {
    const std::vector<Target> wanted = targets("A01");
    ASSERT_GE(wanted.size(), 6u);
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    const auto row = [](int k) { return "click 950 " + std::to_string(305 + 28 * k + 14) + "\n"; };
    const std::string recharge = "step 5000\nwait 60000\nstep 20\nwait 1000\n";
    std::string script = pastTutorial() + row(2) + "wait 500\n" + recharge + row(2) + "wait 1500\n";
    // Every item but the last, then the hint once more on the one name left.
    for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
        const auto point = pixels.clearPixel(wanted[i].id);
        ASSERT_TRUE(point) << "no clear pixel on item " << wanted[i].id;
        script += "click " + std::to_string(point->x) + " " + std::to_string(point->y) + "\nwait 800\n";
    }
    script += "wait 2000\n" + recharge + row(0) + "wait 1500\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    ASSERT_EQ(linesWith(run.out, "event: hit ").size(), wanted.size() - 1) << run.out;
    const std::vector<std::string> hints = linesWith(run.out, "event: hint ");
    ASSERT_EQ(hints.size(), 2u) << "no hint while recharging, then one each time it is charged\n" << run.out;
    EXPECT_EQ(valueOf(hints[0], "id"), wanted[2].id) << "the third row's item";
    EXPECT_EQ(valueOf(hints[1], "id"), wanted.back().id) << "the last name left";
    EXPECT_TRUE(linesWith(run.out, "event: miss ").empty()) << "a click on the list is no miss\n" << run.out;
}

// The same with real clicks from the desktop: the player's mouse on a row,
// pressed again and again while the hint recharges and once it is charged.
TEST_F(GameSceneE2e, ARealClickOnAListedNameGivesTheHintOnceItIsCharged) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
    const std::vector<Target> wanted = targets("A01");
    ASSERT_GE(wanted.size(), 6u);
    // Long frames: the minute of recharge passes in a few seconds of any machine's time.
    RunningSeekwise game({"--windowed", "--seed", "11", "--fixed-step", "200", "--verbose", "--scene", "A01"},
                         {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.started());
    const std::string window = windowOf(game);
    ASSERT_FALSE(window.empty()) << game.outputSoFar();
    const auto waitFor = [&](const std::string& text, int seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (game.outputSoFar().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    const auto click = [&](int x, int y) {
        return runCommand("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                          " click 1");
    };
    ASSERT_TRUE(waitFor("event: dialog id=100", 60)) << game.outputSoFar();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(click(532, 726), 0);
    bool hinted = false;
    for (int i = 0; i < 90 && !hinted; ++i) {
        ASSERT_EQ(click(950, 305 + 28 * 2 + 14), 0);
        hinted = waitFor("event: hint ", 1);
    }
    const std::string out = game.outputSoFar();
    ASSERT_TRUE(hinted) << "a row click never gave the hint\n" << out;
    const std::vector<std::string> hints = linesWith(out, "event: hint ");
    EXPECT_EQ(valueOf(hints[0], "id"), wanted[2].id) << "the third row's item";
    EXPECT_TRUE(linesWith(out, "event: miss ").empty()) << "a click on the list is no miss\n" << out;
}

// The pause hides the scene (the clock stands, so it must not be searched for
// free), and Escape closes it as Resume does: play goes on at once.
TEST_F(GameSceneE2e, ThePauseHidesTheSceneAndEscapeResumes) {
    const std::vector<Target> wanted = targets("A01");
    ASSERT_FALSE(wanted.empty());
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    const auto point = pixels.clearPixel(wanted[0].id);
    ASSERT_TRUE(point);
    const std::string script = pastTutorial() + "screenshot " + shot("playing.bmp") +
                               "\nkey Escape\nwait 1500\nscreenshot " + shot("paused.bmp") +
                               "\nkey Escape\nwait 1500\nclick " + std::to_string(point->x) + " " +
                               std::to_string(point->y) + "\nwait 800\n" + quitAndConfirm();
    const RunResult run = play("A01", script);
    EXPECT_EQ(linesWith(run.out, "event: pause ").size(), 1u) << run.out;
    const std::vector<std::string> hits = linesWith(run.out, "event: hit ");
    ASSERT_EQ(hits.size(), 1u) << "Escape gave the scene back\n" << run.out;
    EXPECT_EQ(valueOf(hits[0], "id"), wanted[0].id);

    // Left of the pause panel, the scene's varied picture is gone under an even veil.
    const Bitmap playing = loadBitmap(shot("playing.bmp")), paused = loadBitmap(shot("paused.bmp"));
    ASSERT_TRUE(playing.ok() && paused.ok());
    const auto spread = [](const Bitmap& b) {
        int lo = 255 * 3, hi = 0;
        for (int y = 80; y < 700; y += 3)
            for (int x = 20; x < 320; x += 3) {
                const Color c = b.at(x, y);
                lo = std::min(lo, c.r + c.g + c.b);
                hi = std::max(hi, c.r + c.g + c.b);
            }
        return hi - lo;
    };
    EXPECT_GT(spread(playing), 200) << "the scene shows while playing";
    EXPECT_LT(spread(paused), 12) << "the scene shows through the pause";
}

// Speed matching in relax mode: the scene has no countdown, the list's own
// five minutes end it.
TEST_F(GameSceneE2e, SpeedMatchingInRelaxModeEndsWithItsOwnClock) {
    const std::string script = pastTutorial() + "step 10000\nwait 200000\nstep 20\nscreenshot " + shot("relax.bmp") +
                               "\nstep 10000\nwait 110000\nstep 20\nwait 3000\n" + quitAndConfirm();
    const RunResult run = play("C01", script, {"--mechanic", "7", "--relax"});
    EXPECT_TRUE(linesWith(run.out, "event: dialog id=102").empty()) << "no scene countdown in relax mode";
    const std::vector<std::string> ends = linesWith(run.out, "event: scene-end ");
    ASSERT_EQ(ends.size(), 1u) << run.out;
    EXPECT_NE(ends[0].find("result=finished"), std::string::npos) << ends[0];
    // At 200 s the scene is still there (the main menu afterwards is white).
    const Bitmap bitmap = loadBitmap(shot("relax.bmp"));
    ASSERT_TRUE(bitmap.ok());
    int white = 0;
    for (int x = 20; x < 820; x += 40)
        for (int y = 60; y < 700; y += 40) {
            const Color c = bitmap.at(x, y);
            white += c.r > 245 && c.g > 245 && c.b > 245 ? 1 : 0;
        }
    EXPECT_LT(white, 100) << "the scene was already gone";
}

// Missing letter: every name the list draws lacks one inner letter, and
// a blanked name still finds its item.
TEST_F(GameSceneE2e, MissingLetterBlanksOneInnerLetterOfEveryName) {
    const std::vector<std::string> extra = {"--mechanic", "4", "--relax"};
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A04");
    ASSERT_TRUE(pixels.ok());
    const RunResult first = play("A04", "wait 1200\n" + quitAndConfirm(), extra);
    const std::vector<Target> wanted = targetsOf(first.out);
    ASSERT_GE(wanted.size(), 6u) << first.out;
    const auto point = pixels.clearPixel(wanted[0].id);
    ASSERT_TRUE(point);
    const RunResult run =
        play("A04",
             pastTutorial() + "screenshot " + shot("letters.bmp") + "\nclick " + std::to_string(point->x) + " " +
                 std::to_string(point->y) + "\nwait 1500\n" + quitAndConfirm(),
             extra);
    std::map<int, std::string> shown;
    for (const std::string& line : linesWith(run.out, "event: list-name ")) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, std::regex("id=(\\d+) text=(\\S+)$"))) << line;
        shown[std::stoi(match[1].str())] = match[2].str();
    }
    ASSERT_EQ(shown.size(), wanted.size()) << run.out;
    for (const Target& target : wanted) {
        const std::string& text = shown[target.id];
        ASSERT_EQ(text.size(), target.name.size()) << target.name << " drawn as " << text;
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != target.name[i]) changed.push_back(i);
        ASSERT_EQ(changed.size(), 1u) << target.name << " drawn as " << text;
        const std::size_t at = changed[0];
        EXPECT_TRUE(at > 0 && at + 1 < text.size()) << target.name << " drawn as " << text;
        EXPECT_EQ(text[at], '_') << target.name << " drawn as " << text;
    }
    const std::vector<std::string> hits = linesWith(run.out, "event: hit ");
    ASSERT_EQ(hits.size(), 1u) << run.out;
    EXPECT_EQ(valueOf(hits[0], "id"), wanted[0].id);
    // The panel is drawn with its names (dark text on the light rows).
    const Bitmap bitmap = loadBitmap(shot("letters.bmp"));
    ASSERT_TRUE(bitmap.ok());
    int dark = 0;
    for (int x = 840; x < 1020; ++x)
        for (int y = 300; y < 700; ++y) {
            const Color c = bitmap.at(x, y);
            dark += c.r + c.g + c.b < 200 ? 1 : 0;
        }
    EXPECT_GT(dark, 200) << "no names drawn in the panel";
}

// Distraction: after half a minute the scene turns over (left and right, top
// and bottom, or both) and an item is found at its mirrored place.
TEST_F(GameSceneE2e, DistractionMirrorsTheSceneAndItsItems) {
    const std::vector<std::string> extra = {"--mechanic", "6", "--relax"};
    const std::vector<Target> wanted = targets("A06", extra);
    ASSERT_GE(wanted.size(), 6u);
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A06");
    ASSERT_TRUE(pixels.ok());

    // Past the wait and the two fades, both screenshots taken at rest.
    const std::string first = pastTutorial() + "screenshot " + shot("before.bmp") +
                              "\nstep 1000\nwait 30000\nstep 20\n"
                              "wait 4000\nscreenshot " +
                              shot("after.bmp") + "\nwait 100\n";
    const RunResult look = play("A06", first + quitAndConfirm(), extra);
    const Bitmap before = loadBitmap(shot("before.bmp"));
    const Bitmap after = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(before.ok() && after.ok()) << look.out;

    // Which way it turned: the one under which the two pictures agree left of the panel.
    auto close = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; };
    struct Way {
        bool x, y;
    };
    double best = 0;
    Way way{false, false};
    for (const Way w : {Way{true, false}, Way{false, true}, Way{true, true}, Way{false, false}}) {
        int same = 0, total = 0;
        for (int x = 190; x < 835; x += 7)
            for (int y = 70; y < 700; y += 7) {
                const int mx = w.x ? 1023 - x : x, my = w.y ? 767 - y : y;
                if (my < 70 || my >= 700) continue;
                ++total;
                same += close(after.at(x, y), before.at(mx, my)) ? 1 : 0;
            }
        const double share = static_cast<double>(same) / total;
        if (share > best) {
            best = share;
            way = w;
        }
    }
    EXPECT_TRUE(way.x || way.y) << "the scene did not turn over";
    EXPECT_GT(best, 0.9) << "the scene after half a minute is not a mirror of the one before";

    // A shown item, clicked where the turned scene draws it.
    std::optional<ScenePixels::Point> place;
    int id = -1;
    for (std::size_t i = 0; i < 6 && !place; ++i) {
        const auto p = pixels.clearPixel(wanted[i].id);
        if (!p) continue;
        const ScenePixels::Point m{way.x ? 1023 - p->x : p->x, way.y ? 767 - p->y : p->y};
        if (m.x < 835 && m.y >= 70 && m.y < 700) {
            place = m;
            id = wanted[i].id;
        }
    }
    ASSERT_TRUE(place) << "no shown item lies where its mirrored place can be clicked";
    const RunResult run = play("A06",
                               first + "click " + std::to_string(place->x) + " " + std::to_string(place->y) +
                                   "\nwait 1500\n" + quitAndConfirm(),
                               extra);
    const std::vector<std::string> hits = linesWith(run.out, "event: hit ");
    ASSERT_EQ(hits.size(), 1u) << run.out;
    EXPECT_EQ(valueOf(hits[0], "id"), id);
    EXPECT_TRUE(linesWith(run.out, "event: miss ").empty()) << run.out;
}

// A scene file that does not parse is named, the settings are saved and the run ends with status 1.
TEST_F(GameSceneE2e, ABrokenSceneFileEndsTheRunNamingIt) {
    struct Case {
        std::string folder;
        std::string bytes;  // empty: no file at all
    };
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    const std::string sceneFile = packFile(base, "content/scenes/A01/Scene.xml");
    ASSERT_FALSE(sceneFile.empty());
    for (const Case& c : {Case{"A01", "<Scene><Item name=\"x\" </Scene>"}, Case{"NOPE", ""}}) {
        if (!c.bytes.empty()) replacePackFile(sceneFile, c.bytes);
        const RunResult run = runSeekwise({"--windowed", "--data", base, "--scene", c.folder, "--frames", "100"},
                                          {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 120);
        EXPECT_EQ(run.exitCode, 1) << c.folder << "\n" << run.err;
        EXPECT_NE(run.err.find("error: content/scenes/" + c.folder + "/Scene.xml"), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::exists(appData.path() + "/Seekwise/settings.sav")) << "the settings are saved";
    }
}

}  // namespace
