/*
 * Keeps a screen's widgets in one vector sorted nearest first, by descending z. The order serves
 * two walks: widgetAt scans it front to back, so the first enabled hit is the topmost widget,
 * while update and draw walk a copy of it backwards, farthest first. Mouse events go to the widget
 * under the pointer. hovered_ tracks the widget that has the pointer, and draggedOut_ tracks the
 * widget the pointer left while a button was held. remove sets listChanged_, which ends the
 * running update pass and makes mouse and key events be ignored until the next update clears it.
 * Keyboard focus is a separate pointer, focused_, shown only while ringShown_ is set, and
 * focusOrder, moveFocus and click let Tab, the arrows, Return and Escape act as mouse clicks do.
 * remove clears every stored pointer to the widget it detaches.
 */
#include "gui/WidgetManager.h"

#include "engine/GameApp.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "media/Graphics.h"
#include "platform/KeyMap.h"
#include "platform/Layout.h"
#include "platform/Log.h"

#include <algorithm>

WidgetManager::~WidgetManager() {
    for (Widget* widget : widgets_) widget->manager_ = nullptr;
}

void WidgetManager::add(Widget* widget) {
    if (!widget) return;
    // Widgets at z 3 and 7 give a new depthless widget z 8, which sorts it to the very front of
    // the list.
    if (widget->getRect().z <= 0) {
        WidgetRect rect = widget->getRect();
        rect.z = maxDepth() + 1;
        widget->setRect(rect);
    }
    // Kept in order as it grows: after every widget at least as deep, as a
    // stable sort would place it.
    const auto place = std::upper_bound(widgets_.begin(), widgets_.end(), widget, [](const Widget* a, const Widget* b) {
        // With this descending comparator, upper_bound finds the first widget strictly shallower:
        // for z values 9, 5, 5, 2 and a new z of 5, the widget goes in just before the 2.
        return a->getRect().z > b->getRect().z;
    });
    widgets_.insert(place, widget);
    widget->manager_ = this;
    // manager_ is set first, so onAttached already sees this manager.
    widget->onAttached();
    Log::diag() << "widgets manager adds NEW widget= " << static_cast<const void*>(widget)
                << ", new size = " << widgets_.size();
    // When the pointer already rests over the new widget and nothing covers it there, the widget
    // takes the hover at once rather than on the next mouse move.
    refreshHover(widget, false);
}

void WidgetManager::remove(Widget* widget) {
    // The flag is set before the null check, so even remove(nullptr) ends a running update pass
    // and blocks input until the next update.
    listChanged_ = true;
    if (!widget) return;
    widget->onDetached();
    widget->manager_ = nullptr;
    // The erase-remove idiom drops every copy of the pointer, not just the first.
    widgets_.erase(std::remove(widgets_.begin(), widgets_.end(), widget), widgets_.end());
    // A removed widget must never be called again through these.
    if (hovered_ == widget) hovered_ = nullptr;
    if (draggedOut_ == widget) draggedOut_ = nullptr;
    if (focused_ == widget) focused_ = nullptr;
    if (back_ == widget) back_ = nullptr;
    Log::diag() << "widgets manager removes widget= " << static_cast<const void*>(widget)
                << ", new size = " << widgets_.size();
}

void WidgetManager::dropHover() {
    Widget* left = hovered_;
    hovered_ = nullptr;
    draggedOut_ = nullptr;
    // The fields are cleared before the callback, so anything the widget calls back into finds no
    // hovered widget.
    if (left) left->dropHover();
}

int WidgetManager::maxDepth() const {
    int depth = 0;
    // Starting from 0 means an empty list, or one whose widgets all lack depth, gives 0, so the
    // next depthless widget gets z 1.
    for (const Widget* widget : widgets_) depth = std::max(depth, widget->getRect().z);
    return depth;
}

void WidgetManager::bringToFront(Widget* widget) {
    if (!contains(widget)) return;
    WidgetRect rect = widget->getRect();
    rect.z = maxDepth() + 1;
    widget->setRect(rect);
    // The new z breaks the sorted order, so the list is re-sorted; the stable sort keeps the other
    // widgets in their relative order.
    sortByDepth();
    refreshHover(widget, true);
}

Widget* WidgetManager::widgetAt(int x, int y) const {
    // Disabled widgets are skipped, so the pointer reaches whatever enabled widget lies beneath
    // them.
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
    // The widget the pointer was dragged out of is first given a leave and a default-constructed
    // release. Only then does the new widget take the hover.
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
        // The field is cleared before onMouseLeave runs, so the leaving widget no longer counts as
        // hovered during its own callback.
        hovered_ = nullptr;
        previous->onMouseLeave();
    }
    top->onMouseEnter();
    hovered_ = top;
}

void WidgetManager::update(int ms, ScreenBase* screen) {
    if (!screen) return;
    // The flag is cleared at the start of each pass. If a widget removes anything, the flag ends
    // the loop and stays set until the next update, so input events are dropped in the meantime.
    listChanged_ = false;
    // A copy: widgets may add others while they update.
    const std::vector<Widget*> snapshot = widgets_;
    // The reverse walk goes farthest first.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->update(ms, screen);
        if (listChanged_) {
            // The hovered widget may have been removed, so it is forgotten; the next mouse move
            // finds the hover again.
            hovered_ = nullptr;
            return;
        }
    }
}

void WidgetManager::draw(Graphics* g, ScreenBase* screen) {
    if (!g) return;
    g->beginFrame();
    // The copy keeps the loop valid if a widget changes the list while it draws. Walking it
    // backwards paints nearer widgets over farther ones.
    const std::vector<Widget*> snapshot = widgets_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Widget* widget = *it;
        if (!widget->isVisible()) continue;
        g->pushMatrix();
        // The translation lets each widget draw relative to its own rectangle's origin; popMatrix
        // undoes it for the next widget.
        g->translate(static_cast<float>(widget->getRect().x), static_cast<float>(widget->getRect().y));
        widget->draw(g, screen);
        g->popMatrix();
    }
}

void WidgetManager::onMouseEvent(MouseEvent* event) {
    if (!event || !inputEnabled_ || listChanged_) return;
    // Any button press hides the keyboard ring, while focused_ itself is kept.
    if (event->type == MouseEvent::MOUSE_BUTTON_DOWN) ringShown_ = false;
    Widget* top = widgetAt(event->x, event->y);
    if (!top) {
        // Only an enabled hovered widget is told it lost the pointer.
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
        // A handler that sets forgetHover to 1 leaves no widget hovered after the release.
        hovered_ = event->forgetHover == 1 ? nullptr : keepIfManaged(top);
        break;
    case MouseEvent::MOUSE_MOVE:
        // The pointer is back over the hovered widget; if it had been dragged out, that widget is
        // entered again.
        if (hovered_ == top) {
            if (draggedOut_) {
                draggedOut_->onMouseEnter();
                draggedOut_ = nullptr;
            }
        } else {
            // With a button held, the previous widget keeps the pointer: it gets the move, becomes
            // draggedOut_, and top gets nothing. A disabled previous widget is passed over and top
            // takes the hover.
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
        // Every move that reaches this point goes to the widget now hovered.
        if (hovered_) hovered_->onMouseMove(event);
        break;
    default: break;
    }
}

void WidgetManager::sortByDepth() {
    // The sort is stable, so widgets of equal depth keep their order, including the insertion
    // order that add chose.
    std::stable_sort(widgets_.begin(), widgets_.end(),
                     [](const Widget* a, const Widget* b) { return a->getRect().z > b->getRect().z; });
}

bool WidgetManager::contains(const Widget* widget) const {
    return widget && std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end();
}

std::vector<std::size_t> WidgetManager::readingOrder(const std::vector<WidgetRect>& rects) {
    std::vector<std::size_t> order(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A doubled middle avoids halving odd heights: y 10 and height 5 give 25, twice the true
    // middle 12.5.
    auto middle = [&rects](std::size_t i) { return rects[i].y * 2 + rects[i].height; };
    auto leftOf = [&rects](std::size_t a, std::size_t b) { return rects[a].x < rects[b].x; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return middle(a) < middle(b); });
    for (auto rowStart = order.begin(); rowStart != order.end();) {
        const WidgetRect& first = rects[*rowStart];
        // A row ends at the first rectangle whose middle reaches the bottom of the row's first
        // one. For a first rectangle at y 100 with height 40 the bound is 280, so y 120 height 20
        // (middle 260) joins the row, while y 130 height 40 (middle 300) starts the next. The
        // height is raised to at least 1, so a flat first rectangle still takes its equals.
        auto rowEnd = std::find_if(rowStart, order.end(), [&](std::size_t i) {
            return middle(i) >= (first.y + std::max(first.height, 1)) * 2;
        });
        // Stable, so rectangles at the same x keep their top-to-bottom order.
        std::stable_sort(rowStart, rowEnd, leftOf);
        rowStart = rowEnd;
    }
    return order;
}

std::vector<Widget*> WidgetManager::focusOrder() const {
    std::vector<Widget*> reachable;
    for (Widget* widget : widgets_) {
        // The loop stops before the visible modal widget itself, so the modal widget and
        // everything behind it are left out; only widgets in front of it can be reached.
        if (widget->holdsFocus() && widget->isVisible()) break;
        if (widget->acceptsFocus() && widget->isEnabled() && widget->isVisible()) reachable.push_back(widget);
    }
    std::vector<WidgetRect> rects;
    // Reading order is judged on focus areas, not on the widgets' rectangles.
    for (const Widget* widget : reachable) rects.push_back(widget->focusArea());
    std::vector<Widget*> ordered;
    for (std::size_t i : readingOrder(rects)) ordered.push_back(reachable[i]);
    return ordered;
}

bool WidgetManager::modalOpen() const {
    return std::any_of(widgets_.begin(), widgets_.end(),
                       [](const Widget* widget) { return widget->holdsFocus() && widget->isVisible(); });
}

void WidgetManager::setFocus(Widget* widget) {
    focused_ = contains(widget) ? widget : nullptr;
    // A widget that is not managed clears the focus and hides the ring.
    ringShown_ = focused_ != nullptr;
    if (!focused_) return;
    const WidgetRect at = focused_->focusArea();
    Log::diag() << "event: focus x=" << at.x << " y=" << at.y << " width=" << at.width << " height=" << at.height;
}

void WidgetManager::moveFocus(int step) {
    const std::vector<Widget*> order = focusOrder();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), focused_);
    const int count = static_cast<int>(order.size());
    int next = 0;
    // While the ring is hidden, or the focus is outside the order, the first step lands on the
    // first widget (forward) or the last (backward). Otherwise the index wraps: with 4 widgets,
    // index 0 and step -1 give ((-1 % 4) + 4) % 4 = 3.
    if (!ringShown_ || at == order.end()) next = step > 0 ? 0 : count - 1;
    else next = ((static_cast<int>(at - order.begin()) + step) % count + count) % count;
    setFocus(order[static_cast<std::size_t>(next)]);
}

void WidgetManager::click(Widget* widget) {
    if (!contains(widget) || !widget->isEnabled()) return;
    const WidgetRect at = widget->focusArea();
    MouseEvent press;
    press.type = MouseEvent::MOUSE_BUTTON_DOWN;
    press.buttons = MouseEvent::BUTTON_LEFT;
    // The centre uses integer division: x 10 and width 41 give 30.
    press.x = at.x + at.width / 2;
    press.y = at.y + at.height / 2;
    widget->onMouseDown(&press);
    // The press may have taken the widget off the screen.
    if (!contains(widget)) return;
    // The release copies the press, so it carries the same position and button.
    MouseEvent release = press;
    release.type = MouseEvent::MOUSE_BUTTON_UP;
    widget->onMouseUp(&release);
}

bool WidgetManager::pressBack() {
    // The list is walked nearest first, so the frontmost visible modal widget decides. If it has
    // no escape widget, Escape does nothing, and the back widget is not tried.
    for (Widget* widget : widgets_) {
        if (!widget->holdsFocus() || !widget->isVisible()) continue;
        Widget* out = widget->escapeWidget();
        if (!out) return false;
        click(out);
        return true;
    }
    // The back widget is clicked only while it is still managed, enabled and shown.
    if (!back_ || !contains(back_) || !back_->isEnabled() || !back_->isVisible()) return false;
    click(back_);
    return true;
}

void WidgetManager::onKeyEvent(KeyEvent* event) {
    if (!event || !inputEnabled_ || listChanged_ || event->type != KeyEvent::KEY_PRESSED) return;
    const int key = event->key;
    // A modal widget's buttons are walked on every screen.
    const bool walks = focusWalks_ || modalOpen();
    const bool shiftTab = key == KeyMap::KEY_TAB && (event->modifiers & KeyMap::MOD_SHIFT);
    const bool forward = (key == KeyMap::KEY_TAB && !shiftTab) || key == KeyMap::KEY_DOWN || key == KeyMap::KEY_RIGHT;
    const bool backward = shiftTab || key == KeyMap::KEY_UP || key == KeyMap::KEY_LEFT;
    if (forward || backward) {
        if (!walks) return;
        Widget* current = focused();
        // Arrow keys are first offered to the focused widget; if onFocusKey takes the key, the
        // focus stays where it is. Tab always walks.
        if (key != KeyMap::KEY_TAB && current && contains(current) && current->onFocusKey(key)) return;
        moveFocus(forward ? 1 : -1);
    } else if (key == KeyMap::KEY_RETURN) {
        Widget* current = focused();
        // A focused widget counts only while the keyboard can still reach it. Otherwise Return
        // moves the focus only when walking is on, and does nothing when it is off.
        const std::vector<Widget*> order = focusOrder();
        // The first Return only shows where the keyboard stands.
        if (current && std::find(order.begin(), order.end(), current) != order.end()) click(current);
        else if (walks) moveFocus(1);
    } else if (key == KeyMap::KEY_ESCAPE) {
        // Escape works whether or not the focus walks.
        pressBack();
    }
}

void WidgetManager::drawFocus(Graphics* g) const {
    if (!g || !ringShown_ || !focused_ || !contains(focused_) || !focused_->isVisible()) return;
    // A dialog over the focused widget has the keyboard: a ring under it would point at what keys cannot reach.
    if (modalOpen()) {
        const std::vector<Widget*> reachable = focusOrder();
        if (std::find(reachable.begin(), reachable.end(), focused_) == reachable.end()) return;
    }
    const WidgetRect at = focused_->focusArea();
    g->pushMatrix();
    g->enableBlending(true);
    // A dark edge round a light ring: it shows on pale and dark pictures alike.
    auto frame = [g](int x, int y, int w, int h, int t, Color colour) {
        // The top and bottom bars span the full width and the sides fill only between them, so
        // with the translucent dark colour no corner is blended twice.
        g->fillRect(x, y, w, t, colour);
        g->fillRect(x, y + h - t, w, t, colour);
        g->fillRect(x, y + t, t, h - 2 * t, colour);
        g->fillRect(x + w - t, y + t, t, h - 2 * t, colour);
    };
    // Kept inside the layout: the bar's buttons touch its edges.
    auto ring = [&frame, &at](int out, int thickness, Color colour) {
        // Clamped to the layout: a widget at x 0 with out 3 still starts its ring at 0.
        const int left = std::max(at.x - out, 0), top = std::max(at.y - out, 0);
        const int right = std::min(at.x + at.width + out, Layout::WIDTH);
        const int bottom = std::min(at.y + at.height + out, Layout::HEIGHT);
        frame(left, top, right - left, bottom - top, thickness, colour);
    };
    // Close round the widget: menu buttons stand a few pixels apart.
    ring(3, 5, Color(20, 20, 40, 230));
    ring(2, 3, Color(255, 214, 40, 255));
    g->popMatrix();
}
