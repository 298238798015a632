#pragma once

#include "play/StackedItemListGoalRenderer.h"

#include <string>

// The list with a five-minute clock of its own in relax mode, where the scene
// has no countdown otherwise: when it runs out the scene is over. In normal
// mode it is the plain list.
class SpeedMatchingGoalRenderer : public StackedItemListGoalRenderer {
public:
    static constexpr int LIMIT_SECONDS = 300;
    // The clock sits where the scene clock would, in screen pixels.
    static constexpr int CLOCK_X = 444;
    static constexpr int CLOCK_Y = 728;

    explicit SpeedMatchingGoalRenderer(const GoalPanelContext& context);

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void pause() override { running_ = false; }
    void resume() override { running_ = true; }

    bool isActive() const { return active_; }
    bool isExpired() const { return expired_; }
    bool isRunning() const { return running_; }
    int elapsed() const { return elapsed_; }
    // Whole seconds left, never below 0.
    int secondsLeft() const;
    // "4:" and "07" as drawn.
    std::string minutesText() const;
    std::string secondsText() const;

private:
    int limitSeconds_ = LIMIT_SECONDS;
    bool expired_ = false;
    bool running_ = false;
    bool active_;
    int elapsed_;
};
