#pragma once

#include "anim/ActionListener.h"
#include "gui/Widget.h"

#include <memory>
#include <string>
#include <vector>

class Action;
class AnimationElement2D;
class AnimationPlayer;
class AnimationPlayerListener;
class ContentResolver;
class TextureCache;
class Texture;
struct AnimationData;

// A keyframed animation shown as a widget: its elements' pictures drawn at
// the widget's position, their values driven by one action per element.
class Animation2D : public Widget, public ActionListener {
public:
    // The player passes itself as both.
    Animation2D(int animationId, AnimationPlayer* player, AnimationPlayerListener* finishListener);
    ~Animation2D() override;

    // Reads the file and its pictures (from the file's own folder). False,
    // with an error line, when the file cannot be read.
    bool load(const ContentResolver& resolver, TextureCache& textures, const std::string& path);
    // Builds the elements and keyframes from records; no pictures yet.
    void loadData(const AnimationData& data);
    // Loads the type-0 pictures from folder + file, then prepare().
    void loadImages(const ContentResolver& resolver, TextureCache& textures, const std::string& folder);
    // Every element at its first keyframe, then the depth sort.
    void prepare();

    // Once; nothing while actions exist.
    void buildActions(int zOffset);
    void startActions();
    // Stops and drops the actions; every element back at its first keyframe.
    void reset();
    // Every element held at rest from the next build on (see AnimationElement2D::holdStill).
    void holdStill();
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    bool isBuilt() const { return built_; }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void drawOverlay(Graphics* /*g*/, ScreenBase* /*screen*/) override {}
    virtual void onStarted() {}
    virtual void onStopped() {}
    // Draws at the widget's position inside whatever transform is set.
    void drawElements(Graphics* g);

    void onActionFinished(int index) override;

    int animationId() const { return animationId_; }
    bool isLooping() const { return looping_; }
    int lengthMs() const { return lengthMs_; }
    const std::string& sourcePath() const { return sourcePath_; }
    const std::string& name() const { return name_; }
    int elementCount() const { return static_cast<int>(elements_.size()); }
    const AnimationElement2D& element(int index) const { return *elements_[static_cast<std::size_t>(index)]; }
    int zOffset() const { return zOffset_; }

    // The player is going away: nothing to tell any more.
    void detachFromPlayer();

private:
    void notifyFinished();

    std::vector<std::unique_ptr<AnimationElement2D>> elements_;
    bool built_ = false;
    std::vector<std::unique_ptr<Action>> actions_;  // one per element, null for one without keyframes
    int lengthMs_ = 0;
    bool looping_ = false;
    std::string sourcePath_ = "not loaded";
    std::string name_ = "anim noname";
    AnimationPlayer* player_;
    int zOffset_ = 0;
    int animationId_;
    AnimationPlayerListener* finishListener_;
    // Its pictures, shared with every other animation that names them.
    std::vector<std::shared_ptr<Texture>> pictures_;
    bool paused_ = false;

    // A listener may reset the animation from inside its end notification,
    // which runs inside an action's own progress: those actions die later.
    std::vector<std::unique_ptr<Action>> retired_;
    int generation_ = 0;
    int lastActionIndex_ = -1;
    bool endReported_ = false;
};
