/*
 * Drives one overlay menu from opening to closed: the opening animation's end, or the next
 * update() when it cannot end, runs onOpened once, and close() or closeNow() take the controls off
 * and end in the screen's startClosing. The flags opened_, closing_ and closed_ keep each step to
 * one run. controls_ owns the controls while the screen's widget manager draws them.
 */
#include "menus/OverlayMenu.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleImageButton.h"
#include "gui/Widget.h"
#include "gui/WidgetManager.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Texture.h"
#include "platform/Layout.h"

OverlayMenu::OverlayMenu(ScreenBase& screen, std::function<void()> onOpened, AnimationPlayerListener* others)
    : screen_(screen), onOpened_(std::move(onOpened)), others_(others),
      player_(std::make_unique<AnimationPlayer>(this)) {}

OverlayMenu::~OverlayMenu() = default;

WidgetRect OverlayMenu::centredPanel(const Texture* picture, int raise) {
    // A null picture gives a 0 by 0 rect at the centre. A 600 x 400 picture with raise 32 gives x
    // = (1024 - 600) / 2 = 212 and top = (768 - 400) / 2 - 32 = 152.
    const int w = picture ? picture->imageWidth() : 0, h = picture ? picture->imageHeight() : 0;
    return WidgetRect{static_cast<int>((Layout::WIDTH - w) * 0.5), centredTop(h, raise), 0, w, h};
}

int OverlayMenu::centredTop(int height, int raise) { return static_cast<int>((Layout::HEIGHT - height) * 0.5 - raise); }

void OverlayMenu::drawVeil(Graphics* g, int alpha) {
    g->enableBlending(true);
    g->fillRect(0, 0, Layout::WIDTH, Layout::HEIGHT, Color(0, 0, 0, static_cast<std::uint8_t>(alpha)));
}

void OverlayMenu::load(const std::string& openPath, const std::string& closePath) {
    player_->load(screen_.resolver(), screen_.textures(), OPEN_ANIMATION, openPath);
    player_->load(screen_.resolver(), screen_.textures(), CLOSE_ANIMATION, closePath);
}

bool OverlayMenu::showsAndEnds(int id) {
    GameApp* app = screen_.app();
    player_->setStill(app && AccessChoices::readFrom(app->saveStore()).reducedMotion);
    player_->show(id, 0, x_, y_, &screen_);
    const Animation2D* animation = player_->find(id);
    // False when the id did not load, has no manager or loops; the caller then sets a pending
    // flag, and update() finishes the step.
    return animation && animation->getManager() && !animation->isLooping();
}

void OverlayMenu::open(int x, int y) {
    x_ = x;
    y_ = y;
    if (!showsAndEnds(OPEN_ANIMATION)) openPending_ = true;
}

void OverlayMenu::openOver(const WidgetRect& panel) {
    // For a panel at x 212 and 400 high, this opens at x 191 and y (768 - 400) / 2 - 75 + 5 = 114.
    open(panel.x - 21, centredTop(panel.height, ANIMATION_RAISE) + 5);
}

void OverlayMenu::opened() {
    // If a close began before the opening ended, onOpened never puts controls on the closing
    // screen.
    if (opened_ || closing_) return;
    opened_ = true;
    if (onOpened_) onOpened_();
}

void OverlayMenu::close(int action) {
    if (beginClosing(action) && !showsAndEnds(CLOSE_ANIMATION)) closePending_ = true;
}

void OverlayMenu::closeNow(int action) {
    if (beginClosing(action)) finishClosing();
}

bool OverlayMenu::beginClosing(int action) {
    // A second close of either kind returns false, so the first action given is the one the screen
    // receives.
    if (closing_) return false;
    closing_ = true;
    // Cleared so that an open still waiting for update() does not build controls after the close.
    openPending_ = false;
    action_ = action;
    player_->hide(OPEN_ANIMATION);
    removeControls();
    return true;
}

void OverlayMenu::finishClosing() {
    if (closed_) return;
    closed_ = true;
    player_->hide(CLOSE_ANIMATION);
    screen_.startClosing(action_, true);
}

void OverlayMenu::update() {
    if (openPending_) {
        openPending_ = false;
        opened();
    } else if (closePending_) {
        closePending_ = false;
        finishClosing();
    }
}

void OverlayMenu::onAnimationFinished(int animationId) {
    if (animationId == OPEN_ANIMATION) opened();
    else if (animationId == CLOSE_ANIMATION && closing_) finishClosing();
    else if (others_) others_->onAnimationFinished(animationId);
}

void OverlayMenu::attach(std::unique_ptr<Widget> control) {
    if (!control) return;
    // The manager gets only the raw pointer and controls_ keeps ownership, so taking a control off
    // the manager leaves it alive.
    screen_.widgetManager()->add(control.get());
    controls_.push_back(std::move(control));
}

void OverlayMenu::removeControls() {
    for (const auto& control : controls_)
        if (WidgetManager* manager = control->getManager()) manager->remove(control.get());
}

std::unique_ptr<SimpleImageButton> menuButton(SimpleButtonListener* listener, int id, int x, int y, Texture* normal,
                                              Texture* hover, Sound* click, Sound* hoverSound) {
    const int w = normal ? normal->imageWidth() : 0, h = normal ? normal->imageHeight() : 0;
    auto button = std::make_unique<SimpleImageButton>(listener, x, y, w, h, normal, hover, nullptr, id, 0);
    button->setSounds(click, hoverSound);
    return button;
}
