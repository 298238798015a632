/*
 * Builds the DialogParams of each standard dialog: common sets the text, sounds and OK images,
 * inUniversalBox adds the centred box's animations and place, and each public maker then sets its
 * font, message box and button places. inLargeText works on a finished set and changes only what a
 * large font needs.
 */
#include "gui/StandardDialogs.h"

#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/ResourceHandles.h"

namespace {

// A screen whose resources are not registered still gets its dialog, drawn
// without the missing parts, instead of an unset read.
template <class T>
T* ifSet(const ResourceHandle<T>& handle) {
    return handle.isSet() ? handle.get() : nullptr;
}

// Every maker starts here, so a question keeps the OK images beside its yes and no images.
DialogParams common(const std::string& message, const std::string& title) {
    DialogParams params;
    params.message = message;
    params.title = title;
    params.clickSound = ifSet(Res::SFX_SUB_MENU_CLICK);
    params.hoverSound = ifSet(Res::SFX_SUB_MENU_HOVER);
    params.buttonNormal = ifSet(Res::DIALOG_BTN_OK_NORMAL);
    params.buttonHover = ifSet(Res::DIALOG_BTN_OK_OVER);
    return params;
}

DialogParams inUniversalBox(DialogParams params) {
    params.openAnimation = "content/dialogs/UniversalDialog/MessageDialogStart.xml";
    params.closeAnimation = "content/dialogs/UniversalDialog/MessageDialogClose.xml";
    params.x = 216;
    params.y = 219;
    return params;
}

}  // namespace

// Not in the universal box: its animations are the doctor's scenes, and it sits at the screen
// origin.
DialogParams doctorMessage(const std::string& message, const std::string& title) {
    DialogParams params = common(message, title);
    params.openAnimation = "content/dialogs/TutorialDoctor/SceneIn.xml";
    params.closeAnimation = "content/dialogs/TutorialDoctor/SceneOut.xml";
    params.font = ifSet(Res::FONT_DIALOG_WINDOW);
    params.messageAlignment = Font::ALIGN_CENTER;
    params.messageRect = WidgetRect{282, 584, 0, 458, 120};
    params.x = 0;
    params.y = 0;
    params.firstButtonX = 463;
    params.firstButtonY = 712;
    return params;
}

DialogParams inLargeText(DialogParams params, bool large) {
    if (!large) return params;
    // The null check keeps an unset font from matching an unset list font and passing for a
    // question.
    if (params.font && params.font == ifSet(Res::FONT_ITEM_NORMAL_LIST) && Res::FONT_ITEM_LARGE.isSet()) {
        // A question keeps its yes and no: three taller lines, down to just above the buttons.
        params.font = Res::FONT_ITEM_LARGE.get();
        params.messageRect.height = QUESTION_LARGE_HEIGHT;
        return params;
    }
    // Any other font, or no large dialog font, leaves the dialog as it is; the large dialog font
    // turns on paging, as its text may outgrow the box.
    if (!Res::FONT_DIALOG_LARGE.isSet() || params.font != ifSet(Res::FONT_DIALOG_WINDOW)) return params;
    params.font = Res::FONT_DIALOG_LARGE.get();
    params.pagedMessage = true;
    return params;
}

DialogParams okMessage(const std::string& message) {
    DialogParams params = inUniversalBox(common(message, ""));
    params.font = ifSet(Res::FONT_DIALOG_WINDOW);
    params.messageAlignment = Font::ALIGN_CENTER;
    params.messageRect = WidgetRect{120, 120, 0, 330, 50};
    params.firstButtonX = 443;
    params.firstButtonY = 430;
    return params;
}

DialogParams yesNoQuestion(const std::string& message, const std::string& title) {
    DialogParams params = inUniversalBox(common(message, title));
    // The list font is what inLargeText takes as the mark of a question.
    params.font = ifSet(Res::FONT_ITEM_NORMAL_LIST);
    params.messageRect = WidgetRect{120, 120, 0, 500, 50};
    params.firstButtonX = 330;
    params.firstButtonY = 430;
    params.secondButtonX = 600;
    params.secondButtonY = 430;
    params.yesNormal = ifSet(Res::DIALOG_BTN_YES_NORMAL);
    params.yesHover = ifSet(Res::DIALOG_BTN_YES_OVER);
    params.noNormal = ifSet(Res::DIALOG_BTN_NO_NORMAL);
    params.noHover = ifSet(Res::DIALOG_BTN_NO_OVER);
    return params;
}
