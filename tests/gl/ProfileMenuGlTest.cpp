#include "engine/FileSaveGame.h"
#include "engine/InputEvents.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextListWidget.h"
#include "gui/TextInputWidget.h"
#include "gui/WidgetManager.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "menus/PlayerNameEntry.h"
#include "menus/PlayerProfilesMenu.h"
#include "menus/QuitDialogScreen.h"
#include "platform/ContentResolver.h"
#include "platform/KeyMap.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

// Stands for the main menu under the overlays.
class BaseScreen : public ScreenBase {
public:
    BaseScreen() : ScreenBase("base") {}
    void registerResources() override {}
    void createContent() override {}
    // Counts each time the screen gets control back; the first-run test checks it once the menu
    // has left.
    void resume(GameApp* app) override {
        ScreenBase::resume(app);
        ++resumed;
    }
    int resumed = 0;
};

struct SavedProfiles {
    int count = 0;
    // -2 marks a file that failed to load, kept apart from -1, which the tests expect when no
    // profile is current.
    int current = -2;
    std::vector<std::string> names;
};

// The profile menu on the generated pack, over a stand-in main menu, with a
// save file of its own.
class ProfileMenuGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        GeneratedPack::loadBasics(app);
        // The container pointer is taken before the store is moved into the app; the app then owns
        // the store and the pointer stays valid as long as it holds it.
        auto store = std::make_unique<FileSaveGame>(savePath(), &app);
        store->addEntry(std::make_unique<ProfileContainer>(), ProfileContainer::KEY);
        profiles = ProfileContainer::in(store.get());
        app.setSaveStore(std::move(store));
        base = app.show(std::make_unique<BaseScreen>());
    }
    std::string savePath() const { return saveDir.path() + "/player.sav"; }
    // Defaults save the profile at catalogue index 0 in the scene phase.
    void addProfile(const std::string& name, int savedIndex = 0, int savedPhase = SceneCatalogue::PHASE_SCENE) {
        auto profile = std::make_unique<Profile>();
        profile->setName(name);
        profile->setSavedIndex(savedIndex);
        profile->setSavedPhase(savedPhase);
        profiles->add(std::move(profile));
    }
    // What the file on disk holds, read by a store of its own.
    SavedProfiles saved() {
        // A store of its own reads the file, so the result reflects only what was written to disk,
        // not the live container.
        FileSaveGame store(savePath(), &app);
        store.addEntry(std::make_unique<ProfileContainer>(), ProfileContainer::KEY);
        SavedProfiles result;
        // A failed load returns count 0, current -2 and no names.
        if (!store.load()) return result;
        const ProfileContainer* read = ProfileContainer::in(&store);
        result.count = read->count();
        result.current = read->currentIndex();
        for (int i = 0; i < read->count(); ++i) result.names.push_back(read->profileAt(i)->name());
        return result;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) app.frame(50);
    }
    template <class Condition>
    bool framesUntil(Condition done, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.frame(50);
        }
        return done();
    }
    bool stacked(const GameState* state) const { return isStacked(app, state); }
    PlayerProfilesMenu* openMenu(bool firstRun = false) {
        menu = app.show(std::make_unique<PlayerProfilesMenu>(firstRun, *profiles, catalogue));
        EXPECT_TRUE(framesUntil([&] { return menu->controlsShown(); }));
        frames(12);  // buttons enabled later finish their fade
        return menu;
    }
    PlayerNameEntry* entry() const { return dynamic_cast<PlayerNameEntry*>(app.topState()); }
    void clickOn(const Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const WidgetRect& r = widget->getRect();
        click(app, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Row height is the list's height divided by its visible rows; the click lands 20 px in, at
    // the middle of that row. Example: height 200 with 5 rows puts row 1 at y + 60.
    void clickRow(int row) {
        const WidgetRect& r = menu->list()->getRect();
        const int line = r.height / menu->list()->visibleRows();
        click(app, r.x + 20, r.y + row * line + line / 2);
    }
    // The press carries the symbol, the unicode value and a byte-wide character; the release
    // carries only the type and the symbol.
    void key(int symbol, int character) {
        KeyEvent press;
        press.key = symbol;
        press.unicode = character;
        press.character = static_cast<unsigned char>(character);
        app.key(&press);
        KeyEvent release;
        release.type = KeyEvent::KEY_RELEASED;
        release.key = symbol;
        app.key(&release);
    }
    void type(const std::string& text) {
        // Each character is sent as both key symbol and character, so a letter's key symbol is its
        // character code.
        for (char c : text) key(c, c);
    }
    // The question dialog on the menu, once its buttons are up.
    MessageQuestionDialogSimple* question(ScreenBase* screen) {
        MessageQuestionDialogSimple* found = nullptr;
        // Only a dialog whose yes button exists counts, and the last such widget in the manager's
        // order wins. If none appears within the limit, null is returned.
        framesUntil([&] {
            for (Widget* w : screen->widgetManager()->widgets())
                if (auto* q = dynamic_cast<MessageQuestionDialogSimple*>(w); q && q->yesButton()) found = q;
            return found != nullptr;
        });
        return found;
    }
    void answer(ScreenBase* screen, bool yes) {
        MessageQuestionDialogSimple* dialog = question(screen);
        ASSERT_NE(dialog, nullptr);
        clickOn(yes ? dialog->yesButton() : dialog->noButton());
    }
    bool menuGone() {
        return framesUntil([&] { return !stacked(menu); });
    }

    GlTestWindow window;
    TempDir saveDir;
    GeneratedPack pack;
    TestApp app;
    ProfileContainer* profiles = nullptr;
    SceneCatalogue catalogue{{catalogueEntry("A01", 2, 1), catalogueEntry("A02", 3, -1), catalogueEntry("A03", 4, 5)}};
    BaseScreen* base = nullptr;
    PlayerProfilesMenu* menu = nullptr;
};

// Up at row 0 and down at row 2 leave the selection where it is, so the arrows stop at the ends of
// the list.
TEST_F(ProfileMenuGlTest, OpensOnTheCurrentProfileAndTheArrowsWalkTheList) {
    addProfile("Ann");
    addProfile("Bea");
    addProfile("Cid");
    profiles->setCurrentIndex(1);
    openMenu();
    SimpleTextListWidget* list = menu->list();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(menu->button(PlayerProfilesMenu::RENAME_ID)->isEnabled());
    EXPECT_TRUE(menu->button(PlayerProfilesMenu::DELETE_ID)->isEnabled());
    const struct {
        int button;
        int selected;
    } steps[] = {
        {PlayerProfilesMenu::ARROW_UP_ID, 0},   {PlayerProfilesMenu::ARROW_UP_ID, 0},
        {PlayerProfilesMenu::ARROW_DOWN_ID, 1}, {PlayerProfilesMenu::ARROW_DOWN_ID, 2},
        {PlayerProfilesMenu::ARROW_DOWN_ID, 2},
    };
    for (const auto& step : steps) {
        clickOn(menu->button(step.button));
        EXPECT_EQ(list->selectedIndex(), step.selected);
    }
}

// With no current profile, the menu opens with nothing selected.
TEST_F(ProfileMenuGlTest, WithNothingSelectedRenameAndDeleteAreOffAndArrowDownTakesTheFirstRow) {
    addProfile("Ann");
    addProfile("Bea");
    openMenu();
    EXPECT_EQ(menu->list()->selectedIndex(), -1);
    EXPECT_FALSE(menu->button(PlayerProfilesMenu::RENAME_ID)->isEnabled());
    EXPECT_FALSE(menu->button(PlayerProfilesMenu::DELETE_ID)->isEnabled());
    clickOn(menu->button(PlayerProfilesMenu::ARROW_DOWN_ID));
    EXPECT_EQ(menu->list()->selectedIndex(), 0);
}

TEST_F(ProfileMenuGlTest, LeavingOnAnotherProfileMakesItCurrentKeepsTheOutgoingPositionAndSaves) {
    addProfile("Ann", 0, SceneCatalogue::PHASE_SCENE);
    addProfile("Bea", 2, SceneCatalogue::PHASE_MINIGAME);
    profiles->setCurrentIndex(0);
    // Ann has played on since her position was last stored.
    catalogue.setCurrentIndex(1);
    catalogue.restorePhase(SceneCatalogue::PHASE_MINIGAME);
    openMenu();
    clickRow(1);
    ASSERT_EQ(menu->list()->selectedIndex(), 1);
    clickOn(menu->button(PlayerProfilesMenu::EXIT_ID));
    EXPECT_EQ(profiles->currentIndex(), 1);
    EXPECT_EQ(profiles->profileAt(0)->savedIndex(), 1);
    EXPECT_EQ(profiles->profileAt(0)->savedPhase(), SceneCatalogue::PHASE_MINIGAME);
    // Bea's stored position (index 2, minigame) is loaded into the catalogue on the switch.
    EXPECT_EQ(catalogue.currentIndex(), 2);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_MINIGAME);
    // The file is written before the menu has finished leaving, since this check comes before
    // menuGone().
    EXPECT_EQ(saved().current, 1);
    ASSERT_TRUE(menuGone());
    EXPECT_EQ(app.topState(), base);
}

TEST_F(ProfileMenuGlTest, LeavingWithNoRowSelectedKeepsTheCurrentIndex) {
    addProfile("Ann");
    addProfile("Bea");
    openMenu();
    clickOn(menu->button(PlayerProfilesMenu::EXIT_ID));
    ASSERT_TRUE(menuGone());
    // No selection leaves the current index at -1, yet the file is still written with both
    // profiles.
    EXPECT_EQ(profiles->currentIndex(), -1);
    EXPECT_EQ(saved().count, 2);
    EXPECT_EQ(saved().current, -1);
}

TEST_F(ProfileMenuGlTest, ACreatedProfileIsAddedOnceEvenWhenAQuitQuestionClosesOverTheLeavingMenu) {
    addProfile("Ann", 0);
    profiles->setCurrentIndex(0);
    catalogue.setCurrentIndex(1);
    catalogue.restorePhase(SceneCatalogue::PHASE_MINIGAME);
    openMenu();
    clickOn(menu->button(PlayerProfilesMenu::CREATE_ID));
    ASSERT_TRUE(framesUntil([&] { return entry() != nullptr; }));
    // Cancel is enabled because a profile already exists, unlike the first-run and last-deleted
    // cases.
    EXPECT_TRUE(entry()->cancelButton()->isEnabled());
    clickOn(entry()->input());
    type("Zoe");
    key(KeyMap::KEY_RETURN, KeyMap::KEY_RETURN);
    // Return submits the name, and the entry hands control back to the menu before the menu
    // leaves.
    ASSERT_TRUE(framesUntil([&] { return app.topState() == menu; }));
    EXPECT_EQ(profiles->count(), 2);

    // The player asks to quit while the menu plays its closing animation, then says no.
    bool quitOpen = false;
    // The quit dialog is shown while the menu is leaving; after "no" the count must still be 2,
    // not a second Zoe.
    auto* quit = app.show(std::make_unique<QuitDialogScreen>(app, quitOpen));
    answer(quit, false);
    ASSERT_TRUE(framesUntil([&] { return !stacked(quit); }));
    ASSERT_TRUE(menuGone());

    ASSERT_EQ(profiles->count(), 2);
    EXPECT_EQ(profiles->profileAt(1)->name(), "Zoe");
    EXPECT_EQ(profiles->currentIndex(), 1);
    EXPECT_EQ(profiles->profileAt(0)->savedIndex(), 1) << "Ann's position kept before the switch";
    EXPECT_EQ(profiles->profileAt(0)->savedPhase(), SceneCatalogue::PHASE_MINIGAME);
    // The new profile's position replaces Ann's live one in the catalogue: index 0, scene phase.
    EXPECT_EQ(catalogue.currentIndex(), 0) << "a new profile starts at the beginning";
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
    const SavedProfiles file = saved();
    EXPECT_EQ(file.names, (std::vector<std::string>{"Ann", "Zoe"}));
    EXPECT_EQ(file.current, 1);
}

TEST_F(ProfileMenuGlTest, RenamingEditsTheSelectedNameAndCancellingKeepsIt) {
    const struct {
        bool ok;
        const char* name;
    } cases[] = {{true, "Beatrix"}, {false, "Bea"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profiles->remove(1);
        profiles->remove(0);
        addProfile("Ann");
        addProfile("Bea");
        profiles->setCurrentIndex(0);
        openMenu();
        clickRow(1);
        clickOn(menu->button(PlayerProfilesMenu::RENAME_ID));
        ASSERT_TRUE(framesUntil([&] { return entry() != nullptr; }));
        EXPECT_EQ(entry()->input()->text(), "Bea");
        // OK stays disabled until the text differs from the stored name.
        EXPECT_FALSE(entry()->okButton()->isEnabled());
        clickOn(entry()->input());
        type("trix");
        // Twelve frames let the OK button, enabled by the typing, finish its fade before it is
        // clicked.
        frames(12);
        clickOn(c.ok ? entry()->okButton() : entry()->cancelButton());
        ASSERT_TRUE(menuGone());
        EXPECT_EQ(profiles->profileAt(1)->name(), c.name);
        // After either OK or cancel, the renamed row becomes the current profile as the menu
        // leaves.
        EXPECT_EQ(profiles->currentIndex(), 1);
        EXPECT_EQ(saved().names, (std::vector<std::string>{"Ann", c.name}));
    }
}

TEST_F(ProfileMenuGlTest, DeletingAsksFirstAndNoChangesNothing) {
    const struct {
        bool yes;
        int row;
        std::vector<std::string> names;
        int current;
        int selectedAfter;
    } cases[] = {
        {false, 1, {"Ann", "Bea", "Cid"}, 1, 1},
        {true, 1, {"Ann", "Cid"}, -1, 1},  // the current one: none is current
        {true, 0, {"Bea", "Cid"}, 0, 0},   // one before the current: the same one stays current
        {true, 2, {"Ann", "Bea"}, 1, 1},   // the last row: the one before it is selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "yes " << c.yes << " row " << c.row);
        while (profiles->count() > 0) profiles->remove(0);
        addProfile("Ann");
        addProfile("Bea");
        addProfile("Cid");
        profiles->setCurrentIndex(1);
        // Saving first makes the file match the starting three profiles, so the checks below see
        // only the delete's own write.
        app.saveStore()->save();
        openMenu();
        clickRow(c.row);
        clickOn(menu->button(PlayerProfilesMenu::DELETE_ID));
        answer(menu, c.yes);
        frames(20);
        std::vector<std::string> names;
        for (int i = 0; i < profiles->count(); ++i) names.push_back(profiles->profileAt(i)->name());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(profiles->currentIndex(), c.current);
        EXPECT_EQ(menu->list()->count(), static_cast<int>(c.names.size()));
        EXPECT_EQ(menu->list()->selectedIndex(), c.yes ? c.selectedAfter : c.row);
        EXPECT_EQ(saved().names, c.names) << "saved at once";
        EXPECT_EQ(saved().current, c.current);
        EXPECT_TRUE(stacked(menu)) << "deleting does not leave";
        // The menu stays on the stack after a delete, so it is popped here before the next case
        // opens a new one.
        app.popState();
    }
}

TEST_F(ProfileMenuGlTest, DeletingTheLastProfileAsksForANewNameThatMustBeGiven) {
    addProfile("Ann");
    profiles->setCurrentIndex(0);
    openMenu();
    clickOn(menu->button(PlayerProfilesMenu::DELETE_ID));
    answer(menu, true);
    ASSERT_TRUE(framesUntil([&] { return entry() != nullptr; }));
    EXPECT_EQ(profiles->count(), 0);
    // With no profile left, both buttons start disabled, so the player can neither cancel nor
    // submit an empty name.
    EXPECT_FALSE(entry()->cancelButton()->isEnabled());
    EXPECT_FALSE(entry()->okButton()->isEnabled());
    key(KeyMap::KEY_RETURN, KeyMap::KEY_RETURN);
    frames(4);
    ASSERT_NE(entry(), nullptr) << "Return with no name does nothing";
    clickOn(entry()->input());
    EXPECT_EQ(entry()->input()->text(), "") << "the prompt goes at the first press";
    // Sixteen characters are typed and the field keeps the first 15.
    type("Maximilianus Bob");  // 16 characters
    EXPECT_EQ(entry()->input()->text(), "Maximilianus Bo");
    key(KeyMap::KEY_RETURN, KeyMap::KEY_RETURN);
    ASSERT_TRUE(menuGone());
    ASSERT_EQ(profiles->count(), 1);
    EXPECT_EQ(profiles->profileAt(0)->name(), "Maximilianus Bo");
    EXPECT_EQ(profiles->currentIndex(), 0);
    EXPECT_EQ(saved().names, std::vector<std::string>{"Maximilianus Bo"});
}

TEST_F(ProfileMenuGlTest, FirstRunAsksForANameAtOnceAndLeavesOnTheNewProfile) {
    openMenu(true);
    ASSERT_TRUE(framesUntil([&] { return entry() != nullptr; }));
    // First run opens the entry at once, showing a prompt in the field.
    EXPECT_EQ(entry()->input()->text(), "Type your name");
    EXPECT_FALSE(entry()->cancelButton()->isEnabled());
    clickOn(entry()->input());
    type("Ann");
    key(KeyMap::KEY_RETURN, KeyMap::KEY_RETURN);
    ASSERT_TRUE(menuGone());
    EXPECT_EQ(app.topState(), base);
    EXPECT_GE(base->resumed, 1);
    ASSERT_EQ(profiles->count(), 1);
    EXPECT_EQ(profiles->currentIndex(), 0);
    EXPECT_EQ(saved().names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(saved().current, 0);
}

TEST_F(ProfileMenuGlTest, TheQuitQuestionSetsItsFlagAndNoHandsTheScreenBack) {
    bool open = false;
    auto* quit = app.show(std::make_unique<QuitDialogScreen>(app, open));
    // The flag is set when the dialog is constructed, before any frame runs.
    EXPECT_TRUE(open) << "set from the start: a second request opens no second dialog";
    EXPECT_FALSE(base->isActive());
    answer(quit, false);
    ASSERT_TRUE(framesUntil([&] { return !stacked(quit); }));
    EXPECT_FALSE(open);
    EXPECT_EQ(app.topState(), base);
    // Answering no clears the flag, pops the dialog and makes the base screen active again without
    // asking the app to quit.
    EXPECT_TRUE(base->isActive());
    EXPECT_FALSE(app.isQuitRequested());
}

TEST_F(ProfileMenuGlTest, YesToTheQuitQuestionEndsTheGameWithTheDialogStillUp) {
    bool open = false;
    auto* quit = app.show(std::make_unique<QuitDialogScreen>(app, open));
    answer(quit, true);
    ASSERT_TRUE(framesUntil([&] { return app.isQuitRequested(); }));
    // A yes asks the app to quit while the dialog is still on the stack and its flag stays set.
    EXPECT_TRUE(stacked(quit));
    EXPECT_TRUE(open);
}

}  // namespace
