#pragma once

#include "gui/MessageDialogSimpleListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "menus/BranchWidget.h"

#include <array>
#include <memory>
#include <vector>

class AnimationPlayer;
class Navigator;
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

    // The screens it opens are reached through navigator, which must outlive it.
    explicit MainMenu(Navigator& navigator);
    ~MainMenu() override;

    void registerResources() override;
    void createContent() override;
    void resume(GameApp* app) override;
    void drawBackground(Graphics* g) override;
    void onUpdate(int ms) override;
    void onShown() override;
    // The command codes of the training menu and of the quick-play button:
    // starts what the catalogue says comes next, if anything.
    void onHidden(int action) override;
    void onButtonEvent(int buttonId, int event) override;
    void onDialogClosed(int dialogId, int result) override;

    TextLabel* welcomeLabel() const { return welcomeLabel_; }
    BranchWidget* branch(int index) const { return branches_[static_cast<std::size_t>(index)]; }
    SimpleImageButton* button(int id) const { return buttons_[static_cast<std::size_t>(id)]; }

private:
    // The welcome line and the branches for the current profile; cleared
    // when there is none.
    void showProfile();
    void playMusic();
    // The doctor's message over the menu; %s in the label stands for detail.
    void showMessage(const char* labelKey, const std::string& detail, int dialogId);
    // A save file the start-up could not read, told once; false when there was none.
    bool tellDamagedSave();

    Navigator& navigator_;
    TextLabel* welcomeLabel_ = nullptr;
    std::array<SimpleImageButton*, BUTTON_COUNT> buttons_{};
    std::array<BranchWidget*, BRANCH_COUNT> branches_{};
    std::unique_ptr<AnimationPlayer> player_;
    std::array<std::vector<BranchPoint>, BRANCH_COUNT> branchPoints_;
    std::array<std::vector<Texture*>, BRANCH_COUNT> branchImages_;
};
