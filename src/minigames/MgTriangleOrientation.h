#pragma once

#include "media/WidgetRect.h"
#include "minigames/MiniGameBase.h"
#include "minigames/TriangleRound.h"

#include <array>

class SimpleImageButton;
class Texture;
class TriangleWidget;

// Attention: five triangles over a scene picture, the centre one perhaps
// turned another way than the four around it; the player clicks the arrow the
// centre one points to. Ten turns, ten points each, into attention.
class MgTriangleOrientation : public MiniGameBase {
public:
    static constexpr int TYPE = 4;
    static constexpr int PAD_SIZE = 64;
    // After an answer the arrows wait this long: a quick second click must
    // not answer a figure the player has not seen yet.
    static constexpr int ANSWER_HOLD_MS = 350;
    static constexpr int ACTION_ANSWER_HOLD = 1;

    explicit MgTriangleOrientation(const MinigameSetup& setup);
    ~MgTriangleOrientation() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onHidden(int action) override;
    void onButtonEvent(int buttonId, int event) override;
    // The arrow keys answer as the arrows they name.
    bool onGameKey(const KeyEvent& event) override;
    void onActionFinished(int id) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(round_.score()); }

    const TriangleRound& round() const { return round_; }
    int pressedPad() const { return pressedPad_; }
    bool answersHeld() const { return answersHeld_; }
    SimpleImageButton* arrowButton(int arrow) const { return arrows_[static_cast<std::size_t>(arrow)]; }
    TriangleWidget* triangle() const { return triangle_; }
    Texture* scenePicture() const { return scenePicture_; }

private:
    void loadScenePicture();
    void nextTurn();

    TriangleRound round_;
    bool started_ = false;
    bool answersHeld_ = false;
    int pressedPad_ = -1;
    Texture* scenePicture_ = nullptr;
    std::array<WidgetRect, 4> padRects_{};
    std::array<SimpleImageButton*, 4> arrows_{};
    TriangleWidget* triangle_ = nullptr;
};
