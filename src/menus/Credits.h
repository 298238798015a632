#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"

#include <memory>

class AnimationPlayer;

// The credits roll, full screen over the screen that opened it. Nothing the
// player presses shortens it; when it has played to its end the screen
// closes. A roll that cannot be loaded closes at once.
class Credits : public ScreenBase, public SimpleButtonListener, public AnimationPlayerListener {
public:
    // Where it was opened from.
    static constexpr int FROM_OPTIONS = 1;
    static constexpr int CLOSED_ACTION = 0;
    static constexpr int ROLL_ANIMATION = 0;
    static constexpr const char* ROLL_PATH = "content//GUI//Credits//CreditsStart.xml";

    // origin: where it was opened from; it goes back there only from the options menu.
    explicit Credits(int origin);
    ~Credits() override;

    void registerResources() override;
    void createContent() override;
    void onUpdate(int ms) override;
    void onHidden(int action) override;

    void onButtonEvent(int /*buttonId*/, int /*event*/) override {}
    void onAnimationFinished(int animationId) override;

    bool rolling() const;

private:
    void finish();

    std::unique_ptr<AnimationPlayer> player_;
    int origin_;
    bool rollPending_ = false;
    bool finished_ = false;
};
