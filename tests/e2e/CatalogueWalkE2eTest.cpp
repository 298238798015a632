// Every scene at the head of the catalogue played to its end by clicking its
// targets, with the search mechanic the catalogue gives it. A first run with
// the same seed tells what to click: the targets, and for the distraction
// how the scene flips, for the focus where its markers show. The second run
// clicks them where the scene file draws them and ends on the results.
#include "progress/SceneCatalogueFile.h"
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t WALKED = 16;
constexpr int DISTRACTION = 6, FOCUS = 8;
constexpr int FOCUS_TURNS = 10;
constexpr int POINTS_PER_FIND = 100;
constexpr const char* SEED = "7";

// The distraction flips its scene after 30 s of play and its fade-in; in
// half-second frames that is about 35 s after the tutorial, and its fade-out
// is over about 5 s later. The finds come after that (a fade taken off the
// screen in a frame makes it ignore the next frame's input), and they are
// over long before the next flip.
const std::string PAST_THE_FLIP = "step 500\nwait 42000\n";

std::vector<SceneEntry> walkedEntries() {
    std::vector<SceneEntry> entries;
    const std::string path = std::string(SEEKWISE_SOURCE_DIR) + "/content-src/config/scenes.xml";
    SceneCatalogueFile::parse(readFile(path), path, entries);
    if (entries.size() > WALKED) entries.resize(WALKED);
    return entries;
}

std::string clickAt(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// The results screen, then the quit question in the short steps it needs.
std::string resultsThenQuit() { return "step 50\nwait 1500\n" + quitAndConfirm(); }

class SceneWalk : public ::testing::TestWithParam<SceneEntry> {
protected:
    void TearDown() override {
        std::printf("walk %s mechanic %d: %.1f s in %d runs\n", GetParam().folder.c_str(), GetParam().mechanics,
                    seconds_, runs_);
        RecordProperty("wall_ms", static_cast<int>(seconds_ * 1000));
    }

    RunResult run(const std::vector<std::string>& extra) {
        TempDir appData;
        std::vector<std::string> args = {"--windowed", "--seed",    SEED,      "--fixed-step",
                                         "20",         "--verbose", "--scene", GetParam().folder};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto start = std::chrono::steady_clock::now();
        RunResult result = runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 240);
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs_;
        // A run whose quit was never answered is killed at the limit: a failure, not an end.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }
    RunResult play(const std::string& script) { return run({"--script", files.write("walk.txt", script)}); }

    void walkItems();
    void walkFocus();

    TempDir files;
    double seconds_ = 0;
    int runs_ = 0;
};

void SceneWalk::walkItems() {
    const SceneEntry& entry = GetParam();
    const bool flips = entry.mechanics == DISTRACTION;
    const std::string start = scene_play::startScript(entry.mechanics) + (flips ? PAST_THE_FLIP : "");
    const RunResult learned = flips ? play(start + "step 50\n" + quitAndConfirm()) : run({"--frames", "3"});
    const std::vector<scene_play::Target> targets = scene_play::targetsOf(learned.out);
    ASSERT_FALSE(targets.empty()) << learned.out;
    ScenePixels::Mirror mirror{false, false};
    if (flips) {
        const auto flipsSeen = gameEvents(learned.out, "flip");
        ASSERT_EQ(flipsSeen.size(), 1u) << learned.out;
        mirror = {flipsSeen[0].at("mirror-x") == "1", flipsSeen[0].at("mirror-y") == "1"};
        ASSERT_TRUE(mirror.x || mirror.y) << "a flip never keeps the scene as it was";
    }

    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/" + entry.folder);
    ASSERT_TRUE(pixels.ok());
    const std::vector<int> ids = scene_play::idsOf(targets);
    const auto rounds = scene_play::findRounds(entry.mechanics, ids, scene_play::multiPartGroups(pixels));
    const std::string clicks = scene_play::roundsScript(rounds, ids, pixels, mirror);
    ASSERT_FALSE(clicks.empty()) << "a target without a pixel to click";

    const RunResult walked = play(start + clicks + resultsThenQuit());
    const auto scenes = gameEvents(walked.out, "scene");
    ASSERT_EQ(scenes.size(), 1u) << walked.out;
    EXPECT_EQ(scenes[0].at("mechanic"), std::to_string(entry.mechanics)) << "the catalogue's mechanic";
    EXPECT_EQ(scene_play::idsOf(scene_play::targetsOf(walked.out)), ids) << "the seed decides the targets";
    EXPECT_TRUE(gameEvents(walked.out, "miss").empty()) << walked.out;
    const auto hits = gameEvents(walked.out, "hit");
    std::vector<int> found;
    for (const auto& hit : hits) found.push_back(std::stoi(hit.at("id")));
    std::vector<int> asked = ids;
    std::sort(found.begin(), found.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(found, asked) << "every target found once\n" << walked.out;
    if (flips) {
        const auto flipped = gameEvents(walked.out, "flip");
        ASSERT_EQ(flipped.size(), 1u) << "one flip, before the finds, none after\n" << walked.out;
        EXPECT_EQ(flipped[0].at("mirror-x"), mirror.x ? "1" : "0");
        EXPECT_EQ(flipped[0].at("mirror-y"), mirror.y ? "1" : "0");
        EXPECT_LT(walked.out.find("event: flip"), walked.out.find("event: hit")) << walked.out;
    }

    const int score = POINTS_PER_FIND * static_cast<int>(ids.size());
    const auto ends = gameEvents(walked.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << walked.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    EXPECT_EQ(ends[0].at("score"), std::to_string(score));
    const auto results = gameEvents(walked.out, "statistics");
    ASSERT_EQ(results.size(), 1u) << "the results screen\n" << walked.out;
    EXPECT_EQ(results[0].at("kind"), "1");
    // Time, clicks, accuracy, hints, found, clicks per item, scene score, total score.
    const std::vector<std::string> shown = eventValues(results[0]);
    ASSERT_GE(shown.size(), 7u) << results[0].at("values");
    const std::string n = std::to_string(ids.size());
    EXPECT_EQ(shown[1], n);
    EXPECT_EQ(shown[2], "100_%");
    EXPECT_EQ(shown[3], "0");
    EXPECT_EQ(shown[4], n + "/" + n);
    EXPECT_EQ(shown[5], "1");
    EXPECT_EQ(shown[6], std::to_string(score));
}

// No items: ten turns, each answered on its marker's centre once the marker
// has gone. Clicks while a marker is due or shown are ignored, so the first
// turn, whose start waits for the tutorial to close, is clicked a few times
// over a span shorter than a marker's wait; after that every answer starts
// the next turn, and one click a turn, later than a marker's wait and well
// inside the answer time, answers it.
void SceneWalk::walkFocus() {
    const std::string start = scene_play::startScript(FOCUS) + "step 100\n";
    // Every turn left to run out shows where all markers are.
    const RunResult learned = play(start + "step 500\nwait 150000\n" + resultsThenQuit());
    const auto turns = gameEvents(learned.out, "turn");
    ASSERT_EQ(turns.size(), static_cast<std::size_t>(FOCUS_TURNS)) << learned.out;

    std::string script = start;
    auto centre = [&turns](int t) {
        return clickAt(std::stoi(turns[static_cast<std::size_t>(t)].at("x")),
                       std::stoi(turns[static_cast<std::size_t>(t)].at("y")));
    };
    script += "wait 1500\n";
    for (int i = 0; i < 7; ++i) script += centre(0) + "wait 400\n";
    for (int t = 1; t < FOCUS_TURNS; ++t) script += "wait " + std::string(t == 1 ? "3600" : "5000") + "\n" + centre(t);
    const RunResult walked = play(script + "wait 2000\n" + resultsThenQuit());

    const auto scenes = gameEvents(walked.out, "scene");
    ASSERT_EQ(scenes.size(), 1u) << walked.out;
    EXPECT_EQ(scenes[0].at("mechanic"), std::to_string(FOCUS)) << "the catalogue's mechanic";
    const auto shown = gameEvents(walked.out, "turn");
    const auto answered = gameEvents(walked.out, "turn-result");
    ASSERT_EQ(answered.size(), static_cast<std::size_t>(FOCUS_TURNS)) << walked.out;
    ASSERT_EQ(shown.size(), turns.size()) << walked.out;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        EXPECT_EQ(shown[t].at("x"), turns[t].at("x")) << "the seed places the markers, turn " << t + 1;
        EXPECT_EQ(answered[t].at("x"), turns[t].at("x")) << "turn " << t + 1;
        EXPECT_EQ(answered[t].at("y"), turns[t].at("y")) << "turn " << t + 1;
        EXPECT_EQ(answered[t].at("score"), "100") << "turn " << t + 1;
    }
    EXPECT_TRUE(gameEvents(walked.out, "miss").empty()) << walked.out;
    const auto ends = gameEvents(walked.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << walked.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    EXPECT_EQ(ends[0].at("score"), std::to_string(POINTS_PER_FIND * FOCUS_TURNS));
    const auto results = gameEvents(walked.out, "statistics");
    ASSERT_EQ(results.size(), 1u) << "the focus results\n" << walked.out;
    EXPECT_EQ(results[0].at("kind"), "2");
    // Time, each turn's accuracy, the average, the clicks.
    const std::vector<std::string> values = eventValues(results[0]);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(FOCUS_TURNS) + 3) << results[0].at("values");
    for (int t = 1; t <= FOCUS_TURNS + 1; ++t) EXPECT_EQ(values[static_cast<std::size_t>(t)], "100_%") << t;
    EXPECT_EQ(values[FOCUS_TURNS + 2], std::to_string(FOCUS_TURNS)) << "one click a turn";
}

}  // namespace

// A failing case names its scene.
static void PrintTo(const SceneEntry& entry, std::ostream* out) {
    *out << entry.folder << " mechanic " << entry.mechanics;
}

TEST_P(SceneWalk, PlaysToItsEnd) {
    const SceneEntry& entry = GetParam();
    // The game plays the pack's catalogue: the same entry at the same place.
    std::vector<SceneEntry> pack;
    const std::string path = std::string(SEEKWISE_BUILD_DIR) + "/" + SceneCatalogueFile::PATH;
    ASSERT_TRUE(SceneCatalogueFile::parse(readFile(path), path, pack));
    const auto at =
        std::find_if(pack.begin(), pack.end(), [&entry](const SceneEntry& e) { return e.folder == entry.folder; });
    ASSERT_NE(at, pack.end()) << entry.folder;
    ASSERT_EQ(at->mechanics, entry.mechanics);
    if (entry.mechanics == FOCUS) walkFocus();
    else walkItems();
}

INSTANTIATE_TEST_SUITE_P(CatalogueWalk, SceneWalk, ::testing::ValuesIn(walkedEntries()),
                         [](const ::testing::TestParamInfo<SceneEntry>& info) { return info.param.folder; });
