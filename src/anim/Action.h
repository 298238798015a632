#pragma once

#include "media/ReferenceCountable.h"

#include <memory>

class ActionListener;

// A unit of timed change. Started once with a listener and an id, then
// progressed by its owner every frame, either by the application clock
// (update) or by explicit milliseconds (advance), until it finishes itself.
class Action : public ReferenceCountable {
public:
    Action() = default;
    ~Action() override = default;

    // Explicit time. Only composites take a negative step, meaning "follow the clock".
    virtual void advance(int ms);
    // Clock time.
    virtual void update();
    // Starting a running action restarts it.
    virtual void start(ActionListener* listener, int id);
    // Ends the action without telling the listener.
    virtual void stop();
    // An independent copy in the current state, listener, id and running flag included.
    virtual std::unique_ptr<Action> clone() const;
    // Both return a new composite owning this action and other (takes ownership
    // of other; the caller owns the result). A sequence appends to itself in
    // followedBy and a parallel in alongWith, so chains stay flat.
    virtual Action* alongWith(Action* other);
    virtual Action* followedBy(Action* other);

    bool isRunning() const { return running_; }
    int getId() const { return id_; }

protected:
    Action(const Action&) = default;
    Action& operator=(const Action&) = default;

    // Clears running, then tells the listener.
    void finish();
    ActionListener* listener() const { return listener_; }
    // A copied child or inner action still reports to the original owner:
    // clones point it at themselves.
    static void redirectListener(Action& action, const ActionListener* from, ActionListener* to);

private:
    int id_ = 0;
    ActionListener* listener_ = nullptr;
    bool running_ = false;
};
