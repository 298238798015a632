#include "gui/WidgetManager.h"

#include "engine/GameApp.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "media/Graphics.h"
#include "platform/Log.h"

#include <algorithm>

WidgetManager::~WidgetManager() {
    for (Widget* widget : widgets_) widget->manager_ = nullptr;
}

void WidgetManager::add(Widget* widget) {
    if (!widget) return;
    if (widget->getRect().z <= 0) {
        WidgetRect rect = widget->getRect();
        rect.z = maxDepth() + 1;
        widget->setRect(rect);
    }
    // Kept in order as it grows: after every widget at least as deep, as a
    // stable sort would place it.
    const auto place = std::upper_bound(widgets_.begin(), widgets_.end(), widget, [](const Widget* a, const Widget* b) {
        return a->getRect().z > b->getRect().z;
    });
    widgets_.insert(place, widget);
    widget->manager_ = this;
    widget->onAttached();
    Log::diag() << "widgets manager adds NEW widget= " << static_cast<const void*>(widget)
                << ", new size = " << widgets_.size();
    refreshHover(widget, false);
}

void WidgetManager::remove(Widget* widget) {
    listChanged_ = true;
    if (!widget) return;
    widget->onDetached();
    widget->manager_ = nullptr;
    widgets_.erase(std::remove(widgets_.begin(), widgets_.end(), widget), widgets_.end());
    // A removed widget must never be called again through these.
    if (hovered_ == widget) hovered_ = nullptr;
    if (draggedOut_ == widget) draggedOut_ = nullptr;
    Log::diag() << "widgets manager removes widget= " << static_cast<const void*>(widget)
                << ", new size = " << widgets_.size();
}

void WidgetManager::dropHover() {
    Widget* left = hovered_;
    hovered_ = nullptr;
    draggedOut_ = nullptr;
    if (left) left->dropHover();
}

int WidgetManager::maxDepth() const {
    int depth = 0;
    for (const Widget* widget : widgets_) depth = std::max(depth, widget->getRect().z);
    return depth;
}

void WidgetManager::bringToFront(Widget* widget) {
    if (!contains(widget)) return;
    WidgetRect rect = widget->getRect();
    rect.z = maxDepth() + 1;
    widget->setRect(rect);
    sortByDepth();
    refreshHover(widget, true);
}

Widget* WidgetManager::widgetAt(int x, int y) const {
    for (Widget* widget : widgets_)
        if (widget->isEnabled() && widget->hitTest(x, y)) return widget;
    return nullptr;
}

// The pointer as the application of the owning screen last saw it.
bool WidgetManager::mousePosition(int& x, int& y) const {
    GameApp* app = owner_ ? owner_->app() : nullptr;
    if (!app) return false;
    const Point mouse = app->getMousePosition();
    x = mouse.x;
    y = mouse.y;
    return true;
}

// Buttons ask this every frame: only one under the pointer walks the list.
bool WidgetManager::isUnderMouse(Widget* widget) const {
    int x = 0, y = 0;
    return widget && mousePosition(x, y) && widget->hitTest(x, y) && widgetAt(x, y) == widget;
}

void WidgetManager::refreshHover(Widget* widget, bool onlyIfEnabled) {
    int x = 0, y = 0;
    if (!widget || !mousePosition(x, y) || !widget->hitTest(x, y)) return;
    Widget* top = widgetAt(x, y);
    if (widget != top) return;
    if (onlyIfEnabled && !top->isEnabled()) return;
    if (draggedOut_) {
        Widget* dragged = draggedOut_;
        dragged->onMouseLeave();
        MouseEvent released;
        dragged->onMouseUp(&released);
        hovered_ = nullptr;
        draggedOut_ = nullptr;
    }
    if (hovered_) {
        Widget* previous = hovered_;
        hovered_ = nullptr;
        previous->onMouseLeave();
    }
    top->onMouseEnter();
    hovered_ = top;
}

void WidgetManager::update(int ms, ScreenBase* screen) {
    if (!screen) return;
    listChanged_ = false;
    // A copy: widgets may add others while they update.
    const std::vector<Widget*> snapshot = widgets_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->update(ms, screen);
        if (listChanged_) {
            hovered_ = nullptr;
            return;
        }
    }
}

void WidgetManager::draw(Graphics* g, ScreenBase* screen) {
    if (!g) return;
    g->beginFrame();
    const std::vector<Widget*> snapshot = widgets_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Widget* widget = *it;
        if (!widget->isVisible()) continue;
        g->pushMatrix();
        g->translate(static_cast<float>(widget->getRect().x), static_cast<float>(widget->getRect().y));
        widget->draw(g, screen);
        g->popMatrix();
    }
}

void WidgetManager::onMouseEvent(MouseEvent* event) {
    if (!event || !inputEnabled_ || listChanged_) return;
    Widget* top = widgetAt(event->x, event->y);
    if (!top) {
        if (hovered_ && hovered_->isEnabled()) hovered_->onMouseLeave();
        hovered_ = nullptr;
        return;
    }
    // A widget may take itself off the screen from inside any of its callbacks:
    // only one still managed is kept as the hovered widget.
    auto keepIfManaged = [this](Widget* widget) { return contains(widget) ? widget : nullptr; };
    switch (event->type) {
        case MouseEvent::MOUSE_BUTTON_DOWN:
            top->onMouseDown(event);
            hovered_ = keepIfManaged(top);
            break;
        case MouseEvent::MOUSE_BUTTON_UP:
            draggedOut_ = nullptr;
            (hovered_ ? hovered_ : top)->onMouseUp(event);
            hovered_ = event->forgetHover == 1 ? nullptr : keepIfManaged(top);
            break;
        case MouseEvent::MOUSE_MOVE:
            if (hovered_ == top) {
                if (draggedOut_) {
                    draggedOut_->onMouseEnter();
                    draggedOut_ = nullptr;
                }
            } else {
                if (Widget* left = hovered_; left && left->isEnabled()) {
                    left->onMouseLeave();
                    // While a button is held the pressed widget keeps the pointer.
                    if (event->buttons != 0) {
                        if (!contains(left)) return;
                        left->onMouseMove(event);
                        draggedOut_ = keepIfManaged(left);
                        return;
                    }
                }
                Log::diag() << " pointed widget = " << static_cast<const void*>(top);
                if (top->isEnabled()) top->onMouseEnter();
                hovered_ = keepIfManaged(top);
            }
            if (hovered_) hovered_->onMouseMove(event);
            break;
        default:
            break;
    }
}

void WidgetManager::sortByDepth() {
    std::stable_sort(widgets_.begin(), widgets_.end(),
                     [](const Widget* a, const Widget* b) { return a->getRect().z > b->getRect().z; });
}

bool WidgetManager::contains(const Widget* widget) const {
    return widget && std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end();
}
