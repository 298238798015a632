/*
 * Loads a keyframed animation into elements, builds one action per element, drives them each frame
 * and reports the end to a listener. The order is load (or loadData, then loadImages, which calls
 * prepare), then buildActions, then startActions; reset undoes the build. A generation counter and
 * the retired_ list let a listener reset the animation from inside an end notification. Action
 * loops stop once the generation changes, and stopped actions are freed only at the next update.
 */
#include "gui/Animation2D.h"

#include "anim/Action.h"
#include "anim/AnimationElement2D.h"
#include "anim/AnimationFile.h"
#include "anim/AnimationPlayerListener.h"
#include "gui/AnimationPlayer.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/SDLSurfaceImage.h"
#include "media/TextureCache.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

Animation2D::Animation2D(int animationId, AnimationPlayer* player, AnimationPlayerListener* finishListener)
    : player_(player), animationId_(animationId), finishListener_(finishListener) {}

// Actions and elements are freed before the player is told. forget() then drops the player's entry
// without deleting this a second time.
Animation2D::~Animation2D() {
    actions_.clear();
    retired_.clear();
    elements_.clear();
    if (player_) player_->forget(this);
}

void Animation2D::detachFromPlayer() {
    player_ = nullptr;
    finishListener_ = nullptr;
}

bool Animation2D::load(const ContentResolver& resolver, TextureCache& textures, const std::string& path) {
    // The path is stored even when reading fails, so later error lines name it.
    sourcePath_ = path;
    AnimationData data;
    if (!AnimationFile::read(resolver, path, data)) return false;
    loadData(data);
    loadImages(resolver, textures, AnimationFile::folderOf(path));
    return true;
}

void Animation2D::holdStill() {
    for (auto& element : elements_) element->holdStill();
}

void Animation2D::loadData(const AnimationData& data) {
    name_ = data.name;
    looping_ = data.looping;
    lengthMs_ = data.lengthMs;
    // Without a screen size in the file, the widget bounds stay as they were.
    if (data.hasScreen) setBounds(0, 0, data.width, data.height);
    elements_.clear();
    for (const AnimationObjectData& object : data.objects) {
        auto element = std::make_unique<AnimationElement2D>(object.type, this);
        element->setFile(object.file);
        for (const KeyFrameData& frame : object.keyframes) {
            std::unique_ptr<KeyFrameProperties> properties;
            if (frame.hasImage) {
                auto image = std::make_unique<KeyFramePropertiesImage>();
                image->file = object.file;
                image->x = frame.image.x;
                image->y = frame.image.y;
                image->z = frame.image.z;
                image->scaleX = frame.image.scaleX;
                image->scaleY = frame.image.scaleY;
                image->angle = frame.image.angle;
                image->red = frame.image.red;
                image->green = frame.image.green;
                image->blue = frame.image.blue;
                image->alpha = frame.image.alpha;
                properties = std::move(image);
            }
            // An unknown interpolator id, or no player, gives a keyframe without a function. A
            // found function is cloned, so each keyframe gets its own copy.
            const MathFunction* function = player_ ? player_->findFunction(frame.interpolator) : nullptr;
            element->addKeyFrame(std::make_unique<KeyFrame>(frame.timestamp, std::move(properties),
                                                            function ? function->clone() : nullptr));
            element->updateLastTimestamp();
        }
        elements_.push_back(std::move(element));
    }
    built_ = false;
}

void Animation2D::loadImages(const ContentResolver& resolver, TextureCache& textures, const std::string& folder) {
    for (auto& element : elements_) {
        // Only type-0 elements with a file name get a picture, and drawElements uses the same type
        // test.
        if (element->elementType() != 0 || element->file().empty()) continue;
        const std::string picture = folder + element->file();
        std::shared_ptr<Texture> texture;
        if (resolver.exists(picture)) {
            texture = textures.load(resolver, picture);
        } else {
            // Named with the animation that asks for it; drawn as a placeholder.
            Log::error(sourcePath_ + ": " + picture + ": " + ContentResolver::missingReason(picture, "picture"));
            // An empty surface texture stands in, so the element still has an image to draw.
            texture = std::make_shared<GLTexture>(std::make_unique<SDLSurfaceImage>(), nullptr);
        }
        element->setImage(texture.get());
        // Keeping the shared pointer holds the texture alive while the element uses its raw
        // pointer.
        pictures_.push_back(std::move(texture));
    }
    prepare();
}

void Animation2D::prepare() {
    for (auto& element : elements_) element->restoreFirstKeyFrame();
    // Stable: elements of equal depth keep file order.
    std::stable_sort(elements_.begin(), elements_.end(), [](const auto& a, const auto& b) {
        // Depth compares truncated z. For example, 1.2 and 1.9 are equal and keep file order,
        // while -0.5 truncates to 0 and sorts with 0.4.
        return std::trunc(a->values().z) < std::trunc(b->values().z);
    });
}

void Animation2D::buildActions(int zOffset) {
    // Once actions exist, a repeated call keeps them and keeps the first zOffset.
    if (!actions_.empty()) return;
    zOffset_ = zOffset;
    lastActionIndex_ = -1;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        actions_.push_back(elements_[i]->buildAction(zOffset, looping_, lengthMs_));
        // lastActionIndex_ ends as the highest index that has an action, and that action's finish
        // is the animation's end. With no action at all it stays -1, which update() turns into an
        // immediate end for a non-looping animation.
        if (actions_.back()) lastActionIndex_ = static_cast<int>(i);
    }
    built_ = true;
    endReported_ = false;
}

void Animation2D::startActions() {
    // A one-shot animation that has ended stays at its end until a reset.
    if (endReported_ && !looping_) return;
    // If starting an action causes a reset, the generation changes and the loop stops instead of
    // walking the moved-out vector.
    const int generation = generation_;
    for (std::size_t i = 0; i < actions_.size() && generation == generation_; ++i)
        if (actions_[i] && !actions_[i]->isRunning()) actions_[i]->start(this, static_cast<int>(i));
    onStarted();
}

void Animation2D::reset() {
    for (auto& action : actions_)
        if (action) action->stop();
    // Actions move to retired_ instead of being destroyed, because reset may run inside one of
    // their own callbacks.
    for (auto& action : actions_) retired_.push_back(std::move(action));
    actions_.clear();
    ++generation_;
    built_ = false;
    endReported_ = false;
    lastActionIndex_ = -1;
    for (auto& element : elements_) element->restoreFirstKeyFrame();
    onStopped();
}

void Animation2D::update(int ms, ScreenBase* /*screen*/) {
    if (paused_) return;
    // Actions retired by an earlier reset are freed here, outside any action callback.
    retired_.clear();
    const int generation = generation_;
    for (std::size_t i = 0; i < actions_.size() && generation == generation_; ++i)
        if (actions_[i]) actions_[i]->advance(ms);
    // Nothing to play still ends, so whoever waits for the end goes on.
    if (generation == generation_ && built_ && lastActionIndex_ < 0 && !looping_ && !endReported_) notifyFinished();
    // If the end notification reset the animation, the elements are already back at their first
    // keyframe, and this frame's onFrame is skipped.
    if (generation != generation_) return;
    for (auto& element : elements_) element->onFrame();
}

void Animation2D::onActionFinished(int index) {
    // Only the action at lastActionIndex_ reports the end.
    if (index == lastActionIndex_) notifyFinished();
}

void Animation2D::notifyFinished() {
    // The flag is set before the listener runs, so a reset made by the listener, which clears the
    // flag, wins.
    endReported_ = true;
    if (finishListener_) finishListener_->onAnimationFinished(animationId_);
}

void Animation2D::draw(Graphics* g, ScreenBase* /*screen*/) {
    // Nothing is drawn until the widget has a manager.
    if (!getManager() || !g) return;
    g->beginFrame();
    drawElements(g);
}

void Animation2D::drawElements(Graphics* g) {
    if (!g) return;
    for (auto& element : elements_) {
        if (element->elementType() != 0) continue;
        g->pushMatrix();
        // Each element is drawn offset by the widget's rect, inside its own matrix push and pop.
        element->draw(g, getRect().x, getRect().y);
        g->popMatrix();
    }
}
