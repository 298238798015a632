#pragma once

// Told when a transition it started has finished.
class TransitionListener {
public:
    virtual ~TransitionListener() = default;
    virtual void onTransitionFinished(int id) = 0;
};
