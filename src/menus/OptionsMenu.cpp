/*
 * Lets the player change volumes, full screen, hints, language and the accessibility choices over
 * the current screen. The constructor looks up the stored settings and, when a full-screen control
 * exists, subscribes to its video-mode events. Opening the overlay runs buildControls, which lays
 * every control out as an offset from panel(). The sliders store and apply volume at once, while
 * the boxes and the language button only record picks. onHidden then applies the picks and saves
 * the store.
 */
#include "menus/OptionsMenu.h"

#include "engine/FullScreenControl.h"
#include "engine/GameApp.h"
#include "engine/GenericEntry.h"
#include "engine/GlobalEventManager.h"
#include "engine/Language.h"
#include "engine/LanguageControl.h"
#include "engine/PlayerSettings.h"
#include "engine/SaveGame.h"
#include "gui/CustomCheckBox.h"
#include "gui/CustomSlider.h"
#include "gui/ImageWidget.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextButton.h"
#include "gui/TextLabel.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/SoundSystem.h"
#include "media/Texture.h"
#include "menus/AccessOptionRows.h"
#include "menus/Credits.h"
#include "menus/OverlayMenu.h"
#include "platform/Log.h"

namespace {

// Null when the app has no save store; otherwise whatever entryAs finds under key.
template <typename T>
GenericEntry<T>* setting(const GameApp& app, const char* key) {
    return app.saveStore() ? app.saveStore()->entryAs<GenericEntry<T>>(key) : nullptr;
}

// A null texture counts as 0 wide, so a right-aligned label then starts at the alignment edge
// itself.
int widthOf(const Texture* t) { return t ? t->imageWidth() : 0; }

}  // namespace

// events_ is read from window_, which the header declares earlier, so window_ is already set when
// events_ is initialised. The overlay menu calls buildControls when it opens.
OptionsMenu::OptionsMenu(GameApp& app)
    : ScreenBase(""), game_(app), soundVolume_(setting<int>(app, Settings::SOUND_VOLUME)),
      musicVolume_(setting<int>(app, Settings::MUSIC_VOLUME)),
      fullScreenSetting_(setting<char>(app, Settings::FULL_SCREEN)), hintsSetting_(setting<char>(app, Settings::HINTS)),
      menu_(std::make_unique<OverlayMenu>(
          *this, [this] { buildControls(); }, this)),
      window_(app.fullScreenControl()), events_(window_ ? &window_->videoModeEvents() : nullptr),
      access_(std::make_unique<AccessOptionRows>(AccessChoices::readFrom(app.saveStore()))) {
    // With no full-screen control nothing is registered: listenerId_ stays -1 and the destructor
    // skips unregistering.
    if (!events_) return;
    listenerId_ = events_->registerListener(this);
    events_->subscribe(listenerId_, GlobalEventManager::VIDEO_MODE_CHANGED);
}

OptionsMenu::~OptionsMenu() {
    if (events_) events_->unregisterListener(listenerId_);
}

WidgetRect OptionsMenu::panel() { return OverlayMenu::centredPanel(Res::DIALOG_MAIN_BG); }

void OptionsMenu::registerResources() {
    resourceManager()->registerGroup(ResourceGroupId::OPTIONS);
    menu_->load();
}

// The controls are not built here. The callback handed to the overlay in the constructor builds
// them.
void OptionsMenu::createContent() { menu_->openOver(panel()); }

void OptionsMenu::drawBackground(Graphics* g) { OverlayMenu::drawVeil(g); }

void OptionsMenu::onUpdate(int /*ms*/) { menu_->update(); }

// True once the OK button exists and a widget manager holds it, which means buildControls has run.
bool OptionsMenu::controlsShown() const { return ok_ && ok_->getManager(); }

void OptionsMenu::buildControls() {
    const WidgetRect at = panel();
    const auto button = [&](int id, int dx, int dy, Texture* normal, Texture* hover) {
        auto made =
            std::make_unique<SimpleImageButton>(this, at.x + dx, at.y + dy, 186, 40, normal, hover, nullptr, id, 0);
        made->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        return made;
    };
    const auto box = [&](int id, int dy, bool checked) {
        auto made =
            std::make_unique<CustomCheckBox>(this, id, Res::OPTGUI_CHECKBOX_OFF, Res::OPTGUI_CHECKBOX_ON, checked);
        made->setBounds(at.x + 240, at.y + dy, 22, 22);
        made->setClickSound(Res::SFX_CHECKBOX);
        return made;
    };
    const auto slider = [&](int id, int dy, const GenericEntry<int>* entry) {
        auto made = std::make_unique<CustomSlider>(this, id, Res::OPTGUI_BAR_BASE, Res::OPTGUI_BAR_RIGHT, false);
        made->setBounds(at.x + 26, at.y + dy, 264, 22);
        made->setKnobOffset(0, 0);
        made->setRange(6, 255);
        made->setFill(Res::OPTGUI_BAR_LEFT, 6, 2);
        // The stored level, clamped, becomes a fraction of MAX_VOLUME for the knob. A missing
        // entry reads as 0 before the clamp.
        made->setValue(static_cast<float>(Settings::clampedVolume(entry ? entry->getValue() : 0)) /
                       static_cast<float>(Settings::MAX_VOLUME));
        return made;
    };

    access_->addPanel(*menu_, at);
    menu_->addControl(std::make_unique<ImageWidget>(Res::DIALOG_MAIN_BG, at.x, at.y));
    menu_->addControl(std::make_unique<ImageWidget>(Res::OPTGUI_LABEL, at.x + 16, at.y - 15));
    menu_->addControl(std::make_unique<ImageWidget>(Res::OPTGUI_LABEL_SOUND, at.x + 36, at.y + 52));
    menu_->addControl(std::make_unique<ImageWidget>(Res::OPTGUI_LABEL_MUSIC, at.x + 36, at.y + 114));
    // The full-screen and hints labels end at x 230, 10 pixels left of the boxes at 240. A
    // 150-pixel label, for example, starts at at.x + 80.
    Texture* fullScreenLabel = Res::OPTGUI_LABEL_FULLSCREEN;
    menu_->addControl(
        std::make_unique<ImageWidget>(fullScreenLabel, at.x + 230 - widthOf(fullScreenLabel), at.y + 209));
    Texture* hintsLabel = Res::OPTGUI_LABEL_HINTS;
    menu_->addControl(std::make_unique<ImageWidget>(hintsLabel, at.x + 230 - widthOf(hintsLabel), at.y + 258));
    credits_ = menu_->addControl(button(CREDITS_ID, 105, 306, Res::OPTGUI_CREDITS_NORMAL, Res::OPTGUI_CREDITS_OVER));
    ok_ = menu_->addControl(button(OK_ID, 87, 353, Res::OPTGUI_BTN_OK_NORMAL, Res::OPTGUI_BTN_OK_OVER));
    widgetManager()->setBackWidget(ok_);
    // The window as it is: a launch option may hold it against the stored choice.
    shownMode_ = fullScreenPicked_ = windowFullScreen();
    fullScreen_ = menu_->addControl(box(FULL_SCREEN_ID, 201, fullScreenPicked_));
    // A missing hints setting shows the box checked, which matches how onHidden reads it.
    hints_ = menu_->addControl(box(HINTS_ID, 250, !hintsSetting_ || hintsSetting_->getValue() != 0));
    sound_ = menu_->addControl(slider(SOUND_ID, 93, soundVolume_));
    music_ = menu_->addControl(slider(MUSIC_ID, 156, musicVolume_));
    // The lower block: the language first, then the accessibility choices.
    buildLanguageRow(at);
    // The accessibility rows start at index 1, because the language row takes row 0.
    access_->addRows(*menu_, at, 1);
}

void OptionsMenu::buildLanguageRow(const WidgetRect& at) {
    LanguageControl* control = game_.languageControl();
    // Without a language control there is no row and language_ stays null. pickNextLanguage and
    // applyLanguage both allow for that.
    if (!control) return;
    // The pick is filled only when it is empty, so a pending pick survives if the controls are
    // built again.
    if (languagePicked_.empty()) languagePicked_ = control->language();
    // The lettering of the other captions, over nothing.
    Font* font = Res::FONT_ITEM_NORMAL_LIST.get();
    // With no label manager the caption is empty.
    const std::string caption = game_.labelManager() ? game_.labelManager()->getLabel("OPTIONS_LANGUAGE") : "";
    auto label = std::make_unique<TextLabel>(font, caption, 0, Color(255, 255, 255, 255), Color(0, 0, 0, 0));
    const int y = AccessOptionRows::rowY(at, 0);
    label->setBounds(at.x + 30, y + 4, 110, 22);
    languageCaption_ = menu_->addControl(std::move(label));
    auto button = std::make_unique<SimpleTextButton>(this, font, Language::nativeName(languagePicked_), LANGUAGE_ID);
    // Its right edge lines up with the boxes below.
    button->setBounds(at.x + AccessOptionRows::BOX_DX + 22 - 128, y, 128, 26);
    button->setBackgroundColours(Color(22, 52, 64, 255), Color(14, 34, 42, 255), Color(40, 92, 108, 255));
    button->setTextColours(Color(255, 236, 190, 255), Color::white(), Color::white());
    button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    language_ = menu_->addControl(std::move(button));
}

// Only the pick and the button's text change here. The language itself switches in applyLanguage
// when the menu closes.
void OptionsMenu::pickNextLanguage() {
    languagePicked_ = Language::next(languagePicked_);
    if (language_) language_->setText(Language::nativeName(languagePicked_));
    Log::diag() << "event: language-pick code=" << languagePicked_;
}

void OptionsMenu::applyLanguage() {
    LanguageControl* control = game_.languageControl();
    // Closing without a pick, or with the current language picked, leaves the language control
    // untouched.
    if (control && !languagePicked_.empty() && languagePicked_ != control->language())
        control->setLanguage(languagePicked_);
}

CustomCheckBox* OptionsMenu::checkBox(int id) const {
    if (id == HINTS_ID) return hints_;
    if (id == FULL_SCREEN_ID) return fullScreen_;
    // Every other id goes to the accessibility rows.
    return access_->checkBox(id);
}

void OptionsMenu::onSliderChanged(int sliderId, float value) {
    // The fraction scales back to a stored level and is truncated. For example, 0.5 gives half of
    // MAX_VOLUME, rounded down. Volume is stored and applied on every move.
    const int level = static_cast<int>(value * static_cast<float>(Settings::MAX_VOLUME));
    SoundSystem* sound = game_.soundSystem();
    if (sliderId == SOUND_ID) {
        if (soundVolume_) soundVolume_->setValue(level);
        if (sound) sound->setChannelVolume(-1, level);
    } else if (sliderId == MUSIC_ID) {
        if (musicVolume_) musicVolume_->setValue(level);
        if (sound) sound->setMusicVolume(level);
    }
}

void OptionsMenu::onCheckBoxChanged(int checkBoxId, bool checked) {
    // The full-screen pick is only recorded here. The hints entry is written at once, but the game
    // reads it only in onHidden.
    if (checkBoxId == FULL_SCREEN_ID) fullScreenPicked_ = checked;
    else if (checkBoxId == HINTS_ID && hintsSetting_) hintsSetting_->setValue(checked ? 1 : 0);
}

bool OptionsMenu::windowFullScreen() const {
    // With no full-screen control this falls back to the stored choice, and a missing entry counts
    // as windowed.
    return window_ ? window_->isFullScreenMode() : fullScreenSetting_ && fullScreenSetting_->getValue() != 0;
}

void OptionsMenu::onButtonEvent(int buttonId, int event) {
    // Buttons act only on release.
    if (event != BTN_EVENT_UP) return;
    if (buttonId == CREDITS_ID) game_.showScreen(std::make_unique<Credits>(Credits::FROM_OPTIONS));
    else if (buttonId == OK_ID) menu_->close(CLOSED_ACTION);
    else if (buttonId == LANGUAGE_ID) pickNextLanguage();
}

void OptionsMenu::onGlobalEvent(int type, int /*argument*/) {
    // Events that arrive before the controls exist are ignored.
    if (type != GlobalEventManager::VIDEO_MODE_CHANGED || !fullScreen_) return;
    // A focus loss leaves the mode as it is, and the player's pick with it.
    const bool mode = windowFullScreen();
    // The comparison is with the mode last shown, not with the pick, so an event that repeats that
    // mode leaves a toggled box alone.
    if (mode == shownMode_) return;
    shownMode_ = mode;
    fullScreenPicked_ = mode;
    fullScreen_->setChecked(mode);
}

void OptionsMenu::onHidden(int /*action*/) {
    // The hints value is read before the state is popped, and applied after.
    const bool hints = !hintsSetting_ || hintsSetting_->getValue() != 0;
    game_.popState();
    // Only a change of the box changes the mode, and with it the stored choice.
    if (fullScreenPicked_ != windowFullScreen()) {
        if (fullScreenSetting_) fullScreenSetting_->setValue(fullScreenPicked_ ? 1 : 0);
        if (window_) window_->setFullScreen(fullScreenPicked_);
    }
    game_.setHintsEnabled(hints);
    applyLanguage();
    // The accessibility picks go into the store before the save that follows.
    access_->picked().writeTo(game_.saveStore());
    // What the player chose survives a crash from here on.
    if (game_.saveStore()) game_.saveStore()->save();
}
