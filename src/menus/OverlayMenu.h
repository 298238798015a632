#pragma once

#include "anim/AnimationPlayerListener.h"
#include "media/WidgetRect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;
class Graphics;
class ScreenBase;
class SimpleButtonListener;
class SimpleImageButton;
class Sound;
class Texture;
class Widget;

// What every menu laid over another screen shares: an opening animation whose
// end shows the controls, and a closing animation whose end starts the screen's
// exit. The controls go to the widget manager directly, so closing takes them
// off the screen at once while the menu keeps them alive. An animation that
// cannot load (or loops, and so never ends) is skipped: the controls show, or
// the menu closes, at the screen's next update. The screen calls update() from
// its onUpdate; animation ids other than the two are passed to `others`.
class OverlayMenu : public AnimationPlayerListener {
public:
    static constexpr int OPEN_ANIMATION = 0;
    static constexpr int CLOSE_ANIMATION = 1;
    static constexpr const char* OPEN_PATH = "content/dialogs/CustomDialog/CustomDialogStart.xml";
    static constexpr const char* CLOSE_PATH = "content/dialogs/CustomDialog/CustomDialogClose.xml";
    // The dimming veil of the screen below.
    static constexpr int VEIL_ALPHA = 128;
    // How far above the layout's middle the menus' panels sit, and the top
    // their opening and closing animations are drawn for.
    static constexpr int PANEL_RAISE = 32;
    static constexpr int ANIMATION_RAISE = 75;

    // A panel picture centred across the layout, `raise` above its middle.
    static WidgetRect centredPanel(const Texture* picture, int raise = PANEL_RAISE);
    // The top of a centred panel this high, `raise` above the middle.
    static int centredTop(int height, int raise);
    // The veil over the whole layout, on the screen below the menu.
    static void drawVeil(Graphics* g, int alpha = VEIL_ALPHA);

    // onOpened builds the controls; it runs once.
    OverlayMenu(ScreenBase& screen, std::function<void()> onOpened, AnimationPlayerListener* others = nullptr);
    ~OverlayMenu() override;

    OverlayMenu(const OverlayMenu&) = delete;
    OverlayMenu& operator=(const OverlayMenu&) = delete;

    // From registerResources.
    void load(const std::string& openPath = OPEN_PATH, const std::string& closePath = CLOSE_PATH);
    // From createContent: plays the opening animation at (x, y), where the
    // closing one will play too.
    void open(int x, int y);
    // Opens where the dialog animations frame a centred panel: 21 left of it,
    // 5 below the animations' top.
    void openOver(const WidgetRect& panel);
    // Takes the controls off the screen and plays the closing animation; its
    // end calls the screen's startClosing(action). Only the first call counts.
    void close(int action);
    // Takes the controls off the screen and starts the screen's exit at once,
    // without the closing animation.
    void closeNow(int action);
    void update();

    // The menu keeps the control; it joins the widget manager now.
    template <class T>
    T* addControl(std::unique_ptr<T> control) {
        T* raw = control.get();
        attach(std::unique_ptr<Widget>(std::move(control)));
        return raw;
    }
    // Off the widget manager, still alive.
    void removeControls();
    const std::vector<std::unique_ptr<Widget>>& controls() const { return controls_; }

    bool isOpened() const { return opened_; }
    bool isClosing() const { return closing_; }
    AnimationPlayer& player() { return *player_; }

    void onAnimationFinished(int animationId) override;

private:
    // Takes the controls off and stops the opening; false when already closing.
    bool beginClosing(int action);
    void attach(std::unique_ptr<Widget> control);
    // Shown and able to end by itself.
    bool showsAndEnds(int id);
    void opened();
    void finishClosing();

    ScreenBase& screen_;
    std::function<void()> onOpened_;
    AnimationPlayerListener* others_;
    std::unique_ptr<AnimationPlayer> player_;
    std::vector<std::unique_ptr<Widget>> controls_;
    int x_ = 0, y_ = 0;
    int action_ = 0;
    bool openPending_ = false;
    bool opened_ = false;
    bool closing_ = false;
    bool closePending_ = false;
    bool closed_ = false;
};

// A menu button sized to its picture, with no icon and no appear delay.
std::unique_ptr<SimpleImageButton> menuButton(SimpleButtonListener* listener, int id, int x, int y, Texture* normal,
                                              Texture* hover, Sound* click = nullptr, Sound* hoverSound = nullptr);
