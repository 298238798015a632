#pragma once

#include "platform/Layout.h"

class Graphics;
class TransitionListener;

// What runs while a screen comes up or leaves. Subclasses draw before and
// after the screen's own drawing and call finish() when done.
class Transition {
public:
    virtual ~Transition() = default;
    virtual void drawBefore(Graphics* /*g*/) {}
    virtual void drawAfter(Graphics* /*g*/) {}
    virtual void update(int /*ms*/) {}
    virtual void onStart() {}

    // The listener is not owned and may be null.
    void start(TransitionListener* listener, int id);
    void finish();
    bool isRunning() const { return running_; }
    int id() const { return id_; }
    // The layout it covers; its screen sets it before starting it.
    void setArea(int width, int height) {
        areaWidth_ = width;
        areaHeight_ = height;
    }
    int areaWidth() const { return areaWidth_; }
    int areaHeight() const { return areaHeight_; }

protected:
    bool running_ = false;
    TransitionListener* listener_ = nullptr;
    int id_ = 0;
    int areaWidth_ = Layout::WIDTH;
    int areaHeight_ = Layout::HEIGHT;
};
