#pragma once

#include "gui/MessageDialogSimpleListener.h"
#include "gui/SimpleButtonListener.h"
#include "play/TimeUpListener.h"
#include "progress/PlayedScene.h"
#include "progress/Statistics.h"
#include "scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class CollectableItem;
class GameApp;
class GoalRenderer;
class HintButton;
class HintRenderer;
class ItemPickUpGoal;
class Navigator;
class PickUpTarget;
class Profile;
class SaveGame;
class SceneCatalogue;
class SceneGUI;
struct SceneEntry;
class ScoreWidget;
class SoundManager;
class TimerWidget;

// What a game scene is played with; the screen builder fills it.
struct GameSceneSetup {
    Navigator* navigator = nullptr;
    SceneCatalogue* catalogue = nullptr;
    // The current player; null: no progress, statistics or scene state is written.
    Profile* profile = nullptr;
    // Saved when an unfinished scene is left.
    SaveGame* store = nullptr;
    bool hintsEnabled = true;
    // A scene started on its own (--scene): no player, this mode and countdown.
    bool standalone = false;
    int mode = 0;
    int timeLimit = -1;
    // The application's slot for the scene being played, kept while it is.
    class GameScene** current = nullptr;
};

// The rules of one hidden-object scene: its targets, clicks, hints, clock,
// dialogs, the unfinished state a player can come back to, and the hand-over
// to the results and to what the catalogue starts next.
class GameScene : public Scene, public PlayedScene, public SimpleButtonListener, public MessageDialogSimpleListener,
                  public TimeUpListener {
public:
    static constexpr int HIT_ANIMATION = 543;
    static constexpr int MISS_ANIMATION = 544;
    static constexpr const char* HIT_ANIMATION_FILE = "content/GUI/InGame/Clicks/SceneHit.xml";
    static constexpr const char* MISS_ANIMATION_FILE = "content/GUI/InGame/Clicks/SceneMiss.xml";
    static constexpr const char* MUSIC_DEFINITIONS = "content//scenes//SceneMusicDefinitions.xml";

    static constexpr int DIALOG_TUTORIAL = 100;
    static constexpr int DIALOG_TIME_EXPIRED = 102;
    static constexpr int DIALOG_TIME_FIGHT_UNLOCKED = 103;
    static constexpr int DIALOG_TIME_FIGHT_EXPLAINED = 104;
    static constexpr int DIALOG_TOO_MANY_CLICKS = 106;
    static constexpr int DIALOG_SCENE_UNREADABLE = 115;
    static constexpr int CLOSE_TO_MENU = 1000;
    static constexpr int CLOSE_TO_NEXT = 1001;
    static constexpr int BUTTON_HINT = 0;
    static constexpr int BUTTON_MENU = 1;
    static constexpr int BUTTON_HELP = 3;

    static constexpr int FOCUS = 8;
    static constexpr int MEMORY = 5;
    static constexpr int DISTRACTION = 6;
    static constexpr int TARGETS = 20;
    static constexpr int HIT_POINTS = 100;
    static constexpr int MISS_POINTS = 10;
    static constexpr int RAPID_MISSES = 4;
    static constexpr int RAPID_WINDOW_MS = 1000;
    static constexpr int RAPID_PENALTY_MS = 10000;
    static constexpr int HINT_RECHARGE_MS = 60000;
    static constexpr int PANEL_X = 888, PANEL_Y = 305, PANEL_WIDTH = 145, PANEL_HEIGHT = 170;

    GameScene(int mechanic, int catalogueIndex, GameSceneSetup setup);
    ~GameScene() override;

    // Scene
    void onGoalCompleted(int goalId) override;
    void onDetach() override;
    void onKey(int type, int key) override;
    void initialise(ResourceManager* resources) override;
    void onScreenClosed(int code) override;
    void onShown() override {}
    void start() override;
    void registerObjectClasses() override;
    void afterLoad() override;
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override;
    void recordClick(bool hit, int x, int y) override;
    AnimationPlayer* animationPlayer() override { return clickAnimations_.get(); }

    // PlayedScene
    void resumePlay() override;
    void leavePlay() override;
    void afterStatistics() override;

    void onButtonEvent(int buttonId, int event) override;
    void onDialogClosed(int dialogId, int result) override;
    void onTimeUp() override;

    // A hint at the item (panels call this when an item of theirs is clicked).
    void useHint(PickUpTarget* item);
    void useHintFromButton();
    void pausePlay();
    // The unfinished scene into the player's scene state.
    void storeSceneState();

    int score() const { return score_; }
    int hintsUsed() const { return hintsUsed_; }
    int misses() const { return misses_; }
    int hits() const { return hits_; }
    int itemsToFind() const { return itemsToFind_; }
    int mechanic() const { return mechanic_; }
    int restoredElapsed() const { return restoredElapsed_; }
    bool timeFight() const { return timeFight_; }
    bool quickPlay() const { return quickPlay_; }
    bool isPlaying() const { return playing_; }
    bool isFinished() const { return finished_; }
    // Its file would not load: it only tells the player so and closes.
    bool isUnreadable() const { return unreadable_; }
    // Finished or timed out: nothing more counts.
    bool hasEnded() const { return ended_; }
    bool dialogOpen() const { return openDialogs_ > 0; }
    const Statistics& statistics() const { return statistics_; }
    GoalRenderer* goalPanel() const { return goalPanel_; }
    HintRenderer* hintRenderer() const { return hintRenderer_; }
    HintButton* hintButton() const { return hintButton_; }
    SceneGUI* sceneGui() const { return sceneGui_; }
    TimerWidget* timer() const { return timer_; }
    // Item ids of what the scene asks for, in panel order: the single items
    // (and, without a panel, every piece of the multi-part items).
    std::vector<int> targetIds() const;
    void setSceneFile(const std::string& folder, const std::string& fileName);

private:
    std::vector<ItemPickUpGoal*> askedGoals() const;
    const SceneEntry* catalogueEntry() const;
    void skipUnreadable(GameApp* app);
    void showUnreadableMessage();
    void buildNewGoals();
    // False when no saved id names an item of this scene.
    bool rebuildGoals();
    void showMessageDialog(const std::string& labelKey, int id);
    void showDoctorDialog(const std::string& labelKey, int id);
    void showTutorial();
    std::string tutorialKey() const;
    std::string label(const std::string& key) const;
    void adjustTime(int x, int y, const std::string& kind);
    void showClickAnimation(int id, const char* file, int x, int y);
    void updateStatistics(bool finished);
    void showStatistics();
    void endScene(const char* result);
    bool everyTargetClicked() const;
    bool keepsProgress() const;
    int clockNow() const;
    void startPlaying();
    void closeScreen(int action);
    void printTargets() const;

    int score_ = 0;
    int hintsUsed_ = 0;
    int misses_ = 0;
    int restoredElapsed_ = 0;
    int hits_ = 0;
    int itemsToFind_ = 0;
    int mechanic_;
    int catalogueIndex_;
    HintRenderer* hintRenderer_ = nullptr;
    GoalRenderer* goalPanel_ = nullptr;
    std::unique_ptr<SoundManager> musicTable_;
    std::unique_ptr<AnimationPlayer> clickAnimations_;
    ResourceManager* resources_ = nullptr;
    SceneGUI* sceneGui_ = nullptr;
    TimerWidget* timer_ = nullptr;
    Statistics statistics_;
    HintButton* hintButton_ = nullptr;
    bool restoring_ = false;
    ScoreWidget* scoreWidget_ = nullptr;
    SceneObject* lastCollected_ = nullptr;
    std::vector<int> missTimes_;
    std::vector<int> hitTimes_;
    bool timeFight_ = false;
    bool quickPlay_ = false;
    bool playing_ = false;
    bool finished_ = false;
    bool ended_ = false;
    bool statisticsCounted_ = false;
    bool closing_ = false;
    bool unreadable_ = false;
    // Scene dialogs on the screen: play never runs under one.
    int openDialogs_ = 0;
    // The item whose found goal completed last, for the hit's report.
    SceneObject* justFound_ = nullptr;
    GameSceneSetup setup_;
    std::string sceneFolder_;
    std::string sceneFile_;
};
