#include "play/GameScene.h"

#include "engine/GameApp.h"
#include "engine/SaveGame.h"
#include "gui/AnimationPlayer.h"
#include "gui/HintButton.h"
#include "gui/MessageDialogSimple.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleImageButton.h"
#include "gui/StandardDialogs.h"
#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/LabelManager.h"
#include "media/Music.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/Sound.h"
#include "media/SoundManager.h"
#include "media/Texture.h"
#include "platform/Log.h"
#include "play/GoalPanelContext.h"
#include "play/GoalPanels.h"
#include "play/GoalRenderer.h"
#include "play/HintRenderer.h"
#include "play/SceneGUI.h"
#include "play/ScoreWidget.h"
#include "play/TargetChooser.h"
#include "play/TimerWidget.h"
#include "progress/Navigator.h"
#include "progress/Profile.h"
#include "progress/SceneCatalogue.h"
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
#include <set>

namespace {

constexpr int ESCAPE = 27;
constexpr int KEY_RELEASED = 1;
constexpr int PIECE = 13;
constexpr int SPECIAL = 69;

void play(ResourceHandle<Sound>& sound) {
    if (sound.isSet()) sound->playSound();
}

// Event values carry no spaces.
std::string eventWord(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text.empty() ? "-" : text;
}

// The last n readings lie less than windowMs apart.
bool lastWithin(const std::vector<int>& readings, std::size_t n, int windowMs) {
    if (n == 0 || readings.size() < n) return false;
    const auto newest = static_cast<unsigned>(readings.back());
    const auto oldest = static_cast<unsigned>(readings[readings.size() - n]);
    return newest - oldest < static_cast<unsigned>(windowMs);
}


}  // namespace

GameScene::GameScene(int mechanic, int catalogueIndex, GameSceneSetup setup)
    : mechanic_(mechanic), catalogueIndex_(catalogueIndex), setup_(setup) {
    if (setup_.current) *setup_.current = this;
    clickAnimations_ = std::make_unique<AnimationPlayer>(nullptr);
    clickAnimations_->load(MISS_ANIMATION, MISS_ANIMATION_FILE);
    clickAnimations_->load(HIT_ANIMATION, HIT_ANIMATION_FILE);
    musicTable_ = std::make_unique<SoundManager>();
    musicTable_->loadDefinitions(MUSIC_DEFINITIONS);
    if (setup_.catalogue) {
        timeFight_ = setup_.catalogue->isTimeFight();
        quickPlay_ = setup_.catalogue->isQuickPlay();
    }
    // Nobody to play for: normal rules, without a countdown of a profile.
    if (!setup_.profile && !setup_.standalone) setup_.mode = 0;
}

GameScene::~GameScene() {
    missTimes_.clear();
    hitTimes_.clear();
    clickAnimations_.reset();
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
}

void GameScene::setSceneFile(const std::string& folder, const std::string& fileName) {
    sceneFolder_ = folder;
    sceneFile_ = fileName;
}

void GameScene::initialise(ResourceManager* resources) {
    resources_ = resources;
    if (resources_) resources_->registerGroup(ResourceGroupId::INGAME);
    GameApp* app = screen() ? screen()->app() : nullptr;
    const SceneEntry* entry = catalogueEntry();
    if (entry && entry->music != -1 && app && app->resourceManager()) {
        const std::string id = musicTable_->lookup(entry->music);
        if (Music* music = app->resourceManager()->getMusic(id)) music->playMusic(-1);
    }
    play(Res::SFX_START_SCENE);
    if (!load(sceneFolder_, sceneFile_)) skipUnreadable(app);
}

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
    unreadable_ = true;
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
    if (setup_.standalone || !setup_.catalogue) {
        if (app) app->exitWithError();
        return;
    }
    setup_.catalogue->setSceneUnreadable(catalogueIndex_);
}

void GameScene::showUnreadableMessage() {
    const SceneEntry* entry = catalogueEntry();
    const std::string folder = entry ? entry->folder : sceneFolder_;
    const std::string name = entry && !entry->name.empty() ? entry->name + " (" + folder + ")" : folder;
    std::string text = label("DIALOG_DOCTOR_SCENE_UNREADABLE");
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    Log::diag() << "event: message key=DIALOG_DOCTOR_SCENE_UNREADABLE scene=" << eventWord(folder);
    ++openDialogs_;
    screen()->add(std::make_unique<MessageDialogSimple>(doctorMessage(text), this, DIALOG_SCENE_UNREADABLE));
}

void GameScene::registerObjectClasses() { registerStandardClasses(); }

std::int32_t GameScene::classKeyFor(std::int32_t type, std::int32_t typeId) const { return gameClassKey(type, typeId); }

bool GameScene::keepsProgress() const {
    return setup_.profile && !quickPlay_ && !timeFight_ && !setup_.standalone && !unreadable_;
}

void GameScene::afterLoad() {
    Profile* profile = setup_.profile;
    // The unfinished scene saved is the one at the saved position: a scene
    // that would not load leaves it there for when its file is mended.
    if (keepsProgress() && profile->sceneState().inProgress && profile->savedIndex() == catalogueIndex_ &&
        rebuildGoals())
        return;
    buildNewGoals();
    if (!keepsProgress()) return;
    profile->sceneState().specialItemEnabled = 0;
    profile->sceneState().inProgress = true;
    // Relax mode keeps "no limit" in the profile: the catalogue's limit is for timed play.
    if (profile->mode() != Profile::MODE_RELAX)
        profile->setTimeLimit(SceneCatalogue::timeLimitFor(setup_.catalogue ? setup_.catalogue->currentIndex() : 0));
}

void GameScene::buildNewGoals() {
    const std::vector<MultiPartPiece> pieces = TargetChooser::pieces(objects().objects());
    const std::vector<int> chosen = TargetChooser::draw(objects().objects(), mechanic_ == FOCUS ? 1 : TARGETS);
    const GoalPlan plan = GoalPlan::forTargets(chosen, pieces);
    itemsToFind_ = plan.targetCount();
    statistics_.itemsToFind = itemsToFind_;
    if (keepsProgress()) {
        SceneState& state = setup_.profile->sceneState();
        state.reset();
        state.timerValue = 0;
        for (const GoalPlan::PickUp& single : plan.singles()) state.items.push_back({single.itemId, 0});
        for (const MultiPartPiece& piece : pieces) state.items.push_back({piece.itemId, 0});
    }
    goals().addGoal(plan.buildTree(
        [this](int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }, this));
}

bool GameScene::rebuildGoals() {
    const SceneState& state = setup_.profile->sceneState();
    std::vector<int> singles;
    const std::vector<MultiPartPiece> pieces = TargetChooser::pieces(objects().objects());
    bool usable = false;
    for (const SceneState::Item& saved : state.items) {
        SceneObject* object = objects().findById(saved.itemId);
        // Ids of another scene, or of things that cannot be found, are left out.
        if (!object || !dynamic_cast<CollectableItem*>(object) || !GoalIds::itemIdFits(saved.itemId)) continue;
        usable = true;
        if (object->attributes().typeId != PIECE && object->attributes().typeId != SPECIAL) singles.push_back(saved.itemId);
    }
    if (!usable) return false;
    const GoalPlan plan = GoalPlan::forSaved(singles, pieces);
    itemsToFind_ = plan.targetCount();
    statistics_.itemsToFind = itemsToFind_;
    goals().addGoal(plan.buildTree(
        [this](int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }, this));
    for (const SceneState::Item& saved : state.items) {
        if (saved.found != 1) continue;
        SceneObject* object = objects().findById(saved.itemId);
        if (!object || !dynamic_cast<CollectableItem*>(object)) continue;
        object->setEnabled(true);
        restoring_ = true;
        object->onMouseDown(0, 0, 1);
        restoring_ = false;
    }
    misses_ = state.misses;
    hintsUsed_ = state.hintsUsed;
    score_ = state.score;
    restoredElapsed_ = std::max(0, state.timerValue);
    return true;
}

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
    Log::diag() << "event: scene folder=" << eventWord(folder) << " mechanic=" << mechanic_
                << " targets=" << (targets.empty() ? "-" : targets);
}

std::string GameScene::label(const std::string& key) const {
    GameApp* app = screen() ? screen()->app() : nullptr;
    return app && app->labelManager() ? app->labelManager()->getLabel(key) : key;
}

void GameScene::start() {
    ScreenBase* owner = screen();
    if (!owner) return;
    if (unreadable_) {
        if (!setup_.standalone && setup_.catalogue) showUnreadableMessage();
        return;
    }
    TimerWidget::Look look{Res::GAMEGUI_TIMER_BG, Res::FONT_NUMBERS_SMALL.get(), Res::FONT_MESSAGE.get(), label("LABEL_SECONDS"),
                           label("LABEL_POINTS")};
    timer_ = owner->add(std::make_unique<TimerWidget>(look));
    timer_->setBounds(TimerWidget::X, TimerWidget::Y, 0, 0);

    sceneGui_ = owner->add(std::make_unique<SceneGUI>(Res::GAMEGUI_LIST_BG, timer_));
    sceneGui_->setTimeUpListener(this);
    sceneGui_->setElapsed(restoredElapsed_);
    const int mode = setup_.profile && !setup_.standalone ? setup_.profile->mode() : setup_.mode;
    int limit = setup_.standalone ? setup_.timeLimit : (setup_.profile ? setup_.profile->timeLimit() : SceneGUI::NO_LIMIT);
    if (timeFight_) limit = SceneCatalogue::TIME_FIGHT_LIMIT_MS;
    sceneGui_->setTimeLimit(limit);
    if (mode == Profile::MODE_NORMAL || timeFight_) sceneGui_->showClock();
    // Without a player there is no countdown to keep (quick play after the profile was deleted).
    sceneGui_->setCountdownEnabled((mode != Profile::MODE_RELAX || timeFight_) && (setup_.profile || setup_.standalone));

    GoalPanelContext context;
    context.goals = &goals();
    context.gameScene = this;
    context.scene = this;
    context.screen = owner;
    context.useHint = [this](PickUpTarget* item) { useHint(item); };
    context.hintShowing = [this] { return hintRenderer_ && hintRenderer_->isActive(); };
    // The memory panel's countdown holds the clock; it runs from its end, unless play stopped meanwhile.
    context.startClock = [this] {
        if (sceneGui_ && playing_ && !ended_) sceneGui_->setRunning(true);
    };
    context.statistics = &statistics_;
    context.relax = mode == Profile::MODE_RELAX;
    context.elapsedMs = restoredElapsed_;
    context.look = GoalPanelLook::fromResources();
    if (std::unique_ptr<GoalRenderer> panel = makeGoalPanel(mechanic_, context)) {
        goalPanel_ = owner->add(std::move(panel));
        goalPanel_->bringToFront();
    }
    // What the scene asks for is what can be found: a list leaves multi-part items out.
    if (goalPanel_ && mechanic_ != FOCUS) {
        itemsToFind_ = static_cast<int>(askedGoals().size());
        statistics_.itemsToFind = itemsToFind_;
    }
    // Without a panel nothing would ask for the targets: they all can be found, and the scene ends with the last.
    if (!goalPanel_)
        for (int id : targetIds())
            if (SceneObject* object = objects().findById(id)) object->setEnabled(true);

    hintButton_ = owner->add(std::make_unique<HintButton>(this, 957, 238, 65, 66, Res::GAMEGUI_BTN_HINT_NORMAL,
                                                          Res::GAMEGUI_BTN_HINT_OVER, Res::GAMEGUI_BTN_HINT_CLOSED,
                                                          BUTTON_HINT));
    hintButton_->setGlow(Res::GAMEGUI_BTN_HINT_OVER);
    hintButton_->setRechargeTime(HINT_RECHARGE_MS);
    hintButton_->setReadySound(Res::SFX_HINT_ENABLED);
    hintButton_->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    auto* menu = owner->add(std::make_unique<SimpleImageButton>(this, 938, 469, 153, 28, Res::GAMEGUI_BTN_MENU_NORMAL,
                                                                Res::GAMEGUI_BTN_MENU_OVER, nullptr, BUTTON_MENU, 0));
    menu->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    auto* help = owner->add(std::make_unique<SimpleImageButton>(this, 974, 0, 50, 31, Res::GAMEGUI_BTN_HELP_NORMAL,
                                                                Res::GAMEGUI_BTN_HELP_OVER, nullptr, BUTTON_HELP, 0));
    help->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    scoreWidget_ = owner->add(std::make_unique<ScoreWidget>(Res::GAMEGUI_BG_SCORE.get(), Res::FONT_NUMBERS_SMALL.get()));
    scoreWidget_->setScore(score_);
    hintRenderer_ = owner->add(std::make_unique<HintRenderer>(Res::GAMEGUI_CROSS_STRIP));
    hintRenderer_->setBounds(0, 0, 1024, 768);

    if (quickPlay_) {
        timer_->setClockVisible(false);
        sceneGui_->setTimeLimit(SceneGUI::NO_LIMIT);
        sceneGui_->setCountdownEnabled(false);
    }
    printTargets();

    if (keepsProgress()) {
        const int p = setup_.catalogue ? setup_.catalogue->currentIndex() : -1;
        const char* story = nullptr;
        int id = 0;
        if (p == 0 && restoredElapsed_ == 0) story = "STORY_01", id = 108;
        else if (p == 4) story = "STORY_06", id = 113;
        else if (p == 6) story = "STORY_05", id = 112;
        else if (p == 11) story = "STORY_04", id = 111;
        if (story) {
            showDoctorDialog(story, id);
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
    if (ended_) return;
    resumePlay();
}

std::string GameScene::tutorialKey() const {
    std::string key;
    switch (mechanic_) {
    case 2: key = "TUTORIAL_SILHOUETTES"; break;
    case 3: key = "TUTORIAL_STACKEDLIST"; break;
    case 4: key = "TUTORIAL_MISSING_LETTER"; break;
    case 5: key = "TUTORIAL_MEMORY"; break;
    case 6: key = "TUTORIAL_DISTRACTION"; break;
    case 7: {
        const bool relax = setup_.standalone ? setup_.mode == Profile::MODE_RELAX
                                             : setup_.profile && setup_.profile->mode() == Profile::MODE_RELAX;
        key = relax || quickPlay_ ? "TUTORIAL_SPEED_MATCHING" : "TUTORIAL_STACKEDLIST";
        break;
    }
    case 8: key = "TUTORIAL_FOCUS"; break;
    case 9: key = "TUTORIAL_NEWSPAPERS"; break;
    default: return "";
    }
    return timeFight_ ? key + "_TIMEFIGHT" : key;
}

void GameScene::showTutorial() {
    const std::string key = tutorialKey();
    showDoctorDialog(key, DIALOG_TUTORIAL);
}

void GameScene::showMessageDialog(const std::string& labelKey, int id) {
    if (!screen()) return;
    play(Res::SFX_TIME_EXPIRED);
    const DialogParams params = okMessage(labelKey.empty() ? "" : label(labelKey));
    playing_ = false;
    Log::diag() << "event: dialog id=" << id;
    ++openDialogs_;
    screen()->add(std::make_unique<MessageDialogSimple>(params, this, id));
}

void GameScene::showDoctorDialog(const std::string& labelKey, int id) {
    if (!screen()) return;
    const DialogParams params = doctorMessage(labelKey.empty() ? "" : label(labelKey));
    // Nobody plays under a dialog, and its time is not the scene's.
    playing_ = false;
    if (sceneGui_) sceneGui_->setRunning(false);
    Log::diag() << "event: dialog id=" << id;
    ++openDialogs_;
    screen()->add(std::make_unique<MessageDialogSimple>(params, this, id));
}

void GameScene::onDialogClosed(int dialogId, int /*result*/) {
    if (openDialogs_ > 0) --openDialogs_;
    switch (dialogId) {
    case DIALOG_TUTORIAL:
    case DIALOG_TOO_MANY_CLICKS: startPlaying(); break;
    case DIALOG_TIME_EXPIRED:
        if (timeFight_ && setup_.catalogue) setup_.catalogue->advanceTimeFight();
        if (keepsProgress()) {
            if (setup_.catalogue) setup_.catalogue->markPhaseDone();
            // The next scene must not rebuild its targets from this one's ids.
            setup_.profile->sceneState().reset();
        }
        updateStatistics(true);
        pausePlay();
        showStatistics();
        break;
    case DIALOG_TIME_FIGHT_UNLOCKED: showDoctorDialog("DIALOG_DOCTOR_TIME_FIGHT_MODE", DIALOG_TIME_FIGHT_EXPLAINED); break;
    case DIALOG_TIME_FIGHT_EXPLAINED:
    case 109:
    case 110:
    case 114: closeScreen(CLOSE_TO_NEXT); break;
    case DIALOG_SCENE_UNREADABLE: closeScreen(CLOSE_TO_MENU); break;
    case 108:
    case 111:
    case 112:
    case 113:
        if (setup_.hintsEnabled) showTutorial();
        else startPlaying();
        break;
    default: break;
    }
}

void GameScene::pausePlay() {
    playing_ = false;
    if (hintButton_) hintButton_->setStepping(false);
    if (sceneGui_) sceneGui_->setRunning(false);
    if (goalPanel_) goalPanel_->pause();
}

void GameScene::resumePlay() {
    // A dialog still open holds play; its closing resumes it.
    if (ended_ || openDialogs_ > 0 || !hintButton_ || !sceneGui_) return;
    const bool wasStepping = hintButton_->isStepping();
    const bool recharging = hintButton_->isRecharging();
    sceneGui_->setRunning(!goalPanel_ || !goalPanel_->holdsClock());
    if (mechanic_ != FOCUS && !timeFight_) {
        if (!wasStepping) hintButton_->setStepping(true);
        // A fresh recharge at the start and after every pause.
        if (!recharging) hintButton_->discharge();
    }
    if (timeFight_) {
        hintButton_->setStepping(false);
        hintButton_->setEnabled(false);
    }
    playing_ = true;
    if (goalPanel_) goalPanel_->resume();
}

void GameScene::leavePlay() { closeScreen(CLOSE_TO_MENU); }

void GameScene::closeScreen(int action) {
    if (closing_ || !screen()) return;
    closing_ = true;
    screen()->startClosing(action, true);
}

int GameScene::clockNow() const { return sceneGui_ ? sceneGui_->elapsed() : 0; }

void GameScene::recordClick(bool hit, int x, int y) {
    if (hit) {
        ++hits_;
        // Found items of a saved scene are counted, not scored.
        if (restoring_) return;
        score_ += HIT_POINTS;
        if (mechanic_ == FOCUS) showClickAnimation(HIT_ANIMATION, HIT_ANIMATION_FILE, x, y);
        if (timeFight_) {
            hitTimes_.push_back(clockNow());
            if (lastWithin(hitTimes_, 2, 2000)) adjustTime(x, y, "+");
        }
        switch (std::rand() % 3) {
        case 0: play(Res::SFX_ITEM_FOUND_01); break;
        case 1: play(Res::SFX_ITEM_FOUND_02); break;
        default: play(Res::SFX_ITEM_FOUND_03); break;
        }
        if (justFound_)
            Log::diag() << "event: hit id=" << justFound_->id() << " name=" << eventWord(justFound_->attributes().name)
                        << " score=" << score_;
        justFound_ = nullptr;
    } else {
        if (ended_ || restoring_) return;
        ++misses_;
        hitTimes_.clear();
        missTimes_.push_back(clockNow());
        if (!timeFight_ && score_ >= MISS_POINTS) {
            score_ -= MISS_POINTS;
            if (timer_) timer_->showMessage(x, y, "t");
        }
        adjustTime(x, y, "-");
        showClickAnimation(MISS_ANIMATION, MISS_ANIMATION_FILE, x - 100, y - 100);
        play(Res::SFX_ITEM_MISS);
        Log::diag() << "event: miss x=" << x << " y=" << y << " score=" << score_;
        if (quickPlay_) return;
        const int mode = setup_.standalone ? setup_.mode : (setup_.profile ? setup_.profile->mode() : 0);
        // Only a countdown can lose the ten seconds.
        if (lastWithin(missTimes_, RAPID_MISSES, RAPID_WINDOW_MS) && mode == Profile::MODE_NORMAL && !timeFight_ &&
            sceneGui_ && sceneGui_->hasCountdown()) {
            pausePlay();
            showDoctorDialog("DIALOG_TOO_MUCH_CLICKS", DIALOG_TOO_MANY_CLICKS);
            sceneGui_->changeTimeLimit(-RAPID_PENALTY_MS);
            Log::diag() << "event: time-limit ms=" << sceneGui_->timeLimit();
        }
    }
    if (scoreWidget_) scoreWidget_->setScore(score_);
}

void GameScene::showClickAnimation(int id, const char* file, int x, int y) {
    if (!screen()) return;
    clickAnimations_->reset(id);
    clickAnimations_->detach(id, screen());
    clickAnimations_->load(id, file);
    clickAnimations_->show(id, 400, x, y, screen());
}

void GameScene::adjustTime(int x, int y, const std::string& kind) {
    if (!timeFight_ || x == 0 || y == 0 || !sceneGui_) return;
    if (timer_) timer_->showMessage(x, y, kind);
    sceneGui_->changeTimeLimit(kind == "-" ? -3000 : 5000);
}

void GameScene::useHintFromButton() {
    if (!hintButton_) return;
    if (hintButton_->isStepping()) {
        play(Res::SFX_HINT_DISABLED);
        return;
    }
    if (mechanic_ == FOCUS || !goalPanel_) return;
    // The memory panel shows its pair again.
    if (goalPanel_->ownHint()) {
        play(std::rand() % 2 == 0 ? Res::SFX_HINT_USED_01 : Res::SFX_HINT_USED_02);
        ++hintsUsed_;
        hintButton_->discharge();
        return;
    }
    if (PickUpTarget* item = goalPanel_->itemForHint()) useHint(item);
}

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
    const HintItem shown{item->attributes().image.empty() ? "" : item->imagePath() + item->attributes().image,
                         item->mirrorX(), item->mirrorY()};
    hintRenderer_->showHint(centre.x, centre.y, &shown);
    play(std::rand() % 2 == 0 ? Res::SFX_HINT_USED_01 : Res::SFX_HINT_USED_02);
    ++hintsUsed_;
    if (hintButton_) hintButton_->discharge();
    Log::diag() << "event: hint id=" << item->id();
}

void GameScene::onGoalCompleted(int goalId) {
    if (goalId == GoalIds::SCENE_FINISHED || (goalId == GoalIds::ROOT && !goalPanel_)) {
        if (ended_) return;
        finished_ = true;
        endScene("finished");
        if (keepsProgress() && setup_.catalogue) {
            setup_.catalogue->markPhaseDone();
            setup_.catalogue->restorePhase(setup_.catalogue->phase() + 1);
            setup_.profile->sceneState().reset();
        } else if (timeFight_ && setup_.catalogue) {
            setup_.catalogue->advanceTimeFight();
        }
        updateStatistics(true);
        pausePlay();
        showStatistics();
        play(Res::SFX_END_SCENE);
        return;
    }
    if (GoalIds::isFoundGoal(goalId)) {
        SceneObject* object = objects().findById(GoalIds::itemOfFoundGoal(goalId));
        if (!object) return;
        object->setLayer(300);
        objects().sortByLayer();
        object->setEnabled(false);
        justFound_ = object;
        if (restoring_) {
            object->onPickUpFinished(false);
            return;
        }
        // One hit effect at a time: an earlier find goes on without it.
        if (lastCollected_ && lastCollected_->isVisible())
            if (auto* previous = dynamic_cast<CollectedItemDrawer*>(lastCollected_->drawer())) previous->setShowEffect(false);
        if (screen()) {
            clickAnimations_->reset(HIT_ANIMATION);
            clickAnimations_->detach(HIT_ANIMATION, screen());
            clickAnimations_->load(HIT_ANIMATION, HIT_ANIMATION_FILE);
            clickAnimations_->show(HIT_ANIMATION, 400, 1024, 768, screen());
        }
        object->setDrawer(std::make_unique<CollectedItemDrawer>(clickAnimations_->find(HIT_ANIMATION)));
        lastCollected_ = object;
        return;
    }
    if (GoalIds::isPickUpGoal(goalId)) {
        auto* pickUp = goals().find<ItemPickUpGoal>(goalId);
        if (!pickUp) return;
        if (auto* item = dynamic_cast<CollectableItem*>(pickUp->item())) item->setPickedUp(1);
    }
}

bool GameScene::everyTargetClicked() const {
    const std::vector<ItemPickUpGoal*> asked = askedGoals();
    return !asked.empty() && std::all_of(asked.begin(), asked.end(), [](const ItemPickUpGoal* goal) {
        return goal->foundGoal() && goal->foundGoal()->isCompleted();
    });
}

void GameScene::onTimeUp() {
    // The last finds' effects may still run: the scene ends as found.
    if (ended_ || everyTargetClicked()) return;
    endScene("timeout");
    pausePlay();
    showMessageDialog("DIALOG_TIME_EXPIRED", DIALOG_TIME_EXPIRED);
}

void GameScene::endScene(const char* result) {
    ended_ = true;
    playing_ = false;
    // Nothing of an ended scene is kept as unfinished.
    if (setup_.current && *setup_.current == this) *setup_.current = nullptr;
    Log::diag() << "event: scene-end result=" << result << " score=" << score_;
}

void GameScene::updateStatistics(bool finished) {
    const int t = sceneGui_ ? sceneGui_->elapsed() : restoredElapsed_;
    statistics_.sceneTime = t;
    if (mechanic_ != FOCUS) {
        int found = 0;
        for (SceneObject* object : objects().objects())
            if (auto* item = dynamic_cast<CollectableItem*>(object)) found += item->hitCount();
        statistics_.hits = found;
        statistics_.misses = misses_;
        // What the scene asked for: a small scene reads "15/15".
        statistics_.itemsToFind = itemsToFind_;
        statistics_.objectsFound = found;
        statistics_.sceneScore = score_;
        statistics_.hintsUsed = hintsUsed_;
    }
    if (!finished || statisticsCounted_ || !setup_.profile || quickPlay_ || setup_.standalone) return;
    statisticsCounted_ = true;
    if (!timeFight_) {
        Statistics& total = setup_.profile->statistics();
        total.playTime += t;
        total.hits += statistics_.hits;
        total.misses += statistics_.misses;
        total.objectsFound += statistics_.objectsFound;
        total.hintsUsed += statistics_.hintsUsed;
        total.score += statistics_.sceneScore;
        total.sceneTime = 0;
        total.sceneScore = 0;
        statistics_.score = total.score;
    } else {
        Statistics& fight = setup_.profile->timeFightStatistics();
        fight.playTime = t;
        fight.hits = statistics_.hits;
        fight.misses = statistics_.misses;
        fight.objectsFound = statistics_.objectsFound;
        fight.hintsUsed = statistics_.hintsUsed;
        fight.sceneTime = t;
        fight.score += statistics_.sceneScore;
        fight.sceneScore = score_;
        fight.itemsToFind = TARGETS;
    }
}

void GameScene::showStatistics() {
    playing_ = false;
    if (!setup_.navigator) {
        afterStatistics();
        return;
    }
    if (timeFight_ && setup_.profile)
        setup_.navigator->showResults(setup_.profile->timeFightStatistics(), Navigator::SCENE_RESULTS, this);
    else
        setup_.navigator->showResults(statistics_, mechanic_ == FOCUS ? Navigator::FOCUS_RESULTS : Navigator::SCENE_RESULTS,
                                      this);
}

void GameScene::afterStatistics() {
    Profile* profile = setup_.profile;
    if (profile && !quickPlay_ && !setup_.standalone && profile->unlockTimeFightIfEarned()) {
        showMessageDialog("DIALOG_TIME_FIGHT_ENABLED", DIALOG_TIME_FIGHT_UNLOCKED);
        return;
    }
    if (keepsProgress() && setup_.catalogue) {
        const int p = setup_.catalogue->currentIndex();
        if (p == 0) return showDoctorDialog("STORY_02", 109);
        if (p == 1) return showDoctorDialog("STORY_03", 110);
        if (p == 9) return showDoctorDialog("STORY_07", 114);
    }
    closeScreen(CLOSE_TO_NEXT);
}

void GameScene::onScreenClosed(int code) {
    ScreenBase* owner = screen();
    GameApp* app = owner ? owner->app() : nullptr;
    if (!app) return;
    // Nothing below the scene when it was started on its own.
    const bool alone = app->stateCount() <= 1;
    app->popState();
    if (code == CLOSE_TO_NEXT) {
        if (!setup_.standalone && setup_.navigator && setup_.navigator->startNextStep()) return;
        if (setup_.catalogue && !setup_.standalone) setup_.catalogue->setTimeFight(false);
    } else if (code == CLOSE_TO_MENU && setup_.catalogue && !setup_.standalone) {
        if (quickPlay_) {
            setup_.catalogue->setQuickPlay(false);
            setup_.catalogue->setMinigameDue(false);
        }
        if (timeFight_) setup_.catalogue->setTimeFight(false);
    }
    if (alone && setup_.navigator) setup_.navigator->openMainMenu();
}

void GameScene::onKey(int type, int key) {
    if (key != ESCAPE || type != KEY_RELEASED || !playing_ || openDialogs_ > 0) return;
    pausePlay();
    updateStatistics(false);
    if (setup_.navigator) setup_.navigator->openPause(*this, &statistics_);
}

void GameScene::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP || ended_) return;
    switch (buttonId) {
    case BUTTON_HINT:
        if (goalPanel_) useHintFromButton();
        break;
    case BUTTON_MENU:
        // The pause menu never opens over a dialog.
        if (openDialogs_ > 0) break;
        pausePlay();
        updateStatistics(false);
        if (setup_.navigator) setup_.navigator->openPause(*this, &statistics_);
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
    if (!keepsProgress() || ended_) return;
    SceneState& state = setup_.profile->sceneState();
    state.specialItemEnabled = 0;
    for (SceneObject* object : objects().objects())
        if (object->attributes().typeId == SPECIAL && object->isEnabled()) state.specialItemEnabled = 1;
    state.score = score_;
    state.hintsUsed = hintsUsed_;
    state.misses = misses_;
    state.timerValue = sceneGui_ ? sceneGui_->elapsed() : restoredElapsed_;
    for (SceneState::Item& item : state.items) {
        const SceneObject* object = objects().findById(item.itemId);
        item.found = object && object->pickedUp() ? 1 : 0;
    }
}

void GameScene::onDetach() {
    if (screen()) {
        clickAnimations_->reset(HIT_ANIMATION);
        clickAnimations_->detach(HIT_ANIMATION, screen());
        clickAnimations_->reset(MISS_ANIMATION);
        clickAnimations_->detach(MISS_ANIMATION, screen());
    }
    if (!keepsProgress() || !setup_.current || *setup_.current != this) return;
    if (setup_.catalogue) setup_.profile->storeCatalogueState(*setup_.catalogue);
    storeSceneState();
    if (setup_.store) setup_.store->save();
}
