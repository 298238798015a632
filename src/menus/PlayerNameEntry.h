#pragma once

#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "gui/TextInputListener.h"
#include "media/WidgetRect.h"

#include <string>

class SimpleImageButton;
class TextInputWidget;

// Asks for a player's name over the profile menu. It edits a string the
// caller owns: OK writes the typed name into it, cancel leaves it alone.
// OK needs a name; Return acts as OK.
class PlayerNameEntry : public ScreenBase, public TextInputListener, public SimpleButtonListener {
public:
    static constexpr unsigned MAX_LENGTH = 15;
    static constexpr int INPUT_ID = 0;
    enum ButtonId : int { OK_ID = 1, CANCEL_ID = 2 };
    enum CloseAction : int { CONFIRMED = 3, CANCELLED = 4 };

    // Without `cancelAllowed` the cancel button is disabled: the name must be given.
    PlayerNameEntry(std::string* target, bool cancelAllowed);

    void registerResources() override {}
    void createContent() override;
    void onKeyEvent(KeyEvent* event) override;
    void onHidden(int action) override;

    void onTextChanged(const std::string& text, int inputId) override;
    void onButtonEvent(int buttonId, int event) override;

    TextInputWidget* input() const { return input_; }
    SimpleImageButton* okButton() const { return okButton_; }
    SimpleImageButton* cancelButton() const { return cancelButton_; }
    // Where the name-entry background lies in the 1024 x 768 layout.
    static WidgetRect panel();

private:
    std::string* target_;
    bool cancelAllowed_;
    TextInputWidget* input_ = nullptr;
    SimpleImageButton* okButton_ = nullptr;
    SimpleImageButton* cancelButton_ = nullptr;
};
