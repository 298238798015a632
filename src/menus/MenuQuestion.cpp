/*
 * Builds the settings for the menus' yes/no question: the universal dialog's open and close
 * animations, the list font, the sub-menu click and hover sounds, and the yes and no button
 * images, all at fixed positions. Only the message and the title come from the caller.
 */
#include "menus/MenuQuestion.h"

#include "media/AngelFont.h"
#include "media/ResourceHandles.h"

DialogParams menuQuestion(const std::string& message, const std::string& title) {
    DialogParams params;
    params.openAnimation = "content/dialogs/UniversalDialog/MessageDialogStart.xml";
    params.closeAnimation = "content/dialogs/UniversalDialog/MessageDialogClose.xml";
    params.message = message;
    params.title = title;
    params.font = Res::FONT_ITEM_NORMAL_LIST;
    params.messageRect = WidgetRect{120, 120, 0, 500, 50};
    params.x = 216;
    params.y = 219;
    // Both buttons sit on one row at y 430, with their left edges 270 apart.
    params.firstButtonX = 330;
    params.firstButtonY = 430;
    params.secondButtonX = 600;
    params.secondButtonY = 430;
    params.clickSound = Res::SFX_SUB_MENU_CLICK;
    params.hoverSound = Res::SFX_SUB_MENU_HOVER;
    params.yesNormal = Res::DIALOG_BTN_YES_NORMAL;
    params.yesHover = Res::DIALOG_BTN_YES_OVER;
    params.noNormal = Res::DIALOG_BTN_NO_NORMAL;
    params.noHover = Res::DIALOG_BTN_NO_OVER;
    return params;
}
