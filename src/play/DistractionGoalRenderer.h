#pragma once

#include "anim/AnimationPlayerListener.h"
#include "play/StackedItemListGoalRenderer.h"

#include <memory>

class AnimationPlayer;

// The list under a scene that turns over every 30 seconds of play: a fade
// covers the screen, the picture flips to another mirror combination behind
// it and the fade reveals it again.
class DistractionGoalRenderer : public StackedItemListGoalRenderer, public AnimationPlayerListener {
public:
    static constexpr int WAIT_MS = 30000;
    static constexpr int RETRY_MS = 100;
    static constexpr int WAIT_ACTION = 11;
    static constexpr int RETRY_ACTION = 12;
    static constexpr int FADE_IN = 0;
    static constexpr int FADE_OUT = 1;
    static constexpr const char* FADE_IN_FILE = "content/GUI/InGame/Anims/FadeIn.xml";
    static constexpr const char* FADE_OUT_FILE = "content/GUI/InGame/Anims/FadeOut.xml";
    // Reduced motion: a plain cross-fade of the same length, nothing turning.
    static constexpr const char* CALM_FADE_IN_FILE = "content/GUI/InGame/Anims/CalmFadeIn.xml";
    static constexpr const char* CALM_FADE_OUT_FILE = "content/GUI/InGame/Anims/CalmFadeOut.xml";

    // random: the generator the new mirror flags are drawn from (rand by default).
    explicit DistractionGoalRenderer(const GoalPanelContext& context, std::function<int()> random = {});
    ~DistractionGoalRenderer() override;

    // The wait and the fades stand still while play is paused.
    void update(int ms, ScreenBase* screen) override;
    void pause() override;
    void resume() override;
    bool mirrorX() const override { return mirrorX_; }
    bool mirrorY() const override { return mirrorY_; }

    void onActionFinished(int id) override;
    void onAnimationFinished(int animationId) override;

    bool isRunning() const { return running_; }
    bool isWaiting() const { return isActionRunning(WAIT_ACTION); }
    // Between the end of a wait and the end of the fade-out.
    bool isFlipping() const { return phase_ == Phase::FADING_IN || phase_ == Phase::FADING_OUT; }
    AnimationPlayer& fades() { return *fades_; }

protected:
    void onListEmpty() override;

private:
    void startWait();
    void fadeIn();
    // Flips the scene under the fade, or tries again shortly while it may not.
    void flip();
    bool mayFlip() const;
    void mirrorScene();
    void fadeOut();
    void afterFadeOut();
    // Shows a loaded fade; false when it could not be put on the screen.
    bool showFade(int id, const char* file);

    // Each step acts once, whichever way it is reached (an animation's end, a
    // fade that cannot show, a retry).
    enum class Phase { WAITING, FADING_IN, FADING_OUT, DONE };

    std::function<int()> random_;
    Phase phase_ = Phase::WAITING;
    bool mirrorX_ = false;
    bool mirrorY_ = false;
    bool running_ = false;
    std::unique_ptr<AnimationPlayer> fades_;
};
