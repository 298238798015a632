#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The zoom lens played with real input through --script: the picture under
// it is the scene round the pointer at twice the size, in a plain scene and
// in one the distraction has turned over, with the hint marker magnified in
// its place, and a click through it takes the item under the pointer.
namespace {

constexpr int RADIUS = 110;

struct Shots {
    Bitmap plain, lens;
};

// How far the lens shot is, on average per channel, from the plain shot read
// at `zoom` times nearer the pointer, over a band of the disc that neither
// the pointer's arrow nor the rim covers.
double meanError(const Shots& shots, ScenePixels::Point p, double zoom) {
    double sum = 0;
    int count = 0;
    for (int dy = -95; dy <= 95; dy += 4)
        for (int dx = -95; dx <= 95; dx += 4) {
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < 60 || d > 95) continue;
            const int sx = p.x + static_cast<int>(std::lround(dx / zoom));
            const int sy = p.y + static_cast<int>(std::lround(dy / zoom));
            const Color a = shots.lens.at(p.x + dx, p.y + dy), b = shots.plain.at(sx, sy);
            sum += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
            ++count;
        }
    return count ? sum / count : 1e9;
}

class ZoomLensE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& scene, const std::string& script, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {
            "--windowed", "--seed",  "11",  "--fixed-step", "20",
            "--verbose",  "--scene", scene, "--script",     files.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 240);
    }
    std::string shot(const std::string& name) const { return files.path() + "/" + name; }

    TempDir appData;
    TempDir files;
};

struct Case {
    const char* scene;
    std::vector<std::string> extra;
    // Script after the tutorial, before the pointer goes to the item.
    std::string before;
};

TEST_F(ZoomLensE2e, TheLensMagnifiesTheSceneTwiceAndAClickThroughItFindsTheItem) {
    const std::string pastFlip = "step 1000\nwait 30000\nstep 20\nwait 4000\n";
    const std::vector<Case> cases = {
        {"A01", {}, ""},
        {"A06", {"--mechanic", "6", "--relax"}, pastFlip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string start = scene_play::startScript(2) + c.before;
        // The targets, and where the scene has turned by the time the lens shows.
        const RunResult learned = play(c.scene, start + "step 50\n" + quitAndConfirm(), c.extra);
        const std::vector<scene_play::Target> wanted = scene_play::targetsOf(learned.out);
        ASSERT_FALSE(wanted.empty()) << learned.out;
        ScenePixels::Mirror mirror{false, false};
        if (const auto flips = gameEvents(learned.out, "flip"); !flips.empty())
            mirror = {flips.back().at("mirror-x") == "1", flips.back().at("mirror-y") == "1"};
        EXPECT_EQ(c.before.empty(), !mirror.x && !mirror.y) << "the distraction case must be seen turned over";

        // An item whose lens stays clear of the panels round the play area.
        const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/" + c.scene);
        ASSERT_TRUE(pixels.ok());
        std::optional<ScenePixels::Point> at;
        int id = -1;
        for (const auto& target : wanted) {
            const auto p = pixels.clearPixel(target.id, {}, mirror);
            if (p && p->x >= 130 && p->x <= 760 && p->y >= 160 && p->y <= 600) {
                at = p;
                id = target.id;
                break;
            }
        }
        ASSERT_TRUE(at) << "no target lies where a whole lens fits round it";
        const std::string xy = std::to_string(at->x) + " " + std::to_string(at->y);

        const std::string script = start + "move " + xy + "\nframes 3\nscreenshot " + shot("plain.bmp") +
                                   "\nkey z\nframes 3\nscreenshot " + shot("lens.bmp") + "\nclick " + xy +
                                   "\nwait 1500\nstep 50\n" + quitAndConfirm();
        const RunResult run = play(c.scene, script, c.extra);
        Shots shots{loadBitmap(shot("plain.bmp")), loadBitmap(shot("lens.bmp"))};
        ASSERT_TRUE(shots.plain.ok() && shots.lens.ok()) << run.out;

        // Filtering blurs a little; a lens that did not magnify is far off.
        const double twice = meanError(shots, *at, 2.0);
        const double same = meanError(shots, *at, 1.0);
        EXPECT_LT(twice, 10.0) << "the lens is not the scene at twice the size";
        EXPECT_GT(same, twice * 2.0) << "the lens shows the scene at its own size";

        const auto shown = gameEvents(run.out, "lens");
        ASSERT_EQ(shown.size(), 1u) << run.out;
        EXPECT_EQ(shown[0].at("shown"), "1");
        const auto hits = gameEvents(run.out, "hit");
        ASSERT_EQ(hits.size(), 1u) << run.out;
        EXPECT_EQ(std::stoi(hits[0].at("id")), id);
        EXPECT_TRUE(gameEvents(run.out, "miss").empty()) << run.out;
    }
}

// A hint marker under the lens is part of the magnified picture: the two runs
// differ only in the lens, so the lens shot is the plain shot at twice the size.
TEST_F(ZoomLensE2e, AHintMarkerUnderTheLensIsMagnifiedWithTheScene) {
    // The hint button's minute of recharging passes in frames of five seconds.
    const std::string start = scene_play::startScript(2) + "step 5000\nwait 60000\nstep 20\nwait 1000\n";
    const RunResult learned = play("A01", start + "key h\nframes 3\nstep 50\n" + quitAndConfirm(), {});
    const auto hints = gameEvents(learned.out, "hint");
    ASSERT_EQ(hints.size(), 1u) << learned.out;
    const int hx = std::stoi(hints[0].at("x")), hy = std::stoi(hints[0].at("y"));
    // The lens's middle 40 px from the mark (28 across, 28 down), towards the middle
    // of the screen: magnified, the mark shows 80 px out, in the band compared.
    const ScenePixels::Point p{std::clamp(hx + (hx < 512 ? 28 : -28), 120, 1024 - 120),
                               std::clamp(hy + (hy < 384 ? 28 : -28), 120, 768 - 120)};
    const std::string xy = std::to_string(p.x) + " " + std::to_string(p.y);
    const auto run = [&](const std::string& lensKey, const std::string& name) {
        // Both runs press two keys before the hint; only the first's turns the lens on.
        return play("A01",
                    start + "move " + xy + "\nframes 2\nkey " + lensKey + "\nkey x\nframes 2\nkey h\nframes 12\n" +
                        "screenshot " + shot(name) + "\nstep 50\n" + quitAndConfirm(),
                    {});
    };
    const RunResult plainRun = run("x", "plain.bmp");
    const RunResult lensRun = run("z", "lens.bmp");
    Shots shots{loadBitmap(shot("plain.bmp")), loadBitmap(shot("lens.bmp"))};
    ASSERT_TRUE(shots.plain.ok() && shots.lens.ok()) << plainRun.out << lensRun.out;
    ASSERT_EQ(gameEvents(lensRun.out, "hint"), gameEvents(plainRun.out, "hint")) << "the same mark in both runs";
    ASSERT_EQ(gameEvents(lensRun.out, "lens").size(), 1u) << lensRun.out;
    EXPECT_LT(meanError(shots, p, 2.0), 10.0) << "the mark under the lens is not where the lens magnifies it to";
}

// The right button belongs to the lens: held, it shows it and takes nothing;
// let go, the scene is as it was.
TEST_F(ZoomLensE2e, TheRightButtonHeldShowsTheLensAndLetGoHidesIt) {
    const std::string script = scene_play::startScript(2) + "move 400 380\nframes 2\nscreenshot " + shot("a.bmp") +
                               "\ndown 400 380 right\nframes 3\nscreenshot " + shot("b.bmp") +
                               "\nup 400 380 right\nframes 3\nscreenshot " + shot("c.bmp") + "\nstep 50\n" +
                               quitAndConfirm();
    const RunResult run = play("A01", script, {});
    const Bitmap a = loadBitmap(shot("a.bmp")), b = loadBitmap(shot("b.bmp")), c = loadBitmap(shot("c.bmp"));
    ASSERT_TRUE(a.ok() && b.ok() && c.ok()) << run.out;
    const ScenePixels::Point p{400, 380};
    EXPECT_LT(meanError({a, b}, p, 2.0), 10.0) << "held: no lens";
    EXPECT_LT(meanError({a, c}, p, 1.0), 6.0) << "let go: the lens stayed";
    const auto shown = gameEvents(run.out, "lens");
    ASSERT_EQ(shown.size(), 2u) << run.out;
    EXPECT_EQ(shown[0].at("shown"), "1");
    EXPECT_EQ(shown[1].at("shown"), "0");
    EXPECT_TRUE(gameEvents(run.out, "miss").empty()) << run.out;
    EXPECT_TRUE(gameEvents(run.out, "hit").empty()) << run.out;
}

}  // namespace
