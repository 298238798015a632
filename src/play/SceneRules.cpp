/*
 * Keeps one scene's score, hit, miss and hint counts, and turns each click into an Outcome that
 * tells the caller how to change the countdown and whether to show the rapid-click warning. Hits
 * and misses record their scene-clock times for streak checks. A miss clears the hit times, so
 * time fight's bonus needs two hits with no miss between them. end keeps the first result, and
 * tally copies the counts into the end-of-scene record.
 */
#include "play/SceneRules.h"

#include "progress/SceneMechanics.h"

namespace {

// The last n readings lie less than windowMs apart.
bool lastWithin(const std::vector<int>& readings, std::size_t n, int windowMs) {
    if (n == 0 || readings.size() < n) return false;
    const auto newest = static_cast<unsigned>(readings.back());
    const auto oldest = static_cast<unsigned>(readings[readings.size() - n]);
    // The difference is unsigned: readings 1000 and 1400 against a 500 ms window give 400, so
    // true. A newest reading below the oldest wraps to a large value and gives false.
    return newest - oldest < static_cast<unsigned>(windowMs);
}

}  // namespace

void SceneRules::restore(int score, int misses, int hintsUsed) {
    score_ = score;
    misses_ = misses;
    hintsUsed_ = hintsUsed;
}

SceneRules::Outcome SceneRules::hit(int nowMs) {
    Outcome outcome;
    ++hits_;
    score_ += SceneNumbers::HIT_POINTS;
    if (setup_.timeFight) {
        hitTimes_.push_back(nowMs);
        if (lastWithin(hitTimes_, 2, SceneNumbers::TIME_FIGHT_STREAK_MS))
            outcome.timeChangeMs = SceneNumbers::TIME_FIGHT_BONUS_MS;
    }
    return outcome;
}

SceneRules::Outcome SceneRules::miss(int nowMs, bool hasCountdown) {
    Outcome outcome;
    ++misses_;
    hitTimes_.clear();
    missTimes_.push_back(nowMs);
    if (setup_.timeFight) {
        outcome.timeChangeMs = -SceneNumbers::TIME_FIGHT_MISS_MS;
        return outcome;
    }
    // Outside time fight, a miss takes MISS_POINTS only when the score holds all of them, so this
    // never takes the score below zero.
    if (score_ >= SceneNumbers::MISS_POINTS) {
        score_ -= SceneNumbers::MISS_POINTS;
        outcome.pointsTaken = true;
    }
    // Only a countdown can lose the ten seconds.
    if (!setup_.quickPlay && setup_.normalMode && hasCountdown &&
        lastWithin(missTimes_, SceneNumbers::RAPID_MISSES, SceneNumbers::RAPID_WINDOW_MS)) {
        outcome.rapidClicks = true;
        outcome.timeChangeMs = -SceneNumbers::RAPID_PENALTY_MS;
    }
    return outcome;
}

bool SceneRules::hintsRecharge() const { return setup_.mechanic != Mechanic::FOCUS && !setup_.timeFight; }

bool SceneRules::end(bool finished) {
    if (ended_) return false;
    ended_ = true;
    finished_ = finished;
    return true;
}

SceneTally SceneRules::tally(int elapsedMs, int found) const {
    SceneTally t;
    t.elapsedMs = elapsedMs;
    t.found = found;
    t.misses = misses_;
    t.score = score_;
    t.hintsUsed = hintsUsed_;
    t.itemsToFind = itemsToFind_;
    return t;
}
