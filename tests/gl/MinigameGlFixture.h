#pragma once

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

// Stands for the main menu under the minigames.
class MinigameBaseScreen : public ScreenBase {
public:
    MinigameBaseScreen() : ScreenBase("base") {}
    void registerResources() override {}
    void createContent() override {}
};

// The minigames on the generated pack, over a stand-in main menu, with one
// current profile and a catalogue of minigame-only entries whose steps the
// screen builder builds.
class MinigameGlTest : public ::testing::Test {
protected:
    // The raw container pointer is taken while the fixture still owns the store, before ownership
    // moves to the app.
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
        base = app.show(std::make_unique<MinigameBaseScreen>());
        // A fixed seed makes rand-based layouts repeat between runs; the sum grid test depends on
        // what this seed gives.
        std::srand(11);
    }
    // Pops every state with a 0 ms frame after each, so the stack is empty before the members are
    // destroyed.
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
        // The old builder was made over the old catalogue, so it is dropped before that catalogue
        // is replaced.
        builder.reset();
        catalogue = std::make_unique<SceneCatalogue>(std::move(entries));
        builder = std::make_unique<ScreenBuilder>(app, catalogue.get());
        auto first = catalogue->next();
        // The cast gives null if the first step is not a T; EXPECT reports that, and the screen is
        // still shown.
        T* shown = dynamic_cast<T*>(first.get());
        EXPECT_NE(shown, nullptr);
        app.showScreen(std::move(first));
        frames(12);  // past the fade-in
        return shown;
    }
    template <class T>
    T* startAlone(bool hints, bool quickPlay = true, int variant = 0, AccessChoices access = {}) {
        builder.reset();
        catalogue = std::make_unique<SceneCatalogue>(std::vector<SceneEntry>{catalogueEntry("A01", -1, T::TYPE)});
        builder = std::make_unique<ScreenBuilder>(app, catalogue.get());
        catalogue->setQuickPlay(quickPlay);
        T* shown = app.show(std::make_unique<T>(
            MinigameSetup{*catalogue, app.resolver(), hints, variant, builder.get(), false, access}));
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
        // Matches only dialogs whose content is visible; if several match, the last one in widget
        // order is returned.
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
            // Also done when the screen itself has left the stack, as after a Yes to skip.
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
        // The skip dialog must be a question dialog; anything else gives null here, and the assert
        // stops the test.
        auto* q = dynamic_cast<MessageQuestionDialogSimple*>(openDialog(screen, MiniGameBase::DIALOG_SKIP));
        ASSERT_NE(q, nullptr);
        closeWith(screen, q, yes ? q->yesButton() : q->noButton());
    }
    void escape() {
        // Only a key press is sent, with no release.
        KeyEvent press;
        press.key = MiniGameBase::KEY_ESCAPE;
        app.key(&press);
    }
    // Plays shape match to its end, right or wrong every time.
    void playShapeMatch(MgShapeMatch* game, bool right) {
        clickOn(game->startButton());
        // Answer k compares symbols k-1 and k of the order; before each one the test waits for
        // turn k+1 and a stopped slide, since answers during a slide are ignored, then runs two
        // more frames.
        for (int answer = 1; answer <= MgShapeMatch::ANSWERS; ++answer) {
            ASSERT_TRUE(framesUntil([&] { return game->turn() == answer + 1 && !game->slideOffset(); }));
            frames(2);
            const auto& order = game->symbolOrder();
            const bool same = order[static_cast<std::size_t>(answer - 1)] == order[static_cast<std::size_t>(answer)];
            // Picks match when the symbols' sameness agrees with right: a same pair played wrong
            // gets no match.
            clickOn(same == right ? game->matchButton() : game->noMatchButton());
        }
    }

    GlTestWindow window;
    TempDir dir;
    GeneratedPack pack;
    TestApp app;
    ProfileContainer* profiles = nullptr;
    MinigameBaseScreen* base = nullptr;
    std::unique_ptr<SceneCatalogue> catalogue;
    std::unique_ptr<ScreenBuilder> builder;
};
