#pragma once

#include "gui/Widget.h"

class Texture;
class TimeUpListener;
class TimerWidget;

// The item panel background on the right of a scene, and the keeper of the
// scene's time: it counts the time spent while running and, with a countdown,
// sets the clock and reports the end of the time once.
class SceneGUI : public Widget {
public:
    static constexpr int Y = 228;
    static constexpr int NO_LIMIT = -1;

    // The clock is not owned; it must outlive this panel (both are the screen's).
    SceneGUI(Texture* background, TimerWidget* clock);

    void setTimeUpListener(TimeUpListener* listener) { listener_ = listener; }
    void setRunning(bool running) { running_ = running; }
    bool isRunning() const { return running_; }
    // Time already spent (a resumed scene goes on from its saved time).
    void setElapsed(int ms) { elapsed_ = ms; }
    int elapsed() const { return elapsed_; }
    // NO_LIMIT (any negative value) means no countdown at all.
    void setTimeLimit(int ms);
    int timeLimit() const { return limit_; }
    void setCountdownEnabled(bool enabled) { countdownEnabled_ = enabled; }
    bool isCountdownEnabled() const { return countdownEnabled_; }
    // True while a limit is set and counted down.
    bool hasCountdown() const { return countdownEnabled_ && limit_ >= 0; }
    // Penalties and bonuses move the limit only while there is one; a
    // penalty larger than what is left ends the time at 0, never at NO_LIMIT.
    void changeTimeLimit(int deltaMs);
    bool isExpired() const { return expired_; }
    // Shows the clock and raises it above the panels (normal play and time fight).
    void showClock();

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    // Only on the background's own pixels.
    bool hitTest(int x, int y) override;

private:
    Texture* background_;
    TimerWidget* clock_;
    TimeUpListener* listener_ = nullptr;
    bool running_ = false;
    bool expired_ = false;
    bool countdownEnabled_ = false;
    int elapsed_ = 0;
    int limit_ = NO_LIMIT;
};
