#pragma once

#include <deque>
#include <optional>

class ActionList;
class ActionListener;

// The rows a panel takes off a while after their goals complete: each
// completion starts its own delay in the panel's actions, and the end of a
// delay hands back the oldest row still waiting, so rows leave in the order
// their goals completed.
class RemovalQueue {
public:
    RemovalQueue(int delayMs, int actionId) : delayMs_(delayMs), actionId_(actionId) {}

    // Starts the row's delay; the listener hears actionId when it is over.
    void add(int goalId, ActionList& actions, ActionListener* listener);
    // At the end of a delay: the row that goes now (none when nothing waits).
    std::optional<int> takeFirst();
    const std::deque<int>& pending() const { return pending_; }
    int actionId() const { return actionId_; }

private:
    int delayMs_;
    int actionId_;
    std::deque<int> pending_;
};
