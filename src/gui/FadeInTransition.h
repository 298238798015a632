#pragma once

#include "gui/Transition.h"

// A black veil over the whole screen, lifted from opaque to clear over the
// duration. Time passes only through update, so the veil stands still while
// the application clock does (a window without focus).
class FadeInTransition : public Transition {
public:
    explicit FadeInTransition(int durationMs) : durationMs_(durationMs) {}

    void onStart() override;
    void update(int ms) override;
    void drawAfter(Graphics* g) override;

    int alpha() const { return alpha_; }
    int durationMs() const { return durationMs_; }

protected:
    // Veil alpha at the start and at the end.
    FadeInTransition(int durationMs, int from, int to) : alpha_(from), durationMs_(durationMs), from_(from), to_(to) {}

private:
    int alpha_ = 255;
    int durationMs_;
    int from_ = 255;
    int to_ = 0;
    int elapsedMs_ = 0;
    bool fading_ = false;  // the fade still writes the veil; false once it reached its end
};
