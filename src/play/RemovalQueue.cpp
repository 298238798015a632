/*
 * Holds goal ids behind per-completion delays; when a delay's action ends, the listener calls
 * takeFirst to get the oldest waiting id.
 */
#include "play/RemovalQueue.h"

#include "anim/ActionDelay.h"
#include "play/ActionList.h"

#include <memory>

// Every delay carries the same action id, so the listener cannot tell the delays apart.
void RemovalQueue::add(int goalId, ActionList& actions, ActionListener* listener) {
    actions.start(std::make_unique<ActionDelay>(Duration(delayMs_)), listener, actionId_);
    pending_.push_back(goalId);
}

std::optional<int> RemovalQueue::takeFirst() {
    if (pending_.empty()) return std::nullopt;
    const int goalId = pending_.front();
    pending_.pop_front();
    return goalId;
}
