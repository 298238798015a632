#pragma once

#include "anim/ActionListener.h"
#include "platform/Layout.h"
#include "play/ActionList.h"
#include "play/GoalPanelContext.h"
#include "play/GoalRenderer.h"

#include <vector>

// No items to find: ten turns in which a marker flashes at a random place of
// the scene and the player then has five seconds to click where it was. The
// nearer the click, the higher the turn's score; the last turn fills the
// scene's statistics and finishes the scene. Covers the whole screen.
class FocusGoalRenderer : public GoalRenderer, public ActionListener {
public:
    static constexpr int TURNS = 10;
    static constexpr int WAIT_MS = 2000;
    static constexpr int MARKER_MS = 500;
    static constexpr int FADE_MS = 100;
    static constexpr int ANSWER_MS = 5000;
    static constexpr int MARKER_SHOWN = 0;
    static constexpr int MARKER_GONE = 1;
    static constexpr int ANSWER_OVER = 2;
    static constexpr int BAR_X = 884;
    static constexpr int BAR_Y = 298;
    // Draws of a target point before the last one is taken as it is.
    static constexpr int MAX_DRAWS = 1000;
    // Without a marker picture (tests without a window).
    static constexpr int DEFAULT_MARKER_SIZE = 64;

    struct Point {
        int x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    };
    // Where markers never go: the goal and hint area on the right, the top bar.
    static constexpr Area PANEL_AREA{835, 266, 198, 340};
    static constexpr Area TOP_BAR{0, 0, Layout::WIDTH, 48};

    // The marker's top-left corners of n turns, drawn with rand for a marker
    // of the given size; a marker as large as the screen stays at 0.
    static std::vector<Point> drawTargets(int n, int markerWidth, int markerHeight);
    // The score of a click d pixels from the marker's centre, r its radius.
    static float turnScore(float d, float r);

    explicit FocusGoalRenderer(const GoalPanelContext& context);
    ~FocusGoalRenderer() override;

    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    const std::vector<Point>& targets() const { return targets_; }
    const std::vector<float>& turnScores() const { return turnScores_; }
    int turn() const { return turn_; }
    int turnsLeft() const { return turns_ - turn_; }
    int clicks() const { return clicks_; }
    int level() const { return level_; }
    int markerAlpha() const { return markerAlpha_; }
    bool crosshairShown() const { return showCrosshair_; }
    // The marker's radius and the centre of the current turn's marker.
    float radius() const { return static_cast<float>(markerWidth_) / 2.0f; }
    Point markerCentre() const;

    PickUpTarget* itemForHint() override { return nullptr; }
    int remainingCount() const override { return 1; }
    void pause() override { setPaused(true); }
    void resume() override { setPaused(false); }

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    // The marker of the turn.
    void drawSceneMarks(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onGoalCompleted(int /*goalId*/) override {}
    void onActionFinished(int id) override;

private:
    void startTurn();
    void endTurn();
    void refreshPointer();
    void stopCountdownSound();

    GoalPanelContext context_;
    int markerWidth_ = DEFAULT_MARKER_SIZE;
    int markerHeight_ = DEFAULT_MARKER_SIZE;
    bool paused_ = true;
    bool showCrosshair_ = false;
    ActionList actions_;
    int turns_ = TURNS;
    std::vector<Point> targets_;
    int markerAlpha_ = 0;
    int level_ = 100;
    int turn_ = 0;
    int clicks_ = 0;
    std::vector<float> turnScores_;
    int mouseX_ = 0;
    int mouseY_ = 0;
    bool over_ = false;
};
