/*
 * Repeats an inner action by restarting it from the inner's own finish callback. A flag set around
 * each inner start notices an inner that finishes during that start, so the loop ends instead of
 * restarting endlessly.
 */
#include "anim/LoopAction.h"

LoopAction::LoopAction(std::unique_ptr<Action> inner, int loopCount)
    : inner_(std::move(inner)), loopCount_(loopCount) {}

void LoopAction::advance(int ms) {
    if (isRunning() && inner_) inner_->advance(ms);
}

void LoopAction::start(ActionListener* listener, int id) {
    const bool innerRuns = startInner();
    Action::start(listener, id);
    loopsDone_ = 0;
    if (!innerRuns) finish();
}

void LoopAction::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

std::unique_ptr<Action> LoopAction::clone() const {
    auto copy = std::make_unique<LoopAction>(nullptr, loopCount_);
    copy->Action::operator=(*this);
    copy->loopsDone_ = loopsDone_;
    if (inner_) {
        copy->inner_ = inner_->clone();
        redirectListener(*copy->inner_, this, copy.get());
    }
    return copy;
}

void LoopAction::onActionFinished(int /*id*/) {
    if (startingInner_) {
        innerEndedInStart_ = true;
        return;
    }
    // With a count of 3, passes end at 1, 2 and 3, and the third fails loopsDone_ < 3, so the loop
    // finishes; a count of 0 acts like 1 because the first pass already reaches 1.
    if (loopCount_ != -1) ++loopsDone_;
    if ((loopCount_ == -1 || loopsDone_ < loopCount_) && startInner()) return;
    finish();
}

bool LoopAction::startInner() {
    if (!inner_) return false;
    startingInner_ = true;
    innerEndedInStart_ = false;
    inner_->start(this, -1);
    startingInner_ = false;
    return !innerEndedInStart_;
}
