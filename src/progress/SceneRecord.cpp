/*
 * Copies a scene's tally into its statistics on every call, then passes a finished scene to the
 * profile once, guarded by counted_. Normal play adds the counts to the profile's totals; time
 * fight overwrites the profile's time-fight record with this scene, keeping a running score.
 */
#include "progress/SceneRecord.h"

#include "platform/Saturating.h"
#include "progress/Profile.h"

void SceneRecord::update(const SceneTally& tally, bool finished, Way way, Profile* profile) {
    record_.sceneTime = tally.elapsedMs;
    // The score is the scene's whatever fills the counts: it reaches the totals.
    record_.sceneScore = tally.score;
    if (!fillsItself_) {
        record_.hits = tally.found;
        record_.misses = tally.misses;
        record_.itemsToFind = tally.itemsToFind;
        record_.objectsFound = tally.found;
        record_.hintsUsed = tally.hintsUsed;
    }
    // An unfinished scene, a second finished call, a missing profile and quick play all stop here
    // with only the record refreshed.
    if (!finished || counted_ || !profile || way == Way::QUICK_PLAY) return;
    counted_ = true;
    const Statistics& scene = record_;
    if (way == Way::NORMAL) {
        Statistics& totals = profile->statistics();
        totals.addPlayTime(tally.elapsedMs);
        totals.hits = addSaturating(totals.hits, scene.hits);
        totals.misses = addSaturating(totals.misses, scene.misses);
        totals.objectsFound = addSaturating(totals.objectsFound, scene.objectsFound);
        totals.hintsUsed = addSaturating(totals.hintsUsed, scene.hintsUsed);
        totals.score = addSaturating(totals.score, scene.sceneScore);
        // The totals keep no single scene's time or score.
        totals.sceneTime = 0;
        totals.sceneScore = 0;
        // The results' total line shows the profile's new total.
        record_.score = totals.score;
        return;
    }
    Statistics& fight = profile->timeFightStatistics();
    fight.playTime = tally.elapsedMs;
    fight.hits = scene.hits;
    fight.misses = scene.misses;
    fight.objectsFound = scene.objectsFound;
    fight.hintsUsed = scene.hintsUsed;
    fight.sceneTime = tally.elapsedMs;
    // Only the score accumulates across time-fight scenes; every other field holds the latest
    // scene's value.
    fight.score = addSaturating(fight.score, scene.sceneScore);
    fight.sceneScore = scene.sceneScore;
    fight.itemsToFind = tally.itemsToFind;
}
