#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/MessageQuestionDialogListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "gui/SimpleTextListListener.h"
#include "media/WidgetRect.h"

#include <memory>
#include <string>

class ImageWidget;
class OverlayMenu;
class ProfileContainer;
class SceneCatalogue;
class SimpleImageButton;
class SimpleTextListWidget;

// The players' profiles over the main menu: pick one, create, rename or delete
// (after a yes/no question). Leaving makes the picked profile current and puts
// the catalogue where it left off; creating and renaming leave at once. Every
// change is saved to the settings store straight away. In its first-run form
// the name entry opens as soon as the menu is up.
class PlayerProfilesMenu : public ScreenBase,
                           public SimpleTextListListener,
                           public SimpleButtonListener,
                           public AnimationPlayerListener,
                           public MessageQuestionDialogListener {
public:
    enum ButtonId : int {
        CREATE_ID = 0,
        RENAME_ID = 1,
        DELETE_ID = 2,
        EXIT_ID = 3,
        ARROW_UP_ID = 4,
        ARROW_DOWN_ID = 5
    };
    static constexpr int LIST_ID = 6;
    static constexpr int DELETE_QUESTION_ID = 7;
    static constexpr int CLOSED_ACTION = 8;
    // What the name entry was opened for.
    static constexpr int EDIT_NONE = 0;
    static constexpr int EDIT_CREATE = 1;
    static constexpr int EDIT_RENAME = 2;

    PlayerProfilesMenu(bool firstRun, ProfileContainer& profiles, SceneCatalogue& catalogue);
    ~PlayerProfilesMenu() override;

    void registerResources() override;
    void createContent() override;
    void onUpdate(int ms) override;
    void drawBackground(Graphics* g) override;
    void onHidden(int action) override;
    // Back from the name entry: apply what it was opened for.
    void resume(GameApp* app) override;

    void onListSelectionChanged(int listId, int selected) override;
    void onButtonEvent(int buttonId, int event) override;
    void onAnimationFinished(int animationId) override;
    void onQuestionAnswered(int dialogId, int answer) override;

    SimpleTextListWidget* list() const { return list_; }
    SimpleImageButton* button(int id) const;
    bool controlsShown() const;
    int pendingEdit() const { return pendingEdit_; }
    // Where the panel lies in the 1024 x 768 layout.
    static WidgetRect panel();

private:
    void buildControls();
    void openNameEntry(int edit);
    void finishEdit();
    void askBeforeDeleting();
    void leave();
    void saveStore();

    ProfileContainer& profiles_;
    SceneCatalogue& catalogue_;
    std::string nameBuffer_;
    SimpleTextListWidget* list_ = nullptr;
    int pendingEdit_ = EDIT_NONE;
    SimpleImageButton* rename_ = nullptr;
    SimpleImageButton* delete_ = nullptr;
    SimpleImageButton* exit_ = nullptr;
    SimpleImageButton* create_ = nullptr;
    SimpleImageButton* arrowUp_ = nullptr;
    SimpleImageButton* arrowDown_ = nullptr;
    std::unique_ptr<OverlayMenu> menu_;
    bool firstRun_;
    bool leaving_ = false;
};
