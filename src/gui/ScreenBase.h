#pragma once

#include "engine/GameState.h"
#include "gui/MouseListener.h"
#include "gui/TransitionListener.h"

#include <memory>
#include <string>
#include <vector>

class ContentResolver;
class GameApp;
class ResourceManager;
class TextureCache;
class Transition;
class Widget;
class WidgetManager;

// The base of every screen: owns its widgets, their manager, its own resource
// manager and an entry and an exit transition. The application's stack owns
// the screen: it closes by asking the application to pop it. Mouse activity that no widget takes reaches the MouseListener
// operations through a window-sized widget added in enter().
class ScreenBase : public GameState, public TransitionListener, public MouseListener {
public:
    static constexpr int TRANSITION_IN_ID = -1000;
    static constexpr int TRANSITION_OUT_ID = -1001;
    static constexpr int STATE_ENTERING = 0;
    static constexpr int STATE_LEAVING = 1;
    static constexpr int STATE_IDLE = 2;

    explicit ScreenBase(std::string name);
    ~ScreenBase() override;

    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;

    void onKeyEvent(KeyEvent* event) override;
    void onMouseEvent(MouseEvent* event) override;
    // Registers the resources; the application pushes the screen next.
    void show(GameApp* app) override;
    void enter(GameApp* app) override;
    // The stack destroys the screen right after.
    void exit(GameApp* app) override;
    void pause(GameApp* app) override;
    void resume(GameApp* app) override;
    void draw(Graphics* g) override;
    void update(int ms) override;
    void releaseVideoResources() override;
    void restoreVideoResources() override;
    bool takesKeyboardPointer() const override { return keyboardPointer_; }
    // On: the arrows move the pointer and Space clicks while this screen is on top.
    void setKeyboardPointer(bool on) { keyboardPointer_ = on; }

    virtual void registerResources() = 0;
    virtual void createContent() = 0;
    virtual void onUpdate(int /*ms*/) {}
    virtual void drawForeground(Graphics* /*g*/) {}
    virtual void drawBackground(Graphics* /*g*/) {}
    virtual void onShown() {}
    virtual void onHidden(int /*action*/) {}

    void onTransitionFinished(int id) override;

    // Null leaves the screen without that transition (it then changes at once).
    void setInTransition(std::unique_ptr<Transition> transition);
    void setOutTransition(std::unique_ptr<Transition> transition);
    Transition* inTransition() const { return inTransition_.get(); }
    Transition* outTransition() const { return outTransition_.get(); }

    // Adds the widget to the manager; the screen keeps it until it is removed.
    // Returns the widget (null for null).
    Widget* addWidget(std::unique_ptr<Widget> widget);
    template <class T>
    T* add(std::unique_ptr<T> widget) {
        T* added = widget.get();
        addWidget(std::move(widget));
        return added;
    }
    // Detaches and deletes the widget at once. Never from inside the widget's
    // own callbacks: use removeWidgetSafely there.
    void removeWidget(Widget* widget);
    // Detaches the widget now and deletes it at the next update, right after
    // the widget pass. Null is ignored.
    void removeWidgetSafely(Widget* widget);
    void removeAllWidgets();

    // Runs the exit transition; onHidden(action) follows in the update after it ends.
    void startClosing(int action, bool disableInput = true);

    WidgetManager* widgetManager() const { return widgetManager_.get(); }
    ResourceManager* resourceManager() const { return resources_.get(); }
    const std::string& name() const { return name_; }
    int transitionState() const { return transitionState_; }
    int pendingAction() const { return pendingAction_; }
    // The application that shows the screen; null before show().
    GameApp* app() const { return app_; }
    // The application's content files; only once shown.
    const ContentResolver& resolver() const;
    // The application's shared pictures (animations); only once shown.
    TextureCache& textures() const;
    // Widgets the screen owns, in the order they were added.
    std::size_t widgetCount() const { return widgets_.size(); }
    bool ownsWidget(const Widget* widget) const;

private:
    // The application's layout size, 1024 x 768 before enter().
    int layoutWidth() const;
    int layoutHeight() const;
    void deletePendingRemovals();
    std::unique_ptr<Widget> takeWidget(Widget* widget);

    std::vector<std::unique_ptr<Widget>> widgets_;
    std::unique_ptr<WidgetManager> widgetManager_;
    std::unique_ptr<ResourceManager> resources_;
    std::unique_ptr<Transition> inTransition_;
    std::unique_ptr<Transition> outTransition_;
    std::vector<Widget*> pendingRemovals_;
    std::string name_;
    int pendingAction_ = 0;
    int transitionState_ = STATE_IDLE;
    GameApp* app_ = nullptr;
    bool keyboardPointer_ = false;
};
