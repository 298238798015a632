/*
 * Runs a repeating cycle over the item list: a 30-second wait action, a fade-in animation, a
 * mirror flip of the scene's items behind it, a fade-out, then a new wait. Timed steps come back
 * through onActionFinished and fade ends through onAnimationFinished. phase_ lets each step act
 * only from the phase before it, so a step reached twice does nothing the second time. Emptying
 * the list ends the cycle.
 */
#include "play/DistractionGoalRenderer.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ScreenBase.h"
#include "media/Sound.h"
#include "platform/Log.h"
#include "scene/CollectableItem.h"
#include "scene/Scene.h"
#include "scene/SceneryItem.h"

#include <cstdlib>

namespace {

std::unique_ptr<Action> delay(int ms) {
    auto sequence = std::make_unique<ActionSequence>();
    sequence->add(std::make_unique<ActionDelay>(Duration(ms)));
    return sequence;
}

void play(Sound* sound) {
    if (sound) sound->playSound();
}

}  // namespace

DistractionGoalRenderer::DistractionGoalRenderer(const GoalPanelContext& context, std::function<int()> random)
    : StackedItemListGoalRenderer(context),
      random_(random ? std::move(random) : std::function<int()>([] { return std::rand(); })),
      fades_(std::make_unique<AnimationPlayer>(this)) {
    // The first wait starts at once, but update forwards to the base renderer only after resume
    // sets running_.
    startWait();
}

// The player tells fades still on the screen that it is gone.
DistractionGoalRenderer::~DistractionGoalRenderer() = default;

void DistractionGoalRenderer::startWait() {
    phase_ = Phase::WAITING;
    // The guard keeps a second wait from being queued while one is already running.
    if (!isActionRunning(WAIT_ACTION)) actions().start(delay(WAIT_MS), this, WAIT_ACTION);
}

bool DistractionGoalRenderer::showFade(int id, const char* file) {
    if (!context().screen || !fades_->load(context().screen->resolver(), context().screen->textures(), id, file))
        return false;
    fades_->show(id, 0, 0, 0, context().screen);
    // Ended at once, and dealt with already: gone from the player.
    Animation2D* fade = fades_->find(id);
    // A fade with no manager is hidden and reported as not shown, which sends the caller down its
    // fallback. Where the fade's end was already handled, the phase checks turn that fallback into
    // a no-op.
    if (!fade || fade->getManager()) return true;
    fades_->hide(id);
    return false;
}

void DistractionGoalRenderer::update(int ms, ScreenBase* screen) {
    if (running_) StackedItemListGoalRenderer::update(ms, screen);
}

void DistractionGoalRenderer::pause() {
    running_ = false;
    fades_->pause(FADE_IN);
    fades_->pause(FADE_OUT);
}

void DistractionGoalRenderer::resume() {
    running_ = true;
    fades_->resume(FADE_IN);
    fades_->resume(FADE_OUT);
}

void DistractionGoalRenderer::onActionFinished(int id) {
    if (id == WAIT_ACTION) fadeIn();
    else if (id == RETRY_ACTION) flip();
    else StackedItemListGoalRenderer::onActionFinished(id);
}

void DistractionGoalRenderer::onAnimationFinished(int animationId) {
    if (animationId == FADE_IN) flip();
    else if (animationId == FADE_OUT) afterFadeOut();
}

void DistractionGoalRenderer::fadeIn() {
    if (phase_ != Phase::WAITING) return;
    phase_ = Phase::FADING_IN;
    play(look().fadeSound);
    // A fade that cannot be shown is over at once: the scene still flips.
    if (!showFade(FADE_IN, context().reducedMotion ? CALM_FADE_IN_FILE : FADE_IN_FILE)) flip();
}

bool DistractionGoalRenderer::mayFlip() const {
    // The hint callback is optional, and an unset one never blocks a flip.
    if (context().hintShowing && context().hintShowing()) return false;
    for (const auto& [id, entry] : entries()) {
        auto* item = dynamic_cast<CollectableItem*>(entry.item);
        if (item && item->isPickUpPending()) return false;
    }
    return true;
}

void DistractionGoalRenderer::flip() {
    if (phase_ != Phase::FADING_IN) return;
    if (!mayFlip()) {
        // A blocked flip is retried every 100 ms until nothing holds it back.
        if (!isActionRunning(RETRY_ACTION)) actions().start(delay(RETRY_MS), this, RETRY_ACTION);
        return;
    }
    bool x = mirrorX_;
    bool y = mirrorY_;
    // Redraws until the pair differs from the current one: from false/false, draws of 4 and 7 give
    // x true and y false.
    while (x == mirrorX_ && y == mirrorY_) {
        x = random_() % 2 == 0;
        y = random_() % 2 == 0;
    }
    mirrorX_ = x;
    mirrorY_ = y;
    mirrorScene();
    Log::diag() << "event: flip mirror-x=" << (mirrorX_ ? 1 : 0) << " mirror-y=" << (mirrorY_ ? 1 : 0);
    fades_->hide(FADE_IN);
    // Set before fadeOut, so a fade-out that cannot show still passes the check in afterFadeOut.
    phase_ = Phase::FADING_OUT;
    fadeOut();
}

void DistractionGoalRenderer::mirrorScene() {
    if (!context().scene) return;
    // Animated objects keep their way round.
    for (SceneObject* object : context().scene->objects().objects()) {
        // Only collectable and scenery items are mirrored.
        if (auto* item = dynamic_cast<CollectableItem*>(object)) item->setMirror(mirrorX_, mirrorY_);
        else if (auto* scenery = dynamic_cast<SceneryItem*>(object)) scenery->setMirror(mirrorX_, mirrorY_);
    }
}

void DistractionGoalRenderer::fadeOut() {
    if (!showFade(FADE_OUT, context().reducedMotion ? CALM_FADE_OUT_FILE : FADE_OUT_FILE)) afterFadeOut();
}

void DistractionGoalRenderer::afterFadeOut() {
    if (phase_ != Phase::FADING_OUT) return;
    fades_->hide(FADE_OUT);
    play(look().flippedSound);
    startWait();
}

void DistractionGoalRenderer::onListEmpty() {
    // DONE fails every phase check, so a fade or action that ends later starts nothing.
    phase_ = Phase::DONE;
    actions().stop(WAIT_ACTION);
    actions().stop(RETRY_ACTION);
    fades_->hideAll();
    StackedItemListGoalRenderer::onListEmpty();
}
