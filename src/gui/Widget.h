#pragma once

#include "media/WidgetRect.h"

class Graphics;
class ScreenBase;
class WidgetManager;
struct MouseEvent;

// Everything a screen shows above its own background. The screen owns its
// widgets; its widget manager orders, updates, draws and routes the mouse to them.
class Widget {
public:
    Widget() = default;
    explicit Widget(const WidgetRect& rect) : rect_(rect) {}
    // A widget deleted while still managed takes itself out of its manager.
    virtual ~Widget();

    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual void onAttached() {}
    // Called before `manager` is cleared.
    virtual void onDetached() {}
    virtual void update(int /*ms*/, ScreenBase* /*screen*/) {}
    // The manager has moved the origin to the widget's top-left corner.
    virtual void draw(Graphics* /*g*/, ScreenBase* /*screen*/) {}
    virtual void drawOverlay(Graphics* /*g*/, ScreenBase* /*screen*/) {}
    virtual void onMouseDown(MouseEvent* /*event*/) {}
    virtual void onMouseMove(MouseEvent* /*event*/) {}
    virtual void onMouseUp(MouseEvent* /*event*/) {}
    virtual void onMouseLeave() {}
    virtual void onMouseEnter() {}
    // Something now covers the widget (another screen over its own): no
    // hover is left showing, and no fade is left to run while nothing updates.
    virtual void dropHover() { onMouseLeave(); }
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onRectChanged(const WidgetRect* /*before*/, const WidgetRect* /*after*/) {}
    virtual void onPositionChanged(const WidgetRect* /*before*/, const WidgetRect* /*after*/) {}
    virtual void onBoundsChanged(const WidgetRect* /*before*/, const WidgetRect* /*after*/) {}
    virtual bool hitTest(int x, int y);

    // The keyboard: a widget Tab and the arrows can reach; Return clicks it.
    virtual bool acceptsFocus() const { return false; }
    // A focused widget may keep an arrow for itself (a slider, a list) and answers true.
    virtual bool onFocusKey(int /*key*/) { return false; }
    // A modal widget hides the widgets under it from the keyboard too.
    virtual bool holdsFocus() const { return false; }
    // What Escape clicks while this modal widget is the nearest; null for nothing.
    virtual Widget* escapeWidget() const { return nullptr; }
    // What the focus ring goes round, in layout pixels.
    virtual WidgetRect focusArea() const { return rect_; }

    const WidgetRect& getRect() const { return rect_; }
    bool isEnabled() const { return enabled_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Null while the widget is not managed (never added, or removed).
    WidgetManager* getManager() const { return manager_; }

    void setRect(const WidgetRect& rect);
    void setPosition(int x, int y);
    void setBounds(int x, int y, int width, int height);
    // A widget enabled or disabled under a still pointer gains or loses the hover.
    void setEnabled(bool enabled);
    void bringToFront();

private:
    friend class WidgetManager;

    WidgetRect rect_;
    bool enabled_ = true;
    WidgetManager* manager_ = nullptr;
    bool visible_ = true;
};
