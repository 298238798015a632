#pragma once

#include "gui/Widget.h"
#include "media/Color.h"

#include <functional>
#include <memory>
#include <string>

class Font;
class Sound;
class TextInputCursor;
class TextInputListener;
struct KeyEvent;

// One line of editable text over a filled box. A press focuses it (there is
// no way back), or its screen does; its screen then hands it every key event. The cursor stands
// before the character at cursorPos, and blinks only while focused.
class TextInputWidget : public Widget {
public:
    // Accepts a byte or not; by default every byte from 32 up.
    using CharFilter = std::function<bool(unsigned char)>;

    // clearOnFocus: the text is a prompt, emptied by the first press or key.
    TextInputWidget(TextInputListener* listener, int inputId, Font* font, unsigned maxLength, std::string text,
                    bool clearOnFocus);
    ~TextInputWidget() override;

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    // Focused without a press: keys count at once, and a prompt stays shown
    // until the first key or press clears it.
    void takeFocus();
    // From the owning screen; ignored until the input is focused.
    void onKey(KeyEvent* event);

    void setBackgroundColour(Color colour) { backgroundColour_ = colour; }
    void setTextColour(Color colour) { textColour_ = colour; }
    // Where the text starts inside the box.
    void setTextOffset(int x, int y);
    void setTypeSound(Sound* sound) { typeSound_ = sound; }
    // Played instead of the typing sound for a typed character the filter
    // refuses; without it the typing sound plays.
    void setRefusalSound(Sound* sound) { refusalSound_ = sound; }
    void setCharFilter(CharFilter filter);
    // Places the cursor; the previous one is deleted.
    void setCursor(std::unique_ptr<TextInputCursor> cursor);

    const std::string& text() const { return text_; }
    int cursorPos() const { return cursorPos_; }
    bool isFocused() const { return focused_; }
    int inputId() const { return inputId_; }
    TextInputCursor* cursor() const { return cursor_.get(); }

private:
    void focus();
    void clearPrompt();
    void insertAtCursor(char c);
    void eraseAt(int index);
    void placeCursor();
    int textWidth(const std::string& text) const;
    void notify();

    int cursorPos_;
    Color backgroundColour_ = Color::white();
    Color textColour_ = Color(0, 0, 0, 255);
    std::string text_;
    unsigned maxLength_;
    Font* font_;
    TextInputListener* listener_;
    int inputId_;
    bool clearOnFocus_;
    std::unique_ptr<TextInputCursor> cursor_;
    CharFilter charFilter_;
    bool focused_ = false;
    int textX_ = 0, textY_ = 0;
    Sound* typeSound_ = nullptr;
    Sound* refusalSound_ = nullptr;
};
