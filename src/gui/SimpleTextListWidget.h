#pragma once

#include "gui/Widget.h"
#include "media/Color.h"

#include <string>
#include <vector>

class Font;
class SimpleTextListListener;

// Lines of text, one per row, as many rows as fit the height it was given,
// scrolled by the owner; a press on a row selects it and tells the listener.
// The selection is an item index or -1 (none); the first shown row never
// passes the last item. A font without a line height shows no rows.
class SimpleTextListWidget : public Widget {
public:
    // Sized (width, line height x rows); the owner places it.
    SimpleTextListWidget(SimpleTextListListener* listener, int listId, Font* font, int width, int height);

    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    bool acceptsFocus() const override { return true; }
    // Up and down choose the row above or below; past either end the focus moves on.
    bool onFocusKey(int key) override;

    // Returns the new count.
    int add(const std::string& text);
    // At 0 to count(); the selection moves with its item.
    void insert(int index, const std::string& text);
    void setItem(int index, const std::string& text);
    void remove(int index);
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const;
    // Out of range: nothing is selected and nobody is told.
    void select(int index);
    int selectedIndex() const { return selected_; }
    // Empty when nothing is selected.
    const std::string& selectedText() const { return item(selected_); }
    void scrollBy(int delta);
    int firstVisible() const { return firstVisible_; }
    int visibleRows() const { return visibleRows_; }
    void setHighlight(Color colour) { highlight_ = colour; }
    Color highlight() const { return highlight_; }
    int listId() const { return listId_; }

private:
    bool inRange(int index) const { return index >= 0 && index < count(); }
    int lineHeight() const;
    void notify();
    void keepFirstVisibleInRange();

    SimpleTextListListener* listener_;
    Font* font_;
    int listId_;
    int visibleRows_;
    std::vector<std::string> items_;
    int selected_ = -1;
    int firstVisible_ = 0;
    Color highlight_ = Color(127, 100, 100, 127);
};
