// Rhythm notes and the comic book played by real clicks from --script, answered
// from the event lines a first run prints.
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MinigameRun.h"
#include "support/PackCopy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Passed to the fixture, so every run in this file plays the same seeded turns.
constexpr const char* SEED = "9";

using namespace minigame_run;

class ComicRhythmE2e : public MinigameRunFixture {
protected:
    ComicRhythmE2e() : MinigameRunFixture(SEED, 50) {}
};

// Empty parts are skipped, so a trailing separator or empty text adds no value; std::stoi throws
// on a part that is not a number.
std::vector<int> numbers(const std::string& text, char separator) {
    std::vector<int> values;
    for (const std::string& part : split(text, separator))
        if (!part.empty()) values.push_back(std::stoi(part));
    return values;
}

// ---- rhythm notes ----

TEST_F(ComicRhythmE2e, RhythmNotesScoresTenForEachBeatPlayedBackInTime) {
    // Pad 0 for every beat, and the last turn left to its timer.
    const RunResult low = play("2", rhythmScript([](int turn, int) { return turn == 9 ? -1 : 0; }) +
                                        finishMessage(shot("rhythm-low.bmp")) + leave());
    // The lambda answers pad 0 for every beat, and -1 for turn 9, the tenth, which leaves that
    // turn to its timer.
    ASSERT_EQ(low.exitCode, 0) << low.err;
    const auto starts = gameEvents(low.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << low.out;
    EXPECT_EQ(starts[0].at("type"), "2");
    const auto turns = gameEvents(low.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << low.out;
    int zeros = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        const std::vector<int> rhythm = numbers(turns[i].at("pads"), ',');
        // RHYTHM_BEATS holds the expected beat count for each turn.
        ASSERT_EQ(rhythm.size(), static_cast<std::size_t>(RHYTHM_BEATS[i])) << "rhythms grow from two beats to six";
        for (int pad : rhythm) {
            EXPECT_TRUE(pad >= 0 && pad < 4);
            // Only the first nine turns are counted, since the tenth timed out and scores nothing.
            if (i < 9) zeros += pad == 0;
        }
    }
    EXPECT_EQ(gameEventScore(low), 10 * zeros)
        << "pad 0 is right exactly where the rhythm has it; the last turn timed out";
    EXPECT_NE(low.out.find("event: screen name=MainMenu"), std::string::npos) << "after the minigame the main menu";

    // rhythmAnswers plays each turn's pads back as printed; 400 at ten a beat means the ten
    // rhythms hold forty beats in all.
    const RunResult best = play("2", rhythmAnswers(turns) + finishMessage(shot("rhythm-high.bmp")) + leave());
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_EQ(gameEvents(best.out, "turn"), turns) << "the same seed plays the same rhythms whatever is answered";
    EXPECT_EQ(gameEventScore(best), 400);
}

// ---- comic book ----

struct PiecePoint {
    // Coordinates are kept as the printed text and pasted straight into the click command; each
    // click is followed by a 150 ms wait.
    std::string x, y;
    std::string click() const { return "click " + x + " " + y + "\nwait 150\n"; }
};
struct PairPoints {
    PiecePoint a, b;
};

// "x,y+x,y;x,y+x,y" as the turn lines print the open pairs.
std::vector<PairPoints> parsePairs(const std::string& text) {
    // Splits on ';' into pairs, then on '+' into pieces, then on ',' into x and y: "10,20+30,40"
    // gives a = (10, 20) and b = (30, 40).
    std::vector<PairPoints> pairs;
    std::stringstream in(text);
    std::string pair;
    while (std::getline(in, pair, ';')) {
        const std::size_t plus = pair.find('+');
        const std::string a = pair.substr(0, plus), b = pair.substr(plus + 1);
        const std::size_t ca = a.find(','), cb = b.find(',');
        pairs.push_back({{a.substr(0, ca), a.substr(ca + 1)}, {b.substr(0, cb), b.substr(cb + 1)}});
    }
    return pairs;
}

// Counts the piece points whose colour differs between two screenshots by more than 30 summed over
// the channels: (100,100,100) against (120,110,105) differs by 35 and counts.
int differingPoints(const std::string& first, const std::string& second, const std::vector<PairPoints>& pairs) {
    const Bitmap a = loadBitmap(first), b = loadBitmap(second);
    EXPECT_TRUE(a.ok() && b.ok());
    // Returns 0 after the failed expectation, so the caller's lower bound fails too rather than
    // reading pixels of a bitmap that did not load.
    if (!a.ok() || !b.ok()) return 0;
    int differing = 0;
    for (const PairPoints& p : pairs)
        for (const PiecePoint& at : {p.a, p.b}) {
            const Color ca = a.at(std::stoi(at.x), std::stoi(at.y)), cb = b.at(std::stoi(at.x), std::stoi(at.y));
            differing += std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b) > 30;
        }
    return differing;
}

TEST_F(ComicRhythmE2e, ComicBookPairsGlideIntoThePageAndAGlidingPairScoresOnce) {
    // "7:1" is type 7, variant 1, as the assertions below check; 200 frames are enough for the
    // first turn line.
    const RunResult probe = play("7:1", closeTutorial(), {"--frames", "200"});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const auto starts = gameEvents(probe.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << probe.out;
    EXPECT_EQ(starts[0].at("type"), "7");
    EXPECT_EQ(starts[0].at("variant"), "1");
    const auto first = gameEvents(probe.out, "turn");
    ASSERT_EQ(first.size(), 1u) << probe.out;
    EXPECT_EQ(first[0].at("total"), "13") << "the second page";
    const std::vector<PairPoints> pairs = parsePairs(first[0].at("pairs"));
    ASSERT_EQ(pairs.size(), 13u) << first[0].at("pairs");

    // Every pair in turn; the first is clicked again while it glides (a
    // millisecond a frame, so it is still under the pointer).
    std::string script = closeTutorial() + "screenshot " + shot("comic-start.bmp") + "\nwait 100\nstep 1\n";
    // Only two frames between clicks, with no wait, so the second click on pair 0 lands while its
    // pieces still glide.
    const auto at = [](const PiecePoint& p) { return "click " + p.x + " " + p.y + "\nframes 2\n"; };
    // Pair 0 is clicked twice and then given 50 steps to settle before the other pairs.
    script += at(pairs[0].a) + at(pairs[0].b) + at(pairs[0].a) + at(pairs[0].b) + "step 50\n";
    for (std::size_t i = 1; i < pairs.size(); ++i) script += pairs[i].a.click() + pairs[i].b.click();
    const RunResult best = play("7:1", script + "wait 1500\n" + finishMessage(shot("comic-done.bmp")) + leave());
    ASSERT_EQ(best.exitCode, 0) << best.err;
    // Thirteen pairs at ten points each make 130, so the repeat clicks on the gliding pair added
    // nothing.
    EXPECT_EQ(gameEventScore(best), 130) << "thirteen pairs, the gliding one counted once";
    const auto placed = gameEvents(best.out, "placed");
    // Two pieces for each of the 13 pairs.
    ASSERT_EQ(placed.size(), 26u) << "every piece reached the page\n" << best.out;
    for (const auto& piece : placed) {
        EXPECT_LT(std::stoi(piece.at("x")), 460) << "the page lies left of the tray";
        EXPECT_GE(std::stoi(piece.at("y")), 40);
    }
    const auto turns = gameEvents(best.out, "turn");
    // The turn at index 1 comes after the first pair and the one at index 12 after the twelfth, so
    // their found counts match their indices.
    ASSERT_EQ(turns.size(), 13u) << "the start and after each pair but the last\n" << best.out;
    EXPECT_EQ(turns[1].at("found"), "1");
    EXPECT_EQ(turns[12].at("found"), "12");
    // At least 20 of the 26 piece points must change between the start and the end.
    EXPECT_GE(differingPoints(shot("comic-start.bmp"), shot("comic-done.bmp"), pairs), 20)
        << "where the pieces lay the tray shows";
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos);

    // Twenty wrong pairs first (a piece with the next pair's piece), then the right ones.
    std::string wrong = closeTutorial();
    // i % 12 + 1 is at most 12, so q stays within the 13 pairs and is never the same pair as p: i
    // = 13 pairs pairs[1] with pairs[2].
    for (int i = 0; i < 20; ++i) {
        const PairPoints& p = pairs[static_cast<std::size_t>(i % 12)];
        const PairPoints& q = pairs[static_cast<std::size_t>(i % 12 + 1)];
        wrong += p.a.click() + q.b.click();
    }
    // Each piece is clicked b before a, so order within a pair does not matter to a match.
    for (const PairPoints& p : pairs) wrong += p.b.click() + p.a.click();
    const RunResult low = play("7:1", wrong + "wait 1500\n" + finishMessage(shot("comic-low.bmp")) + leave());
    ASSERT_EQ(low.exitCode, 0) << low.err;
    // Twenty wrong pairs lower the 130 by one point each.
    EXPECT_EQ(gameEventScore(low), 130 - 20);
}

// A page that holds fewer pairs than the game counts still ends: after its
// last pair, with the author told how many it has.
TEST_F(ComicRhythmE2e, APageWithFewerPairsThanTheGameCountsEndsAfterItsLastPair) {
    // A linked copy of the pack in a temporary folder, so the edited page touches only this test.
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    const std::string file = packFile(base, "content/minigames/06/S02/SceneNotOk.xml");
    ASSERT_FALSE(file.empty());
    std::string page = readFile(file);
    // Both attribute strings are set to group 0, which leaves the page one pair short: 12 where
    // the game counts 13.
    for (const char* groups : {"majorGroupID=\"25\" minorGroupID=\"26\"", "majorGroupID=\"26\" minorGroupID=\"25\""}) {
        const std::size_t at = page.find(groups);
        ASSERT_NE(at, std::string::npos) << groups;
        page.replace(at, std::string(groups).size(), "majorGroupID=\"0\" minorGroupID=\"0\"");
    }
    replacePackFile(file, page);

    // --data points the game at the edited copy; without it the run would read the unedited pack.
    const RunResult probe = play("7:1", closeTutorial(), {"--frames", "200", "--data", base});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_NE(probe.err.find("warning: content/minigames/06/S02/SceneNotOk.xml: Scene: 12 pair(s) of pieces, the game "
                             "counts 13; it ends after 12"),
              std::string::npos)
        << probe.err;
    const auto first = gameEvents(probe.out, "turn");
    ASSERT_EQ(first.size(), 1u) << probe.out;
    // The turn line reports the 12 pairs the page holds, not the 13 the game counts.
    EXPECT_EQ(first[0].at("total"), "12");
    const std::vector<PairPoints> pairs = parsePairs(first[0].at("pairs"));
    ASSERT_EQ(pairs.size(), 12u) << first[0].at("pairs");

    std::string script = closeTutorial();
    for (const PairPoints& p : pairs) script += p.a.click() + p.b.click();
    const RunResult played =
        play("7:1", script + "wait 1500\n" + finishMessage(shot("comic-short.bmp")) + leave(), {"--data", base});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // Twelve pairs at ten points each.
    EXPECT_EQ(gameEventScore(played), 120);
    EXPECT_NE(played.out.find("event: screen name=MainMenu"), std::string::npos) << "the game ended";
}

TEST_F(ComicRhythmE2e, AComicPageThatCannotBeReadEndsTheGameWithItsName) {
    // Each case damages one page file in its own copy of the pack and names the error line the run
    // must print.
    const struct {
        const char* name;
        const char* file;
        const char* bytes;  // nullptr: removed
        const char* expected;
    } cases[] = {
        {"cut short", "content/minigames/06/S02/SceneNotOk.xml", "<Scene><Item name=\"Desk\"",
         "error: content/minigames/06/S02/SceneNotOk.xml: does not parse"},
        {"another root", "content/minigames/06/S02/SceneOk.xml", "<Page/>",
         "error: content/minigames/06/S02/SceneOk.xml: no <Scene> element"},
        {"gone", "content/minigames/06/S01/SceneOk.xml", nullptr,
         "error: content/minigames/06/S01/SceneOk.xml: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string base = linkedPackCopy(dir);
        const std::string file = packFile(base, c.file);
        ASSERT_FALSE(file.empty());
        if (c.bytes) replacePackFile(file, c.bytes);
        else std::filesystem::remove(file);
        // The S01 file is reached through variant 0, the S02 files through variant 2.
        const std::string variant = std::string(c.file).find("S01") != std::string::npos ? "7:0" : "7:2";
        // Run directly instead of through play, so that a failing run is seen by its exit code.
        const RunResult run =
            runSeekwise({"--data", base, "--windowed", "--frames", "100", "--fixed-step", "20", "--minigame", variant},
                        {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
        // Exit code 1 with the error line naming the file, instead of the run carrying on.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        // The settings folder exists under the app-data path even though the run ended on an
        // error.
        EXPECT_TRUE(std::filesystem::exists(appData.path() + "/Seekwise")) << "the settings were saved";
    }
}

}  // namespace
