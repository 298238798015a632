#include "gui/MessageQuestionDialogSimple.h"

#include "gui/MessageQuestionDialogListener.h"
#include "gui/SimpleImageButton.h"
#include "media/Texture.h"

MessageQuestionDialogSimple::MessageQuestionDialogSimple(const DialogParams& params,
                                                         MessageQuestionDialogListener* listener, int dialogId)
    : MessageDialogSimple(params, nullptr, dialogId), questionListener_(listener) {}

MessageQuestionDialogSimple::~MessageQuestionDialogSimple() = default;

void MessageQuestionDialogSimple::createButtons() {
    const int bw = buttonWidth();
    const int y = autoButtonY(params_.y);
    const int yesX = params_.firstButtonX < 0 ? autoYesX(params_.x, bw) : params_.firstButtonX;
    const int yesY = params_.firstButtonY < 0 ? y : params_.firstButtonY;
    const int noX = params_.secondButtonX < 0 ? autoNoX(params_.x, bw) : params_.secondButtonX;
    const int noY = params_.secondButtonY < 0 ? y : params_.secondButtonY;
    // Their own pictures when both are given, else the common button pictures.
    if (params_.yesNormal && params_.yesHover)
        yesButton_ = std::make_unique<SimpleImageButton>(this, yesX, yesY, params_.yesNormal->imageWidth(),
                                                         params_.yesNormal->imageHeight(), params_.yesNormal,
                                                         params_.yesHover, nullptr, YES_BUTTON_ID, 0);
    else
        yesButton_ = makeButton(YES_BUTTON_ID, yesX, yesY, params_.buttonNormal, params_.buttonHover,
                                params_.firstButtonIcon, params_.firstButtonText);
    if (params_.noNormal && params_.noHover)
        noButton_ = std::make_unique<SimpleImageButton>(this, noX, noY, params_.noNormal->imageWidth(),
                                                        params_.noNormal->imageHeight(), params_.noNormal,
                                                        params_.noHover, nullptr, NO_BUTTON_ID, 0);
    else
        noButton_ = makeButton(NO_BUTTON_ID, noX, noY, params_.buttonNormal, params_.buttonHover,
                               params_.secondButtonIcon, params_.secondButtonText);
}

std::vector<SimpleImageButton*> MessageQuestionDialogSimple::buttons() const {
    std::vector<SimpleImageButton*> list;
    if (yesButton_) list.push_back(yesButton_.get());
    if (noButton_) list.push_back(noButton_.get());
    return list;
}

void MessageQuestionDialogSimple::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP || (buttonId != YES_BUTTON_ID && buttonId != NO_BUTTON_ID)) return;
    answer_ = buttonId == YES_BUTTON_ID ? 1 : 0;
    if (!close()) removeSelf();
}

void MessageQuestionDialogSimple::notifyAndRemove() {
    removeSelf();
    if (questionListener_) questionListener_->onQuestionAnswered(dialogId(), answer_);
}
