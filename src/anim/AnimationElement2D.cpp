/*
 * Holds one element's keyframes in a map ordered by timestamp and turns them into actions that
 * write into values_. buildAction makes ten ActionSequences, one per value, filled with Setters
 * and RelIncrementators, and runs them together in a ParalelAction. draw reads values_ to place,
 * rotate, scale and tint the picture. updateLastTimestamp must run after the keyframes are added,
 * because nextKeyFrame stops at lastTimestamp_.
 */
#include "anim/AnimationElement2D.h"

#include "anim/ActionSequence.h"
#include "anim/Duration.h"
#include "anim/LoopAction.h"
#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Texture.h"

#include <algorithm>
#include <array>

namespace {

// The track order matches both trackValues and the targets arrays; index 2 is z.
constexpr int TRACKS = 10;
constexpr int Z_TRACK = 2;

// The ten values of an image keyframe in track order.
std::array<float, TRACKS> trackValues(const KeyFramePropertiesImage& p) {
    return {p.x,
            p.y,
            p.z,
            p.angle,
            p.scaleX,
            p.scaleY,
            static_cast<float>(p.red),
            static_cast<float>(p.green),
            static_cast<float>(p.blue),
            static_cast<float>(p.alpha)};
}

// Truncates, then clamps to a colour byte: 300.7 gives 255, -4 gives 0 and 12.9 gives 12.
unsigned char channel(float value) { return static_cast<unsigned char>(std::clamp(static_cast<int>(value), 0, 255)); }

}  // namespace

void AnimationElement2D::addKeyFrame(std::unique_ptr<KeyFrame> keyFrame) {
    if (!keyFrame) return;
    const int timestamp = keyFrame->timestamp;
    // For a timestamp already present, try_emplace leaves the earlier keyframe in place, and the
    // new one is destroyed when keyFrame goes out of scope.
    keyframes_.try_emplace(timestamp, std::move(keyFrame));
}

void AnimationElement2D::updateLastTimestamp() { lastTimestamp_ = keyframes_.empty() ? 0 : keyframes_.rbegin()->first; }

KeyFrame* AnimationElement2D::nextKeyFrame(int timestamp) const {
    // upper_bound gives the first keyframe with a strictly later timestamp.
    auto next = keyframes_.upper_bound(timestamp);
    // Keyframes after lastTimestamp_ are unreachable. lastTimestamp_ stays 0 until
    // updateLastTimestamp runs, so before that call nothing after timestamp 0 is found.
    if (next == keyframes_.end() || next->first > lastTimestamp_) return nullptr;
    return next->second.get();
}

void AnimationElement2D::applyProperties(const KeyFrameProperties* properties) {
    // Only image properties change values_; other kinds leave every value as it was.
    if (!properties || properties->getType() != KeyFrameProperties::IMAGE) return;
    const auto values = trackValues(*static_cast<const KeyFramePropertiesImage*>(properties));
    float* targets[TRACKS] = {&values_.x,      &values_.y,   &values_.z,     &values_.angle, &values_.scaleX,
                              &values_.scaleY, &values_.red, &values_.green, &values_.blue,  &values_.alpha};
    for (int i = 0; i < TRACKS; ++i) *targets[i] = values[static_cast<std::size_t>(i)];
}

void AnimationElement2D::restoreFirstKeyFrame() {
    // This starts at the first keyframe at or after 0, whereas buildAction also accepts a
    // timestamp of -1.
    auto first = keyframes_.lower_bound(0);
    if (first == keyframes_.end()) return;
    const KeyFrameProperties* properties = first->second->properties.get();
    // The clone is owned by the element. Null properties clear it, and applyProperties then
    // changes nothing.
    baseProperties_ = properties ? properties->clone() : nullptr;
    applyProperties(baseProperties_.get());
}

std::unique_ptr<Action> AnimationElement2D::buildAction(int zOffset, bool looping, int lengthMs) {
    auto firstIt = keyframes_.lower_bound(-1);
    if (firstIt == keyframes_.end()) return nullptr;
    float* targets[TRACKS] = {&values_.x,      &values_.y,   &values_.z,     &values_.angle, &values_.scaleX,
                              &values_.scaleY, &values_.red, &values_.green, &values_.blue,  &values_.alpha};
    // Each track is one value's own timeline of setters and timed increments.
    std::array<std::unique_ptr<ActionSequence>, TRACKS> tracks{};
    for (auto& track : tracks) track = std::make_unique<ActionSequence>();

    auto setAll = [&](const KeyFramePropertiesImage& image) {
        const auto values = trackValues(image);
        for (int i = 0; i < TRACKS; ++i) {
            // The offset shifts only z. For example, z 5 with zOffset 100 is set to 105.
            const float value =
                values[static_cast<std::size_t>(i)] + (i == Z_TRACK ? static_cast<float>(zOffset) : 0.0f);
            tracks[static_cast<std::size_t>(i)]->add(std::make_unique<Setter<float>>(targets[i], value));
        }
    };
    // Depth is never animated: only the first keyframe's z counts.
    auto moveAll = [&](int durationMs, const std::array<float, TRACKS>& deltas) {
        for (int i = 0; i < TRACKS; ++i)
            if (i != Z_TRACK)
                tracks[static_cast<std::size_t>(i)]->add(std::make_unique<RelIncrementator<float>>(
                    Duration(durationMs), targets[i], deltas[static_cast<std::size_t>(i)]));
    };

    // Keyframes without data take no time of their own: the tracks run from
    // one image keyframe to the next.
    const KeyFrame* current = firstIt->second.get();
    // This is null when the first keyframe carries no image data.
    const KeyFramePropertiesImage* lastImage = current->image();
    int coveredUntil = current->timestamp;
    if (lastImage) setAll(*lastImage);
    // The walk follows nextKeyFrame, so it ends at lastTimestamp_.
    while (const KeyFrame* next = nextKeyFrame(current->timestamp)) {
        if (const KeyFramePropertiesImage* image = next->image()) {
            // The span is measured from the last image keyframe, not from the previous keyframe.
            // Images at 0 and 1000 with a data-less keyframe at 300 give one move lasting 1000 ms.
            const int span = next->timestamp - coveredUntil;
            if (lastImage) {
                const auto from = trackValues(*lastImage), to = trackValues(*image);
                std::array<float, TRACKS> deltas{};
                for (std::size_t i = 0; i < deltas.size(); ++i) deltas[i] = to[i] - from[i];
                // Each track moves by its difference over the span. For example, x going from 10
                // to 50 adds 40 across it.
                moveAll(span, deltas);
            } else {
                // A timeline that opens without data waits, then jumps.
                moveAll(span, {});
                setAll(*image);
            }
            lastImage = image;
            coveredUntil = next->timestamp;
        }
        current = next;
    }
    // Padding makes the tracks reach lengthMs: with lengthMs 2000 and coverage up to 1500, every
    // track waits a further 500 ms. A hold of exactly 0 adds nothing.
    const int hold = lengthMs - coveredUntil;
    if (hold != 0) moveAll(hold, {});

    // The ten tracks run side by side, so the parallel ends when its longest track does.
    auto parallel = std::make_unique<ParalelAction>();
    for (auto& track : tracks) parallel->add(std::move(track));
    if (looping) return std::make_unique<LoopAction>(std::move(parallel), -1);
    return parallel;
}

void AnimationElement2D::draw(Graphics* graphics, int originX, int originY) {
    if (!graphics || !image_) return;
    const float w = static_cast<float>(image_->imageWidth()), h = static_cast<float>(image_->imageHeight());
    graphics->pushMatrix();
    // Moving to the picture's centre first makes the rotation and scale pivot there; the translate
    // back by half the size then draws from the top-left corner.
    graphics->translate(static_cast<float>(originX) + values_.x + w / 2,
                        static_cast<float>(originY) + values_.y + h / 2);
    graphics->rotate(values_.angle, 0, 0, 1);
    // Scales are stored in percent, so 100 draws at full size and 50 at half.
    graphics->scale(values_.scaleX * 0.01f, values_.scaleY * 0.01f);
    graphics->translate(-w / 2, -h / 2);
    graphics->drawImage(
        0, 0, image_,
        Color(channel(values_.red), channel(values_.green), channel(values_.blue), channel(values_.alpha)));
    graphics->popMatrix();
}

void AnimationElement2D::holdStill() {
    const KeyFramePropertiesImage* first = nullptr;
    const KeyFramePropertiesImage* last = nullptr;
    const KeyFramePropertiesImage* shown = nullptr;
    for (const auto& [timestamp, frame] : keyframes_)
        if (const KeyFramePropertiesImage* image = frame->image()) {
            if (!first) first = image;
            last = image;
            // Using >= makes the later of equally opaque keyframes win.
            if (!shown || image->alpha >= shown->alpha) shown = image;
        }
    if (!shown) return;
    // The rest pose is chosen by opacity. With alphas 0, 128, 255 the last keyframe wins; with
    // 255, 0 the first wins; with 0, 255, 255, 0 the later 255 keyframe wins.
    const KeyFramePropertiesImage rest = last->alpha == shown->alpha    ? *last
                                         : first->alpha == shown->alpha ? *first
                                                                        : *shown;
    for (auto& [timestamp, frame] : keyframes_) {
        if (!frame->image()) continue;
        // The write goes to the stored keyframe, so later calls to buildAction use the held pose.
        // Colour and alpha are not touched.
        auto* image = static_cast<KeyFramePropertiesImage*>(frame->properties.get());
        image->x = rest.x;
        image->y = rest.y;
        image->z = rest.z;
        image->scaleX = rest.scaleX;
        image->scaleY = rest.scaleY;
        image->angle = rest.angle;
    }
}
