#pragma once

#include "engine/InputEvents.h"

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
    void onKeyEvent(KeyEvent* /*event*/) override {}
    void onMouseEvent(MouseEvent* event) override;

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

    std::vector<Widget*> widgets_;
    Widget* hovered_ = nullptr;
    Widget* draggedOut_ = nullptr;
    bool listChanged_ = false;
    ScreenBase* owner_;
    bool inputEnabled_ = true;
};
