#pragma once

#include "anim/AnimationPlayerListener.h"
#include "engine/GlobalEventListener.h"
#include "gui/CheckBoxListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "gui/SliderListener.h"
#include "media/WidgetRect.h"

#include <memory>
#include <string>

template <typename T>
class GenericEntry;
class AccessOptionRows;
class CustomCheckBox;
class CustomSlider;
class FullScreenControl;
class GlobalEventManager;
class OverlayMenu;
class SimpleImageButton;
class SimpleTextButton;
class TextLabel;

// Sound and music volume, full screen, hints, and the way to the credits,
// over whatever screen opened it. The volumes apply while the knob moves;
// full screen and hints apply when OK closes the menu. The full-screen box
// shows the window as it is (a launch option may hold it against the stored
// choice): it follows Alt+Return while the menu is open, a focus loss that
// drops out of full screen for a while leaves it alone, and only a change of
// the box changes the mode and the stored choice.
class OptionsMenu : public ScreenBase,
                    public SimpleButtonListener,
                    public CheckBoxListener,
                    public SliderListener,
                    public AnimationPlayerListener,
                    public GlobalEventListener {
public:
    static constexpr int CREDITS_ID = 0;
    static constexpr int OK_ID = 1;
    static constexpr int CLOSED_ACTION = 2;
    static constexpr int FULL_SCREEN_ID = 0;
    static constexpr int HINTS_ID = 1;
    static constexpr int SOUND_ID = 1;
    static constexpr int MUSIC_ID = 0;
    static constexpr int LANGUAGE_ID = 2;

    // Finds the four settings in app's store; hears full-screen switches when
    // app is also the game's event manager.
    explicit OptionsMenu(GameApp& app);
    ~OptionsMenu() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void onUpdate(int ms) override;
    void onHidden(int action) override;

    void onButtonEvent(int buttonId, int event) override;
    void onCheckBoxChanged(int checkBoxId, bool checked) override;
    void onSliderChanged(int sliderId, float value) override;
    void onAnimationFinished(int /*animationId*/) override {}
    void onGlobalEvent(int type, int argument) override;

    bool controlsShown() const;
    bool windowFullScreen() const;
    CustomSlider* slider(int id) const { return id == SOUND_ID ? sound_ : music_; }
    CustomCheckBox* checkBox(int id) const;
    SimpleImageButton* button(int id) const { return id == OK_ID ? ok_ : credits_; }
    SimpleTextButton* languageButton() const { return language_; }
    // The language the menu will switch to when it closes.
    const std::string& languagePicked() const { return languagePicked_; }
    // The panel's corner in the 1024 x 768 layout.
    static WidgetRect panel();

private:
    void buildControls();
    // The language row: a caption and a button that steps through the
    // languages; the pick applies when the menu closes.
    void buildLanguageRow(const WidgetRect& at);
    void pickNextLanguage();
    void applyLanguage();

    GameApp& game_;
    GenericEntry<int>* soundVolume_ = nullptr;
    GenericEntry<int>* musicVolume_ = nullptr;
    GenericEntry<char>* fullScreenSetting_ = nullptr;
    GenericEntry<char>* hintsSetting_ = nullptr;
    std::unique_ptr<OverlayMenu> menu_;
    SimpleImageButton* credits_ = nullptr;
    SimpleImageButton* ok_ = nullptr;
    CustomCheckBox* fullScreen_ = nullptr;
    // What the full-screen box shows: the window's mode until the player changes it.
    bool fullScreenPicked_ = false;
    // The window's mode the box last showed.
    bool shownMode_ = false;
    CustomCheckBox* hints_ = nullptr;
    CustomSlider* sound_ = nullptr;
    CustomSlider* music_ = nullptr;
    FullScreenControl* window_ = nullptr;
    GlobalEventManager* events_ = nullptr;
    int listenerId_ = -1;
    TextLabel* languageCaption_ = nullptr;
    SimpleTextButton* language_ = nullptr;
    std::string languagePicked_;
    // The accessibility block; its boxes take AccessOptionRows' ids.
    std::unique_ptr<AccessOptionRows> access_;
};
