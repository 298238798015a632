#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/DialogParams.h"
#include "gui/MessageDialogSimpleListener.h"
#include "gui/MessageQuestionDialogListener.h"
#include "gui/SimpleButtonListener.h"
#include "media/WidgetRect.h"

#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class Font;
class GalleryControlsPanel;
class GalleryScreen;
class Graphics;
class Sound;
class Texture;
class Widget;
struct KeyEvent;

// The gallery's widgets page: the content's buttons in their states, a
// message dialog and a question dialog to open and answer, the content's
// animations played over and over, each fitted into a framed box, and beside
// it the check box, slider, list and text input of the options and profile menus. What the
// page needs and cannot find is named on the page and on standard output;
// answers are printed too ("gallery: question answered YES").
class GalleryWidgetsPage : public SimpleButtonListener,
                           public MessageDialogSimpleListener,
                           public MessageQuestionDialogListener,
                           public AnimationPlayerListener {
public:
    // Where the page's controls sit, for scripts and tests.
    static constexpr int MESSAGE_TILE_X = 24, QUESTION_TILE_X = 264, ANIMATION_TILE_X = 504, TILES_Y = 330;
    static constexpr int TILE_WIDTH = 220, TILE_HEIGHT = 60;
    static constexpr int DIALOG_X = 216, DIALOG_Y = 219;
    static constexpr int YES_X = 330, NO_X = 600, OK_X = 443, ANSWER_Y = 430;
    // The dialogs' message box, from the dialog's corner.
    static constexpr WidgetRect MESSAGE_BOX{120, 120, 0, 500, 50};
    // The animation preview below the dialog tiles; the missing-file lines go under it.
    static constexpr int PREVIEW_X = 24, PREVIEW_Y = 462, PREVIEW_WIDTH = 560, PREVIEW_BOTTOM = 712;

    GalleryWidgetsPage(GalleryScreen& screen, Font* ui, Sound* hover, Sound* click);
    ~GalleryWidgetsPage() override;

    // A dialog is open: it is modal, so the gallery keeps to this page.
    bool dialogOpen() const { return dialogsOpen_ > 0; }

    // Adds the page's tiles; the buttons come and go with setShown.
    void build();
    void setShown(bool shown);
    void draw(Graphics* g);
    // The animation in its box, under the page's widgets.
    void drawPreview(Graphics* g);
    WidgetRect previewBox() const;
    // One line per missing file the page uses.
    const std::vector<std::string>& missing() const { return missing_; }
    // What the page and its controls draw with; a missing one is listed.
    Texture* texture(const char* id);
    Font* font(const char* id);
    // The name field's keys, once it has been clicked; true when it took the key.
    bool takeKey(KeyEvent* event);
    GalleryControlsPanel* controls() const { return controls_.get(); }

    void onButtonEvent(int buttonId, int event) override;
    void onDialogClosed(int dialogId, int result) override;
    void onQuestionAnswered(int dialogId, int answer) override;
    void onAnimationFinished(int animationId) override;

    void openMessage();
    void openQuestion();
    void nextAnimation();

private:
    DialogParams dialogParams(const std::string& title, const std::string& message);
    void createButtons();
    void removeButtons();
    void startAnimation();
    void stopAnimation();
    void measureAnimation();
    void note(const std::string& line);

    GalleryScreen& screen_;
    Font* ui_;
    Sound* hoverSound_;
    Sound* clickSound_;
    std::unique_ptr<AnimationPlayer> player_;
    std::unique_ptr<GalleryControlsPanel> controls_;
    std::vector<Widget*> buttons_;  // owned by the screen while shown
    std::vector<std::string> missing_;
    std::string lastEvent_ = "none yet";
    std::string lastAnswer_ = "none yet";
    std::size_t animation_ = 0;
    bool animationMissing_ = false;
    WidgetRect extent_{0, 0, 0, 0, 0};  // the animation's area over its timeline, from its origin
    int replays_ = 0;
    bool shown_ = false;
    int dialogsOpen_ = 0;  // the page's text is drawn after widgets: not over a dialog
};
