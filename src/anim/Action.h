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
    // A composite of both: first appended to when it is already a parallel
    // (alongWith) or a sequence (followedBy), so chains stay flat.
    static std::unique_ptr<Action> alongWith(std::unique_ptr<Action> first, std::unique_ptr<Action> other);
    static std::unique_ptr<Action> followedBy(std::unique_ptr<Action> first, std::unique_ptr<Action> other);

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
