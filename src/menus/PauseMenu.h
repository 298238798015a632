#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "media/WidgetRect.h"

#include <memory>
#include <string>

class OverlayMenu;
class PlayedScene;
class SimpleImageButton;
struct Statistics;

// The scene paused: its figures so far, the options, the way back to the
// main menu, and resume, which gives the scene back once the panel has
// closed. While it exists `pauseOpen` is set, so the scene opens no second one.
class PauseMenu : public ScreenBase, public SimpleButtonListener, public AnimationPlayerListener {
public:
    enum ButtonId : int { RESUME_ID = 0, OPTIONS_ID = 1, MAIN_MENU_ID = 2 };
    // How the menu closed: back to the scene, or out of it to the main menu.
    enum CloseAction : int { RESUMED = 3, LEFT = 4 };

    // running: the scene's figures (null: none); focus: the focus mechanic,
    // which shows only its time. scene and running must outlive the menu.
    PauseMenu(PlayedScene& scene, const Statistics* running, bool focus, bool& pauseOpen);
    ~PauseMenu() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onUpdate(int ms) override;
    void onHidden(int action) override;
    // Escape resumes, as the scene's Escape paused.
    void onKeyEvent(KeyEvent* event) override;

    void onButtonEvent(int buttonId, int event) override;
    void onAnimationFinished(int /*animationId*/) override {}

    const std::string& labelsText() const { return labelsText_; }
    const std::string& valuesText() const { return valuesText_; }
    SimpleImageButton* button(int id) const;
    bool controlsShown() const;
    // The panel's corner and size in the 1024 x 768 layout.
    static WidgetRect panel();

private:
    void buildControls();
    void clearTexts();

    std::string labelsText_;
    std::string valuesText_;
    PlayedScene& scene_;
    bool veil_ = true;
    // The veil hides the scene: a paused scene must not be searched at leisure.
    static constexpr int VEIL_ALPHA = 255;
    SimpleImageButton* options_ = nullptr;
    SimpleImageButton* mainMenu_ = nullptr;
    SimpleImageButton* resume_ = nullptr;
    std::unique_ptr<OverlayMenu> menu_;
    const Statistics* running_;
    bool focus_;
    bool& pauseOpen_;
};
