#pragma once

// What screens, dialogs and goal panels implement to hear from their animation
// player: told when a one-shot animation has ended.
class AnimationPlayerListener {
public:
    virtual ~AnimationPlayerListener() = default;
    virtual void onAnimationFinished(int animationId) = 0;
};
