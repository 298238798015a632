#pragma once

// Hears the application's broadcasts (GlobalEventManager).
class GlobalEventListener {
public:
    virtual ~GlobalEventListener() = default;
    virtual void onGlobalEvent(int type, int argument) = 0;
};
