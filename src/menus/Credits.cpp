/*
 * Plays the credits animation full screen and starts closing the screen when that animation
 * reports its end. A roll that cannot end by itself closes at the first update. finish runs its
 * work only once. onHidden then returns to the previous screen only when the credits were opened
 * from the options menu.
 */
#include "menus/Credits.h"

#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"

Credits::Credits(int origin) : ScreenBase(""), player_(std::make_unique<AnimationPlayer>(this)), origin_(origin) {}

Credits::~Credits() = default;

void Credits::registerResources() { player_->load(resolver(), textures(), ROLL_ANIMATION, ROLL_PATH); }

void Credits::createContent() {
    player_->show(ROLL_ANIMATION, 0, 0, 0, this);
    const Animation2D* roll = player_->find(ROLL_ANIMATION);
    // A roll that is missing, or would loop for ever, ends at the first update.
    rollPending_ = !roll || !roll->getManager() || roll->isLooping();
}

bool Credits::rolling() const { return !finished_; }

void Credits::onUpdate(int /*ms*/) {
    if (rollPending_) finish();
}

void Credits::onAnimationFinished(int animationId) {
    if (animationId == ROLL_ANIMATION) finish();
}

void Credits::finish() {
    // Both the update and the animation's end can call this, and the guard keeps the close from
    // starting twice.
    if (finished_) return;
    finished_ = true;
    rollPending_ = false;
    player_->hide(ROLL_ANIMATION);
    startClosing(CLOSED_ACTION, true);
}

void Credits::onHidden(int action) {
    if (action == CLOSED_ACTION && origin_ == FROM_OPTIONS && app()) app()->popState();
}
