/*
 * Builds the game scene's dialog parameters: common sets the text and centring and copies only the
 * font, sounds and OK-button pictures that are loaded, then message and doctor each add their own
 * animations, position, text box and first button place.
 */
#include "play/SceneDialogs.h"

#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/ResourceHandles.h"

DialogParams SceneDialogs::common(const std::string& text) {
    DialogParams params;
    params.message = text;
    params.messageAlignment = Font::ALIGN_CENTER;
    // An unloaded resource is skipped, so that field keeps whatever DialogParams gives it by
    // default.
    if (Res::FONT_DIALOG_WINDOW.isSet()) params.font = Res::FONT_DIALOG_WINDOW.get();
    if (Res::SFX_SUB_MENU_CLICK.isSet()) params.clickSound = Res::SFX_SUB_MENU_CLICK;
    if (Res::SFX_SUB_MENU_HOVER.isSet()) params.hoverSound = Res::SFX_SUB_MENU_HOVER;
    if (Res::DIALOG_BTN_OK_NORMAL.isSet()) params.buttonNormal = Res::DIALOG_BTN_OK_NORMAL;
    if (Res::DIALOG_BTN_OK_OVER.isSet()) params.buttonHover = Res::DIALOG_BTN_OK_OVER;
    return params;
}

DialogParams SceneDialogs::message(const std::string& text) {
    DialogParams params = common(text);
    // The same common part under both looks; only the animations and the numbers below differ.
    params.openAnimation = "content/dialogs/UniversalDialog/MessageDialogStart.xml";
    params.closeAnimation = "content/dialogs/UniversalDialog/MessageDialogClose.xml";
    params.x = 216;
    params.y = 219;
    params.messageRect = WidgetRect{120, 120, 0, 330, 50};
    params.firstButtonX = 443;
    params.firstButtonY = 430;
    return params;
}

DialogParams SceneDialogs::doctor(const std::string& text) {
    DialogParams params = common(text);
    params.openAnimation = "content/dialogs/TutorialDoctor/SceneIn.xml";
    params.closeAnimation = "content/dialogs/TutorialDoctor/SceneOut.xml";
    params.x = 0;
    params.y = 0;
    params.messageRect = WidgetRect{282, 584, 0, 458, 120};
    params.firstButtonX = 463;
    params.firstButtonY = 712;
    return params;
}
