/*
 * Declares the yes/no variant of the message dialog. It keeps the base's open and close flow and
 * overrides only button creation, the button list, the click handler and the final notification.
 */
#pragma once

#include "gui/MessageDialogSimple.h"

class ContentResolver;
class MessageQuestionDialogListener;
class TextureCache;

// A message dialog with a yes and a no button; the listener hears the answer
// after the closing animation.
class MessageQuestionDialogSimple : public MessageDialogSimple {
public:
    // The ids match the answer values the listener receives: yes 1, no 0.
    static constexpr int YES_BUTTON_ID = 1;
    static constexpr int NO_BUTTON_ID = 0;

    MessageQuestionDialogSimple(const ContentResolver& resolver, TextureCache& textures, const DialogParams& params,
                                MessageQuestionDialogListener* listener, int dialogId);
    ~MessageQuestionDialogSimple() override;

    void onButtonEvent(int buttonId, int event) override;

    int answer() const { return answer_; }
    SimpleImageButton* yesButton() const { return yesButton_.get(); }
    SimpleImageButton* noButton() const { return noButton_.get(); }

protected:
    std::vector<SimpleImageButton*> buttons() const override;
    void createButtons() override;
    void notifyAndRemove() override;

private:
    // -1 until yes or no is clicked.
    int answer_ = -1;
    // Not owned; may be null, in which case nothing is told.
    MessageQuestionDialogListener* questionListener_;
    std::unique_ptr<SimpleImageButton> yesButton_;
    std::unique_ptr<SimpleImageButton> noButton_;
};
