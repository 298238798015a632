// The screen builder as the screens' navigator: it shows what the catalogue
// builds for the way being played, and shows nothing where no screen comes.
#include "game/ScreenBuilder.h"
#include "progress/SceneCatalogue.h"
#include "progress/Statistics.h"
#include "support/CatalogueEntries.h"
#include "support/FakeScreenFactory.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::string topName(const GameApp& app) {
    auto* named = dynamic_cast<NamedScreen*>(app.topState());
    return named ? named->name : "";
}

// A catalogue of two entries whose screens the fake builds in place of the builder's own.
struct Fixture {
    Fixture() : catalogue({catalogueEntry("A01", 2, 1), catalogueEntry("B01", 4, -1)}), builder(app, &catalogue) {
        catalogue.setSceneFactory(&screens);
        catalogue.setMinigameFactory(&screens);
    }
    TestApp app;
    SceneCatalogue catalogue;
    ScreenBuilder builder;
    FakeScreenFactory screens;
};

}  // namespace

TEST(ScreenBuilder, NextStepShowsWhatTheCatalogueBuildsForTheWayBeingPlayed) {
    {
        SCOPED_TRACE("normal play walks the catalogue in order");
        Fixture f;
        EXPECT_TRUE(f.builder.startNextStep());
        EXPECT_EQ(topName(f.app), "scene 2 0 content/scenes/A01/Scene.xml");
        f.catalogue.markPhaseDone();
        EXPECT_TRUE(f.builder.startNextStep());
        EXPECT_EQ(topName(f.app), "minigame 1 0");
        EXPECT_EQ(f.app.stateCount(), 2u) << "each step goes over the screen that asked";
    }
    {
        SCOPED_TRACE("quick play draws a scene and owes a minigame");
        Fixture f;
        f.catalogue.setQuickPlay(true);
        EXPECT_TRUE(f.builder.startNextStep());
        EXPECT_EQ(topName(f.app).rfind("scene ", 0), 0u) << topName(f.app);
        EXPECT_TRUE(f.catalogue.isMinigameDue());
        EXPECT_TRUE(f.builder.startNextStep());
        EXPECT_EQ(topName(f.app).rfind("minigame ", 0), 0u) << topName(f.app);
        EXPECT_TRUE(f.catalogue.isQuickPlay());
    }
}

TEST(ScreenBuilder, NothingToShowLeavesTheStackAndClearsTheMode) {
    const struct {
        const char* name;
        bool quickPlay;
        const char* refused;
    } cases[] = {
        {"no scene screen in normal play", false, "scene"},
        {"no scene screen in quick play", true, "scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.screens.refuse = {c.refused};
        f.catalogue.setQuickPlay(c.quickPlay);
        EXPECT_FALSE(f.builder.startNextStep());
        EXPECT_EQ(f.app.topState(), nullptr);
        EXPECT_FALSE(f.catalogue.isQuickPlay()) << "a later game is not quick play";
    }
    {
        SCOPED_TRACE("time fight run off its end");
        Fixture f;
        ASSERT_NE(f.catalogue.startTimeFight(), nullptr);
        for (int scene = 0; scene < 2; ++scene) {
            EXPECT_TRUE(f.builder.startNextStep());
            f.catalogue.advanceTimeFight();
        }
        EXPECT_FALSE(f.builder.startNextStep());
        EXPECT_EQ(f.app.stateCount(), 2u);
        EXPECT_FALSE(f.catalogue.isTimeFight()) << "a later game is not time fight";
    }
    {
        SCOPED_TRACE("no catalogue at all");
        TestApp app;
        ScreenBuilder builder(app, nullptr);
        EXPECT_FALSE(builder.startNextStep());
        EXPECT_EQ(app.topState(), nullptr);
    }
}

// A brain game asks for what comes next in its own place: it goes only when
// something comes, and stays (for its game-finished message) when nothing does.
TEST(ScreenBuilder, ANextStepInPlaceOfTheTopReplacesItOnlyWhenOneComes) {
    for (const bool comes : {true, false}) {
        SCOPED_TRACE(comes ? "a step comes" : "nothing comes");
        Fixture f;
        if (!comes) f.screens.refuse = {"scene"};
        f.app.pushState(std::make_unique<NamedScreen>("under"));
        f.app.pushState(std::make_unique<NamedScreen>("asking"));
        EXPECT_EQ(f.builder.startNextStep(true), comes);
        EXPECT_EQ(topName(f.app), comes ? "scene 2 0 content/scenes/A01/Scene.xml" : "asking");
        EXPECT_EQ(f.app.stateCount(), 2u);
    }
}

TEST(ScreenBuilder, AMinigameTypeBeyondTheEightShowsNothing) {
    TestApp app;
    SceneCatalogue catalogue({catalogueEntry("A01", 2, 1)});
    ScreenBuilder builder(app, &catalogue);
    EXPECT_FALSE(builder.openMinigame(8, 0));
    EXPECT_FALSE(builder.openMinigame(-1, 0));
    EXPECT_EQ(app.topState(), nullptr);
}

// Asking to quit goes the way closing the window goes, so the application asks first where it should.
TEST(ScreenBuilder, AskingToQuitIsAQuitRequest) {
    TestApp app;
    ScreenBuilder builder(app, nullptr);
    EXPECT_FALSE(app.isQuitRequested());
    builder.askToQuit();
    EXPECT_TRUE(app.isQuitRequested());
}
