#pragma once

#include "anim/AnimationPlayerListener.h"
#include "anim/MathFunction.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Animation2D;
class ScreenBase;

// Loads keyframed animations under small ids, shows them on a screen and
// passes their end on to its listener. An animation shown on a screen belongs
// to that screen's widget list; one loaded and never shown belongs to the player.
class AnimationPlayer : public AnimationPlayerListener {
public:
    explicit AnimationPlayer(AnimationPlayerListener* listener);
    ~AnimationPlayer() override;
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    void onAnimationFinished(int animationId) override;

    void registerFunction(std::unique_ptr<MathFunction> function, int id);
    MathFunction* findFunction(int id) const;

    // Nothing when the id is taken or the file cannot be read. True when the
    // id holds an animation afterwards.
    bool load(int id, const std::string& path);
    Animation2D* find(int id) const;
    void play(int id, int zOffset);
    // Plays it and puts it on the screen at (x, y), disabled so it never takes
    // the mouse. An animation already on a screen only moves there.
    void show(int id, int zOffset, int x, int y, ScreenBase* screen);
    void reset(int id);
    // Reduced motion for what it plays from now on: moves become fades.
    void setStill(bool still) { still_ = still; }
    bool isStill() const { return still_; }
    void pause(int id);
    void resume(int id);
    // Off the screen (deleted after the screen's next widget pass) and out of
    // the player: it must be loaded again before it can be shown again.
    void detach(int id, ScreenBase* screen);

    // An animation being deleted by its screen.
    void forget(Animation2D* animation);

private:
    struct Entry {
        Animation2D* animation = nullptr;
        std::unique_ptr<Animation2D> owned;  // until it is shown
    };

    std::map<int, Entry> animations_;
    std::vector<std::pair<std::unique_ptr<MathFunction>, int>> functions_;
    AnimationPlayerListener* listener_;
    bool still_ = false;
};
