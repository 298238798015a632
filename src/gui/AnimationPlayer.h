#pragma once

#include "anim/AnimationPlayerListener.h"
#include "anim/MathFunction.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Animation2D;
class ContentResolver;
class ScreenBase;
class TextureCache;

// Loads keyframed animations under small ids, shows them on a screen and
// passes their end on to its listener. An animation shown on a screen belongs
// to that screen's widget list; one loaded and never shown belongs to the
// player. Either way the player keeps the books: hide() and the player's end
// take its animations off the screens they were shown on, so no screen hands
// an animation back by itself.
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
    bool load(const ContentResolver& resolver, TextureCache& textures, int id, const std::string& path);
    Animation2D* find(int id) const;
    void play(int id, int zOffset);
    // Plays it and puts it on the screen at (x, y), disabled so it never takes
    // the mouse. An animation already on a screen only moves there.
    void show(int id, int zOffset, int x, int y, ScreenBase* screen);
    // The file loaded afresh under the id and shown from its start, whatever
    // the id held before.
    void showAnew(int id, const std::string& path, int zOffset, int x, int y, ScreenBase* screen);
    void reset(int id);
    // Reduced motion for what it plays from now on: moves become fades.
    void setStill(bool still) { still_ = still; }
    bool isStill() const { return still_; }
    void pause(int id);
    void resume(int id);
    // Stopped, off the screen it was shown on (deleted after that screen's
    // next widget pass) and out of the player: it must be loaded again before
    // it can be shown again. Safe from inside its own end.
    void hide(int id);
    void hideAll();

private:
    friend class Animation2D;
    // An animation being deleted by its screen.
    void forget(Animation2D* animation);

    struct Entry {
        Animation2D* animation = nullptr;
        std::unique_ptr<Animation2D> owned;  // until it is shown
        ScreenBase* screen = nullptr;        // once it is shown
    };
    void takeOff(Entry& entry);

    std::map<int, Entry> animations_;
    std::vector<std::pair<std::unique_ptr<MathFunction>, int>> functions_;
    AnimationPlayerListener* listener_;
    bool still_ = false;
};
