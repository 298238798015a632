/*
 * Shows the paused scene's figures and three buttons over an opaque veil, with an OverlayMenu
 * running the animations and owning the buttons. The constructor sets the scene's pauseOpen flag
 * and the destructor clears it. Resume plays the closing animation and main menu skips it. Either
 * way, onHidden pops this state and then resumes or leaves the scene according to the action.
 */
#include "menus/PauseMenu.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gui/ImageWidget.h"
#include "gui/SimpleImageButton.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "menus/OptionsMenu.h"
#include "menus/OverlayMenu.h"
#include "platform/KeyMap.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "progress/PlayedScene.h"
#include "progress/StatisticsText.h"

namespace {
int widthOf(const Texture* t) { return t ? t->imageWidth() : 0; }
}  // namespace

PauseMenu::PauseMenu(PlayedScene& scene, const Statistics* running, bool focus, bool& pauseOpen)
    : ScreenBase(""), scene_(scene), menu_(std::make_unique<OverlayMenu>(
                                         *this, [this] { buildControls(); }, this)),
      running_(running), focus_(focus), pauseOpen_(pauseOpen) {
    pauseOpen_ = true;
}

PauseMenu::~PauseMenu() { pauseOpen_ = false; }

WidgetRect PauseMenu::panel() { return OverlayMenu::centredPanel(Res::DIALOG_MAIN_BG); }

void PauseMenu::registerResources() {
    resourceManager()->registerGroup(ResourceGroupId::PAUSE);
    menu_->load();
}

void PauseMenu::createContent() { menu_->openOver(panel()); }

void PauseMenu::drawBackground(Graphics* g) {
    if (!veil_) return;
    g->enableBlending(true);
    // Uses this class's VEIL_ALPHA of 255, so the scene is hidden fully, not dimmed like
    // OverlayMenu::drawVeil's default of 128.
    g->fillRect(0, 0, Layout::WIDTH, Layout::HEIGHT, Color(12, 16, 28, VEIL_ALPHA));
}

void PauseMenu::onKeyEvent(KeyEvent* event) {
    // On release, as the scene opened the menu: a press and its release never reach both.
    if (event && event->type == KeyEvent::KEY_RELEASED && event->key == KeyMap::KEY_ESCAPE && controlsShown() &&
        !menu_->isClosing()) {
        // Only once the buttons are up and no close has begun, so Escape neither resumes before
        // the panel is built nor closes twice.
        onButtonEvent(RESUME_ID, BTN_EVENT_UP);
        return;
    }
    ScreenBase::onKeyEvent(event);
}

void PauseMenu::drawForeground(Graphics* g) {
    // Read each frame: the options may be changed over this menu.
    const bool large =
        app() && AccessChoices::readFrom(app()->saveStore()).largeText && Res::FONT_FIGURES_LARGE.isSet();
    Font* font = large ? Res::FONT_FIGURES_LARGE.get() : Res::FONT_DIALOG_WINDOW.get();
    // Empty texts draw nothing: both buttons that close clear them first, so the figures vanish
    // while the panel closes.
    if (!font || (labelsText_.empty() && valuesText_.empty())) return;
    const WidgetRect at = panel();
    // The texts hang from the animation's top, not the panel's.
    const int y = OverlayMenu::centredTop(at.height, OverlayMenu::ANIMATION_RAISE);
    // Both columns hang from the same top, with labels 20 in from the panel and values 170 in; a
    // panel 400 high gives boxes 400 - 194 = 206 high.
    font->drawTextInRect(g, WidgetRect{at.x + 20, y + 100, 0, at.width - 164, at.height - 194}, labelsText_,
                         Color::white(), Font::ALIGN_LEFT, Font::ALIGN_TOP, false);
    font->drawTextInRect(g, WidgetRect{at.x + 170, y + 100, 0, at.width - 174, at.height - 194}, valuesText_,
                         Color::white(), Font::ALIGN_LEFT, Font::ALIGN_TOP, false);
}

void PauseMenu::onUpdate(int /*ms*/) { menu_->update(); }

// False before buildControls and again once removeControls has taken the buttons off.
bool PauseMenu::controlsShown() const { return resume_ && resume_->getManager(); }

SimpleImageButton* PauseMenu::button(int id) const {
    switch (id) {
    case RESUME_ID: return resume_;
    case OPTIONS_ID: return options_;
    case MAIN_MENU_ID: return mainMenu_;
    default: return nullptr;
    }
}

void PauseMenu::buildControls() {
    const WidgetRect at = panel();
    // Options and main menu share this x, centred by the options picture's width: a 600 wide panel
    // and a 200 wide picture give 200.
    const int c = static_cast<int>((at.width - widthOf(Res::PAUSE_BTN_OPT_NORMAL)) * 0.5);
    const auto button = [&](int id, int dx, int dy, Texture* normal, Texture* hover) {
        return menu_->addControl(menuButton(this, id, at.x + dx, at.y + dy, normal, hover, Res::SFX_SUB_MENU_CLICK,
                                            Res::SFX_SUB_MENU_HOVER));
    };
    menu_->addControl(std::make_unique<ImageWidget>(Res::DIALOG_MAIN_BG, at.x, at.y));
    menu_->addControl(std::make_unique<ImageWidget>(Res::PAUSE_LABEL, at.x + 16, at.y - 15));
    options_ = button(OPTIONS_ID, c, 284, Res::PAUSE_BTN_OPT_NORMAL, Res::PAUSE_BTN_OPT_OVER);
    mainMenu_ = button(MAIN_MENU_ID, c, 314, Res::PAUSE_BTN_MM_NORMAL, Res::PAUSE_BTN_MM_OVER);
    resume_ = button(RESUME_ID, 87, 352, Res::PAUSE_BTN_RESUME_NORMAL, Res::PAUSE_BTN_RESUME_OVER);

    // Without figures or an app the buttons still show, but no texts are drawn.
    if (!running_ || !app()) return;
    const StatisticsText::Columns columns = StatisticsText::pauseFigures(*running_, focus_, *app()->labelManager());
    labelsText_ = columns.labels;
    valuesText_ = columns.values;
    Log::diag() << "event: pause values=" << StatisticsText::eventValues(valuesText_);
}

void PauseMenu::clearTexts() {
    labelsText_.clear();
    valuesText_.clear();
}

void PauseMenu::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP) return;
    switch (buttonId) {
    case RESUME_ID:
        clearTexts();
        menu_->close(RESUMED);
        break;
    case OPTIONS_ID:
        if (app()) app()->showScreen(std::make_unique<OptionsMenu>(*app()));
        break;
    case MAIN_MENU_ID:
        clearTexts();
        // closeNow skips the closing animation and starts the screen's exit with LEFT at once.
        menu_->closeNow(LEFT);
        break;
    default: break;
    }
}

void PauseMenu::onHidden(int action) {
    // The scene is taken into a local before popState, so nothing of this menu is read after the
    // state is popped.
    PlayedScene& scene = scene_;
    if (app()) app()->popState();
    if (action == RESUMED) scene.resumePlay();
    else if (action == LEFT) scene.leavePlay();
}
