#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "media/ResourceTables.h"
#include "media/WidgetRect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class OverlayMenu;
class Profile;
class SimpleImageButton;
class Texture;

// What the training and game-mode menus share: the dimmed screen below, the
// panel that drops in and out, one marker under the chosen entry, OK and
// cancel. The controls appear when the opening animation ends.
class ChoiceMenu : public ScreenBase, public SimpleButtonListener, public AnimationPlayerListener {
public:
    static constexpr int OK_ID = 0;
    static constexpr int CANCEL_ID = 1;
    // How the menu closed: at once, or after the closing animation. The
    // entries' button ids run from 2; these stay clear of them.
    enum CloseAction : int { CLOSED_AT_ONCE = 10, CLOSED_ANIMATED = 11 };
    static constexpr int MARKER_ANIMATION = 2;
    static constexpr const char* OPEN_PATH = "content/GUI/Menus/GameMode/Anims/Start.xml";
    static constexpr const char* CLOSE_PATH = "content/GUI/Menus/GameMode/Anims/Close.xml";
    static constexpr const char* MARKER_PATH = "content/GUI/Menus/GameMode/Anims/SelecedButton.xml";

    explicit ChoiceMenu(ResourceGroupId group);
    ~ChoiceMenu() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void onUpdate(int ms) override;
    // The marker's end: nothing to do.
    void onAnimationFinished(int /*animationId*/) override {}

    int selection() const { return selection_; }
    bool controlsShown() const;
    // Null before the controls exist.
    SimpleImageButton* button(int id) const;
    // Where the marker stands, or (-1, -1) while there is none.
    WidgetRect markerRect() const;
    // The panel's corner in the 1024 x 768 layout: centred on the dialog
    // background, 75 above the middle.
    static WidgetRect panel();
    // The explanation lines under the entries: width and height of their boxes.
    static constexpr int NOTE_X = 27;
    static constexpr int NOTE_WIDTH = 260;
    static constexpr int NOTE_HEIGHT = 18;
    // The labels of the explanation lines shown, in the order they were added.
    const std::vector<std::string>& notes() const { return notes_; }

protected:
    virtual void buildControls() = 0;
    // The current player, or null.
    Profile* currentProfile() const;
    void addTitle(Texture* image);
    // entry: one of the menu's choices (their own sounds), else OK or cancel.
    SimpleImageButton* addButton(int id, int dx, int dy, int width, int height, Texture* normal, Texture* hover,
                                 bool entry);
    // A line of explanation (a label of the labels file), centred under an entry, dy below the panel's top;
    // detail takes the place of the label's %s.
    void addNote(int dy, const char* labelKey, const std::string& detail = "");
    // The marker at (dx, dy) from the panel's corner, replayed from its
    // start, with the button lying above it.
    void select(int dx, int dy, SimpleImageButton* button);
    // Controls and marker off; the closing animation's end starts the exit
    // with CLOSED_ANIMATED.
    void closeWithAnimation();
    // The same without the closing animation, with the given action.
    void closeAtOnce(int action);

    int selection_ = -1;
    bool veil_ = true;

private:
    void dropMarker();

    ResourceGroupId group_;
    std::unique_ptr<OverlayMenu> menu_;
    std::map<int, SimpleImageButton*> buttons_;
    bool markerShown_ = false;
    std::vector<std::string> notes_;
};
