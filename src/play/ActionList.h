#pragma once

#include <memory>
#include <vector>

class Action;
class ActionListener;

// The timed actions a panel starts and advances itself. Finished and stopped
// ones are dropped after each pass, so a long scene keeps only what runs.
class ActionList {
public:
    ActionList();
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    // Starts the action with the listener and id and keeps it.
    Action* start(std::unique_ptr<Action> action, ActionListener* listener, int id);
    // Actions started during the pass wait for the next one.
    void advance(int ms);
    bool isRunning(int id) const;
    // Stops every running action with the id, without telling its listener.
    void stop(int id);
    int size() const { return static_cast<int>(actions_.size()); }

private:
    std::vector<std::unique_ptr<Action>> actions_;
};
