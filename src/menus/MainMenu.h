#pragma once

#include "gui/MessageDialogSimpleListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "menus/BranchWidget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class Navigator;
class SceneCatalogue;
class SimpleImageButton;
class TextLabel;
class Texture;

// The screen the player comes back to between games: the living tree whose
// four branches grow with the brain scores of the current profile, the bar of
// buttons along the bottom and the welcome line at the top right.
class MainMenu : public ScreenBase, public SimpleButtonListener, public MessageDialogSimpleListener {
public:
    // The player told that the save file could not be read; then nothing to
    // play in the catalogue.
    static constexpr int DIALOG_SAVE_DAMAGED = 1;
    static constexpr int DIALOG_NOTHING_TO_PLAY = 2;
    static constexpr int DIALOG_DAILY_UNAVAILABLE = 3;

    static constexpr int BUTTON_TRAINING = 0;
    static constexpr int BUTTON_QUICK_PLAY = 1;
    static constexpr int BUTTON_STATISTICS = 2;
    static constexpr int BUTTON_OPTIONS = 3;
    static constexpr int BUTTON_EXIT = 4;
    static constexpr int BUTTON_PROFILE = 5;
    static constexpr int BUTTON_COUNT = 6;
    static constexpr int BRANCH_COUNT = 4;
    // Background, tree and title, played from the moment the menu shows.
    static constexpr std::array<const char*, 3> ANIMATION_FILES = {"content/GUI/Menus/Main/Bg/Scene.xml",
                                                                   "content/GUI/Menus/Main/Tree/Scene.xml",
                                                                   "content/GUI/Menus/Main/Logo/Scene.xml"};
    // Brain score that grows a whole branch: memory, speed, attention, problem solving.
    static constexpr std::array<float, BRANCH_COUNT> FULL_BRANCH = {6400, 6800, 1700, 1130};
    static constexpr std::array<const char*, BRANCH_COUNT> BRANCH_FILES = {
        "content/GUI/Menus/Main/Red.xml", "content/GUI/Menus/Main/Green.xml", "content/GUI/Menus/Main/Blue.xml",
        "content/GUI/Menus/Main/Purple.xml"};

    // The screens it opens are reached through navigator, and the games it
    // starts come from catalogue (null: none); both must outlive it.
    MainMenu(Navigator& navigator, SceneCatalogue* catalogue);
    ~MainMenu() override;

    void registerResources() override;
    void createContent() override;
    void resume(GameApp* app) override;
    void drawBackground(Graphics* g) override;
    void onUpdate(int ms) override;
    void onShown() override;
    // Under a brain game a launch option opens: the first run's name entry
    // waits until the menu shows again.
    void askForFirstPlayerLater() { firstPlayerDeferred_ = true; }
    // The command codes of the training menu and of the quick-play button:
    // starts what the catalogue says comes next, if anything.
    void onHidden(int action) override;
    void onButtonEvent(int buttonId, int event) override;
    void onDialogClosed(int dialogId, int result) override;

    TextLabel* welcomeLabel() const { return welcomeLabel_; }
    // The line beside the pointer naming the hovered branch's brain score.
    TextLabel* branchTip() const { return branchTip_; }
    // Label keys of the branches' scores: memory, speed, attention, problem solving.
    static constexpr std::array<const char*, BRANCH_COUNT> BRANCH_LABELS = {
        "STATISTICS_LABEL_MEMORY", "STATISTICS_LABEL_SPEED", "STATISTICS_LABEL_ATTENTION",
        "STATISTICS_LABEL_PROBLEMSOLVING"};
    // How near the pointer must come to a branch's points to show its score.
    static constexpr int BRANCH_REACH = 28;
    BranchWidget* branch(int index) const { return branches_[static_cast<std::size_t>(index)]; }
    SimpleImageButton* button(int id) const { return buttons_[static_cast<std::size_t>(id)]; }

private:
    void askForFirstPlayer();
    // The welcome line and the branches for the current profile; cleared
    // when there is none.
    void showProfile();
    void playMusic();
    // Shows the score of the branch under the pointer, or nothing.
    void updateBranchTip();
    // What showProfile last showed, to follow a change made while a menu
    // covers this one (a profile deleted in the profile menu).
    struct ShownProfile {
        const void* profile = nullptr;
        std::string name;
        bool operator==(const ShownProfile&) const = default;
    };
    ShownProfile currentShown() const;
    // The doctor's message over the menu; %s in the label stands for detail.
    void showMessage(const char* labelKey, const std::string& detail, int dialogId);
    // A save file the start-up could not read, told once; false when there was none.
    bool tellDamagedSave();

    Navigator& navigator_;
    SceneCatalogue* catalogue_;
    TextLabel* welcomeLabel_ = nullptr;
    TextLabel* branchTip_ = nullptr;
    int tipBranch_ = -1;
    ShownProfile shown_;
    std::array<SimpleImageButton*, BUTTON_COUNT> buttons_{};
    std::array<BranchWidget*, BRANCH_COUNT> branches_{};
    std::unique_ptr<AnimationPlayer> player_;
    std::array<std::vector<BranchPoint>, BRANCH_COUNT> branchPoints_;
    std::array<std::vector<Texture*>, BRANCH_COUNT> branchImages_;
    bool firstPlayerDeferred_ = false;
};
