// Every scene of the catalogue played to its end with its own search
// mechanic, by clicking its targets where the scene file draws them. The
// catalogue is walked in shards that run side by side, each on an X server
// of its own (a window that loses the focus stops its clock).
#include "progress/SceneCatalogueFile.h"
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process environment, passed to posix_spawnp so the Xvfb child inherits this process's
// variables.
extern char** environ;

namespace {

// Shard k walks catalogue entries k, k+10, k+20 and so on, so each entry falls in exactly one
// shard.
constexpr int SHARDS = 10;
// The mechanic value that sends a scene to walkFocus instead of the target-clicking walk;
// walkFocus also starts its script with it.
constexpr int FOCUS = 8;
// Passed as --seed to every run, so the three-frame probe and the scripted play meet the same
// targets; walk checks this.
constexpr const char* SEED = "7";

// A private Xvfb that picks its own free display.
class PrivateDisplay {
public:
    // Xvfb runs with -displayfd 1 and its stdout on a pipe, so it picks a free display and writes
    // that number and a newline there. The read below waits for that line, so the server is ready
    // on return. If the pipe or the spawn fails, display_ stays empty.
    PrivateDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Stdin and stderr go to /dev/null so the server's messages stay out of the test output.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // The pipe's write end becomes fd 1, the descriptor named by "-displayfd 1".
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Closing the parent's copy of the write end lets read reach end of file if Xvfb exits
        // without writing; without it the loop below would wait forever.
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        // For example ":3". The display is set only when the spawn worked and a number arrived.
        if (pid_ > 0 && !number.empty()) display_ = ":" + number;
    }
    // SIGTERM, then waitpid, so the server is stopped and reaped before the test returns.
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Copying is deleted: two copies would both signal and wait on the same pid.
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The catalogue file written under the build directory; parse appends entries in file order, and
// that order decides which shard gets which entry.
std::vector<SceneEntry> catalogue() {
    std::vector<SceneEntry> entries;
    const std::string path = std::string(SEEKWISE_BUILD_DIR) + "/" + SceneCatalogueFile::PATH;
    SceneCatalogueFile::parse(readFile(path), path, entries);
    return entries;
}

// User plus system CPU of children already waited for, meaning the game runs this shard finished.
// The difference across a shard gives its cost.
double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class CatalogueWalk : public ::testing::TestWithParam<int> {
protected:
    // Each run gets a fresh APPDATA folder, so no saved progress carries from one run to the next.
    // The game runs windowed on a fixed 20 ms step, with no audio device, for the given scene and
    // mechanic.
    RunResult run(const SceneEntry& entry, std::vector<std::string> extra) {
        TempDir appData;
        std::vector<std::string> args = {"--windowed", "--seed", SEED, "--fixed-step", "20", "--verbose",
                                         "--scene", entry.folder, "--mechanic", std::to_string(entry.mechanics)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 240);
    }
    RunResult play(const SceneEntry& entry, const std::string& script) {
        // The script goes to walk.txt in the fixture's folder and replaces the previous scene's
        // script.
        return run(entry, {"--script", files.write("walk.txt", script)});
    }
    void walk(const SceneEntry& entry);
    void walkFocus(const SceneEntry& entry);

    TempDir files;
};

void CatalogueWalk::walk(const SceneEntry& entry) {
    // A three-frame probe: its verbose output lists the targets the seed picks.
    const std::vector<scene_play::Target> targets = scene_play::targetsOf(run(entry, {"--frames", "3"}).out);
    ASSERT_FALSE(targets.empty()) << entry.folder << ": no targets";
    // The scene's own files, read so that each click lands on a pixel where its target is drawn.
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/" + entry.folder);
    ASSERT_TRUE(pixels.ok()) << entry.folder;
    const std::vector<int> ids = scene_play::idsOf(targets);
    // The target ids arranged into the rounds this mechanic plays, using the multi-part groups
    // found in the scene's pixels.
    const auto rounds = scene_play::findRounds(entry.mechanics, ids, scene_play::multiPartGroups(pixels));
    const std::string clicks = scene_play::roundsScript(rounds, ids, pixels);
    ASSERT_FALSE(clicks.empty()) << entry.folder << ": a target without a pixel to click";
    // Start the mechanic, click each round, give the scene two seconds to end, then quit and
    // confirm.
    const RunResult result = play(entry, scene_play::startScript(entry.mechanics) + clicks + "wait 2000\n" + quitAndConfirm());
    EXPECT_EQ(scene_play::idsOf(scene_play::targetsOf(result.out)), ids) << entry.folder << ": the seed decides the targets";
    const auto hits = gameEvents(result.out, "hit");
    // One hit per target and no miss means every scripted click landed on its target.
    EXPECT_EQ(hits.size(), ids.size()) << entry.folder << " mechanic " << entry.mechanics << "\n" << result.out;
    EXPECT_TRUE(gameEvents(result.out, "miss").empty()) << entry.folder << "\n" << result.out;
    const auto ends = gameEvents(result.out, "scene-end");
    // Exactly one scene-end, reporting "finished", and a clean exit.
    ASSERT_EQ(ends.size(), 1u) << entry.folder << "\n" << result.out;
    EXPECT_EQ(ends[0].at("result"), "finished") << entry.folder;
    EXPECT_EQ(result.exitCode, 0) << entry.folder << "\n" << result.err;
}

// No items: ten turns, each answered by a click wherever it lands.
void CatalogueWalk::walkFocus(const SceneEntry& entry) {
    std::string script = scene_play::startScript(FOCUS) + "step 500\n";
    // 90 clicks at one point, each followed by half a second; out of them the test expects exactly
    // ten turns and ten turn results.
    for (int i = 0; i < 90; ++i) script += "click 20 100\nwait 500\n";
    const RunResult result = play(entry, script + quitAndConfirm());
    EXPECT_EQ(gameEvents(result.out, "turn").size(), 10u) << entry.folder << "\n" << result.out;
    EXPECT_EQ(gameEvents(result.out, "turn-result").size(), 10u) << entry.folder << "\n" << result.out;
    const auto ends = gameEvents(result.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << entry.folder << "\n" << result.out;
    EXPECT_EQ(ends[0].at("result"), "finished") << entry.folder;
    const auto results = gameEvents(result.out, "statistics");
    ASSERT_FALSE(results.empty()) << entry.folder;
    // The first statistics event must report kind "2", the focus results.
    EXPECT_EQ(results[0].at("kind"), "2") << entry.folder << ": the focus results";
}

}  // namespace

TEST_P(CatalogueWalk, EveryScenePlaysToItsEnd) {
    const std::vector<SceneEntry> entries = catalogue();
    // With ten shards, 16 entries give shards 0 to 5 two entries each (k and k+10) and shards 6 to
    // 9 one entry each.
    ASSERT_GE(entries.size(), 16u);
    PrivateDisplay display;
    ASSERT_FALSE(display.display().empty()) << "no X server";
    // The game processes spawned by this shard inherit DISPLAY and open their windows on the
    // shard's private server.
    setenv("DISPLAY", display.display().c_str(), 1);
    const double before = childCpuSeconds();
    int walked = 0;
    for (std::size_t k = static_cast<std::size_t>(GetParam()); k < entries.size(); k += SHARDS) {
        const SceneEntry& entry = entries[k];
        // Entries without a scene are skipped and are not counted in walked.
        if (!entry.hasScene()) continue;
        SCOPED_TRACE(entry.folder);
        if (entry.mechanics == FOCUS)
            walkFocus(entry);
        else
            walk(entry);
        ++walked;
    }
    std::printf("walk shard %d: %d scenes, %.1f s CPU\n", GetParam(), walked, childCpuSeconds() - before);
}

// Range(0, SHARDS) yields 0 to 9; the end is excluded.
INSTANTIATE_TEST_SUITE_P(Shard, CatalogueWalk, ::testing::Range(0, SHARDS));
