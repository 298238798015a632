/*
 * Turns the one-button message dialog into a yes/no question. createButtons places and builds the
 * two answer buttons, and buttons() hands them to the base dialog, which creates them in onOpened.
 * A click on either button records the answer and starts the base closing path. notifyAndRemove
 * then removes the dialog and reports the answer to the question listener.
 */
#include "gui/MessageQuestionDialogSimple.h"

#include "gui/MessageQuestionDialogListener.h"
#include "gui/SimpleImageButton.h"
#include "media/Texture.h"

MessageQuestionDialogSimple::MessageQuestionDialogSimple(const ContentResolver& resolver, TextureCache& textures,
                                                         const DialogParams& params,
                                                         MessageQuestionDialogListener* listener, int dialogId)
    : MessageDialogSimple(resolver, textures, params, nullptr, dialogId), questionListener_(listener) {}

MessageQuestionDialogSimple::~MessageQuestionDialogSimple() = default;

void MessageQuestionDialogSimple::createButtons() {
    const int bw = buttonWidth();
    const int y = autoButtonY(params_.y);
    // A negative configured coordinate selects the automatic layout. For example, firstButtonX -1
    // gives autoYesX(params_.x, bw), while 300 puts the yes button at x 300. Both buttons share
    // the automatic row y unless their own Y is given.
    const int yesX = params_.firstButtonX < 0 ? autoYesX(params_.x, bw) : params_.firstButtonX;
    const int yesY = params_.firstButtonY < 0 ? y : params_.firstButtonY;
    const int noX = params_.secondButtonX < 0 ? autoNoX(params_.x, bw) : params_.secondButtonX;
    const int noY = params_.secondButtonY < 0 ? y : params_.secondButtonY;
    // Their own pictures when both are given, else the common button pictures.
    auto answerButton = [this](int id, int x, int y, Texture* normal, Texture* hover, Texture* icon,
                               const std::string& text) {
        // A button with its own pictures is sized to its normal picture and has no icon, text or
        // appear delay. A button missing either picture gets the configured icon and text on the
        // common pictures.
        if (normal && hover)
            return std::make_unique<SimpleImageButton>(this, x, y, normal->imageWidth(), normal->imageHeight(), normal,
                                                       hover, nullptr, id, 0);
        return makeButton(id, x, y, params_.buttonNormal, params_.buttonHover, icon, text);
    };
    yesButton_ = answerButton(YES_BUTTON_ID, yesX, yesY, params_.yesNormal, params_.yesHover, params_.firstButtonIcon,
                              params_.firstButtonText);
    noButton_ = answerButton(NO_BUTTON_ID, noX, noY, params_.noNormal, params_.noHover, params_.secondButtonIcon,
                             params_.secondButtonText);
}

std::vector<SimpleImageButton*> MessageQuestionDialogSimple::buttons() const {
    std::vector<SimpleImageButton*> list;
    // Only buttons already created are listed, so the list is empty before createButtons has run.
    if (yesButton_) list.push_back(yesButton_.get());
    if (noButton_) list.push_back(noButton_.get());
    return list;
}

void MessageQuestionDialogSimple::onButtonEvent(int buttonId, int event) {
    // Only a click (button up) on yes or no counts. Down, enter and leave events, and any other
    // id, leave the dialog as it is.
    if (event != BTN_EVENT_UP || (buttonId != YES_BUTTON_ID && buttonId != NO_BUTTON_ID)) return;
    // answer_ stays -1 until the first click on yes or no.
    answer_ = buttonId == YES_BUTTON_ID ? 1 : 0;
    // When close() finds nothing to play the closing animation with, the dialog removes itself at
    // once.
    if (!close()) removeSelf();
}

void MessageQuestionDialogSimple::notifyAndRemove() {
    // The dialog leaves first and then reports dialogId() and the answer. With a null listener it
    // only removes itself.
    removeSelf();
    if (questionListener_) questionListener_->onQuestionAnswered(dialogId(), answer_);
}
