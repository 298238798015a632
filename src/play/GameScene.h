#pragma once

#include "gui/MessageDialogSimpleListener.h"
#include "gui/SimpleButtonListener.h"
#include "play/SceneLens.h"
#include "play/SceneProgress.h"
#include "play/SceneRules.h"
#include "play/TimeUpListener.h"
#include "progress/PlayedScene.h"
#include "scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class CollectableItem;
class ContentResolver;
class GameApp;
class Goal;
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
class SceneState;
struct SceneEntry;
class ScoreWidget;
class SoundManager;
class TextureCache;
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
    // The daily scene's day (PlayDate), whose best score the profile keeps; -1 for any other scene.
    int dailyDay = -1;
    // The application's slot for the scene being played, kept while it is.
    class GameScene** current = nullptr;
    // Finds the scene's files; a scene cannot be made without it.
    const ContentResolver* resolver = nullptr;
    // The application's shared pictures, for the click animations.
    TextureCache* textures = nullptr;
};

// The game scene's screen: it loads the scene, wires its rules
// (SceneRules), the profile's progress (SceneProgress) and the doctor's story
// (SceneStory) to the panels, the clock, the buttons and the dialogs, and
// hands over to the results and to what the catalogue starts next.
class GameScene : public Scene,
                  public PlayedScene,
                  public SimpleButtonListener,
                  public MessageDialogSimpleListener,
                  public TimeUpListener {
public:
    static constexpr int HIT_ANIMATION = 543;
    // How far from an item's middle the hint looks for a place a click takes it.
    static constexpr int HINT_SEARCH_DISTANCE = 400;
    static constexpr int MISS_ANIMATION = 544;
    static constexpr const char* HIT_ANIMATION_FILE = "content/GUI/InGame/Clicks/SceneHit.xml";
    static constexpr const char* MISS_ANIMATION_FILE = "content/GUI/InGame/Clicks/SceneMiss.xml";
    static constexpr const char* MUSIC_DEFINITIONS = "content//scenes//SceneMusicDefinitions.xml";

    // The scene's own dialogs; the story pages take their ids from SceneStory.
    enum Dialog : int {
        DIALOG_TUTORIAL = 100,
        DIALOG_TIME_EXPIRED = 102,
        DIALOG_TIME_FIGHT_UNLOCKED = 103,
        DIALOG_TIME_FIGHT_EXPLAINED = 104,
        DIALOG_TOO_MANY_CLICKS = 106,
        DIALOG_SCENE_UNREADABLE = 115,
    };
    enum Close : int { CLOSE_TO_MENU = 1000, CLOSE_TO_NEXT = 1001 };
    enum Button : int { BUTTON_HINT = 0, BUTTON_MENU = 1, BUTTON_HELP = 3 };

    GameScene(int mechanic, int catalogueIndex, GameSceneSetup setup);
    ~GameScene() override;

    // Scene
    void onGoalCompleted(int goalId) override;
    void onDetach() override;
    void onKey(int type, int key, int modifiers) override;
    void initialise(ResourceManager* resources) override;
    void onScreenClosed(int code) override;
    void onShown() override {}
    void start() override;
    void registerObjectClasses() override;
    void afterLoad() override;
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override;
    void recordClick(bool hit, int x, int y) override;
    AnimationPlayer* animationPlayer() override { return clickAnimations_.get(); }
    bool takeMouse(const MouseEvent& event) override { return lens_.onMouse(event); }
    void drawOverObjects(Graphics* g) override;
    void onCovered() override { lens_.release(); }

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

    const SceneRules& rules() const { return rules_; }
    int score() const { return rules_.score(); }
    int hintsUsed() const { return rules_.hintsUsed(); }
    int misses() const { return rules_.misses(); }
    int hits() const { return rules_.hits(); }
    int itemsToFind() const { return rules_.itemsToFind(); }
    int mechanic() const { return mechanic_; }
    int restoredElapsed() const { return restoredElapsed_; }
    bool timeFight() const { return timeFight_; }
    bool quickPlay() const { return quickPlay_; }
    bool isPlaying() const { return playing_; }
    bool isFinished() const { return rules_.isFinished(); }
    // Its file would not load: it only tells the player so and closes.
    bool isUnreadable() const { return unreadable_; }
    // Finished or timed out: nothing more counts.
    bool hasEnded() const { return rules_.hasEnded(); }
    bool dialogOpen() const { return openDialogs_ > 0; }
    const Statistics& statistics() const { return progress_.record(); }
    GoalRenderer* goalPanel() const { return goalPanel_; }
    HintRenderer* hintRenderer() const { return hintRenderer_; }
    HintButton* hintButton() const { return hintButton_; }
    SceneGUI* sceneGui() const { return sceneGui_; }
    TimerWidget* timer() const { return timer_; }
    const SceneLens& lens() const { return lens_; }
    // Item ids of what the scene asks for, in panel order: the single items
    // (and, without a panel, every piece of the multi-part items).
    std::vector<int> targetIds() const;
    void setSceneFile(const std::string& folder, const std::string& fileName);
    // The scene file is read from this path on disk (the daily scene in the
    // player's data folder); its pictures still from the folder in the pack.
    void setSceneFileOnDisk(const std::string& path) { setFileOnDisk(path); }

private:
    std::vector<ItemPickUpGoal*> askedGoals() const;
    const SceneEntry* catalogueEntry() const;
    void skipUnreadable(GameApp* app);
    void showUnreadableMessage();
    void buildNewGoals();
    // False when no saved id names an item of this scene.
    bool rebuildGoals(const SceneState& state);
    // The goals take the item names of the spoken language; the scene file names them in English.
    void nameGoals(Goal* goal);
    void setItemsToFind(int count);
    void showMessageDialog(const std::string& labelKey, int id);
    void showDoctorDialog(const std::string& labelKey, int id);
    void showTutorial();
    std::string label(const std::string& key) const;
    void changeTime(int x, int y, int ms);
    void showClickAnimation(int id, const char* file, int x, int y);
    void updateStatistics(bool ended);
    void showStatistics();
    // The scene's end, the moment it comes: the profile and totals know at once.
    void endScene(bool finished);
    void openPause();
    bool everyTargetClicked() const;
    int clockNow() const;
    int playMode() const;
    void startPlaying();
    void closeScreen(int action);
    void printTargets() const;

    int mechanic_;
    int catalogueIndex_;
    GameSceneSetup setup_;
    bool timeFight_ = false;
    bool quickPlay_ = false;
    SceneRules rules_;
    SceneProgress progress_;
    int restoredElapsed_ = 0;
    HintRenderer* hintRenderer_ = nullptr;
    GoalRenderer* goalPanel_ = nullptr;
    std::unique_ptr<SoundManager> musicTable_;
    std::unique_ptr<AnimationPlayer> clickAnimations_;
    ResourceManager* resources_ = nullptr;
    SceneGUI* sceneGui_ = nullptr;
    TimerWidget* timer_ = nullptr;
    HintButton* hintButton_ = nullptr;
    bool restoring_ = false;
    ScoreWidget* scoreWidget_ = nullptr;
    SceneObject* lastCollected_ = nullptr;
    bool playing_ = false;
    bool closing_ = false;
    // The scene holds nothing to find: it is not played.
    bool nothingToFind_ = false;
    bool unreadable_ = false;
    // Scene dialogs on the screen: play never runs under one.
    int openDialogs_ = 0;
    // The item whose found goal completed last, for the hit's report.
    SceneObject* justFound_ = nullptr;
    std::string sceneFolder_;
    std::string sceneFile_;
    SceneLens lens_;
};
