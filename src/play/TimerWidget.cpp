/*
 * Draws the scene's countdown as zero-padded minutes and seconds on a backdrop. It also shows a
 * short coloured message, such as "-3" seconds, that rises and fades over MESSAGE_MS. showMessage
 * replaces any message in progress and starts a parallel fade-and-rise action kept in actions_.
 * That action's finish clears the message, and update advances the running actions and drops the
 * stopped ones.
 */
#include "play/TimerWidget.h"

#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "media/Color.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Texture.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int MESSAGE_ACTION = 0;

// Pads to at least two digits: 7 gives "07", while 125 stays "125".
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

TimerWidget::TimerWidget(Look look) : Widget(WidgetRect{X, Y, 0, 0, 0}), look_(std::move(look)) {}

TimerWidget::~TimerWidget() = default;

void TimerWidget::setTime(int minutes, int seconds) {
    minutes_ = minutes;
    seconds_ = seconds;
}

std::string TimerWidget::minutesText() const { return twoDigits(minutes_) + ":"; }

std::string TimerWidget::secondsText() const { return twoDigits(seconds_); }

// Running actions are stopped first so they cannot keep changing alpha and rise after the reset.
void TimerWidget::clearMessage() {
    for (auto& action : actions_) {
        if (action->isRunning()) action->stop();
    }
    messageAlpha_ = 0;
    messageRise_ = 0;
    messageKind_.clear();
    messageText_.clear();
}

void TimerWidget::dropStopped() {
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
}

void TimerWidget::showMessage(int x, int y, const std::string& kind) {
    // A zero coordinate shows nothing and leaves any current message in place.
    if (x == 0 || y == 0) return;
    clearMessage();
    dropStopped();
    // Any other kind leaves the text empty, so nothing is drawn even though the fade still runs.
    if (kind == "-") messageText_ = "-3 " + look_.secondsLabel;
    else if (kind == "+") messageText_ = "+5 " + look_.secondsLabel;
    else if (kind == "t") messageText_ = "-10 " + look_.pointsLabel;
    // The position is stored relative to the widget, because drawing happens at the widget's own
    // origin.
    messageX_ = x - getRect().x;
    messageY_ = y - getRect().y;
    messageKind_ = kind;
    // Opaque first: the fade is relative to the value it starts from.
    messageAlpha_ = 255;
    auto fade = std::make_unique<ParalelAction>();
    fade->add(std::make_unique<RelIncrementator<int>>(Duration(MESSAGE_MS), &messageAlpha_, -255));
    fade->add(std::make_unique<RelIncrementator<int>>(Duration(MESSAGE_MS), &messageRise_, MESSAGE_RISE));
    fade->start(this, MESSAGE_ACTION);
    actions_.push_back(std::move(fade));
}

void TimerWidget::onActionFinished(int id) {
    if (id == MESSAGE_ACTION) clearMessage();
}

void TimerWidget::update(int ms, ScreenBase* /*screen*/) {
    // By index: a finishing message may not add, but stays safe if one does.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->isRunning()) actions_[i]->advance(ms);
    }
    dropStopped();
}

void TimerWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (!messageText_.empty() && look_.message) {
        Color color = Color::white();
        if (messageKind_ == "-") color = Color(255, 0, 0);
        else if (messageKind_ == "+") color = Color(0, 255, 0);
        else if (messageKind_ == "t") color = Color(0, 0, 255);
        // Alpha is clamped to the byte range that the colour's channel holds.
        color.a = static_cast<std::uint8_t>(std::clamp(messageAlpha_, 0, 255));
        look_.message->drawText(g, messageX_, messageY_ - messageRise_, messageText_, color);
    }
    if (!clockVisible_) return;
    if (look_.backdrop) g->drawImage(0, 0, look_.backdrop, Color::white());
    if (!look_.numbers) return;
    const int lineHeight = look_.numbers->getLineHeight();
    // Minutes are right-aligned in a box ending at x 67 and seconds left-aligned from 67, so the
    // two meet at a fixed place.
    look_.numbers->drawTextInRect(g, WidgetRect{38, 16, 0, 29, lineHeight}, minutesText(), Color::white(),
                                  Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    look_.numbers->drawTextInRect(g, WidgetRect{67, 16, 0, 26, lineHeight}, secondsText(), Color::white(),
                                  Font::ALIGN_LEFT, Font::ALIGN_TOP, false);
}
