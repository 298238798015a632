/*
 * Keeps animations in a map by id. Each entry holds a raw pointer and, until the animation is
 * shown, owns it. Showing moves ownership into a screen's widget list and records that screen. The
 * player is each animation's listener and forwards the end to its own listener. Entries leave
 * through forget(), called from an animation's destructor, or through takeOff(), which resets and
 * detaches an animation and has its screen remove a shown one.
 */
#include "gui/AnimationPlayer.h"

#include "gui/Animation2D.h"
#include "gui/ScreenBase.h"

AnimationPlayer::AnimationPlayer(AnimationPlayerListener* listener) : listener_(listener) {
    // Function id 0 is preset with MathFunction::linear and a linear property of 0.6, so keyframes
    // whose interpolator is 0 find it.
    registerFunction(
        std::make_unique<MathFunction>(&MathFunction::linear, std::make_unique<MathFunctionPropertyLinear>(0.6f)), 0);
}

AnimationPlayer::~AnimationPlayer() { hideAll(); }

void AnimationPlayer::registerFunction(std::unique_ptr<MathFunction> function, int id) {
    // Null functions are dropped. A duplicate id is appended, but findFunction returns the first
    // one registered under that id.
    if (function) functions_.emplace_back(std::move(function), id);
}

MathFunction* AnimationPlayer::findFunction(int id) const {
    for (const auto& [function, functionId] : functions_)
        if (functionId == id) return function.get();
    return nullptr;
}

bool AnimationPlayer::load(const ContentResolver& resolver, TextureCache& textures, int id, const std::string& path) {
    // An id already held returns true without reading path, even a different one. showAnew hides
    // the id first in order to replace it.
    if (animations_.count(id)) return true;
    auto animation = std::make_unique<Animation2D>(id, this, this);
    if (!animation->load(resolver, textures, path)) {
        // Detaching before the failed animation is destroyed keeps its destructor from calling
        // forget for an entry that was never made.
        animation->detachFromPlayer();
        return false;
    }
    Entry& entry = animations_[id];
    entry.animation = animation.get();
    entry.owned = std::move(animation);
    return true;
}

Animation2D* AnimationPlayer::find(int id) const {
    auto found = animations_.find(id);
    return found == animations_.end() ? nullptr : found->second.animation;
}

void AnimationPlayer::play(int id, int zOffset) {
    Animation2D* animation = find(id);
    if (!animation) return;
    if (still_) animation->holdStill();
    animation->buildActions(zOffset);
    animation->startActions();
}

void AnimationPlayer::show(int id, int zOffset, int x, int y, ScreenBase* screen) {
    auto found = animations_.find(id);
    if (found == animations_.end()) return;
    play(id, zOffset);
    // Playing may end it at once, and its listener may detach it.
    found = animations_.find(id);
    if (found == animations_.end() || !found->second.animation->isBuilt() || !screen) return;
    Entry& entry = found->second;
    // Only the first show moves ownership to the screen; later calls only reposition the
    // animation.
    if (entry.owned) {
        entry.animation->setEnabled(false);
        entry.screen = screen;
        screen->addWidget(std::move(entry.owned));
    }
    entry.animation->setPosition(x, y);
}

void AnimationPlayer::showAnew(int id, const std::string& path, int zOffset, int x, int y, ScreenBase* screen) {
    hide(id);
    // Without a screen there is nothing to show it on, nor a resolver to read it with.
    if (screen && load(screen->resolver(), screen->textures(), id, path)) show(id, zOffset, x, y, screen);
}

void AnimationPlayer::reset(int id) {
    if (Animation2D* animation = find(id)) animation->reset();
}

void AnimationPlayer::pause(int id) {
    if (Animation2D* animation = find(id)) animation->setPaused(true);
}

void AnimationPlayer::resume(int id) {
    if (Animation2D* animation = find(id)) animation->setPaused(false);
}

void AnimationPlayer::hide(int id) {
    auto found = animations_.find(id);
    if (found == animations_.end()) return;
    // The entry leaves the map before takeOff, so neither forget() nor any call back into the
    // player finds it.
    Entry entry = std::move(found->second);
    animations_.erase(found);
    takeOff(entry);
}

void AnimationPlayer::hideAll() {
    // The map is moved out first, so callbacks during takeOff see an empty player.
    std::map<int, Entry> all = std::move(animations_);
    animations_.clear();
    for (auto& [id, entry] : all) takeOff(entry);
}

// Shown: its screen deletes it; never shown: it goes with the entry.
void AnimationPlayer::takeOff(Entry& entry) {
    entry.animation->reset();
    entry.animation->detachFromPlayer();
    // The animation is detached before its screen removes it, so its destructor does not call
    // forget on this player.
    if (!entry.owned && entry.screen) entry.screen->removeWidgetSafely(entry.animation);
}

void AnimationPlayer::forget(Animation2D* animation) {
    for (auto it = animations_.begin(); it != animations_.end(); ++it)
        if (it->second.animation == animation) {
            it->second.owned.release();  // being deleted by its owner already
            animations_.erase(it);
            return;
        }
}

void AnimationPlayer::onAnimationFinished(int animationId) {
    if (listener_) listener_->onAnimationFinished(animationId);
}
