/*
 * Edits one line of text at a cursor index: pressed keys move the index or change the text, each
 * change tells the listener, and after every key the cursor is placed again from the font's
 * widths. No key counts until a press or takeFocus focuses it, and a prompt text is emptied once,
 * on the first press or key.
 */
#include "gui/TextInputWidget.h"

#include "engine/InputEvents.h"
#include "gui/TextInputCursor.h"
#include "gui/TextInputListener.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Sound.h"
#include "platform/KeyMap.h"

namespace {

// As an unsigned byte, every value from 32 up passes, those above 127 too.
bool printable(unsigned char c) { return c >= 32; }

}  // namespace

TextInputWidget::TextInputWidget(TextInputListener* listener, int inputId, Font* font, unsigned maxLength,
                                 std::string text, bool clearOnFocus)
    : cursorPos_(static_cast<int>(text.size())), text_(std::move(text)), maxLength_(maxLength), font_(font),
      listener_(listener), inputId_(inputId), clearOnFocus_(clearOnFocus), charFilter_(printable) {}

TextInputWidget::~TextInputWidget() = default;

void TextInputWidget::setTextOffset(int x, int y) {
    textX_ = x;
    textY_ = y;
}

// An empty filter puts back the default instead of leaving one that cannot be called.
void TextInputWidget::setCharFilter(CharFilter filter) { charFilter_ = filter ? std::move(filter) : printable; }

void TextInputWidget::setCursor(std::unique_ptr<TextInputCursor> cursor) {
    cursor_ = std::move(cursor);
    placeCursor();
}

int TextInputWidget::textWidth(const std::string& text) const { return font_ ? font_->getTextWidth(text) : 0; }

// Over the character it stands before; at the end, as wide as a "w".
void TextInputWidget::placeCursor() {
    if (!cursor_) return;
    const auto at = static_cast<std::size_t>(cursorPos_);
    WidgetRect rect;
    rect.y = textY_;
    rect.height = font_ ? font_->getLineHeight() : 0;
    if (at < text_.size()) {
        // For "abc" at 1 the cursor starts after the width of "a" and is as wide as "b".
        rect.x = textX_ + textWidth(text_.substr(0, at));
        rect.width = textWidth(text_.substr(at, 1));
    } else {
        rect.x = textX_ + textWidth(text_);
        rect.width = textWidth("w");
    }
    cursor_->setRect(rect);
}

void TextInputWidget::notify() {
    if (listener_) listener_->notifyTextChanged(text_, inputId_);
}

void TextInputWidget::clearPrompt() {
    // The flag is cleared so this happens once; the listener is not told of the emptied text.
    clearOnFocus_ = false;
    text_.clear();
    cursorPos_ = 0;
}

void TextInputWidget::focus() {
    if (clearOnFocus_) clearPrompt();
    else cursorPos_ = static_cast<int>(text_.size());
    placeCursor();
}

void TextInputWidget::onMouseDown(MouseEvent* /*event*/) {
    // Every press moves the cursor to the end of the text.
    focus();
    focused_ = true;
}

void TextInputWidget::takeFocus() {
    focused_ = true;
    placeCursor();
}

void TextInputWidget::insertAtCursor(char c) {
    text_.insert(static_cast<std::size_t>(cursorPos_), 1, c);
    ++cursorPos_;
    notify();
}

void TextInputWidget::eraseAt(int index) {
    text_.erase(static_cast<std::size_t>(index), 1);
    notify();
}

void TextInputWidget::onKey(KeyEvent* event) {
    if (!event || !focused_) return;
    // Any key event clears a prompt, a release too, before its type is checked.
    if (clearOnFocus_) clearPrompt();
    if (event->type != KeyEvent::KEY_PRESSED) return;
    const int length = static_cast<int>(text_.size());
    switch (event->key) {
    case KeyMap::KEY_LEFT:
        if (cursorPos_ >= 1) --cursorPos_;
        break;
    case KeyMap::KEY_RIGHT:
        if (cursorPos_ < length) ++cursorPos_;
        break;
    case KeyMap::KEY_BACKSPACE:
        // Steps back before erasing: "abc" with the cursor at 2 becomes "ac" with it at 1.
        if (cursorPos_ >= 1) eraseAt(--cursorPos_);
        break;
    case KeyMap::KEY_DELETE:
        if (cursorPos_ < length) eraseAt(cursorPos_);
        break;
    case KeyMap::KEY_HOME:
    case KeyMap::KEY_UP: cursorPos_ = 0; break;
    case KeyMap::KEY_END:
    case KeyMap::KEY_DOWN: cursorPos_ = length; break;
    default: {
        // A typed character that cannot go in is refused aloud, never dropped in silence.
        const bool accepted = charFilter_(event->character);
        if (event->unicode != 0 && !accepted && refusalSound_) {
            refusalSound_->playSound();
            break;
        }
        // The sound answers every other key, even one that adds nothing.
        if (typeSound_) typeSound_->playSound();
        // At the length limit the key adds nothing but still plays the sound.
        if (accepted && text_.size() < maxLength_) insertAtCursor(static_cast<char>(event->character));
        break;
    }
    }
    // Placed after every key, even one that changed nothing.
    placeCursor();
}

void TextInputWidget::update(int ms, ScreenBase* /*screen*/) {
    if (focused_ && cursor_) cursor_->update(ms);
}

void TextInputWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    g->fillRect(0, 0, getRect().width, getRect().height, backgroundColour_);
    if (font_) font_->drawText(g, textX_, textY_, text_, textColour_);
    if (focused_ && cursor_) cursor_->draw(g);
}
