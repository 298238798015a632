#pragma once

// Told once when a scene's countdown reaches zero.
class TimeUpListener {
public:
    virtual ~TimeUpListener() = default;
    virtual void onTimeUp() = 0;
};
