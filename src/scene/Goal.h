#pragma once

#include "media/ReferenceCountable.h"

#include <memory>
#include <string>
#include <vector>

class GoalListener;

// One step of a scene's progress. A goal tells its listeners when it becomes
// complete; composite goals own their children and complete from them.
class Goal : public ReferenceCountable {
public:
    // The listener (if any) becomes the first one told.
    Goal(int id, GoalListener* listener);
    ~Goal() override;

    Goal(const Goal&) = delete;
    Goal& operator=(const Goal&) = delete;

    virtual bool isCompleted() const { return completed_; }
    // Empty for a plain goal.
    virtual const std::vector<std::unique_ptr<Goal>>& children() const { return childGoals_; }

    void addListener(GoalListener* listener);
    // The first occurrence; listeners removed while this goal notifies are not called.
    void removeListener(GoalListener* listener);
    bool hasListener(const GoalListener* listener) const;
    // Listeners hear only the change to complete: completing a complete goal
    // again tells nobody, so whatever a completion starts happens once.
    void setCompleted(bool completed, bool notify);
    // Listeners added during the pass are called in the same pass.
    void notifyListeners();

    void setName(const std::string& text) { name_ = text; }
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    bool isLocked() const { return locked_; }
    // A locked goal takes no more children; the goal manager locks what it registers.
    void lock() { locked_ = true; }

protected:
    std::vector<std::unique_ptr<Goal>> childGoals_;

private:
    std::vector<GoalListener*> listeners_;
    int id_;
    bool completed_ = false;
    bool locked_ = false;
    std::string name_;
    // Nested notification passes; removals inside one leave a hole closed afterwards.
    int notifying_ = 0;
    bool holes_ = false;
};
