#pragma once

#include "engine/SDLGameApp.h"

#include <functional>

// The game's application: reads the configuration and labels, opens the
// window from the stored settings and shows the first screen.
class MyGameApp : public SDLGameApp {
public:
    // Shows the first screen once the window is open; the top of the program
    // chooses it, since the screens live above this layer.
    using FirstScreen = std::function<void(MyGameApp&)>;

    MyGameApp(const LaunchOptions& options, FirstScreen firstScreen);
    ~MyGameApp() override;

    static MyGameApp* instance();

    bool init() override;
    const char* getGameIdentifier() override { return "LSTD_BW001"; }

    bool hintsEnabled() const { return hintsEnabled_; }
    void setHintsEnabled(bool on) { hintsEnabled_ = on; }
    int playTimeMs() const { return playTimeMs_; }

protected:
    void onFrameTime(int& ms) override { playTimeMs_ += ms; }

private:
    FirstScreen firstScreen_;
    bool hintsEnabled_ = true;
    int playTimeMs_ = 0;
};
