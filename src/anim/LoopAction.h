#pragma once

#include "anim/Action.h"
#include "anim/ActionListener.h"

#include <memory>

// Repeats its inner action: forever with a count of -1, else count times (0
// counts as 1). The inner action restarts inside its own finishing call, so a
// looped animation restarts in the frame it ended, and it always follows the
// application clock, even when the loop is advanced by explicit milliseconds.
class LoopAction : public Action, public ActionListener {
public:
    LoopAction(std::unique_ptr<Action> inner, int loopCount);

    void advance(int ms) override;
    void update() override;
    void start(ActionListener* listener, int id) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;
    void onActionFinished(int id) override;

    Action* inner() const { return inner_.get(); }
    int loopCount() const { return loopCount_; }
    int loopsDone() const { return loopsDone_; }

private:
    // False when the inner action ended inside its own start: restarting it
    // would never let time pass, so the loop ends instead.
    bool startInner();

    std::unique_ptr<Action> inner_;
    int loopCount_;
    int loopsDone_ = 0;
    bool startingInner_ = false;
    bool innerEndedInStart_ = false;
};
