#pragma once

#include "engine/InputEvents.h"
#include "media/WidgetRect.h"

#include <cstddef>
#include <vector>

class Graphics;
class ScreenBase;
class Widget;

// Orders a screen's widgets by depth, updates and draws them, and routes the
// mouse to the topmost enabled widget under the pointer. It does not own the
// widgets: the screen does.
class WidgetManager : public InputListener {
public:
    explicit WidgetManager(ScreenBase* owner) : owner_(owner) {}
    // Widgets still in the list forget this manager.
    ~WidgetManager() override;

    WidgetManager(const WidgetManager&) = delete;
    WidgetManager& operator=(const WidgetManager&) = delete;

    // A widget without depth (z <= 0) goes in front of all others.
    void add(Widget* widget);
    // Detaches the widget without deleting it; a null widget only marks the list as changed.
    void remove(Widget* widget);
    int maxDepth() const;
    void bringToFront(Widget* widget);
    Widget* widgetAt(int x, int y) const;
    bool isUnderMouse(Widget* widget) const;
    // Gives the hover to `widget` when it is the widget under the still pointer.
    void refreshHover(Widget* widget, bool onlyIfEnabled);
    // The hovered widget leaves its hover at once; the next move finds it again.
    void dropHover();

    // Farthest first; stops the pass as soon as a widget is removed.
    void update(int ms, ScreenBase* screen);
    void draw(Graphics* g, ScreenBase* screen);
    // Tab and the arrows walk the focus (Shift+Tab backwards), Return clicks the focused widget,
    // Escape clicks the modal widget's way out or the screen's back widget.
    void onKeyEvent(KeyEvent* event) override;
    void onMouseEvent(MouseEvent* event) override;

    // The ring round the focused widget, once the keyboard has moved it; a
    // mouse press takes it away again.
    void drawFocus(Graphics* g) const;
    // Widgets the keyboard reaches now, in reading order: those in front of
    // the nearest modal widget, enabled, shown and taking the focus.
    std::vector<Widget*> focusOrder() const;
    // Rows top to bottom, each left to right; a rectangle joins a row when its
    // middle lies within the height of the row's first. Indices into `rects`.
    static std::vector<std::size_t> readingOrder(const std::vector<WidgetRect>& rects);
    // A modal widget (a dialog) is up.
    bool modalOpen() const;
    // Shows the ring on `widget` (null hides it).
    void setFocus(Widget* widget);
    Widget* focused() const { return ringShown_ ? focused_ : nullptr; }
    // Off: Tab and the arrows leave the focus alone (a screen with keys of its own).
    void setFocusWalk(bool walks) { focusWalks_ = walks; }
    // Clicked by Escape when no modal widget is open; null for none.
    void setBackWidget(Widget* widget) { back_ = widget; }
    // A click of the left button in the middle of the widget's focus area, as the mouse makes it.
    void click(Widget* widget);

    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool isInputEnabled() const { return inputEnabled_; }
    void setHovered(Widget* widget) { hovered_ = widget; }
    Widget* getHovered() const { return hovered_; }
    Widget* getDraggedOut() const { return draggedOut_; }
    void setListChanged(bool changed) { listChanged_ = changed; }
    bool isListChanged() const { return listChanged_; }
    ScreenBase* getOwner() const { return owner_; }
    // Nearest first.
    const std::vector<Widget*>& widgets() const { return widgets_; }

private:
    // False without an application to ask.
    bool mousePosition(int& x, int& y) const;
    void sortByDepth();
    bool contains(const Widget* widget) const;
    void moveFocus(int step);
    bool pressBack();

    std::vector<Widget*> widgets_;
    Widget* hovered_ = nullptr;
    Widget* draggedOut_ = nullptr;
    bool listChanged_ = false;
    ScreenBase* owner_;
    bool inputEnabled_ = true;
    Widget* focused_ = nullptr;
    Widget* back_ = nullptr;
    bool ringShown_ = false;
    bool focusWalks_ = true;
};
