#pragma once

#include "anim/Action.h"
#include "anim/ActionListener.h"

#include <memory>
#include <vector>

// An action made of child actions it owns. Composites learn that a child has
// ended by reading the child's running flag, not through their listener part.
class CompositeAction : public Action, public ActionListener {
public:
    CompositeAction() = default;

    // Appends a child (null is ignored) and returns it.
    Action* add(std::unique_ptr<Action> child);
    int childCount() const { return static_cast<int>(children_.size()); }
    Action* child(int index) const;

    void update() override;
    void stop() override;
    void onActionFinished(int id) override = 0;

protected:
    // A negative step means the clock.
    static void progress(Action& child, int ms);
    // Gives copy the same state and clones of the children, in order.
    void copyInto(CompositeAction& copy) const;

    std::vector<std::unique_ptr<Action>> children_;
};
