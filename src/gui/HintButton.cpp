/*
 * Runs the hint button's cycle. Discharge disables the button, makes a fresh copy of the closed
 * overlay and starts a recharge that raises level_. Each stepping update advances the kept actions
 * and rewrites the copy, so its changed corner grows with level_. At the end of the recharge a
 * glow rises and falls and the ready sound plays. At the end of the glow the button is enabled
 * again.
 */
#include "gui/HintButton.h"

#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "media/Sound.h"

#include <algorithm>

HintButton::HintButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal,
                       Texture* over, Texture* closed, int buttonId)
    : SimpleImageButton(listener, x, y, width, height, normal, over, nullptr, buttonId, 0), closed_(closed) {
    // The closed look comes from the overlay, not from the base button's greying.
    setGreyedWhenDisabled(false);
    newFill();
    setEnabled(false);
}

HintButton::~HintButton() = default;

Texture* HintButton::fill() const { return fill_.get(); }

void HintButton::newFill() {
    // Dropped first, so a closed texture without a picture leaves no overlay at all.
    fill_.reset();
    if (!closed_ || !closed_->getImage()) return;
    // Only the picture, not the padding the closed texture was uploaded with.
    auto picture = std::make_unique<SDLSurfaceImage>(closed_->imageWidth(), closed_->imageHeight());
    picture->getGraphics()->combineChannels(0, 0, closed_->getImage(),
                                            Rect(0, 0, closed_->imageWidth(), closed_->imageHeight()), true, true, true,
                                            true, true, false);
    fill_ = std::make_unique<GLTexture>(std::move(picture), nullptr);
}

bool HintButton::running(int id) const {
    return std::any_of(actions_.begin(), actions_.end(), [id](const std::unique_ptr<Action>& action) {
        return action->getId() == id && action->isRunning();
    });
}

bool HintButton::isRecharging() const { return running(RECHARGE_ACTION); }

void HintButton::startAction(std::unique_ptr<Action> action, int id) {
    Action* started = action.get();
    actions_.push_back(std::move(action));
    started->start(this, id);
}

void HintButton::discharge() {
    clearHover();
    setEnabled(false);
    stepping_ = true;
    newFill();
    level_ = START_LEVEL;
    // Only one recharge runs at a time; while one is running, no second one is started.
    if (isRecharging()) return;
    // The recharge raises level_ by height minus START_LEVEL over rechargeTime_: a 100-pixel-tall
    // overlay goes from 26 to 100.
    const int height = fill_ ? fill_->imageHeight() : START_LEVEL;
    auto recharge = std::make_unique<ActionSequence>();
    recharge->add(std::make_unique<RelIncrementator<int>>(Duration(rechargeTime_), &level_, height - START_LEVEL));
    startAction(std::move(recharge), RECHARGE_ACTION);
}

void HintButton::onActionFinished(int id) {
    if (id == RECHARGE_ACTION) {
        auto glow = std::make_unique<ActionSequence>();
        // glowAlpha_ goes up by 255 and then back down by 255, GLOW_MS each.
        glow->add(std::make_unique<RelIncrementator<int>>(Duration(GLOW_MS), &glowAlpha_, 255));
        glow->add(std::make_unique<RelIncrementator<int>>(Duration(GLOW_MS), &glowAlpha_, -255));
        startAction(std::move(glow), GLOW_ACTION);
        if (readySound_) readySound_->playSound();
    } else if (id == GLOW_ACTION) {
        stepping_ = false;
        // Enabled only after the glow, so it cannot be pressed while glowing.
        setEnabled(true);
    } else {
        // Any other id belongs to the base button's own actions.
        SimpleImageButton::onActionFinished(id);
    }
}

void HintButton::update(int ms, ScreenBase* screen) {
    SimpleImageButton::update(ms, screen);
    // While not stepping, nothing advances, so the recharge time counts only stepped updates.
    if (!stepping_) return;
    // By index: the end of the recharge adds the glow.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->isRunning()) actions_[i]->advance(ms);
    }
    // Finished actions are removed only after the loop, since the loop itself can append to the
    // vector.
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
    recompose();
}

void HintButton::recompose() {
    if (!fill_ || !fill_->getImage() || !closed_ || !closed_->getImage()) return;
    const int width = fill_->imageWidth();
    const int height = fill_->imageHeight();
    // The picture is rewritten between the texture's unload and its reload.
    fill_->unload();
    // The closed picture goes in at (width - level_, height - level_), so the rewritten region
    // grows from the bottom-right corner as level_ rises. A 100-pixel square at level 26 starts at
    // (74, 74).
    fill_->getImage()->getGraphics()->combineChannels(width - level_, height - level_, closed_->getImage(),
                                                      Rect(0, 0, width, height), false, false, false, true, false,
                                                      true);
    fill_->reload();
}

void HintButton::draw(Graphics* g, ScreenBase* screen) {
    SimpleImageButton::draw(g, screen);
    // The overlay copy is drawn over the base button's look.
    if (fill_) g->drawImage(0, 0, fill_.get(), Color::white());
    if (glow_ && glowAlpha_ > 0)
        g->drawImage(0, 0, glow_, Color(255, 255, 255, static_cast<std::uint8_t>(std::min(glowAlpha_, 255))));
}
