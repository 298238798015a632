#include "menus/PlayerNameEntry.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gui/BlinkingVertCursor.h"
#include "gui/ImageWidget.h"
#include "gui/SimpleImageButton.h"
#include "gui/TextInputWidget.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Font.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"
#include "platform/KeyMap.h"

PlayerNameEntry::PlayerNameEntry(std::string* target, bool cancelAllowed)
    : ScreenBase(""), target_(target), cancelAllowed_(cancelAllowed) {}

WidgetRect PlayerNameEntry::panel() { return OverlayMenu::centredPanel(Res::PROFILEGUI_NAMEINPUT_BG); }

void PlayerNameEntry::createContent() {
    const WidgetRect at = panel();
    add(std::make_unique<ImageWidget>(Res::PROFILEGUI_NAMEINPUT_BG, at.x, at.y));

    // An empty name shows a prompt that the first press on the input clears.
    const bool prompt = !target_ || target_->empty();
    std::string text = prompt ? (app() ? app()->labelManager()->getLabel("DIALOG_NAME_INPUT") : "") : *target_;
    // Large text types in the larger item font, its taller letters raised to stay in the field.
    const bool large = app() && AccessChoices::readFrom(app()->saveStore()).largeText && Res::FONT_ITEM_LARGE.isSet();
    Font* font = large ? Res::FONT_ITEM_LARGE.get() : Res::FONT_NAME_INPUT.get();
    auto input = std::make_unique<TextInputWidget>(this, INPUT_ID, font, MAX_LENGTH, std::move(text), prompt);
    input->setBounds(at.x + 94, at.y + 102, 370, 30);
    input->setBackgroundColour(Color(0, 0, 0, 0));
    input->setTextColour(Color(255, 255, 255, 255));
    input->setTextOffset(10, large ? 2 : 5);
    input->setTypeSound(Res::SFX_TYPING);
    // A name is kept exactly as it shows: a character the font cannot draw is refused.
    input->setCharFilter([font](unsigned char c) { return c >= 32 && (!font || font->canShow(c)); });
    input->setRefusalSound(Res::SFX_HINT_DISABLED);
    input->setCursor(std::make_unique<BlinkingVertCursor>(2, 500, Color(200, 200, 200, 200)));
    input_ = add(std::move(input));
    // Typing works at once; a press on the field still works too.
    input_->takeFocus();

    auto ok = menuButton(this, OK_ID, at.x + 60, at.y + 185, Res::DIALOG_BTN_OK_NORMAL, Res::DIALOG_BTN_OK_OVER,
                         Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    ok->setEnabled(false);
    okButton_ = add(std::move(ok));
    auto cancel = menuButton(this, CANCEL_ID, at.x + 278, at.y + 185, Res::DIALOG_BTN_CANCEL_NORMAL,
                             Res::DIALOG_BTN_CANCEL_OVER, Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    cancel->setEnabled(cancelAllowed_);
    cancelButton_ = add(std::move(cancel));
    widgetManager()->setBackWidget(cancelButton_);
}

void PlayerNameEntry::onKeyEvent(KeyEvent* event) {
    // Once answered, a held or repeated Return must not answer again.
    if (transitionState() == STATE_LEAVING) return;
    // Tab walks to the buttons, Return clicks the one it stands on, Escape cancels.
    const bool onButton = widgetManager()->focused() != nullptr;
    if (event->key == KeyMap::KEY_TAB || event->key == KeyMap::KEY_ESCAPE ||
        (onButton && event->key == KeyMap::KEY_RETURN)) {
        ScreenBase::onKeyEvent(event);
        return;
    }
    if (event->character == KeyMap::KEY_RETURN && okButton_ && okButton_->isEnabled()) {
        onButtonEvent(OK_ID, BTN_EVENT_UP);
        return;
    }
    if (input_) input_->onKey(event);
}

void PlayerNameEntry::onTextChanged(const std::string& text, int /*inputId*/) {
    if (okButton_) okButton_->setEnabled(!text.empty());
}

void PlayerNameEntry::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP || transitionState() == STATE_LEAVING) return;
    if (buttonId == OK_ID) {
        if (target_) *target_ = getLastText();
        startClosing(CONFIRMED, true);
    } else if (buttonId == CANCEL_ID) {
        startClosing(CANCELLED, true);
    }
}

void PlayerNameEntry::onHidden(int /*action*/) {
    if (GameApp* owner = app()) owner->popState();
}
