/*
 * Runs a fixed number of turns. In each, a marker fades in at a pre-drawn spot and disappears, and
 * a click is scored by its distance from the marker's centre. Each turn is a chain of actions in
 * actions_: startTurn queues the wait and show, onActionFinished moves from MARKER_SHOWN to
 * MARKER_GONE to the answer countdown, and a click or the end of the countdown calls endTurn.
 * update advances the chain only while not paused, and the object starts paused. The last endTurn
 * writes hits, misses and per-turn scores to the statistics and finishes the scene.
 */
#include "play/FocusGoalRenderer.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gui/ScreenBase.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Rect.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "progress/Statistics.h"
#include "scene/GoalIds.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::vector<FocusGoalRenderer::Point> FocusGoalRenderer::drawTargets(int n, int markerWidth, int markerHeight) {
    // A marker as large as the screen leaves one place: 0.
    const int rangeX = std::max(1, Layout::WIDTH - markerWidth);
    const int rangeY = std::max(1, Layout::HEIGHT - markerHeight);
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        Point p;
        // Bounded: where every place is forbidden the last draw is kept.
        for (int draw = 0; draw < MAX_DRAWS; ++draw) {
            // rand() % range keeps each corner between 0 and range - 1, so a 64-pixel marker never
            // crosses the right or bottom edge.
            p = {std::rand() % rangeX, std::rand() % rangeY};
            // Only the top-left corner is tested against the panel area and the top bar.
            if (!PANEL_AREA.contains(p) && !TOP_BAR.contains(p)) break;
        }
        points.push_back(p);
    }
    return points;
}

float FocusGoalRenderer::turnScore(float d, float r) {
    if (d <= r) return 100.0f;
    // With r 32, d 33 scores about 79.4 and d 80 scores 50; from d 160 on, the score is 0.
    if (d < 5.0f * r) return 100.0f - d / (5.0f * r) * 100.0f;
    return 0.0f;
}

FocusGoalRenderer::FocusGoalRenderer(const GoalPanelContext& context)
    : GoalRenderer(context.goals, GoalIds::ROOT, context.gameScene), context_(context) {
    setBounds(0, 0, Layout::WIDTH, Layout::HEIGHT);
    // The marker's size comes from its texture only when both sides are positive.
    if (Texture* marker = context.look.focusMarker; marker && marker->imageWidth() > 0 && marker->imageHeight() > 0) {
        markerWidth_ = marker->imageWidth();
        markerHeight_ = marker->imageHeight();
    }
    refreshPointer();
    // All turns' targets are drawn up front, so targets() shows the whole game from the start.
    targets_ = drawTargets(turns_, markerWidth_, markerHeight_);
    startTurn();
}

FocusGoalRenderer::~FocusGoalRenderer() { stopCountdownSound(); }

void FocusGoalRenderer::refreshPointer() {
    GameApp* app = context_.screen ? context_.screen->app() : nullptr;
    if (!app) return;
    const ::Point at = app->getMousePosition();
    mouseX_ = at.x;
    mouseY_ = at.y;
}

void FocusGoalRenderer::stopCountdownSound() {
    if (context_.look.focusCountdownSound) context_.look.focusCountdownSound->stopSound();
}

FocusGoalRenderer::Point FocusGoalRenderer::markerCentre() const {
    // Clamped to the last turn's target.
    const Point target = targets_[static_cast<std::size_t>(std::min(turn_, turns_ - 1))];
    const int r = markerWidth_ / 2;
    return {target.x + r, target.y + r};
}

void FocusGoalRenderer::startTurn() {
    refreshPointer();
    auto sequence = std::make_unique<ActionSequence>();
    // Each turn resets the countdown bar to full and hides the marker, waits 2000 ms, then shows
    // the marker at full alpha.
    sequence->add(std::make_unique<Setter<int>>(&level_, 100));
    sequence->add(std::make_unique<Setter<int>>(&markerAlpha_, 0));
    sequence->add(std::make_unique<ActionDelay>(Duration(WAIT_MS)));
    sequence->add(std::make_unique<Setter<int>>(&markerAlpha_, 255));
    actions_.start(std::move(sequence), this, MARKER_SHOWN);
    const Point centre = markerCentre();
    Log::diag() << "event: turn n=" << turn_ + 1 << " x=" << centre.x << " y=" << centre.y
                << " radius=" << static_cast<int>(radius());
}

void FocusGoalRenderer::onActionFinished(int id) {
    if (over_) return;
    switch (id) {
    case MARKER_SHOWN: {
        if (context_.look.showingSound) context_.look.showingSound->playSound();
        auto sequence = std::make_unique<ActionSequence>();
        sequence->add(std::make_unique<ActionDelay>(Duration(MARKER_MS)));
        // The marker stays for 500 ms, then its alpha falls by 255 over 100 ms, reaching 0 when
        // MARKER_GONE fires.
        sequence->add(std::make_unique<RelIncrementator<int>>(Duration(FADE_MS), &markerAlpha_, -255));
        actions_.start(std::move(sequence), this, MARKER_GONE);
        break;
    }
    case MARKER_GONE:
        showCrosshair_ = true;
        // The countdown bar runs from 100 to 0 over 5000 ms, and its end is the timeout.
        if (!actions_.isRunning(ANSWER_OVER))
            actions_.start(std::make_unique<RelIncrementator<int>>(Duration(ANSWER_MS), &level_, -100), this,
                           ANSWER_OVER);
        if (context_.look.focusCountdownSound) context_.look.focusCountdownSound->playSound();
        break;
    case ANSWER_OVER:
        stopCountdownSound();
        showCrosshair_ = false;
        // A timeout adds a zero score but no click, so it counts as neither a hit nor a miss in
        // the statistics.
        turnScores_.push_back(0.0f);
        Log::diag() << "event: turn-result n=" << turn_ + 1 << " x=" << mouseX_ << " y=" << mouseY_ << " score=0";
        if (context_.scene) context_.scene->recordClick(false, mouseX_, mouseY_);
        endTurn();
        break;
    default: break;
    }
}

void FocusGoalRenderer::onMouseDown(MouseEvent* event) {
    // Nothing counts before play starts, between the dialogs, or after the last turn.
    if (!event || paused_ || over_) return;
    // Stopping the countdown first keeps its timeout from also ending this turn, and stop tells no
    // listener.
    actions_.stop(ANSWER_OVER);
    // Clicks while the marker waits, shows or fades are ignored and not counted.
    if (actions_.isRunning(MARKER_SHOWN) || actions_.isRunning(MARKER_GONE)) return;
    ++clicks_;
    const float r = radius();
    const Point target = targets_[static_cast<std::size_t>(turn_)];
    // Distance is measured from the marker's centre: target (100, 200), r 32 and a click at (140,
    // 240) give d of about 11.3, a full score.
    const float dx = static_cast<float>(event->x) - r - static_cast<float>(target.x);
    const float dy = static_cast<float>(event->y) - r - static_cast<float>(target.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    stopCountdownSound();
    const float score = turnScore(d, r);
    turnScores_.push_back(score);
    Log::diag() << "event: turn-result n=" << turn_ + 1 << " x=" << event->x << " y=" << event->y
                << " score=" << static_cast<int>(std::lround(score));
    if (context_.scene) {
        if (score > 0.0f) context_.scene->recordClick(true, event->x - 100, event->y - 100);
        else context_.scene->recordClick(false, event->x, event->y);
    }
    showCrosshair_ = false;
    endTurn();
}

void FocusGoalRenderer::onMouseMove(MouseEvent* event) {
    GoalRenderer::onMouseMove(event);
    if (!event) return;
    mouseX_ = event->x;
    mouseY_ = event->y;
}

void FocusGoalRenderer::endTurn() {
    // For example, seven clicks with six scoring, plus three timeouts, give hits 6 and misses 1.
    if (turn_ + 1 >= turns_) {
        over_ = true;
        showCrosshair_ = false;
        if (Statistics* s = context_.statistics) {
            const int hits = static_cast<int>(
                std::count_if(turnScores_.begin(), turnScores_.end(), [](float t) { return t > 0.0f; }));
            s->hits = hits;
            s->misses = clicks_ - hits;
            s->clicksPerObject = turnScores_;
        }
        finishScene();
        return;
    }
    ++turn_;
    startTurn();
}

void FocusGoalRenderer::update(int ms, ScreenBase* /*screen*/) {
    if (paused_) return;
    actions_.advance(ms);
}

void FocusGoalRenderer::drawSceneMarks(Graphics* g) {
    Texture* marker = context_.look.focusMarker;
    if (!marker || markerAlpha_ <= 0 || over_) return;
    const Point target = targets_[static_cast<std::size_t>(turn_)];
    Color tint = Color::white();
    tint.a = static_cast<unsigned char>(std::clamp(markerAlpha_, 0, 255));
    g->drawImage(target.x, target.y, marker, tint);
}

void FocusGoalRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (Texture* bar = context_.look.countdownBar; bar && bar->imageHeight() > 0) {
        const float hp = static_cast<float>(bar->imageHeight());
        // The bar fills upward: with a 200-pixel image and level 25, the bottom 50 pixels are
        // drawn starting 150 pixels below BAR_Y.
        const float filled = hp * 0.01f * static_cast<float>(std::clamp(level_, 0, 100));
        if (filled > 0.0f) {
            const Rect source(0.0f, hp - filled, static_cast<float>(bar->imageWidth()), hp);
            g->drawImageStretched(BAR_X, BAR_Y + static_cast<int>(hp - filled), bar->imageWidth(),
                                  static_cast<int>(filled), bar, source, Color::white());
        }
    }
    // Drawn here only when marksDrawnWithScene() is false.
    if (!marksDrawnWithScene()) drawSceneMarks(g);
    drawNumber(g, context_.look.count, turnsLeft());
    if (Texture* crosshair = context_.look.crosshair; crosshair && showCrosshair_)
        g->drawImage(mouseX_ - 32, mouseY_ - 32, crosshair, Color::white());
}
