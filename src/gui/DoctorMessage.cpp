/*
 * Builds the parameters for the doctor's message. It uses fixed open and close animations, the
 * dialog font, a centred message box, one OK button at a fixed place, and the submenu click and
 * hover sounds.
 */
#include "gui/DoctorMessage.h"

#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/ResourceHandles.h"

DialogParams doctorMessage(const std::string& message) {
    DialogParams params;
    params.openAnimation = "content/dialogs/TutorialDoctor/SceneIn.xml";
    params.closeAnimation = "content/dialogs/TutorialDoctor/SceneOut.xml";
    params.font = Res::FONT_DIALOG_WINDOW;
    params.message = message;
    params.messageAlignment = Font::ALIGN_CENTER;
    params.messageRect = WidgetRect{282, 584, 0, 458, 120};
    // At the origin, the message box and the OK button coordinates are both in screen pixels.
    params.x = 0;
    params.y = 0;
    // Set explicitly, so the dialog's automatic button layout is not used.
    params.firstButtonX = 463;
    params.firstButtonY = 712;
    params.buttonNormal = Res::DIALOG_BTN_OK_NORMAL;
    params.buttonHover = Res::DIALOG_BTN_OK_OVER;
    params.clickSound = Res::SFX_SUB_MENU_CLICK;
    params.hoverSound = Res::SFX_SUB_MENU_HOVER;
    return params;
}
