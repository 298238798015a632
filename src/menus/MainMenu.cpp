/*
 * Builds and runs the main menu screen: background animations and grass, four branches that grow
 * with the current player's statistics, the bottom button bar, a profile button, a welcome line,
 * and a tip naming the branch under the pointer. showProfile keeps the welcome line and the branch
 * growth in step with the current profile. It runs at creation, on resume, and whenever
 * drawBackground sees a different profile. Buttons open other screens or the navigator's menus.
 * onHidden turns an action into a game screen through ProgressFlow, or tells the player why none
 * can start. On first show, a damaged save is reported before the first player is asked for.
 */
#include "menus/MainMenu.h"

#include "engine/AccessChoices.h"
#include "engine/FileSaveGame.h"
#include "engine/GameApp.h"
#include "engine/GameState.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageWidget.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/StandardDialogs.h"
#include "gui/TextLabel.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/Music.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/Texture.h"
#include "menus/AnimatedGrass.h"
#include "menus/BranchFile.h"
#include "menus/OptionsMenu.h"
#include "menus/StatisticsMenu.h"
#include "menus/TrainingMenu.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "progress/Navigator.h"
#include "progress/Profile.h"
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"
#include "progress/Statistics.h"

#include <algorithm>
#include <cstdint>

namespace {

const auto& ANIMATIONS = MainMenu::ANIMATION_FILES;

// One grass tuft: its image, its position, and the two factors passed to setWaveFactors.
struct GrassPlace {
    Texture* image;
    int x, y;
    float factorA, factorB;
};

// Null without a settings store (a test's bare screen): nobody is playing.
ProfileContainer* profiles(const GameApp* app) { return app ? ProfileContainer::in(app->saveStore()) : nullptr; }

// Null when there is no store or no player is chosen.
const Profile* currentOf(const GameApp* app) {
    const ProfileContainer* players = profiles(app);
    return players ? players->currentProfile() : nullptr;
}

}  // namespace

// The player is given no listener, so this menu gets no animation-end calls.
MainMenu::MainMenu(Navigator& navigator, SceneCatalogue* catalogue)
    : ScreenBase("MainMenu"), navigator_(navigator), catalogue_(catalogue),
      player_(std::make_unique<AnimationPlayer>(nullptr)) {
    playMusic();
}

MainMenu::~MainMenu() = default;

void MainMenu::playMusic() {
    if (Res::MUSIC_MAIN_MENU) Res::MUSIC_MAIN_MENU->playMusic(-1);
}

void MainMenu::registerResources() { resourceManager()->registerGroup(ResourceGroupId::MAINMENU); }

void MainMenu::createContent() {
    // The first three entries of ANIMATION_FILES load under ids 0 to 2. Id 0 is shown before the
    // first grass is added, and ids 1 and 2 after it.
    for (int id = 0; id < 3; ++id) player_->load(resolver(), textures(), id, ANIMATIONS[id]);
    player_->show(0, 0, 0, 0, this);

    // Read only here, so a change to reduced motion takes effect the next time this content is
    // created.
    const bool still = app() && AccessChoices::readFrom(app()->saveStore()).reducedMotion;
    const auto addGrass = [this, still](const GrassPlace& place) {
        auto grass = std::make_unique<AnimatedGrass>(place.image, place.x, place.y, 1, false);
        grass->setWaveFactors(place.factorA, place.factorB);
        grass->setStill(still);
        addWidget(std::move(grass));
    };
    for (const GrassPlace& place :
         {GrassPlace{Res::MENUGUI_GRASS_5, 370, 550, 3, 6}, GrassPlace{Res::MENUGUI_GRASS_6, 540, 550, 4, 8},
          GrassPlace{Res::MENUGUI_GRASS_7, 350, 500, 8, 6}, GrassPlace{Res::MENUGUI_GRASS_8, 560, 500, 10, 5},
          GrassPlace{Res::MENUGUI_GRASS_1, 500, 450, 5, 7}})
        addGrass(place);

    player_->show(1, 0, 0, 0, this);
    player_->show(2, 0, 0, 0, this);

    for (int i = 0; i < BRANCH_COUNT; ++i) {
        std::string problem;
        // A branch file that cannot be read is logged with its reason and ends the program when an
        // app is present; without an app the loop carries on.
        if (!BranchFile::read(resolver(), BRANCH_FILES[static_cast<std::size_t>(i)],
                              branchPoints_[static_cast<std::size_t>(i)], problem)) {
            Log::error(std::string(BRANCH_FILES[static_cast<std::size_t>(i)]) + ": " + problem);
            if (app()) app()->exitWithError();
        }
    }
    const std::array<std::array<Texture*, 3>, BRANCH_COUNT> elements = {{
        {Res::MENUGUI_ELEM_RED_1, Res::MENUGUI_ELEM_RED_2, Res::MENUGUI_ELEM_RED_3},
        {Res::MENUGUI_ELEM_GREEN_1, Res::MENUGUI_ELEM_GREEN_2, Res::MENUGUI_ELEM_GREEN_3},
        {Res::MENUGUI_ELEM_BLUE_1, Res::MENUGUI_ELEM_BLUE_2, Res::MENUGUI_ELEM_BLUE_3},
        {Res::MENUGUI_ELEM_PINKY_1, Res::MENUGUI_ELEM_PINKY_2, Res::MENUGUI_ELEM_PINKY_3},
    }};
    std::array<std::unique_ptr<BranchWidget>, BRANCH_COUNT> branches;
    for (std::size_t i = 0; i < BRANCH_COUNT; ++i) {
        // Mostly leaves, some buds, one blossom.
        std::vector<Texture*>& images = branchImages_[i];
        // Ten images per branch, repeated by point index: points 0 to 4 are leaves, 5 to 8 buds, 9
        // the blossom, and point 10 starts over.
        images.assign(5, elements[i][0]);
        images.insert(images.end(), 4, elements[i][1]);
        images.push_back(elements[i][2]);
        // Each branch starts at progress 0. The vectors are passed by value, so the widget takes
        // copies of the images and points.
        branches[i] = std::make_unique<BranchWidget>(images, branchPoints_[i], 0);
        // branches_ keeps plain pointers for later updates, since ownership passes to the screen
        // below.
        branches_[i] = branches[i].get();
    }
    // Sets each branch's progress before the branches are added. The welcome label does not exist
    // yet, so the second call below fills it in.
    showProfile();
    for (auto& branch : branches) add(std::move(branch));

    addGrass({Res::MENUGUI_GRASS_2, 500, 470, 4, 5});
    auto swaying = std::make_unique<AnimatedGrass>(Res::MENUGUI_GRASS_3, 700, 660, 1, true);
    swaying->setBend(-0.00001f, 0.000006f, 0.00000005f);
    swaying->setStill(still);
    addWidget(std::move(swaying));
    swaying = std::make_unique<AnimatedGrass>(Res::MENUGUI_GRASS_4, 720, 600, 1, true);
    swaying->setBend(0.000004f, 0.000007f, 0.00000004f);
    swaying->setStill(still);
    addWidget(std::move(swaying));

    Texture* bar = Res::MENUGUI_MAIN_MENUBAR;
    // The bar sits on the bottom edge, with its top at the layout height minus its own height.
    addWidget(std::make_unique<ImageWidget>(bar, 0, Layout::HEIGHT - (bar ? bar->imageHeight() : 0)));

    // Each button's id is its index in this table, which onButtonEvent's cases and BUTTON_EXIT
    // follow. Only the last entry uses the profile button images, right-aligned by their width.
    const struct {
        Texture* icon;
        int x, y, width, height;
        bool profileButton;
    } places[BUTTON_COUNT] = {
        {Res::MENUGUI_LABEL_TRAINING, 0, 738, 204, 30, false},
        {Res::MENUGUI_LABEL_QUICK, 205, 738, 204, 30, false},
        {Res::MENUGUI_LABEL_STATISTICS, 410, 738, 204, 30, false},
        {Res::MENUGUI_LABEL_OPTIONS, 615, 738, 204, 30, false},
        {Res::MENUGUI_LABEL_EXIT, 820, 738, 204, 30, false},
        {nullptr, Layout::WIDTH - (Res::MENUGUI_BTN_PP_NORMAL ? Res::MENUGUI_BTN_PP_NORMAL->imageWidth() : 0), 20, 200,
         40, true},
    };
    for (int id = 0; id < BUTTON_COUNT; ++id) {
        const auto& place = places[id];
        Texture* normal = place.profileButton ? Res::MENUGUI_BTN_PP_NORMAL : Res::MENUGUI_BTN_NORMAL;
        Texture* hover = place.profileButton ? Res::MENUGUI_BTN_PP_OVER : Res::MENUGUI_BTN_OVER;
        auto button = std::make_unique<SimpleImageButton>(this, place.x, place.y, place.width, place.height, normal,
                                                          hover, place.icon, id, 0);
        button->setSounds(Res::SFX_MAIN_BTN_CLICK, Res::SFX_MAIN_BTN_HOVER);
        // add returns the widget it now owns, which is kept for the back-widget choice below.
        buttons_[static_cast<std::size_t>(id)] = add(std::move(button));
    }
    // Escape on the main menu asks, as Exit does, whether to quit.
    widgetManager()->setBackWidget(buttons_[BUTTON_EXIT]);

    auto welcome = std::make_unique<TextLabel>(Res::FONT_ITEM_NORMAL_LIST, "", 0, Color::white(), Color(0, 0, 0, 0));
    // Placed over the profile button at the top right.
    welcome->setRect(WidgetRect{840, 21, 0, 164, 46});
    // Clicks on the welcome line reach the profile button beneath it.
    welcome->setEnabled(false);
    welcomeLabel_ = add(std::move(welcome));
    auto tip = std::make_unique<TextLabel>(Res::FONT_ITEM_NORMAL_LIST, "", TextLabel::CENTERED, Color::white(),
                                           Color(0, 0, 0, 0));
    // Disabled, like the welcome line, so clicks pass through it. Its position and size are set by
    // updateBranchTip.
    tip->setEnabled(false);
    branchTip_ = add(std::move(tip));
    showProfile();
}

MainMenu::ShownProfile MainMenu::currentShown() const {
    const Profile* profile = currentOf(app());
    // Compares the profile pointer and the name, so a rename of the same profile still counts as a
    // change.
    return ShownProfile{profile, profile ? profile->name() : std::string()};
}

void MainMenu::updateBranchTip() {
    if (!branchTip_ || !app()) return;
    const Point mouse = app()->getMousePosition();
    int hovered = -1;
    // The lowest-numbered branch within BRANCH_REACH of the pointer wins.
    for (int i = 0; i < BRANCH_COUNT && hovered < 0; ++i)
        if (branches_[static_cast<std::size_t>(i)] &&
            branches_[static_cast<std::size_t>(i)]->isNear(mouse.x, mouse.y, BRANCH_REACH))
            hovered = i;
    if (hovered < 0) {
        // The text is cleared only when leaving a branch, while the background is made transparent
        // on every call.
        if (tipBranch_ >= 0) branchTip_->setText("");
        branchTip_->setBackgroundColour(Color(0, 0, 0, 0));
        tipBranch_ = -1;
        return;
    }
    const Profile* profile = currentOf(app());
    std::int32_t value = 0;
    if (profile) {
        const Statistics& st = profile->statistics();
        // Branch order is memory, speed, attention, problem solving; with no player the tip shows
        // 0.
        const std::array<std::int32_t, BRANCH_COUNT> scores = {st.memory, st.speed, st.attention, st.problemSolving};
        value = scores[static_cast<std::size_t>(hovered)];
    }
    const std::string text = app()->labelManager()->getLabel(BRANCH_LABELS[static_cast<std::size_t>(hovered)]) + ": " +
                             std::to_string(value);
    // The text and the log only change when the branch or its figure does, so a pointer held still
    // logs once.
    if (hovered != tipBranch_ || branchTip_->text() != text) {
        branchTip_->setText(text);
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), ' ', '_');
        Log::diag() << "event: branch-tip branch=" << hovered << " text=" << shown;
    }
    tipBranch_ = hovered;
    // Beside the pointer, kept inside the layout and above the button bar.
    constexpr int TIP_WIDTH = 220, TIP_HEIGHT = 26;
    // The tip sits right of and above the pointer. At pointer y 20 it would start at -14, so it is
    // clamped to 0. Its bottom stays at or above 700, clear of the button bar at 738.
    const int x = std::clamp(mouse.x + 18, 0, Layout::WIDTH - TIP_WIDTH);
    const int y = std::clamp(mouse.y - TIP_HEIGHT - 8, 0, 700 - TIP_HEIGHT);
    branchTip_->setRect(WidgetRect{x, y, branchTip_->getRect().z, TIP_WIDTH, TIP_HEIGHT});
    branchTip_->setBackgroundColour(Color(40, 52, 30, 200));
}

void MainMenu::showProfile() {
    const Profile* profile = currentOf(app());
    // shown_ records what is now displayed, for drawBackground to compare against.
    shown_ = currentShown();
    if (welcomeLabel_) {
        const std::string welcome = app() ? app()->labelManager()->getLabel("WELCOME") : "WELCOME";
        // Two lines, the welcome label and then the name, or blank when nobody is playing.
        welcomeLabel_->setText(profile ? welcome + ",\n" + profile->name() : "");
    }
    for (std::size_t i = 0; i < BRANCH_COUNT; ++i) {
        if (!branches_[i]) continue;
        float score = 0;
        if (profile) {
            const Statistics& s = profile->statistics();
            const std::array<std::int32_t, BRANCH_COUNT> scores = {s.memory, s.speed, s.attention, s.problemSolving};
            score = static_cast<float>(scores[i]);
        }
        // A score of 50 against a full branch of 200 gives 0.25, a quarter of the branch's points;
        // setProgress clamps anything outside 0 to 1.
        branches_[i]->setProgress(score / FULL_BRANCH[i]);
    }
}

void MainMenu::resume(GameApp* app) {
    showProfile();
    playMusic();
    // The deferred first-player question runs only after the base class has resumed the screen.
    ScreenBase::resume(app);
    if (firstPlayerDeferred_) {
        firstPlayerDeferred_ = false;
        askForFirstPlayer();
    }
}

void MainMenu::drawBackground(Graphics* g) {
    // A menu over this one may delete or rename the current profile; the
    // welcome line shows it at once, not when that menu closes.
    if (currentShown() != shown_) showProfile();
    g->fillRect(0, 0, Layout::WIDTH, Layout::HEIGHT, Color::white());
}

void MainMenu::onUpdate(int ms) {
    // Logs frames per second worked out from the frame time: 16 ms gives 62.5.
    Log::diag() << 1000.0 / ms;
    // The tip follows the pointer on every update.
    updateBranchTip();
}

void MainMenu::onShown() {
    // Skipped while firstPlayerDeferred_ is set; resume then asks instead and clears the flag.
    if (!firstPlayerDeferred_) askForFirstPlayer();
}

// The first run has no profile at all: a player must be named before anything
// else, once told why their old profiles are gone.
void MainMenu::askForFirstPlayer() {
    // A damaged save is reported first. Closing its dialog then opens the profile menu if no
    // player exists.
    if (tellDamagedSave()) return;
    const ProfileContainer* players = profiles(app());
    // With no players at all, the profile menu opens with true, the same call onDialogClosed
    // makes.
    if (!players || players->count() == 0) navigator_.openProfileMenu(true);
}

bool MainMenu::tellDamagedSave() {
    auto* file = app() ? dynamic_cast<FileSaveGame*>(app()->saveStore()) : nullptr;
    const FileSaveGame::DamageNotice notice = file ? file->takeDamageNotice() : FileSaveGame::DamageNotice{};
    if (!notice.damaged) return false;
    if (notice.keptAs.empty()) {
        showMessage("DIALOG_DOCTOR_SAVE_LEFT_IN_PLACE", "", DIALOG_SAVE_DAMAGED);
    } else {
        // Only the file name is shown: a kept path of saves/old.sav shows as old.sav, and a path
        // without a slash shows whole.
        const std::size_t slash = notice.keptAs.find_last_of('/');
        showMessage("DIALOG_DOCTOR_SAVE_SET_ASIDE", notice.keptAs.substr(slash == std::string::npos ? 0 : slash + 1),
                    DIALOG_SAVE_DAMAGED);
    }
    return true;
}

void MainMenu::showMessage(const char* labelKey, const std::string& detail, int dialogId) {
    // Without an app, the key itself becomes the text.
    std::string text = app() ? app()->labelManager()->getLabel(labelKey) : labelKey;
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, detail);
    std::string word = detail;
    // Spaces become underscores, so the detail stays one word in the log.
    std::replace(word.begin(), word.end(), ' ', '_');
    Log::diag() << "event: message key=" << labelKey << (word.empty() ? "" : " detail=" + word);
    add(std::make_unique<MessageDialogSimple>(resolver(), textures(), doctorMessage(text), this, dialogId));
}

void MainMenu::onDialogClosed(int dialogId, int /*result*/) {
    const ProfileContainer* players = profiles(app());
    // Only the damaged-save notice leads on, and only while nobody has a profile.
    if (dialogId == DIALOG_SAVE_DAMAGED && (!players || players->count() == 0)) navigator_.openProfileMenu(true);
}

void MainMenu::onHidden(int action) {
    ProfileContainer* players = profiles(app());
    // With no players or no catalogue, no action is started.
    if (!players || !catalogue_) return;
    // A screen from ProgressFlow replaces this one and ends the handling.
    std::unique_ptr<GameState> screen = ProgressFlow(*players, *catalogue_).start(action);
    if (screen && app()) {
        app()->showScreen(std::move(screen));
        return;
    }
    const bool starts = action == ProgressFlow::QUICK_PLAY || action == ProgressFlow::NEW_GAME ||
                        action == ProgressFlow::CONTINUE || action == ProgressFlow::TIME_FIGHT ||
                        action == ProgressFlow::DAILY_SCENE;
    // A playing action with an empty catalogue gets its own message. Otherwise a daily scene that
    // could not be built gets another. Any other action that yields no screen does nothing.
    if (starts && !catalogue_->hasAnythingToPlay())
        showMessage("DIALOG_DOCTOR_NOTHING_TO_PLAY", "", DIALOG_NOTHING_TO_PLAY);
    // The day's scene could not be made (its error line says why): the player is told, not left waiting.
    else if (action == ProgressFlow::DAILY_SCENE)
        showMessage("DIALOG_DOCTOR_DAILY_UNAVAILABLE", "", DIALOG_DAILY_UNAVAILABLE);
}

void MainMenu::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP) return;
    switch (buttonId) {
    // Training needs a chosen player; without one, the profile menu opens with false instead.
    case BUTTON_TRAINING:
        // Training plays as someone: with nobody chosen, choose first.
        if (const ProfileContainer* players = profiles(app()); !players || !players->currentProfile())
            navigator_.openProfileMenu(false);
        else if (app()) app()->showScreen(std::make_unique<TrainingMenu>(*this, catalogue_));
        break;
    // Quick play skips any hiding and goes straight through the same action path as onHidden.
    case BUTTON_QUICK_PLAY: onHidden(ProgressFlow::QUICK_PLAY); break;
    case BUTTON_STATISTICS:
        // Statistics opens on the player totals, with both pointers null.
        if (app()) app()->showScreen(std::make_unique<StatisticsMenu>(nullptr, nullptr, Navigator::PLAYER_TOTALS));
        break;
    case BUTTON_OPTIONS:
        if (app()) app()->showScreen(std::make_unique<OptionsMenu>(*app()));
        break;
    case BUTTON_EXIT: navigator_.askToQuit(); break;
    case BUTTON_PROFILE: navigator_.openProfileMenu(false); break;
    default: break;
    }
}
