#include "engine/LaunchOptions.h"
#include "minigames/MgDoubleFocus.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/FakeScreenFactory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(DoubleFocusRules, AClickMustComeWithinFiftyPixelsOfTheCentre) {
    const struct {
        double x, y;
        bool hit;
    } cases[] = {
        {100, 100, true}, {149.9, 100, true}, {150, 100, false}, {100, 50, false},
        {130, 140, false},  // exactly 50 on the diagonal 30-40-50
        {129.9, 139.9, true}, {-200, 100, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MgDoubleFocus::isHit(c.x, c.y, 100, 100), c.hit) << c.x << "," << c.y;
}

TEST(DoubleFocusRules, TargetsKeepOutOfTheKeypadCornerAndTheDigitBox) {
    const struct {
        int x, y;
        bool allowed;
    } cases[] = {
        {0, 555, false},   {165, 767, false}, {166, 555, true},   {0, 554, true},
        {438, 314, false}, {582, 450, false}, {583, 314, true},   {438, 451, true},
        {437, 400, true},  {500, 84, true},   {965, 649, true},
    };
    for (const auto& c : cases) EXPECT_EQ(MgDoubleFocus::targetAllowed(c.x, c.y), c.allowed) << c.x << "," << c.y;
}

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
    args.insert(args.begin(), "seekwise");
    return parseLaunchOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptions, MinigameTakesATypeAndAnOptionalVariant) {
    const struct {
        const char* value;
        bool ok;
        int type, variant;
    } cases[] = {
        {"5", true, 5, 0}, {"0", true, 0, 0}, {"7:2", true, 7, 2}, {"3:0", true, 3, 0},
        {"8", false, -1, 0}, {"-1", false, -1, 0}, {"x", false, -1, 0}, {"3:", false, -1, 0},
        {"7:3", false, -1, 0}, {"3:x", false, -1, 0}, {"", false, -1, 0}, {":1", false, -1, 0},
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
    std::srand(3);
    std::set<std::string> played;
    for (int run = 0; run < 100; ++run) {
        ASSERT_NE(catalogue.nextQuickPlay(), nullptr);
        auto minigame = catalogue.nextQuickPlay();
        ASSERT_NE(minigame, nullptr) << "quick play never ends in nothing while a minigame can be built";
        EXPECT_TRUE(catalogue.isQuickPlay());
        played.insert(screenName(minigame));
        catalogue.setQuickPlay(false);
    }
    EXPECT_EQ(played, (std::set<std::string>{"minigame 3 0", "minigame 5 0"}));
}

}  // namespace
