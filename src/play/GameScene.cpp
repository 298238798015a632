/*
 * Runs one hidden-object scene from loading to its results. The constructor and initialise set up
 * the rules, the saved progress, music and the scene file; afterLoad builds the goal tree fresh or
 * rebuilds it from an unfinished save; start adds the widgets and opens a story page, the tutorial
 * or play. Clicks reach recordClick, which scores through rules_ and records finds through
 * progress_, while goal completions reach onGoalCompleted. The scene ends through onTimeUp or the
 * finishing goal, then goes endScene, showStatistics, afterStatistics, closeScreen and
 * onScreenClosed. openDialogs_ holds play while a dialog is open, and *setup_.current points here
 * only while the scene may still be saved as unfinished.
 */
#include "play/GameScene.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "engine/SaveGame.h"
#include "gui/AnimationPlayer.h"
#include "gui/HintButton.h"
#include "gui/MessageDialogSimple.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleImageButton.h"
#include "gui/StandardDialogs.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/GLTexture.h"
#include "media/LabelManager.h"
#include "media/Music.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/Sound.h"
#include "media/SoundManager.h"
#include "media/Texture.h"
#include "platform/ContentWarnings.h"
#include "platform/KeyMap.h"
#include "platform/Log.h"
#include "platform/PlayDate.h"
#include "play/GoalPanelContext.h"
#include "play/GoalPanels.h"
#include "play/GoalRenderer.h"
#include "play/HintRenderer.h"
#include "play/SceneGUI.h"
#include "play/ScoreWidget.h"
#include "play/TargetChooser.h"
#include "play/TimerWidget.h"
#include "progress/DailyBests.h"
#include "progress/Navigator.h"
#include "progress/Profile.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneCatalogueFile.h"
#include "progress/SceneMechanics.h"
#include "progress/SceneStory.h"
#include "scene/ClassKeys.h"
#include "scene/CollectableItem.h"
#include "scene/CollectedItemDrawer.h"
#include "scene/GoalIds.h"
#include "scene/GoalPlan.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/ParallelGoal.h"
#include "scene/SceneObjectList.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Skips a handle that is not set, so a sound that was never loaded is passed over without a check
// at each call.
void play(ResourceHandle<Sound>& sound) {
    if (sound.isSet()) sound->playSound();
}

// Event values carry no spaces.
std::string eventWord(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    // An empty value becomes "-", so no key is left without a value; for example "old key" gives
    // "old_key".
    return text.empty() ? "-" : text;
}

}  // namespace

// timeFight_ and quickPlay_ are false without a catalogue. rules_ is built here with its last flag
// false and is built again in the body, once setup_.mode may have been reset.
GameScene::GameScene(int mechanic, int catalogueIndex, GameSceneSetup setup)
    : mechanic_(mechanic), catalogueIndex_(catalogueIndex), setup_(setup),
      timeFight_(setup.catalogue && setup.catalogue->isTimeFight()),
      quickPlay_(setup.catalogue && setup.catalogue->isQuickPlay()),
      rules_(SceneRules::Setup{mechanic, timeFight_, quickPlay_, false}),
      progress_(SceneProgress::Setup{setup.profile, setup.catalogue, setup.store, setup.standalone, quickPlay_,
                                     timeFight_, mechanic == Mechanic::FOCUS}) {
    // Registers this scene as the current one. The destructor, skipUnreadable and endScene clear
    // it, and onDetach saves unfinished state only while it still points here.
    if (setup_.current) *setup_.current = this;
    GLTexture::DeferUploads later;
    // Holds the hit and miss animations that showClickAnimation and onGoalCompleted show again on
    // every click or find.
    clickAnimations_ = std::make_unique<AnimationPlayer>(nullptr);
    clickAnimations_->load(*setup_.resolver, *setup_.textures, MISS_ANIMATION, MISS_ANIMATION_FILE);
    clickAnimations_->load(*setup_.resolver, *setup_.textures, HIT_ANIMATION, HIT_ANIMATION_FILE);
    // Maps the catalogue's music numbers to track ids for initialise.
    musicTable_ = std::make_unique<SoundManager>();
    musicTable_->loadDefinitions(*setup_.resolver, MUSIC_DEFINITIONS);
    // Nobody to play for: normal rules, without a countdown of a profile.
    if (!setup_.profile && !setup_.standalone) setup_.mode = 0;
    // The initialiser list cannot see the mode reset above, so the rules are built again now that
    // playMode() gives the final mode. Their last flag is true only in normal mode.
    rules_ = SceneRules(SceneRules::Setup{mechanic, timeFight_, quickPlay_, playMode() == Profile::MODE_NORMAL});
}

// Clears the current pointer only if it still names this scene, so a scene registered later keeps
// its place.
GameScene::~GameScene() {
    clickAnimations_.reset();
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
}

// A standalone scene uses its setup's mode. Otherwise the profile's mode is used, falling back to
// setup_.mode, which the constructor sets to 0 when there is no profile.
int GameScene::playMode() const {
    if (setup_.standalone) return setup_.mode;
    return setup_.profile ? setup_.profile->mode() : setup_.mode;
}

// The folder and file are read by initialise's load, by afterLoad's warnings and by printTargets.
void GameScene::setSceneFile(const std::string& folder, const std::string& fileName) {
    sceneFolder_ = folder;
    sceneFile_ = fileName;
}

void GameScene::initialise(ResourceManager* resources) {
    // The pictures are decoded on workers and uploaded over the first frames
    // of the fade in; the objects, their ids and the targets are known now.
    GLTexture::DeferUploads later;
    resources_ = resources;
    if (resources_) resources_->registerGroup(ResourceGroupId::INGAME);
    GameApp* app = screen() ? screen()->app() : nullptr;
    const SceneEntry* entry = catalogueEntry();
    // Music starts only for a catalogue entry whose number is not -1 and when the app has a
    // resource manager. A number the table does not know gives a content warning and no music.
    if (entry && entry->music != -1 && app && app->resourceManager()) {
        const std::string id = musicTable_->lookup(entry->music);
        if (id == SoundManager::NO_MUSIC)
            ContentWarnings::warn(SceneCatalogueFile::PATH, "Scene " + std::to_string(entry->number), "music",
                                  std::to_string(entry->music), "no track has this number; the scene plays in silence");
        else if (Music* music = app->resourceManager()->getMusic(id)) music->playMusic(-1);
    }
    play(Res::SFX_START_SCENE);
    // A file that will not load goes to skipUnreadable. A scene that loaded with nothing to find
    // (afterLoad sets nothingToFind_) ends the app with an error.
    if (!load(*setup_.resolver, sceneFolder_, sceneFile_)) skipUnreadable(app);
    else if (nothingToFind_ && app) app->exitWithError();
}

// In time fight the catalogue's current time-fight entry is used whatever the index. Otherwise the
// index must lie in [0, count): with 5 entries, index 5 gives nullptr.
const SceneEntry* GameScene::catalogueEntry() const {
    if (!setup_.catalogue) return nullptr;
    if (timeFight_) return setup_.catalogue->currentTimeFightEntry();
    if (catalogueIndex_ < 0 || catalogueIndex_ >= setup_.catalogue->count()) return nullptr;
    return &setup_.catalogue->entries()[static_cast<std::size_t>(catalogueIndex_)];
}

// A catalogue's scene that will not load is left out for the rest of the run
// and the player is told; nothing of the profile changes. A scene started on
// its own has nothing to go on with.
void GameScene::skipUnreadable(GameApp* app) {
    // unreadable_ makes start build no widgets. Clearing the current pointer keeps onDetach from
    // saving this scene as unfinished.
    unreadable_ = true;
    progress_.setUnreadable();
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
    // The daily scene was checked when it was made; should it still not load, the menu comes back.
    if (setup_.dailyDay >= 0) {
        if (setup_.navigator) setup_.navigator->openMainMenu();
        return;
    }
    if (setup_.standalone || !setup_.catalogue) {
        if (app) app->exitWithError();
        return;
    }
    // Only a catalogue run reaches here; start then shows the message, whose closing goes back to
    // the menu.
    setup_.catalogue->setSceneUnreadable(catalogueIndex_);
}

void GameScene::showUnreadableMessage() {
    const SceneEntry* entry = catalogueEntry();
    const std::string folder = entry ? entry->folder : sceneFolder_;
    // With name "Attic" and folder "attic" the scene is named "Attic (attic)". Without a name it
    // is the folder alone.
    const std::string name = entry && !entry->name.empty() ? entry->name + " (" + folder + ")" : folder;
    std::string text = label("DIALOG_DOCTOR_SCENE_UNREADABLE");
    // Only the first "%s" is replaced. A label without one is shown unchanged.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    Log::diag() << "event: message key=DIALOG_DOCTOR_SCENE_UNREADABLE scene=" << eventWord(folder);
    ++openDialogs_;
    // start calls this only after checking screen(), so the pointer is not checked again here.
    screen()->add(std::make_unique<MessageDialogSimple>(screen()->resolver(), screen()->textures(), doctorMessage(text),
                                                        this, DIALOG_SCENE_UNREADABLE));
}

void GameScene::registerObjectClasses() { registerStandardClasses(); }

std::int32_t GameScene::classKeyFor(std::int32_t type, std::int32_t typeId) const { return gameClassKey(type, typeId); }

// Counts the objects TargetChooser accepts. FOCUS asks for one target and the other mechanics for
// SceneNumbers::TARGETS. The scene is refused only when nothing is eligible and there are no
// multi-part pieces either; having fewer items than wanted only warns.
void GameScene::afterLoad() {
    // Checked before the profile's scene state is touched: a scene that cannot be played leaves the save as it was.
    const std::vector<SceneObject*>& all = objects().objects();
    const int findable = static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const SceneObject* o) { return TargetChooser::eligible(*o); }));
    const int wanted = mechanic_ == Mechanic::FOCUS ? 1 : SceneNumbers::TARGETS;
    const std::string path = sceneFolder_ + sceneFile_;
    if (findable == 0 && TargetChooser::pieces(all).empty()) {
        ContentWarnings::refuse(path, "no item to find; nothing to play");
        nothingToFind_ = true;
        return;
    }
    if (findable < wanted)
        ContentWarnings::warn(path, "Scene", "", "",
                              std::to_string(findable) + " item(s) to find, the search asks for " +
                                  std::to_string(wanted) + "; it asks for those");
    // A saved state is used only when rebuildGoals finds at least one usable item in it; otherwise
    // fresh goals are drawn.
    if (const SceneState* saved = progress_.unfinished(); saved && rebuildGoals(*saved)) return;
    buildNewGoals();
}

// Keeps the rules' target count and the saved record's count the same.
void GameScene::setItemsToFind(int count) {
    rules_.setItemsToFind(count);
    progress_.record().itemsToFind = count;
}

// Draws the targets, sets the count from the plan and saves both the single items and every
// multi-part piece, so a later rebuild can tell them apart. The lookup gives nullptr for an id
// that is not a CollectableItem.
void GameScene::buildNewGoals() {
    const std::vector<MultiPartPiece> pieces = TargetChooser::pieces(objects().objects());
    const std::vector<int> chosen =
        TargetChooser::draw(objects().objects(), mechanic_ == Mechanic::FOCUS ? 1 : SceneNumbers::TARGETS);
    const GoalPlan plan = GoalPlan::forTargets(chosen, pieces);
    setItemsToFind(plan.targetCount());
    std::vector<int> kept;
    for (const GoalPlan::PickUp& single : plan.singles()) kept.push_back(single.itemId);
    for (const MultiPartPiece& piece : pieces) kept.push_back(piece.itemId);
    progress_.startAfresh(kept);
    nameGoals(goals().addGoal(
        plan.buildTree([this](int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }, this)));
}

// Runs in two passes. The first keeps saved ids that are collectable items of this scene, with
// pieces and specials left to the plan, which takes pieces from the scene again. It returns false
// when nothing fits. The second restores the score, misses, hints and clock, then replays each
// found item as a click.
bool GameScene::rebuildGoals(const SceneState& state) {
    std::vector<int> singles;
    const std::vector<MultiPartPiece> pieces = TargetChooser::pieces(objects().objects());
    bool usable = false;
    for (const SceneState::Item& saved : state.items) {
        SceneObject* object = objects().findById(saved.itemId);
        // Ids of another scene, or of things that cannot be found, are left out.
        if (!object || !dynamic_cast<CollectableItem*>(object) || !GoalIds::itemIdFits(saved.itemId)) continue;
        usable = true;
        const int kind = object->attributes().typeId;
        if (kind != ItemKind::PIECE && kind != ItemKind::SPECIAL) singles.push_back(saved.itemId);
    }
    if (!usable) return false;
    const GoalPlan plan = GoalPlan::forSaved(singles, pieces);
    setItemsToFind(plan.targetCount());
    nameGoals(goals().addGoal(
        plan.buildTree([this](int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }, this)));
    rules_.restore(state.score, state.misses, state.hintsUsed);
    // A negative saved timer starts the clock at 0.
    restoredElapsed_ = std::max(0, state.timerValue);
    // Found items are found again, counted but not scored.
    const std::vector<SceneState::Item> items = state.items;
    for (const SceneState::Item& saved : items) {
        if (saved.found != 1) continue;
        SceneObject* object = objects().findById(saved.itemId);
        if (!object || !dynamic_cast<CollectableItem*>(object)) continue;
        object->setEnabled(true);
        // restoring_ makes recordClick count the hit without scoring. It also makes
        // onGoalCompleted record the find and finish the pick-up without effects. It is cleared
        // straight after each click.
        restoring_ = true;
        object->onMouseDown(0, 0, 1);
        restoring_ = false;
    }
    return true;
}

// Walks the goal tree recursively and gives every pick-up goal its item's label name. Nothing is
// named without an app or a label manager.
void GameScene::nameGoals(Goal* goal) {
    GameApp* app = screen() ? screen()->app() : nullptr;
    if (!goal || !app || !app->labelManager()) return;
    if (auto* pickUp = dynamic_cast<ItemPickUpGoal*>(goal))
        pickUp->setName(app->labelManager()->itemName(pickUp->item()->targetName()));
    for (const auto& child : goal->children()) nameGoals(child.get());
}

// Each pick-up goal that is a direct child of the root is asked for. A child that is a group adds
// its own pick-up children only when no panel is shown. A missing root, or one that is not a
// ParallelGoal, gives an empty list.
std::vector<ItemPickUpGoal*> GameScene::askedGoals() const {
    std::vector<ItemPickUpGoal*> asked;
    const auto* root = dynamic_cast<const ParallelGoal*>(goals().findGoal(GoalIds::ROOT));
    if (!root) return asked;
    for (const auto& child : root->children()) {
        if (auto* pickUp = dynamic_cast<ItemPickUpGoal*>(child.get())) {
            asked.push_back(pickUp);
            continue;
        }
        // The list panels ask for single items only; without a panel every piece counts.
        if (goalPanel_) continue;
        for (const auto& piece : child->children())
            if (auto* pickUp = dynamic_cast<ItemPickUpGoal*>(piece.get())) asked.push_back(pickUp);
    }
    return asked;
}

std::vector<int> GameScene::targetIds() const {
    std::vector<int> ids;
    for (const ItemPickUpGoal* goal : askedGoals()) ids.push_back(goal->item()->targetId());
    return ids;
}

// Writes nothing unless logging is verbose. Targets come out as "id:name" pairs joined by commas.
void GameScene::printTargets() const {
    if (!Log::verbose()) return;
    std::string targets;
    for (const ItemPickUpGoal* goal : askedGoals()) {
        if (!targets.empty()) targets += ",";
        targets += std::to_string(goal->item()->targetId()) + ":" + eventWord(goal->item()->targetName());
    }
    std::string folder = sceneFolder_;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    folder = folder.substr(folder.find_last_of('/') + 1);
    // The daily scene has no folder of its own: it is named by its day.
    if (setup_.dailyDay >= 0) folder = "daily-" + PlayDate::format(setup_.dailyDay);
    Log::diag() << "event: scene folder=" << eventWord(folder) << " mechanic=" << mechanic_
                << " targets=" << (targets.empty() ? "-" : targets);
}

// Falls back to the key itself when no label manager is there.
std::string GameScene::label(const std::string& key) const {
    GameApp* app = screen() ? screen()->app() : nullptr;
    return app && app->labelManager() ? app->labelManager()->getLabel(key) : key;
}

void GameScene::start() {
    ScreenBase* owner = screen();
    if (!owner) return;
    // The panels' and the first dialog's pictures too.
    GLTexture::DeferUploads later;
    // Tab walks the item list here, not the buttons; the pointer may be on the keyboard.
    owner->widgetManager()->setFocusWalk(false);
    owner->setKeyboardPointer(AccessChoices::readFrom(setup_.store).keyboardPointer);
    // An unreadable scene builds no widgets. Only a catalogue run shows the message, since
    // skipUnreadable has already ended a standalone scene.
    if (unreadable_) {
        if (!setup_.standalone && setup_.catalogue) showUnreadableMessage();
        return;
    }
    TimerWidget::Look look{Res::GAMEGUI_TIMER_BG, Res::FONT_NUMBERS_SMALL.get(), Res::FONT_MESSAGE.get(),
                           label("LABEL_SECONDS"), label("LABEL_POINTS")};
    timer_ = owner->add(std::make_unique<TimerWidget>(look));
    timer_->setBounds(TimerWidget::X, TimerWidget::Y, 0, 0);

    sceneGui_ = owner->add(std::make_unique<SceneGUI>(Res::GAMEGUI_LIST_BG, timer_));
    sceneGui_->setTimeUpListener(this);
    // A rebuilt scene's clock carries on from its saved time.
    sceneGui_->setElapsed(restoredElapsed_);
    const int mode = playMode();
    // A standalone scene takes its setup's limit and a profile takes the profile's; otherwise
    // there is none. Time fight replaces either with its own limit.
    int limit =
        setup_.standalone ? setup_.timeLimit : (setup_.profile ? setup_.profile->timeLimit() : SceneGUI::NO_LIMIT);
    if (timeFight_) limit = SceneNumbers::TIME_FIGHT_LIMIT_MS;
    sceneGui_->setTimeLimit(limit);
    if (mode == Profile::MODE_NORMAL || timeFight_) sceneGui_->showClock();
    // Without a player there is no countdown to keep (quick play after the profile was deleted).
    sceneGui_->setCountdownEnabled((mode != Profile::MODE_RELAX || timeFight_) &&
                                   (setup_.profile || setup_.standalone));

    // The context lets the panel use hints, ask whether a hint is showing, start the clock and
    // write to the saved record, without a pointer back to the widgets.
    GoalPanelContext context;
    context.goals = &goals();
    context.gameScene = this;
    context.scene = this;
    context.screen = owner;
    context.useHint = [this](PickUpTarget* item) { useHint(item); };
    context.hintShowing = [this] { return hintRenderer_ && hintRenderer_->isActive(); };
    // The memory panel's countdown holds the clock; it runs from its end, unless play stopped meanwhile.
    context.startClock = [this] {
        if (sceneGui_ && playing_ && !hasEnded()) sceneGui_->setRunning(true);
    };
    context.statistics = &progress_.record();
    context.relax = mode == Profile::MODE_RELAX;
    context.elapsedMs = restoredElapsed_;
    context.reducedMotion = AccessChoices::readFrom(setup_.store).reducedMotion;
    context.look = GoalPanelLook::fromResources();
    if (AccessChoices::readFrom(setup_.store).largeText && Res::FONT_ITEM_LARGE.isSet())
        context.look.names = Res::FONT_ITEM_LARGE.get();
    // makeGoalPanel may return nothing for a mechanic. Every later use of goalPanel_ then takes
    // the panel-less path.
    if (std::unique_ptr<GoalRenderer> panel = makeGoalPanel(mechanic_, context)) {
        goalPanel_ = owner->add(std::move(panel));
        goalPanel_->bringToFront();
    }
    // What the scene asks for is what can be found: a list leaves multi-part items out.
    if (goalPanel_ && mechanic_ != Mechanic::FOCUS) setItemsToFind(static_cast<int>(askedGoals().size()));
    // Without a panel nothing would ask for the targets: they all can be found, and the scene ends with the last.
    if (!goalPanel_)
        for (int id : targetIds())
            if (SceneObject* object = objects().findById(id)) object->setEnabled(true);

    // The numbers place each button in the 1024x768 screen that the hint renderer below covers.
    hintButton_ =
        owner->add(std::make_unique<HintButton>(this, 957, 238, 65, 66, Res::GAMEGUI_BTN_HINT_NORMAL,
                                                Res::GAMEGUI_BTN_HINT_OVER, Res::GAMEGUI_BTN_HINT_CLOSED, BUTTON_HINT));
    hintButton_->setGlow(Res::GAMEGUI_BTN_HINT_OVER);
    hintButton_->setRechargeTime(SceneNumbers::HINT_RECHARGE_MS);
    hintButton_->setReadySound(Res::SFX_HINT_ENABLED);
    hintButton_->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    auto* menu = owner->add(std::make_unique<SimpleImageButton>(this, 938, 469, 153, 28, Res::GAMEGUI_BTN_MENU_NORMAL,
                                                                Res::GAMEGUI_BTN_MENU_OVER, nullptr, BUTTON_MENU, 0));
    menu->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    auto* help = owner->add(std::make_unique<SimpleImageButton>(this, 974, 0, 50, 31, Res::GAMEGUI_BTN_HELP_NORMAL,
                                                                Res::GAMEGUI_BTN_HELP_OVER, nullptr, BUTTON_HELP, 0));
    help->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    scoreWidget_ =
        owner->add(std::make_unique<ScoreWidget>(Res::GAMEGUI_BG_SCORE.get(), Res::FONT_NUMBERS_SMALL.get()));
    scoreWidget_->setScore(score());
    hintRenderer_ = owner->add(std::make_unique<HintRenderer>(*setup_.resolver, Res::GAMEGUI_CROSS_STRIP));
    hintRenderer_->setBounds(0, 0, 1024, 768);

    // Quick play runs after the clock and countdown were set above and undoes them: no clock, no
    // limit, no countdown.
    if (quickPlay_) {
        timer_->setClockVisible(false);
        sceneGui_->setTimeLimit(SceneGUI::NO_LIMIT);
        sceneGui_->setCountdownEnabled(false);
    }
    printTargets();

    // A story page comes first only for runs that keep unfinished state. The second argument is
    // true only for a fresh start, one with no restored time. onDialogClosed goes on from the page
    // to the tutorial or to play.
    if (progress_.keepsUnfinished() && setup_.catalogue) {
        if (const StoryPage* page = SceneStory::before(setup_.catalogue->currentIndex(), restoredElapsed_ == 0)) {
            showDoctorDialog(page->labelKey, page->dialogId);
            return;
        }
    }
    if (setup_.hintsEnabled) {
        showTutorial();
        return;
    }
    startPlaying();
}

void GameScene::startPlaying() {
    // An ended scene never resumes, for example when the tutorial is closed after the time ran
    // out.
    if (hasEnded()) return;
    resumePlay();
}

void GameScene::showTutorial() {
    // Relax mode and quick play get the tutorial without the list.
    const bool listVariant = playMode() != Profile::MODE_RELAX && !quickPlay_;
    showDoctorDialog(SceneStory::tutorialKey(mechanic_, listVariant, timeFight_), DIALOG_TUTORIAL);
}

// Plays the time-expired sound for every message dialog. The clock is left alone, because both
// callers come after endScene, whose pausePlay already stopped it.
void GameScene::showMessageDialog(const std::string& labelKey, int id) {
    if (!screen()) return;
    play(Res::SFX_TIME_EXPIRED);
    const DialogParams params = inLargeText(okMessage(labelKey.empty() ? "" : label(labelKey)),
                                            AccessChoices::readFrom(setup_.store).largeText);
    playing_ = false;
    Log::diag() << "event: dialog id=" << id;
    // Each open dialog counts once here and once in onDialogClosed; while the count is above zero,
    // resumePlay, the pause menu and the buttons stay held.
    ++openDialogs_;
    screen()->add(std::make_unique<MessageDialogSimple>(screen()->resolver(), screen()->textures(), params, this, id));
}

void GameScene::showDoctorDialog(const std::string& labelKey, int id) {
    if (!screen()) return;
    const DialogParams params = inLargeText(doctorMessage(labelKey.empty() ? "" : label(labelKey)),
                                            AccessChoices::readFrom(setup_.store).largeText);
    // Nobody plays under a dialog, and its time is not the scene's.
    playing_ = false;
    if (sceneGui_) sceneGui_->setRunning(false);
    Log::diag() << "event: dialog id=" << id;
    ++openDialogs_;
    screen()->add(std::make_unique<MessageDialogSimple>(screen()->resolver(), screen()->textures(), params, this, id));
}

void GameScene::onDialogClosed(int dialogId, int /*result*/) {
    // The count never goes below zero, even for a close that had no matching open.
    if (openDialogs_ > 0) --openDialogs_;
    if (const StoryPage* page = SceneStory::byDialog(dialogId)) {
        // A page after the results leads to the next step. A page before play leads to the
        // tutorial or straight into play, as start would have done.
        if (page->when == StoryPage::When::AFTER_RESULTS) closeScreen(CLOSE_TO_NEXT);
        else if (setup_.hintsEnabled) showTutorial();
        else startPlaying();
        return;
    }
    switch (dialogId) {
    case DIALOG_TUTORIAL:
    case DIALOG_TOO_MANY_CLICKS: startPlaying(); break;
    // The time-out was counted when it came: only its results are left.
    case DIALOG_TIME_EXPIRED: showStatistics(); break;
    case DIALOG_TIME_FIGHT_UNLOCKED:
        showDoctorDialog("DIALOG_DOCTOR_TIME_FIGHT_MODE", DIALOG_TIME_FIGHT_EXPLAINED);
        break;
    case DIALOG_TIME_FIGHT_EXPLAINED: closeScreen(CLOSE_TO_NEXT); break;
    case DIALOG_SCENE_UNREADABLE: closeScreen(CLOSE_TO_MENU); break;
    default: break;
    }
}

// Stops the clock, the hint button's recharge and the panel together.
void GameScene::pausePlay() {
    playing_ = false;
    if (hintButton_) hintButton_->setStepping(false);
    if (sceneGui_) sceneGui_->setRunning(false);
    if (goalPanel_) goalPanel_->pause();
}

void GameScene::resumePlay() {
    // A dialog still open holds play; its closing resumes it.
    if (hasEnded() || openDialogs_ > 0 || !hintButton_ || !sceneGui_) return;
    const bool wasStepping = hintButton_->isStepping();
    const bool recharging = hintButton_->isRecharging();
    // The clock stays stopped while the panel holds it; the panel's startClock hook starts it
    // later.
    sceneGui_->setRunning(!goalPanel_ || !goalPanel_->holdsClock());
    // The button's recharge begins again only when it was not already recharging, so a pause does
    // not reset a recharge halfway through.
    if (rules_.hintsRecharge()) {
        if (!wasStepping) hintButton_->setStepping(true);
        // A fresh recharge at the start and after every pause.
        if (!recharging) hintButton_->discharge();
    }
    // Time fight never offers hints, whatever the rules allow.
    if (timeFight_) {
        hintButton_->setStepping(false);
        hintButton_->setEnabled(false);
    }
    playing_ = true;
    if (goalPanel_) goalPanel_->resume();
}

void GameScene::leavePlay() { closeScreen(CLOSE_TO_MENU); }

void GameScene::closeScreen(int action) {
    // A second close request, or one with no screen, does nothing.
    if (closing_ || !screen()) return;
    closing_ = true;
    screen()->startClosing(action, true);
}

// Without a scene GUI the rules are given time 0.
int GameScene::clockNow() const { return sceneGui_ ? sceneGui_->elapsed() : 0; }

void GameScene::recordClick(bool hit, int x, int y) {
    // A hit is scored through the rules, may move the clock, plays one of three sounds at random
    // and records justFound_, which onGoalCompleted set for a new find. justFound_ is then
    // cleared, so a hit without a new find records nothing.
    if (hit) {
        // Found items of a saved scene are counted, not scored.
        if (restoring_) {
            rules_.countRestoredHit();
            return;
        }
        const SceneRules::Outcome outcome = rules_.hit(clockNow());
        if (mechanic_ == Mechanic::FOCUS) showClickAnimation(HIT_ANIMATION, HIT_ANIMATION_FILE, x, y);
        if (outcome.timeChangeMs != 0) changeTime(x, y, outcome.timeChangeMs);
        switch (std::rand() % 3) {
        case 0: play(Res::SFX_ITEM_FOUND_01); break;
        case 1: play(Res::SFX_ITEM_FOUND_02); break;
        default: play(Res::SFX_ITEM_FOUND_03); break;
        }
        if (justFound_) {
            // Found from this click on: a quit during the pick-up effect keeps it found and scored.
            progress_.itemFound(justFound_->id(), score());
            Log::diag() << "event: hit id=" << justFound_->id() << " name=" << eventWord(justFound_->attributes().name)
                        << " score=" << score();
        }
        justFound_ = nullptr;
    } else {
        // Misses count only during play, not after the end or while finds are being replayed.
        if (hasEnded() || restoring_) return;
        const SceneRules::Outcome outcome = rules_.miss(clockNow(), sceneGui_ && sceneGui_->hasCountdown());
        if (outcome.pointsTaken && timer_) timer_->showMessage(x, y, "t");
        if (timeFight_ && outcome.timeChangeMs != 0) changeTime(x, y, outcome.timeChangeMs);
        showClickAnimation(MISS_ANIMATION, MISS_ANIMATION_FILE, x - 100, y - 100);
        play(Res::SFX_ITEM_MISS);
        Log::diag() << "event: miss x=" << x << " y=" << y << " score=" << score();
        // Too many quick misses pause play, open the warning dialog and change the time limit by
        // the outcome's amount. The dialog's closing resumes play.
        if (outcome.rapidClicks && sceneGui_) {
            pausePlay();
            showDoctorDialog("DIALOG_TOO_MUCH_CLICKS", DIALOG_TOO_MANY_CLICKS);
            sceneGui_->changeTimeLimit(outcome.timeChangeMs);
            Log::diag() << "event: time-limit ms=" << sceneGui_->timeLimit();
        }
    }
    // Runs after both paths, except for a replayed find, which returns early.
    if (scoreWidget_) scoreWidget_->setScore(score());
}

void GameScene::showClickAnimation(int id, const char* file, int x, int y) {
    if (!screen()) return;
    clickAnimations_->showAnew(id, file, 400, x, y, screen());
}

// Time fight's clock, with the change shown where the click was.
void GameScene::changeTime(int x, int y, int ms) {
    // A click with x or y at 0 moves neither the clock nor the limit. The sign gives the mark:
    // -3000 shows "-", 3000 shows "+".
    if (x == 0 || y == 0 || !sceneGui_) return;
    if (timer_) timer_->showMessage(x, y, ms < 0 ? "-" : "+");
    sceneGui_->changeTimeLimit(ms);
}

void GameScene::useHintFromButton() {
    if (!hintButton_) return;
    // While the button is stepping, a press only plays the disabled sound and no hint is counted.
    if (hintButton_->isStepping()) {
        play(Res::SFX_HINT_DISABLED);
        return;
    }
    if (mechanic_ == Mechanic::FOCUS || !goalPanel_) return;
    // The memory panel shows its pair again.
    if (goalPanel_->ownHint()) {
        play(std::rand() % 2 == 0 ? Res::SFX_HINT_USED_01 : Res::SFX_HINT_USED_02);
        rules_.hintUsed();
        hintButton_->discharge();
        return;
    }
    if (PickUpTarget* item = goalPanel_->itemForHint()) useHint(item);
}

// Also reached from the panel through the context's useHint. It is refused in time fight, and
// while a hint is still showing a second one is ignored.
void GameScene::useHint(PickUpTarget* target) {
    if ((hintButton_ && hintButton_->isStepping()) || timeFight_) {
        play(Res::SFX_HINT_DISABLED);
        return;
    }
    auto* item = dynamic_cast<CollectableItem*>(target);
    if (!hintRenderer_ || !goalPanel_ || !item || !item->image()) return;
    if (hintRenderer_->isActive()) return;
    // A flipped scene shows the item at its mirrored place.
    const bool mirrorX = goalPanel_->mirrorX(), mirrorY = goalPanel_->mirrorY();
    const PointI centre = HintRenderer::centreOf(item->x(), item->y(), item->image()->imageWidth(),
                                                 item->image()->imageHeight(), mirrorX, mirrorY);
    // The mark goes where a click takes the item: its middle may be a hole or under another object.
    PointI marked = centre;
    // Moves the mark to the nearest point within HINT_SEARCH_DISTANCE where a click takes the
    // item. The picture is then offset by centre minus mark: a centre of (500,300) marked at
    // (510,290) draws it at (-10,10) from the mark.
    objects().nearestPointTaking(item, marked.x, marked.y, HINT_SEARCH_DISTANCE);
    const HintItem shown{item->attributes().image.empty() ? "" : item->imagePath() + item->attributes().image,
                         item->mirrorX(), item->mirrorY(), centre.x - marked.x, centre.y - marked.y};
    hintRenderer_->showHint(marked.x, marked.y, &shown);
    play(std::rand() % 2 == 0 ? Res::SFX_HINT_USED_01 : Res::SFX_HINT_USED_02);
    rules_.hintUsed();
    if (hintButton_) hintButton_->discharge();
    Log::diag() << "event: hint id=" << item->id() << " x=" << marked.x << " y=" << marked.y;
}

void GameScene::onGoalCompleted(int goalId) {
    // With a panel the scene ends on SCENE_FINISHED; without one the root's completion ends it.
    // hasEnded stops a second end.
    if (goalId == GoalIds::SCENE_FINISHED || (goalId == GoalIds::ROOT && !goalPanel_)) {
        if (hasEnded()) return;
        endScene(true);
        showStatistics();
        play(Res::SFX_END_SCENE);
        return;
    }
    if (GoalIds::isFoundGoal(goalId)) {
        SceneObject* object = objects().findById(GoalIds::itemOfFoundGoal(goalId));
        if (!object) return;
        // A found item is lifted to layer 300 and resorted so its pick-up draws above the scene.
        // It is disabled so it cannot be clicked again.
        object->setLayer(300);
        objects().sortByLayer();
        object->setEnabled(false);
        justFound_ = object;
        // A replayed find is recorded and finished at once, with no effect.
        if (restoring_) {
            progress_.itemFound(object->id(), score());
            object->onPickUpFinished(false);
            return;
        }
        // One hit effect at a time: an earlier find goes on without it.
        if (lastCollected_ && lastCollected_->isVisible())
            if (auto* previous = dynamic_cast<CollectedItemDrawer*>(lastCollected_->drawer()))
                previous->setShowEffect(false);
        if (screen()) {
            clickAnimations_->showAnew(HIT_ANIMATION, HIT_ANIMATION_FILE, 400, 1024, 768, screen());
        }
        // The found item is drawn through the hit animation, and lastCollected_ remembers it so
        // the next find can turn its effect off.
        object->setDrawer(std::make_unique<CollectedItemDrawer>(clickAnimations_->find(HIT_ANIMATION)));
        lastCollected_ = object;
        return;
    }
    if (GoalIds::isPickUpGoal(goalId)) {
        auto* pickUp = goals().find<ItemPickUpGoal>(goalId);
        if (!pickUp) return;
        // The item's pick-up mark is set once its pick-up goal is complete.
        if (auto* item = dynamic_cast<CollectableItem*>(pickUp->item())) item->setPickedUp(1);
    }
}

// Counts every asked goal whose found goal is complete. An empty list is not counted as all
// clicked.
bool GameScene::everyTargetClicked() const {
    const std::vector<ItemPickUpGoal*> asked = askedGoals();
    return !asked.empty() && std::all_of(asked.begin(), asked.end(), [](const ItemPickUpGoal* goal) {
        return goal->foundGoal() && goal->foundGoal()->isCompleted();
    });
}

void GameScene::onTimeUp() {
    // The last finds' effects may still run: the scene ends as found.
    if (hasEnded() || everyTargetClicked()) return;
    endScene(false);
    showMessageDialog("DIALOG_TIME_EXPIRED", DIALOG_TIME_EXPIRED);
}

void GameScene::endScene(bool finished) {
    // rules_.end refuses a second end, so everything below runs once per scene.
    if (!rules_.end(finished)) return;
    playing_ = false;
    // Nothing of an ended scene is kept as unfinished.
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
    Log::diag() << "event: scene-end result=" << (finished ? "finished" : "timeout") << " score=" << score();
    progress_.ended(finished);
    // A daily scene notes its best score and saves the store only when both a store and a profile
    // exist.
    if (setup_.dailyDay >= 0 && setup_.store && setup_.profile) {
        DailyBests::noteCurrent(setup_.store, setup_.dailyDay, score());
        Log::diag() << "event: daily-best day=" << PlayDate::format(setup_.dailyDay)
                    << " best=" << DailyBests::currentBest(setup_.store, setup_.dailyDay).value_or(0);
        setup_.store->save();
    }
    updateStatistics(true);
    pausePlay();
}

// Found is the sum of every collectable item's hit count. Time comes from the scene GUI, or the
// restored time before start built it.
void GameScene::updateStatistics(bool ended) {
    int found = 0;
    for (SceneObject* object : objects().objects())
        if (auto* item = dynamic_cast<CollectableItem*>(object)) found += item->hitCount();
    progress_.count(rules_.tally(sceneGui_ ? sceneGui_->elapsed() : restoredElapsed_, found), ended);
}

void GameScene::showStatistics() {
    playing_ = false;
    // Without a navigator there is no results screen, and the scene goes straight on.
    if (!setup_.navigator) {
        afterStatistics();
        return;
    }
    // The focus results are shown only for focus play outside time fight.
    const int kind = mechanic_ == Mechanic::FOCUS && !timeFight_ ? Navigator::FOCUS_RESULTS : Navigator::SCENE_RESULTS;
    setup_.navigator->showResults(progress_.results(), kind, this);
}

void GameScene::afterStatistics() {
    // Any scene a player played may earn time fight, quick play's too.
    Profile* profile = setup_.profile;
    // A time-fight unlock is shown first; its dialog then leads to the explanation and on to the
    // next step.
    if (profile && !setup_.standalone && profile->unlockTimeFightIfEarned()) {
        showMessageDialog("DIALOG_TIME_FIGHT_ENABLED", DIALOG_TIME_FIGHT_UNLOCKED);
        return;
    }
    if (progress_.keepsUnfinished() && setup_.catalogue) {
        if (const StoryPage* page = SceneStory::afterResults(setup_.catalogue->currentIndex())) {
            showDoctorDialog(page->labelKey, page->dialogId);
            return;
        }
    }
    closeScreen(CLOSE_TO_NEXT);
}

// alone is read before popState, since one state or fewer means the scene had nothing below it.
void GameScene::onScreenClosed(int code) {
    ScreenBase* owner = screen();
    GameApp* app = owner ? owner->app() : nullptr;
    if (!app) return;
    // Nothing below the scene when it was started on its own.
    const bool alone = app->stateCount() <= 1;
    app->popState();
    if (code == CLOSE_TO_NEXT) {
        // When the navigator takes the next step nothing else is done. Otherwise the time-fight
        // flag is turned off.
        if (!setup_.standalone && setup_.navigator && setup_.navigator->startNextStep()) return;
        if (setup_.catalogue && !setup_.standalone) setup_.catalogue->setTimeFight(false);
    } else if (code == CLOSE_TO_MENU && setup_.catalogue && !setup_.standalone) {
        // Leaving for the menu ends quick play and time fight in the catalogue, so the next run
        // starts in the normal way.
        if (quickPlay_) {
            setup_.catalogue->setQuickPlay(false);
            setup_.catalogue->setMinigameDue(false);
        }
        if (timeFight_) setup_.catalogue->setTimeFight(false);
    }
    if (alone && setup_.navigator) setup_.navigator->openMainMenu();
}

void GameScene::openPause() {
    // The pause menu never opens over a dialog.
    if (!playing_ || openDialogs_ > 0) return;
    pausePlay();
    updateStatistics(false);
    // The focus mechanic's pause shows its time alone.
    const int kind = mechanic_ == Mechanic::FOCUS ? Navigator::FOCUS_RESULTS : Navigator::SCENE_RESULTS;
    if (setup_.navigator) setup_.navigator->openPause(*this, &progress_.record(), kind);
}

void GameScene::onKey(int type, int key, int modifiers) {
    // The lens and Escape are handled even after the end or under a dialog; openPause applies its
    // own checks.
    if (type == KeyEvent::KEY_PRESSED && lens_.isToggleKey(key)) lens_.toggle();
    if (key == KeyMap::KEY_ESCAPE && type == KeyEvent::KEY_RELEASED) openPause();
    if (type != KeyEvent::KEY_PRESSED || hasEnded() || openDialogs_ > 0 || !screen()) return;
    WidgetManager* widgets = screen()->widgetManager();
    // 'h' goes through the widget manager as a click, so it follows the same path as the button.
    // Tab moves through the panel's slots, backwards with Shift, and focus goes to the panel only
    // while it accepts focus.
    if (key == 'h' && hintButton_) {
        widgets->click(hintButton_);
    } else if (key == KeyMap::KEY_TAB && goalPanel_) {
        goalPanel_->focusNextSlot((modifiers & KeyMap::MOD_SHIFT) ? -1 : 1);
        widgets->setFocus(goalPanel_->acceptsFocus() ? goalPanel_ : nullptr);
    }
}

// The panel's marks and the hint marker go under the lens with the scene, so
// the lens shows them magnified too.
void GameScene::drawOverObjects(Graphics* g) {
    const bool shown = lens_.isShown();
    // The flags are reset to false whenever the lens is hidden, so neither widget keeps the lens
    // setting from an earlier frame.
    if (goalPanel_) goalPanel_->setMarksDrawnWithScene(shown);
    if (hintRenderer_) hintRenderer_->setDrawnWithScene(shown);
    if (!shown) return;
    if (goalPanel_) goalPanel_->drawSceneMarks(g);
    if (hintRenderer_) hintRenderer_->drawMarker(g);
    lens_.draw(g);
}

void GameScene::onButtonEvent(int buttonId, int event) {
    // Only a release counts, and none after the end.
    if (event != BTN_EVENT_UP || hasEnded()) return;
    switch (buttonId) {
    case BUTTON_HINT:
        if (goalPanel_) useHintFromButton();
        break;
    case BUTTON_MENU:
        // The menu repeats openPause's steps, except that it does not need play to be running.
        if (openDialogs_ > 0) break;
        pausePlay();
        updateStatistics(false);
        if (setup_.navigator)
            setup_.navigator->openPause(
                *this, &progress_.record(),
                mechanic_ == Mechanic::FOCUS ? Navigator::FOCUS_RESULTS : Navigator::SCENE_RESULTS);
        break;
    case BUTTON_HELP:
        if (openDialogs_ > 0) break;
        pausePlay();
        showTutorial();
        break;
    default: break;
    }
}

void GameScene::storeSceneState() {
    // An ended scene is not stored again. special is true while any SPECIAL object is still
    // enabled.
    if (hasEnded()) return;
    bool special = false;
    for (SceneObject* object : objects().objects())
        if (object->attributes().typeId == ItemKind::SPECIAL && object->isEnabled()) special = true;
    progress_.storeUnfinished(score(), hintsUsed(), misses(), sceneGui_ ? sceneGui_->elapsed() : restoredElapsed_,
                              special);
}

void GameScene::onDetach() {
    clickAnimations_->hideAll();
    // Animations are always hidden. The state is saved only for runs that keep unfinished state
    // while this is still the current scene; endScene and skipUnreadable have cleared it
    // otherwise.
    if (!progress_.keepsUnfinished() || !setup_.current || *setup_.current != this) return;
    storeSceneState();
    progress_.saveLeft();
}
