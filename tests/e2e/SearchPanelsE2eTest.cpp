// The picture panels played with real clicks on the generated pack: the
// silhouette grid, the newspaper cuttings, the memory pairs after their
// countdown and the focus marker's turns.
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/SlotPictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The panel and its slots (the slot picture is 62 x 82).
constexpr int PANEL_X = 888, PANEL_Y = 305;
constexpr int SLOT_W = 62, SLOT_H = 82;

std::string clickAt(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// An animation sequence moves on at most one step a frame: the quit question
// needs small steps to be open before its Yes is clicked.
std::string quit() { return "step 20\n" + quitAndConfirm(); }

using slot_pictures::count;
using slot_pictures::differing;

std::function<Color(int, int)> screenOf(const Bitmap& shot) {
    return [&shot](int x, int y) { return shot.at(x, y); };
}

// The white pixels of grid slot k (0, 1 left column top and bottom; 2, 3 right).
std::vector<bool> slotMask(const Bitmap& shot, int k) {
    return slot_pictures::whiteMask(screenOf(shot), PANEL_X + (k / 2) * SLOT_W + 3, PANEL_Y + (k % 2) * SLOT_H, SLOT_W,
                                    SLOT_H);
}

class SearchPanelsE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& scene, int mechanic, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--windowed", "--seed",  "11",  "--fixed-step", "20",
                                         "--verbose",  "--scene", scene, "--mechanic",   std::to_string(mechanic)};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult run = runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 120);
        // A run that never got its quit answered is killed at the limit: that is a failure, not an end.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }
    RunResult play(const std::string& scene, int mechanic, const std::string& script) {
        return play(scene, mechanic, std::vector<std::string>{"--script", files.write("script.txt", script)});
    }
    std::vector<int> targets(const std::string& scene, int mechanic) {
        return scene_play::idsOf(
            scene_play::targetsOf(play(scene, mechanic, std::vector<std::string>{"--frames", "3"}).out));
    }
    std::string shot(const std::string& name) const { return files.path() + "/" + name; }
    static ScenePixels pixelsOf(const std::string& scene) {
        return ScenePixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/" + scene);
    }
    // Keeps a screenshot for people to look at.
    static void keep(const std::string& from, const std::string& name) {
        const std::string folder = std::string(SEEKWISE_BUILD_DIR) + "/screenshots";
        runCommand("mkdir -p " + folder + " && cp " + from + " " + folder + "/" + name);
    }

    TempDir appData;
    TempDir files;
};

}  // namespace

TEST_F(SearchPanelsE2e, SilhouettesShowFourWhiteShapesAndTheNextComesUp) {
    const std::vector<int> wanted = targets("A03", 2);
    const ScenePixels pixels = pixelsOf("A03");
    ASSERT_GE(wanted.size(), 8u);
    const auto rounds = scene_play::findRounds(2, wanted, scene_play::multiPartGroups(pixels));
    ASSERT_FALSE(rounds.empty());
    const int topLeft = rounds[0][0];
    const auto point = pixels.clearPixel(topLeft);
    ASSERT_TRUE(point);
    const std::string script = scene_play::startScript(2) + "step 20\nwait 200\nscreenshot " + shot("before.bmp") +
                               "\n" + clickAt(point->x, point->y) +
                               "step 100\nwait 2600\nstep 20\nwait 200\nscreenshot " + shot("after.bmp") + "\n" +
                               quit();
    const RunResult run = play("A03", 2, script);
    const auto hits = gameEvents(run.out, "hit");
    ASSERT_EQ(hits.size(), 1u) << run.out;
    EXPECT_EQ(std::stoi(hits[0].at("id")), topLeft);
    const Bitmap before = loadBitmap(shot("before.bmp")), after = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(before.ok() && after.ok());
    keep(shot("before.bmp"), "e2e-silhouettes.bmp");
    std::vector<std::vector<bool>> slots;
    for (int k = 0; k < 4; ++k) {
        slots.push_back(slotMask(before, k));
        EXPECT_GT(count(slots.back()), 60) << "a white shape in slot " << k;
    }
    // The second shape of the left column moved up into the top slot; the right column stayed.
    const auto topAfter = slotMask(after, 0);
    EXPECT_LT(differing(topAfter, slots[1]), static_cast<int>(topAfter.size()) / 50);
    EXPECT_GT(differing(topAfter, slots[0]), 20);
    EXPECT_GT(count(slotMask(after, 1)), 60) << "the third shape came up behind it";
    EXPECT_LT(differing(slotMask(after, 2), slots[2]), static_cast<int>(topAfter.size()) / 50);
}

TEST_F(SearchPanelsE2e, NewspaperSlotsShowTheCuttingsOfTheirItems) {
    const std::vector<int> wanted = targets("A02", 9);
    const ScenePixels pixels = pixelsOf("A02");
    ASSERT_GE(wanted.size(), 8u);
    const auto rounds = scene_play::findRounds(9, wanted, scene_play::multiPartGroups(pixels));
    // The first round is what the four slots show: left top and bottom, then right.
    ASSERT_EQ(rounds[0].size(), 4u);
    const RunResult run = play(
        "A02", 9, scene_play::startScript(9) + "step 20\nwait 200\nscreenshot " + shot("news.bmp") + "\n" + quit());
    const Bitmap news = loadBitmap(shot("news.bmp"));
    ASSERT_TRUE(news.ok()) << run.out;
    keep(shot("news.bmp"), "e2e-newspaper.bmp");
    std::vector<ScenePixels::Picture> cuttings;
    for (int id : rounds[0]) {
        const ScenePixels::Item* item = pixels.item(id);
        ASSERT_NE(item, nullptr);
        cuttings.push_back(ScenePixels::loadPicture(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A02/Images/" +
                                                    item->infoTip + ".jpg"));
        ASSERT_GT(cuttings.back().width, 0) << item->infoTip;
    }
    // How much of a cutting, fitted and centred as the panel draws it, the slot shows.
    auto match = [&](const ScenePixels::Picture& p, int slot) {
        const float f = std::min(1.0f, p.height < p.width ? (SLOT_W - 20.0f) / static_cast<float>(p.width)
                                                          : (SLOT_H - 20.0f) / static_cast<float>(p.height));
        auto source = [&p](int u, int v) {
            const unsigned char* s = &p.rgba[static_cast<std::size_t>((v * p.width + u) * 4)];
            return Color(s[0], s[1], s[2], s[3]);
        };
        return slot_pictures::pictureMatch(screenOf(news), source, p.width, p.height,
                                           PANEL_X + (slot / 2) * SLOT_W + SLOT_W / 2 + 3,
                                           PANEL_Y + (slot % 2) * SLOT_H + SLOT_H / 2, f);
    };
    // Round order is the left column's two, then the right column's.
    const int slotOf[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const double own = match(cuttings[static_cast<std::size_t>(i)], slotOf[i]);
        EXPECT_GT(own, 0.5) << "slot " << slotOf[i];
        for (int j = 0; j < 4; ++j)
            if (j != i) {
                EXPECT_LT(match(cuttings[static_cast<std::size_t>(j)], slotOf[i]), own) << "slot " << slotOf[i];
            }
    }
}

// Clicks during the countdown do nothing; each pair shown is the next two
// targets; finding both shows the next pair; the scene can be finished.
TEST_F(SearchPanelsE2e, MemoryShowsTheNextTwoTargetsAfterItsCountdown) {
    const std::vector<int> wanted = targets("A05", 5);
    const ScenePixels pixels = pixelsOf("A05");
    ASSERT_GE(wanted.size(), 4u);
    const auto first = pixels.clearPixel(wanted[0]);
    const auto second = pixels.clearPixel(wanted[1]);
    ASSERT_TRUE(first && second);
    // During the countdown: the first two targets.
    std::string script = "step 100\nwait 2600\n" + clickAt(scene_play::DOCTOR_OK_X, scene_play::DOCTOR_OK_Y) +
                         "wait 1500\nstep 20\n" + clickAt(first->x, first->y) + "wait 300\n" +
                         clickAt(second->x, second->y) + "wait 200\nscreenshot " + shot("countdown.bmp") +
                         "\nstep 100\nwait 3200\nscreenshot " + shot("pair.bmp") + "\nwait 2400\n";
    const auto rounds = scene_play::findRounds(5, wanted, 0);
    const std::string clicks = scene_play::roundsScript(rounds, wanted, pixels);
    ASSERT_FALSE(clicks.empty());
    const RunResult run = play("A05", 5, script + clicks + "wait 2000\n" + quit());
    EXPECT_TRUE(gameEvents(run.out, "miss").empty()) << run.out;
    const auto hits = gameEvents(run.out, "hit");
    ASSERT_EQ(hits.size(), wanted.size()) << run.out;
    EXPECT_EQ(hits[0].at("score"), "100") << "the countdown's clicks scored nothing";
    // Each showing names the next two targets, and a hit comes only after its pair was shown.
    const auto pairs = gameEvents(run.out, "memory-pair");
    ASSERT_EQ(pairs.size(), (wanted.size() + 1) / 2) << run.out;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        std::string ids = std::to_string(wanted[2 * k]);
        if (2 * k + 1 < wanted.size()) ids += "," + std::to_string(wanted[2 * k + 1]);
        EXPECT_EQ(pairs[k].at("ids"), ids) << k;
    }
    EXPECT_LT(run.out.find("event: memory-pair"), run.out.find("event: hit")) << run.out;
    const auto ends = gameEvents(run.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << run.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    EXPECT_EQ(std::stoi(ends[0].at("score")), 100 * static_cast<int>(wanted.size()));

    // The pair's pictures in the top slots while they show; empty slots during the countdown.
    const Bitmap countdown = loadBitmap(shot("countdown.bmp")), pair = loadBitmap(shot("pair.bmp"));
    ASSERT_TRUE(countdown.ok() && pair.ok());
    keep(shot("countdown.bmp"), "e2e-memory-countdown.bmp");
    keep(shot("pair.bmp"), "e2e-memory-pair.bmp");
    for (int slot : {0, 2}) {
        int changed = 0;
        const int x0 = PANEL_X + (slot / 2) * (SLOT_W + 2), y0 = PANEL_Y;
        for (int y = y0 + 10; y < y0 + SLOT_H - 10; ++y)
            for (int x = x0 + 10; x < x0 + SLOT_W - 10; ++x) {
                const Color a = countdown.at(x, y), b = pair.at(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
            }
        EXPECT_GT(changed, 150) << "a picture in slot " << slot;
    }
}

// A click on the marker's centre scores 100 and counts a turn down; a turn
// left alone records a miss when its bar runs out; after ten turns the focus
// results show.
TEST_F(SearchPanelsE2e, FocusScoresTheMarkersCentreAndEndsWithItsResults) {
    // Clicks every 700 ms, each at its own place: the turns' results tell
    // which click answered which turn. Clicks while a marker is due or shown
    // are ignored, so the second run, with the answering clicks moved onto
    // the markers, takes the same course. The first turn runs out.
    constexpr int CLICKS = 70;
    auto clickPlace = [](int i) { return std::make_pair(60 + 13 * i, 80 + (i % 7) * 3); };
    auto scriptWith = [&](const std::map<int, std::pair<int, int>>& moved) {
        std::string script = "step 100\nwait 2600\n" + clickAt(scene_play::DOCTOR_OK_X, scene_play::DOCTOR_OK_Y) +
                             "wait 1500\nwait 10500\n";
        for (int i = 0; i < CLICKS; ++i) {
            auto place = moved.count(i) ? moved.at(i) : clickPlace(i);
            script += clickAt(place.first, place.second) + "wait 600\n";
            if (i == 2) script += "screenshot " + shot("focus.bmp") + "\n";
        }
        return script + "wait 1500\nscreenshot " + shot("results.bmp") + "\n" + quit();
    };
    const RunResult first = play("C02", 8, scriptWith({}));
    const auto turns = gameEvents(first.out, "turn");
    const auto results = gameEvents(first.out, "turn-result");
    ASSERT_EQ(turns.size(), 10u) << first.out;
    ASSERT_EQ(results.size(), 10u) << first.out;
    EXPECT_EQ(results[0].at("score"), "0") << "the first turn ran out";
    ASSERT_FALSE(gameEvents(first.out, "miss").empty());
    EXPECT_EQ(gameEvents(first.out, "miss")[0].at("x"), results[0].at("x")) << "the miss is where the pointer was";
    std::map<int, std::pair<int, int>> moved;
    for (std::size_t t = 1; t < 10; ++t) {
        const int x = std::stoi(results[t].at("x"));
        int answering = -1;
        for (int i = 0; i < CLICKS; ++i)
            if (clickPlace(i).first == x) answering = i;
        ASSERT_GE(answering, 0) << "turn " << t + 1;
        moved[answering] = {std::stoi(turns[t].at("x")), std::stoi(turns[t].at("y"))};
    }
    const RunResult second = play("C02", 8, scriptWith(moved));
    const auto scored = gameEvents(second.out, "turn-result");
    ASSERT_EQ(scored.size(), 10u) << second.out;
    EXPECT_EQ(scored[0].at("score"), "0");
    for (std::size_t t = 1; t < 10; ++t) {
        EXPECT_EQ(scored[t].at("score"), "100") << "turn " << t + 1;
        EXPECT_EQ(scored[t].at("x"), turns[t].at("x"));
    }
    const auto ends = gameEvents(second.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << second.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    EXPECT_EQ(std::stoi(ends[0].at("score")), 900);
    const auto statistics = gameEvents(second.out, "statistics");
    ASSERT_EQ(statistics.size(), 1u) << second.out;
    EXPECT_EQ(statistics[0].at("kind"), "2") << "the focus results";
    keep(shot("focus.bmp"), "e2e-focus.bmp");
    keep(shot("results.bmp"), "e2e-focus-results.bmp");
}
