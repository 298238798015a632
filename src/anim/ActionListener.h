#pragma once

// Told when an action it started ends by itself (never on stop()).
class ActionListener {
public:
    virtual ~ActionListener() = default;
    virtual void onActionFinished(int id) = 0;
};
