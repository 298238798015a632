/*
 * Runs a small panel that opens and closes with an animation and holds a title, entry buttons,
 * explanation lines, a marker under the chosen entry, and OK and cancel. Subclasses supply the
 * entries through buildControls. OverlayMenu plays the opening, the closing and the marker
 * animation, and this class hands it every control it builds. A map from button id to button lets
 * subclasses and tests find the controls. Every position is an offset from panel()'s corner.
 */
#include "menus/ChoiceMenu.h"

#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageWidget.h"
#include "gui/SimpleImageButton.h"
#include "gui/TextLabel.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"
#include "platform/Log.h"
#include "progress/ProfileContainer.h"

// buildControls is handed to the overlay as a callback, so it runs when the overlay calls it, not
// here.
ChoiceMenu::ChoiceMenu(ResourceGroupId group)
    : ScreenBase(""), group_(group), menu_(std::make_unique<OverlayMenu>(
                                         *this, [this] { buildControls(); }, this)) {}

ChoiceMenu::~ChoiceMenu() = default;

WidgetRect ChoiceMenu::panel() { return OverlayMenu::centredPanel(Res::DIALOG_MAIN_BG, OverlayMenu::ANIMATION_RAISE); }

void ChoiceMenu::registerResources() {
    resourceManager()->registerGroup(group_);
    // The open, close and marker animations are loaded here, before createContent opens the panel.
    menu_->load(OPEN_PATH, CLOSE_PATH);
    menu_->player().load(resolver(), textures(), MARKER_ANIMATION, MARKER_PATH);
}

void ChoiceMenu::createContent() { menu_->openOver(panel()); }

void ChoiceMenu::drawBackground(Graphics* g) {
    if (veil_) OverlayMenu::drawVeil(g);
}

void ChoiceMenu::onUpdate(int /*ms*/) { menu_->update(); }

bool ChoiceMenu::controlsShown() const {
    const SimpleImageButton* ok = button(OK_ID);
    // True only once the OK button has been added and belongs to a widget manager.
    return ok && ok->getManager();
}

SimpleImageButton* ChoiceMenu::button(int id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

WidgetRect ChoiceMenu::markerRect() const {
    const Animation2D* marker = markerShown_ ? menu_->player().find(MARKER_ANIMATION) : nullptr;
    // A zero-size rect at (-1, -1) stands for no marker.
    return marker ? marker->getRect() : WidgetRect{-1, -1, 0, 0, 0};
}

Profile* ChoiceMenu::currentProfile() const {
    const ProfileContainer* profiles = app() ? ProfileContainer::in(app()->saveStore()) : nullptr;
    return profiles ? profiles->currentProfile() : nullptr;
}

void ChoiceMenu::addTitle(Texture* image) {
    const WidgetRect at = panel();
    // The title sits at a fixed offset of (20, 31) from the panel's corner.
    menu_->addControl(std::make_unique<ImageWidget>(image, at.x + 20, at.y + 31));
}

SimpleImageButton* ChoiceMenu::addButton(int id, int dx, int dy, int width, int height, Texture* normal, Texture* hover,
                                         bool entry) {
    const WidgetRect at = panel();
    auto made =
        std::make_unique<SimpleImageButton>(this, at.x + dx, at.y + dy, width, height, normal, hover, nullptr, id, 0);
    // Entries use one set of sounds, and the OK and cancel pair another.
    if (entry) made->setSounds(Res::SFX_SUB_GAME_CLICK, Res::SFX_SUB_GAME_HOVER);
    else made->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    SimpleImageButton* added = menu_->addControl(std::move(made));
    // A later button with the same id replaces the earlier one in the map.
    buttons_[id] = added;
    // The cancel button becomes the back widget, so the back key acts as cancel.
    if (id == CANCEL_ID) widgetManager()->setBackWidget(added);
    return added;
}

void ChoiceMenu::addNote(int dy, const char* labelKey, const std::string& detail) {
    if (!app()) return;
    std::string text = app()->labelManager()->getLabel(labelKey);
    // Only the first %s is replaced. A label without one shows unchanged, and the detail is left
    // out of the text.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, detail);
    const WidgetRect at = panel();
    auto note = std::make_unique<TextLabel>(Res::FONT_DIALOG_WINDOW, text, TextLabel::CENTERED, Color(235, 228, 205),
                                            Color(0, 0, 0, 0));
    note->setRect(WidgetRect{at.x + NOTE_X, at.y + dy, 0, NOTE_WIDTH, NOTE_HEIGHT});
    // Clicks pass to the entry above it.
    note->setEnabled(false);
    menu_->addControl(std::move(note));
    notes_.push_back(labelKey);
    // The key is recorded and logged whether or not the label had a %s.
    Log::diag() << "event: menu-note key=" << labelKey << (detail.empty() ? "" : " detail=" + detail);
}

void ChoiceMenu::select(int dx, int dy, SimpleImageButton* button) {
    const WidgetRect at = panel();
    AnimationPlayer& player = menu_->player();
    // The marker is reset before it is shown, so a second choice restarts it from its first frame.
    player.reset(MARKER_ANIMATION);
    player.show(MARKER_ANIMATION, 0, at.x + dx, at.y + dy, this);
    // Stays false when the marker animation is not loaded, so markerRect then reports none.
    markerShown_ = player.find(MARKER_ANIMATION) != nullptr;
    // The chosen button is raised above the marker that was just shown.
    if (button) button->bringToFront();
}

void ChoiceMenu::dropMarker() {
    menu_->player().hide(MARKER_ANIMATION);
    markerShown_ = false;
}

void ChoiceMenu::closeWithAnimation() {
    // The marker is hidden before either kind of close starts.
    dropMarker();
    menu_->close(CLOSED_ANIMATED);
}

void ChoiceMenu::closeAtOnce(int action) {
    dropMarker();
    menu_->closeNow(action);
}
