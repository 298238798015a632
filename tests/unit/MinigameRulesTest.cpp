/*
 * Tests game rules that need no screen. It covers MgDoubleFocus hit testing, target placement and
 * dealing, and the timing of LitSequence in both music games. It also covers how
 * parseLaunchOptions reads --minigame and how SceneCatalogue quick play passes over minigame types
 * its factory cannot build.
 */
#include "anim/Action.h"
#include "engine/LaunchOptions.h"
#include "minigames/LitSequence.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgNoteSequence.h"
#include "minigames/MgRhythmNotes.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/FakeScreenFactory.h"
#include "support/FixedRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(DoubleFocusRules, AClickMustComeWithinFiftyPixelsOfTheCentre) {
    const struct {
        double x, y;
        bool hit;
    } cases[] = {
        {100, 100, true},     {149.9, 100, true}, {150, 100, false},
        {100, 50, false},     {130, 140, false},  // exactly 50 on the diagonal 30-40-50
        {129.9, 139.9, true}, {-200, 100, false},
    };
    // A click hits only when it lies strictly less than 50 from the centre, so 149.9 hits and 150
    // does not.
    for (const auto& c : cases) EXPECT_EQ(MgDoubleFocus::isHit(c.x, c.y, 100, 100), c.hit) << c.x << "," << c.y;
}

TEST(DoubleFocusRules, TargetsKeepOutOfTheKeypadCornerAndTheDigitBox) {
    const struct {
        int x, y;
        bool allowed;
    } cases[] = {
        {0, 555, false},  {165, 767, false}, {166, 555, true}, {0, 554, true},  {438, 314, false}, {582, 450, false},
        {583, 314, true}, {438, 451, true},  {437, 400, true}, {500, 84, true}, {965, 649, true},
    };
    // The cases mark two forbidden areas. The keypad corner is x up to 165 with y from 555. The
    // digit box is x 438 to 582 with y 314 to 450, both inclusive.
    for (const auto& c : cases) EXPECT_EQ(MgDoubleFocus::targetAllowed(c.x, c.y), c.allowed) << c.x << "," << c.y;
}

TEST(DoubleFocusRules, AGameIsDealtFromTheGivenRandomSource) {
    // Scene shuffle (eight draws), a target refused in the keypad corner, ten
    // kept, then the ten digits.
    std::vector<int> draws(8, 0);
    // The pair (10, 476) becomes target (10, 560), since drawn y values are shifted by 84. It lies
    // in the keypad corner and is refused.
    for (int d : {10, 560 - 84}) draws.push_back(d);
    for (int i = 0; i < 10; ++i) {
        draws.push_back(200 + i);
        draws.push_back(i);
    }
    // The digits are drawn as 13 to 22 and kept modulo 10, so they come out 3 to 9 and then 0 to
    // 2.
    for (int i = 0; i < 10; ++i) draws.push_back(13 + i);
    const MgDoubleFocus::Deal deal = MgDoubleFocus::deal(fixedRandom(draws));
    // Every swap with the first entry keeps moving the first scene on.
    EXPECT_EQ(deal.sceneName, std::string(MgDoubleFocus::SCENES[8]));
    ASSERT_EQ(deal.targets.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(deal.targets[static_cast<std::size_t>(i)].x, 200 + i);
        EXPECT_EQ(deal.targets[static_cast<std::size_t>(i)].y, 84 + i);
    }
    ASSERT_EQ(deal.digits.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(deal.digits[static_cast<std::size_t>(i)], (13 + i) % 10);
}

// Both music games light their melody the same way, each at its own pace
// (each instant step of the sequence takes a frame, hence the slack).
TEST(LitSequence, LightsEachEntryInTurnWithItsSoundAfterTheLeadIn) {
    const struct {
        const char* game;
        LitSequence::Timing timing;
    } cases[] = {{"note sequence", MgNoteSequence::MELODY_TIMING}, {"rhythm notes", MgRhythmNotes::RHYTHM_TIMING}};
    constexpr int FRAME = 10, SLACK = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        int lit = -1;
        std::vector<std::pair<int, int>> sounds;   // time, entry
        std::vector<std::pair<int, int>> changes;  // time, lit
        int now = 0;
        auto action =
            LitSequence::build({3, 1, 3}, c.timing, &lit, [&](int entry) { sounds.emplace_back(now, entry); });
        action->start(nullptr, 0);
        int last = lit;
        // The 20000 ms cap stops the loop if the action never finishes.
        while (action->isRunning() && now < 20000) {
            now += FRAME;
            action->advance(FRAME);
            if (lit != last) changes.emplace_back(now, lit);
            last = lit;
        }
        const std::vector<int> litOrder = {3, -1, 1, -1, 3, -1};
        ASSERT_EQ(changes.size(), litOrder.size());
        ASSERT_EQ(sounds.size(), 3u);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].second, litOrder[i]) << i;
            // Lit after the lead-in and a gap, then every gap the next change.
            const int expected = c.timing.leadMs + c.timing.gapMs * static_cast<int>(i + 1);
            const int late = changes[i].first - expected;
            EXPECT_GE(late, 0) << i;
            EXPECT_LE(late, SLACK * static_cast<int>(i + 1)) << i;
            if (i % 2 == 0) {
                EXPECT_EQ(sounds[i / 2].second, litOrder[i]) << "each entry sounds as it lights";
                EXPECT_LE(sounds[i / 2].first - changes[i].first, SLACK);
            }
        }
        EXPECT_EQ(lit, -1);
    }
}

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
    // Puts a program name in front as argv[0], the way a command line arrives.
    args.insert(args.begin(), "seekwise");
    return parseLaunchOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptions, MinigameTakesATypeAndAnOptionalVariant) {
    const struct {
        const char* value;
        bool ok;
        int type, variant;
    } cases[] = {
        {"5", true, 5, 0},     {"0", true, 0, 0},     {"7:2", true, 7, 2}, {"3:0", true, 3, 0},
        {"8", false, -1, 0},   {"-1", false, -1, 0},  {"x", false, -1, 0}, {"3:", false, -1, 0},
        {"7:3", false, -1, 0}, {"3:x", false, -1, 0}, {"", false, -1, 0},  {":1", false, -1, 0},
    };
    for (const auto& c : cases) {
        LaunchOptions options;
        std::string error;
        EXPECT_EQ(parse({"--minigame", c.value}, options, error), c.ok) << c.value;
        EXPECT_EQ(error.empty(), c.ok) << c.value;
        EXPECT_EQ(options.minigameType, c.type) << c.value;
        EXPECT_EQ(options.minigameVariant, c.variant) << c.value;
    }
    LaunchOptions missing;
    std::string error;
    EXPECT_FALSE(parse({"--minigame"}, missing, error));
}

TEST(QuickPlay, AMinigameTypeThatIsNotBuiltGivesWayToOneThatIs) {
    FakeScreenFactory factory;
    for (int type = 0; type < SceneCatalogue::MINIGAME_TYPES; ++type)
        if (type != 3 && type != 5) factory.refuse.push_back("minigame " + std::to_string(type));
    SceneCatalogue catalogue({catalogueEntry("A01", 2, 1)});
    catalogue.setSceneFactory(&factory);
    catalogue.setMinigameFactory(&factory);
    // Seeding std::srand repeats the same run of choices on each test run.
    std::srand(3);
    std::set<std::string> played;
    for (int run = 0; run < 100; ++run) {
        // The first call in each run is checked only for being non-null. The second must produce
        // the minigame, whose screen name is recorded.
        ASSERT_NE(catalogue.nextQuickPlay(), nullptr);
        auto minigame = catalogue.nextQuickPlay();
        ASSERT_NE(minigame, nullptr) << "quick play never ends in nothing while a minigame can be built";
        EXPECT_TRUE(catalogue.isQuickPlay());
        played.insert(screenName(minigame));
        // Turning quick play off resets the catalogue, so every run starts the same way.
        catalogue.setQuickPlay(false);
    }
    // Over 100 runs, only the two buildable types appear, each with variant 0.
    EXPECT_EQ(played, (std::set<std::string>{"minigame 3 0", "minigame 5 0"}));
}

}  // namespace
