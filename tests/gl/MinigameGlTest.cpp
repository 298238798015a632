#include "engine/FileSaveGame.h"
#include "engine/InputEvents.h"
#include "game/ScreenBuilder.h"
#include "gui/ImageTextButton.h"
#include "gui/ImageWidget.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/WidgetManager.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgShapeMatch.h"
#include "platform/ContentResolver.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"
#include "unit/GuiTestScreen.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Stands for the main menu under the minigames.
class BaseScreen : public ScreenBase {
public:
    BaseScreen() : ScreenBase("base") {}
    void registerResources() override {}
    void createContent() override {}
};

// The minigames on the generated pack, over a stand-in main menu, with one
// current profile and a catalogue of minigame-only entries whose steps the
// screen builder builds.
class MinigameGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        GeneratedPack::loadBasics(app);
        auto store = std::make_unique<FileSaveGame>(dir.path() + "/player.sav", &app);
        store->addEntry(std::make_unique<ProfileContainer>(), ProfileContainer::KEY);
        profiles = ProfileContainer::in(store.get());
        auto player = std::make_unique<Profile>();
        player->setName("Ann");
        profiles->add(std::move(player));
        profiles->setCurrentIndex(0);
        app.setSaveStore(std::move(store));
        base = app.show(std::make_unique<BaseScreen>());
        std::srand(11);
    }
    void TearDown() override {
        while (app.stateCount() > 0) {
            app.popState();
            app.frame(0);
        }
    }

    Profile& player() { return *profiles->currentProfile(); }
    // Normal play over these entries: the first step on screen.
    template <class T>
    T* startNormalPlay(std::vector<SceneEntry> entries) {
        builder.reset();
        catalogue = std::make_unique<SceneCatalogue>(std::move(entries));
        builder = std::make_unique<ScreenBuilder>(app, catalogue.get());
        auto first = catalogue->next();
        T* shown = dynamic_cast<T*>(first.get());
        EXPECT_NE(shown, nullptr);
        app.showScreen(std::move(first));
        frames(12);  // past the fade-in
        return shown;
    }
    template <class T>
    T* startAlone(bool hints, bool quickPlay = true) {
        builder.reset();
        catalogue = std::make_unique<SceneCatalogue>(std::vector<SceneEntry>{catalogueEntry("A01", -1, T::TYPE)});
        builder = std::make_unique<ScreenBuilder>(app, catalogue.get());
        catalogue->setQuickPlay(quickPlay);
        T* shown = app.show(std::make_unique<T>(MinigameSetup{*catalogue, hints, 0}));
        frames(12);
        return shown;
    }
    void frames(int count, int ms = 50) {
        for (int i = 0; i < count; ++i) app.frame(ms);
    }
    template <class Condition>
    bool framesUntil(Condition done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.frame(20);
        }
        return done();
    }
    bool stacked(const GameState* state) const { return isStacked(app, state); }
    template <class D>
    std::vector<D*> dialogs(ScreenBase* screen) const {
        std::vector<D*> found;
        for (Widget* w : screen->widgetManager()->widgets())
            if (auto* d = dynamic_cast<D*>(w)) found.push_back(d);
        return found;
    }
    // The one dialog of this id on the screen once its buttons are up; null if none comes.
    MessageDialogSimple* openDialog(ScreenBase* screen, int id) {
        MessageDialogSimple* found = nullptr;
        framesUntil([&] {
            for (MessageDialogSimple* d : dialogs<MessageDialogSimple>(screen))
                if (d->dialogId() == id && d->isContentVisible()) found = d;
            return found != nullptr;
        });
        return found;
    }
    void clickOn(const Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const WidgetRect& r = widget->getRect();
        click(app, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Clicks the button and waits until the dialog has played its closing
    // and gone: until then it takes every click.
    void closeWith(ScreenBase* screen, MessageDialogSimple* d, const Widget* button) {
        clickOn(button);
        ASSERT_TRUE(framesUntil([&] {
            const auto left = dialogs<MessageDialogSimple>(screen);
            return !stacked(screen) || std::find(left.begin(), left.end(), d) == left.end();
        }));
        // The widget pass after a removal takes input again.
        frames(1);
    }
    void pressOk(ScreenBase* screen, int id) {
        MessageDialogSimple* d = openDialog(screen, id);
        ASSERT_NE(d, nullptr) << "dialog " << id;
        closeWith(screen, d, d->okButton());
    }
    void answerSkip(ScreenBase* screen, bool yes) {
        auto* q = dynamic_cast<MessageQuestionDialogSimple*>(openDialog(screen, MiniGameBase::DIALOG_SKIP));
        ASSERT_NE(q, nullptr);
        closeWith(screen, q, yes ? q->yesButton() : q->noButton());
    }
    void escape() {
        KeyEvent press;
        press.key = MiniGameBase::KEY_ESCAPE;
        app.key(&press);
    }
    // Plays shape match to its end, right or wrong every time.
    void playShapeMatch(MgShapeMatch* game, bool right) {
        clickOn(game->startButton());
        for (int answer = 1; answer <= MgShapeMatch::ANSWERS; ++answer) {
            ASSERT_TRUE(framesUntil([&] { return game->turn() == answer + 1 && !game->slideOffset(); }));
            frames(2);
            const auto& order = game->symbolOrder();
            const bool same = order[static_cast<std::size_t>(answer - 1)] == order[static_cast<std::size_t>(answer)];
            clickOn(same == right ? game->matchButton() : game->noMatchButton());
        }
    }

    GlTestWindow window;
    TempDir dir;
    GeneratedPack pack;
    TestApp app;
    ProfileContainer* profiles = nullptr;
    BaseScreen* base = nullptr;
    std::unique_ptr<SceneCatalogue> catalogue;
    std::unique_ptr<ScreenBuilder> builder;
};

TEST_F(MinigameGlTest, TheTutorialComesFirstAndTheClockRunsOnlyWhileNoFrameDialogIsUp) {
    MgShapeMatch* game = startAlone<MgShapeMatch>(true);
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr);
    frames(10);
    EXPECT_EQ(game->playedMs(), 0);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(10);
    const int played = game->playedMs();
    EXPECT_GE(played, 400);

    clickOn(game->helpButton());
    EXPECT_FALSE(game->clockRunning());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr) << "help reopens the tutorial";
    frames(10);
    EXPECT_EQ(game->playedMs(), played) << "the clock stands while help is open";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(5);
    EXPECT_GT(game->playedMs(), played);
}

TEST_F(MinigameGlTest, WithoutTheTutorialPlayAndItsClockStartAtOnce) {
    MgShapeMatch* match = startAlone<MgShapeMatch>(false);
    EXPECT_TRUE(dialogs<MessageDialogSimple>(match).empty());
    EXPECT_TRUE(match->clockRunning());
    EXPECT_GE(match->playedMs(), 500);
    app.popState();
    frames(1);

    MgDoubleFocus* focus = startAlone<MgDoubleFocus>(false);
    EXPECT_TRUE(focus->clockRunning());
    EXPECT_EQ(focus->turn(), 0) << "the first turn starts as soon as the screen is built";
}

TEST_F(MinigameGlTest, EscapeAsksOnceAndNeverWhileTheScreenCloses) {
    MgShapeMatch* game = startAlone<MgShapeMatch>(false);
    escape();
    escape();
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_SKIP), nullptr);
    escape();
    EXPECT_EQ(dialogs<MessageQuestionDialogSimple>(game).size(), 1u) << "no skip question over the first";
    EXPECT_TRUE(game->clockRunning()) << "Escape does not stop the clock, the skip button does";
    answerSkip(game, true);
    ASSERT_TRUE(framesUntil([&] { return game->transitionState() == ScreenBase::STATE_LEAVING; }));
    escape();
    EXPECT_TRUE(dialogs<MessageQuestionDialogSimple>(game).empty()) << "no question over a closing screen";
    ASSERT_TRUE(framesUntil([&] { return !stacked(game); }));
    EXPECT_EQ(app.topState(), base) << "quick play goes back to the main menu";
    EXPECT_FALSE(catalogue->isQuickPlay());
}

TEST_F(MinigameGlTest, SkipWithYesMovesOnWithoutScoreAndWithNoPlaysOn) {
    MgShapeMatch* game = startNormalPlay<MgShapeMatch>(
        {catalogueEntry("A01", -1, MgShapeMatch::TYPE), catalogueEntry("A02", -1, MgDoubleFocus::TYPE)});
    ASSERT_NE(game, nullptr);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    clickOn(game->startButton());
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 2; }));

    clickOn(game->skipButton());
    EXPECT_FALSE(game->clockRunning()) << "the skip button stops the clock";
    answerSkip(game, false);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(10);
    EXPECT_EQ(app.topState(), game);
    EXPECT_EQ(game->turn(), 2) << "No keeps the game as it was";

    clickOn(game->skipButton());
    answerSkip(game, true);
    ASSERT_TRUE(framesUntil([&] { return dynamic_cast<MgDoubleFocus*>(app.topState()) != nullptr; }));
    EXPECT_EQ(player().statistics().speed, 0) << "a skipped game scores nothing";
    EXPECT_GT(player().statistics().playTime, 0) << "its play time still counts";
    EXPECT_EQ(catalogue->currentIndex(), 1);
}

TEST_F(MinigameGlTest, TheLastMinigameEndsInAGameFinishedMessageThatTakesItsClick) {
    // The disabled entry behind keeps this from being the final step: the
    // finished message closes the screen first, and only then does the
    // catalogue turn out to be over.
    MgShapeMatch* game = startNormalPlay<MgShapeMatch>(
        {catalogueEntry("A01", -1, MgShapeMatch::TYPE), catalogueEntry("A02", 2, -1, false)});
    ASSERT_NE(game, nullptr);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    playShapeMatch(game, true);
    EXPECT_EQ(game->score(), 100);
    EXPECT_EQ(player().statistics().speed, 100);
    pressOk(game, MiniGameBase::DIALOG_FINISHED);
    MessageDialogSimple* finished = openDialog(game, MiniGameBase::DIALOG_GAME_FINISHED);
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(game->widgetManager()->isInputEnabled());
    EXPECT_TRUE(player().gameFinished());
    escape();
    EXPECT_TRUE(dialogs<MessageQuestionDialogSimple>(game).empty());
    clickOn(finished->okButton());
    ASSERT_TRUE(framesUntil([&] { return !stacked(game); }));
    EXPECT_EQ(app.topState(), base);

    // The file as written, read field by field here: the points are speed's.
    app.saveStore()->save();
    SaveFileReader file(readFile(dir.path() + "/player.sav"));
    const int idLength = file.i32();  // the test application's own game identifier
    EXPECT_EQ(file.raw(static_cast<std::size_t>(idLength)), app.getGameIdentifier());
    EXPECT_EQ(file.i32(), 1) << "one profile";
    EXPECT_EQ(file.i32(), 0) << "current";
    EXPECT_EQ(file.raw(15), std::string("Ann") + std::string(12, '\0'));
    file.raw(4 + 4 + 1 + 4 + 4 + 1 + 1);
    EXPECT_EQ(file.u8(), 1) << "game finished";
    EXPECT_EQ(file.i32(), 0) << "attention";
    EXPECT_EQ(file.i32(), 0) << "memory";
    EXPECT_EQ(file.i32(), 0) << "problem solving";
    EXPECT_EQ(file.i32(), 100) << "speed";
    EXPECT_GT(file.i32(), 0) << "play time";
}

TEST_F(MinigameGlTest, ShapeMatchScoresEachAnswerAndIgnoresAnswersDuringASlide) {
    struct Case {
        bool right;
        int score;
    };
    for (const Case c : {Case{true, 100}, Case{false, 0}}) {
        SCOPED_TRACE(c.right ? "right answers" : "wrong answers");
        MgShapeMatch* game = startAlone<MgShapeMatch>(false, false);
        clickOn(game->startButton());
        frames(6);
        ASSERT_GT(game->slideOffset(), 0);
        clickOn(game->matchButton());
        clickOn(game->noMatchButton());
        EXPECT_EQ(game->turn(), 1) << "answers during a slide do nothing";
        ASSERT_TRUE(framesUntil([&] { return game->turn() == 2; }));
        EXPECT_EQ(game->score(), 0);
        playShapeMatch(game, c.right);  // restarts nothing: start is gone
        EXPECT_EQ(game->turn(), 11);
        EXPECT_EQ(game->score(), c.score);
        ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_FINISHED), nullptr);
        app.popState();
        frames(1);
    }
}

TEST_F(MinigameGlTest, DoubleFocusClicksReachTheGameThroughTheCrosshairAndOnlyDigitsAnswer) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    const int mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER->imageWidth() / 2;
    const MgDoubleFocus::Target target = game->targets()[0];
    MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, target.x + mark, target.y + mark, 0);
    app.mouse(&move);
    const WidgetRect& cross = game->crosshair()->getRect();
    ASSERT_EQ(cross.x, target.x + mark - 32) << "the crosshair follows the pointer";
    click(app, target.x + mark, target.y + mark);
    EXPECT_EQ(game->score(), 5) << "a click on the crosshair is a click on the picture";
    EXPECT_TRUE(game->keypadEnabled());

    clickOn(game->helpButton());
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 1; }));
    EXPECT_EQ(game->score(), 5) << "help is not a wrong digit";
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    const MgDoubleFocus::Target second = game->targets()[1];
    click(app, second.x + mark, second.y + mark);
    ASSERT_TRUE(game->keypadEnabled());
    clickOn(game->skipButton());
    answerSkip(game, false);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    EXPECT_TRUE(game->keypadEnabled()) << "skip is not a digit either";
    EXPECT_EQ(game->turn(), 1);
    clickOn(game->keypadButton(game->digits()[1]));
    EXPECT_EQ(game->score(), 15);
    EXPECT_EQ(game->turn(), 2);
}

TEST_F(MinigameGlTest, HelpDuringAPresentationStopsIt) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    frames(10);  // inside the first turn's wait
    ASSERT_EQ(game->turn(), 0);
    ASSERT_TRUE(game->inputLocked());
    clickOn(game->helpButton());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr);
    frames(60);  // longer than the whole presentation
    EXPECT_TRUE(game->inputLocked()) << "the abandoned turn never opens for clicks";
    EXPECT_EQ(game->shownDigit(), -1) << "nor shows its digit behind the tutorial";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 1; }));
    frames(20);  // 1000 ms of the next turn's 2000 ms wait
    EXPECT_TRUE(game->inputLocked());
    EXPECT_EQ(game->shownDigit(), -1);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
}

}  // namespace
