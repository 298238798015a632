#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/ScreenBase.h"

#include <functional>
#include <memory>
#include <vector>

class AnimationPlayer;
class ContentResolver;
class TextureCache;
struct LogoScreenEntry;

// Plays the configured logo animations one after the other before the main
// menu. Nothing the player presses shortens it; an entry that cannot play
// (not an animation, unreadable, or looping, which would never end) is skipped.
class LogoSeqManager : public ScreenBase, public AnimationPlayerListener {
public:
    static constexpr const char* INTRO_SOUND_PATH = "content/legals/larkspur/scene.xml";
    static constexpr int CLOSED_ACTION = 0;

    // Builds the screen that follows the last logo.
    using NextScreen = std::function<std::unique_ptr<GameState>()>;

    // The first logo is read here, before the screen is shown: with this resolver and cache.
    LogoSeqManager(const ContentResolver& resolver, TextureCache& textures, std::vector<LogoScreenEntry> entries,
                   NextScreen next);
    ~LogoSeqManager() override;

    void registerResources() override {}
    void createContent() override {}
    void onShown() override;
    void onHidden(int action) override;
    void onAnimationFinished(int animationId) override;

    int logoIndex() const { return logoIndex_; }

private:
    void showNextLogo();
    // Loads and shows entry logoIndex_; false when it cannot play.
    bool playLogo();

    const ContentResolver& resolver_;
    TextureCache& textures_;
    int logoIndex_ = -1;
    std::unique_ptr<AnimationPlayer> player_;
    std::vector<LogoScreenEntry> entries_;
    NextScreen next_;
    bool closeWhenShown_ = false;
};
