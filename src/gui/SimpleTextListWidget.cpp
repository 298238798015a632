/*
 * Keeps a list of strings with a selected index and a first shown row, sized to whole rows of the
 * font's line height. Presses, keys and edits go through select, insert or remove, which keep the
 * first shown row on an item and report the selection to the listener; add and setItem report
 * nothing. Drawing reads the same values to paint the shown rows.
 */
#include "gui/SimpleTextListWidget.h"

#include "engine/InputEvents.h"
#include "gui/SimpleTextListListener.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "platform/KeyMap.h"

#include <algorithm>

SimpleTextListWidget::SimpleTextListWidget(SimpleTextListListener* listener, int listId, Font* font, int width,
                                           int height)
    : listener_(listener), font_(font), listId_(listId) {
    const int line = lineHeight();
    // Only whole rows fit: a height of 100 with a line of 30 gives 3 rows and a widget 90 high.
    visibleRows_ = line > 0 ? std::max(0, height / line) : 0;
    setBounds(0, 0, width, line * visibleRows_);
}

// Below 1 there is nothing to divide by: no rows.
int SimpleTextListWidget::lineHeight() const {
    const int line = font_ ? font_->getLineHeight() : 0;
    return line >= 1 ? line : 0;
}

const std::string& SimpleTextListWidget::item(int index) const {
    // A static empty string, so the returned reference stays valid for any index.
    static const std::string none;
    return inRange(index) ? items_[static_cast<std::size_t>(index)] : none;
}

int SimpleTextListWidget::add(const std::string& text) {
    items_.push_back(text);
    return count();
}

void SimpleTextListWidget::insert(int index, const std::string& text) {
    if (index < 0 || index > count()) return;
    // Selected 2 and an insert at 2 makes it 3, still on the same text; -1 never moves, as no
    // index is below 0. The listener is told even when nothing changed.
    if (selected_ >= index) ++selected_;
    items_.insert(items_.begin() + index, text);
    notify();
}

void SimpleTextListWidget::setItem(int index, const std::string& text) {
    if (inRange(index)) items_[static_cast<std::size_t>(index)] = text;
}

// Removing the last item lowers the selection too, even when the selection
// was above it.
void SimpleTextListWidget::remove(int index) {
    if (!inRange(index)) return;
    if (index < selected_ || index == count() - 1) selected_ = std::max(-1, selected_ - 1);
    items_.erase(items_.begin() + index);
    keepFirstVisibleInRange();
    notify();
}

bool SimpleTextListWidget::onFocusKey(int key) {
    const int step = key == KeyMap::KEY_DOWN ? 1 : key == KeyMap::KEY_UP ? -1 : 0;
    // With nothing selected, down picks row 0 while up finds no row; the false return leaves the
    // key to the focus.
    if (step == 0 || !inRange(selected_ + step)) return false;
    select(selected_ + step);
    return true;
}

void SimpleTextListWidget::select(int index) {
    if (!inRange(index)) {
        selected_ = -1;
        return;
    }
    selected_ = index;
    if (index < firstVisible_) firstVisible_ = index;
    // Scrolls just enough: 5 rows starting at row 0 and a selection of 7 make row 3 the first
    // shown, so 7 is the bottom row.
    if (firstVisible_ + visibleRows_ - 1 < index) firstVisible_ = index - visibleRows_ + 1;
    keepFirstVisibleInRange();  // with no rows at all the rule above would pass the end
    notify();
}

void SimpleTextListWidget::scrollBy(int delta) {
    const int next = firstVisible_ + delta;
    // A move that would put no item on the first row is refused whole, not shortened.
    if (inRange(next)) firstVisible_ = next;
}

void SimpleTextListWidget::keepFirstVisibleInRange() {
    firstVisible_ = std::clamp(firstVisible_, 0, std::max(0, count() - 1));
}

void SimpleTextListWidget::notify() {
    if (listener_) listener_->onListSelectionChanged(listId_, selected_);
}

void SimpleTextListWidget::onMouseDown(MouseEvent* event) {
    const int line = lineHeight();
    if (!event || line < 1) return;
    const int row = (event->y - getRect().y) / line;
    if (row < 0 || row >= visibleRows_) return;
    if (inRange(firstVisible_ + row)) select(firstVisible_ + row);
}

void SimpleTextListWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    const int line = lineHeight();
    if (line < 1) return;
    const int last = std::min(count(), firstVisible_ + visibleRows_);
    int y = 0;
    for (int row = firstVisible_; row < last; ++row) {
        if (row == selected_) g->fillRect(0, y, getRect().width, line, highlight_);
        // A line height of 1 or more means font_ is set, so it needs no check here.
        font_->drawText(g, 0, y, items_[static_cast<std::size_t>(row)], Color::white());
        y += line;
    }
}
