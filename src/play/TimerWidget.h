#pragma once

#include "anim/ActionListener.h"
#include "gui/Widget.h"

#include <memory>
#include <string>
#include <vector>

class Action;
class Font;
class Texture;

// The scene clock under the picture and the short messages that rise from a
// click and fade: "-3 seconds", "+5 seconds", "-10 points".
class TimerWidget : public Widget, public ActionListener {
public:
    static constexpr int X = 444;
    static constexpr int Y = 728;
    static constexpr int MESSAGE_MS = 800;
    static constexpr int MESSAGE_RISE = 100;

    struct Look {
        Texture* backdrop = nullptr;  // GAMEGUI_TIMER_BG
        Font* numbers = nullptr;      // FONT_NUMBERS_SMALL
        Font* message = nullptr;      // FONT_MESSAGE
        std::string secondsLabel;     // LABEL_SECONDS
        std::string pointsLabel;      // LABEL_POINTS
    };

    explicit TimerWidget(Look look);
    ~TimerWidget() override;

    void setTime(int minutes, int seconds);
    // kind "-" (time penalty), "+" (time bonus) or "t" (points lost), at a
    // screen point; a point on either axis 0 is no click and shows nothing.
    void showMessage(int x, int y, const std::string& kind);
    void setClockVisible(bool visible) { clockVisible_ = visible; }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onActionFinished(int id) override;

    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    bool isClockVisible() const { return clockVisible_; }
    const std::string& messageText() const { return messageText_; }
    const std::string& messageKind() const { return messageKind_; }
    int messageAlpha() const { return messageAlpha_; }
    int messageRise() const { return messageRise_; }
    int messageX() const { return messageX_; }
    int messageY() const { return messageY_; }
    // Message actions still kept; finished ones are dropped.
    int keptActions() const { return static_cast<int>(actions_.size()); }
    // "03:" and "58" as drawn.
    std::string minutesText() const;
    std::string secondsText() const;

private:
    void clearMessage();
    void dropStopped();

    Look look_;
    int seconds_ = 0;
    int minutes_ = 0;
    bool clockVisible_ = false;
    int messageAlpha_ = 0;
    int messageX_ = 0;
    int messageY_ = 0;
    int messageRise_ = 0;
    std::string messageKind_;
    std::string messageText_;
    std::vector<std::unique_ptr<Action>> actions_;
};
