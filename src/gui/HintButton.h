#pragma once

#include "gui/SimpleImageButton.h"

#include <memory>
#include <vector>

class Action;
class GLTexture;
class Sound;

// The hint button: after each use it is closed by an overlay that clears from
// the bottom right over the recharge time, glows once and opens again.
class HintButton : public SimpleImageButton {
public:
    static constexpr int RECHARGE_ACTION = 321;
    static constexpr int GLOW_ACTION = 322;
    static constexpr int START_LEVEL = 26;
    static constexpr int DEFAULT_RECHARGE_MS = 30000;
    static constexpr int GLOW_MS = 200;

    // closed: the overlay picture (GAMEGUI_BTN_HINT_CLOSED); the button keeps
    // its own copy to clear. The button starts disabled.
    HintButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal, Texture* over,
               Texture* closed, int buttonId);
    ~HintButton() override;

    void setGlow(Texture* glow) { glow_ = glow; }
    // SFX_HINT_ENABLED, played when the recharge is over.
    void setReadySound(Sound* sound) { readySound_ = sound; }
    void setRechargeTime(int ms) { rechargeTime_ = ms; }
    int rechargeTime() const { return rechargeTime_; }
    // While stepping the recharge and the glow advance.
    void setStepping(bool stepping) { stepping_ = stepping; }
    bool isStepping() const { return stepping_; }
    bool isRecharging() const;
    // Uses the charge: closes the button and starts a recharge unless one runs.
    void discharge();

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onActionFinished(int id) override;

    int level() const { return level_; }
    int glowAlpha() const { return glowAlpha_; }
    Texture* fill() const;
    // Recharge and glow actions still kept; finished ones are dropped.
    int keptActions() const { return static_cast<int>(actions_.size()); }

private:
    void newFill();
    void recompose();
    void startAction(std::unique_ptr<Action> action, int id);
    bool running(int id) const;

    bool stepping_ = false;
    int level_ = START_LEVEL;
    int glowAlpha_ = 0;
    int rechargeTime_ = DEFAULT_RECHARGE_MS;
    Texture* closed_;
    Texture* glow_ = nullptr;
    Sound* readySound_ = nullptr;
    std::unique_ptr<GLTexture> fill_;
    std::vector<std::unique_ptr<Action>> actions_;
};
