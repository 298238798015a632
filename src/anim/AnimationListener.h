#pragma once

// Told when a one-shot animation has ended.
class AnimationListener {
public:
    virtual ~AnimationListener() = default;
    virtual void onAnimationFinished(int animationId) = 0;
};
