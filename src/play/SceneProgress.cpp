/*
 * Writes a scene's progress into the profile and catalogue behind one gate, keepsUnfinished, while
 * the record counts every scene. Finds are also kept in found_, and storeUnfinished rewrites every
 * item's flag from it, so finds taken up from a resumed scene must be reported through itemFound
 * again or they are saved as unfound. ended clears the profile's scene state, and saveLeft writes
 * the save file.
 */
#include "play/SceneProgress.h"

#include "engine/SaveGame.h"
#include "progress/Profile.h"
#include "progress/SceneCatalogue.h"

SceneProgress::SceneProgress(const Setup& setup) : setup_(setup), record_(setup.focus) {}

bool SceneProgress::keepsUnfinished() const {
    // Every method behind this gate dereferences the profile; setUnreadable closes the gate for
    // the rest of the scene.
    return setup_.profile && !setup_.quickPlay && !setup_.timeFight && !setup_.standalone && !unreadable_;
}

const SceneState* SceneProgress::unfinished() const {
    if (!keepsUnfinished() || !setup_.profile->sceneState().inProgress) return nullptr;
    // Only the scene at the saved position takes it up: one that would not
    // load leaves it there for when its file is mended.
    if (setup_.catalogue && setup_.profile->savedIndex() != setup_.catalogue->currentIndex()) return nullptr;
    return &setup_.profile->sceneState();
}

void SceneProgress::startAfresh(const std::vector<int>& itemIds) {
    // Cleared even when nothing is kept, so this scene's finds start empty.
    found_.clear();
    if (!keepsUnfinished()) return;
    SceneState& state = setup_.profile->sceneState();
    state.reset();
    state.timerValue = 0;
    // Every item starts unfound.
    for (int id : itemIds) state.items.push_back({id, 0});
    state.specialItemEnabled = 0;
    state.inProgress = true;
    // Relax mode keeps "no limit" in the profile: the catalogue's limit is for timed play.
    if (setup_.profile->mode() != Profile::MODE_RELAX)
        setup_.profile->setTimeLimit(
            SceneCatalogue::timeLimitFor(setup_.catalogue ? setup_.catalogue->currentIndex() : 0));
}

void SceneProgress::itemFound(int itemId, int score) {
    found_.insert(itemId);
    if (!keepsUnfinished()) return;
    SceneState& state = setup_.profile->sceneState();
    // A state not in progress is left alone; found_ still takes the id.
    if (!state.inProgress) return;
    for (SceneState::Item& item : state.items)
        if (item.itemId == itemId) item.found = 1;
    state.score = score;
}

void SceneProgress::storeUnfinished(int score, int hintsUsed, int misses, int elapsedMs, bool specialItemEnabled) {
    if (!keepsUnfinished()) return;
    SceneState& state = setup_.profile->sceneState();
    state.specialItemEnabled = specialItemEnabled ? 1 : 0;
    state.score = score;
    state.hintsUsed = hintsUsed;
    state.misses = misses;
    state.timerValue = elapsedMs;
    // Rewritten from found_ rather than left, so the saved flags match exactly the finds reported
    // in this scene.
    for (SceneState::Item& item : state.items) item.found = found_.count(item.itemId) ? 1 : 0;
}

void SceneProgress::ended(bool finished) {
    SceneCatalogue* catalogue = setup_.catalogue;
    // Time fight keeps no unfinished state, so this runs before the gate.
    if (setup_.timeFight && catalogue) catalogue->advanceTimeFight();
    if (!keepsUnfinished()) return;
    if (catalogue) {
        catalogue->markPhaseDone();
        // Only a finished scene calls restorePhase with the following phase; a timed-out one is
        // only marked done.
        if (finished) catalogue->restorePhase(catalogue->phase() + 1);
    }
    // The next scene must not rebuild its targets from this one's ids.
    setup_.profile->sceneState().reset();
}

void SceneProgress::count(const SceneTally& tally, bool ended) {
    SceneRecord::Way way = SceneRecord::Way::NORMAL;
    // Quick play wins when both flags are set.
    if (setup_.quickPlay) way = SceneRecord::Way::QUICK_PLAY;
    else if (setup_.timeFight) way = SceneRecord::Way::TIME_FIGHT;
    // A standalone scene passes no profile, so nothing reaches the profile's totals.
    record_.update(tally, ended, way, setup_.standalone ? nullptr : setup_.profile);
}

void SceneProgress::saveLeft() {
    if (!keepsUnfinished()) return;
    // The catalogue position goes into the profile before the file is written, so the save holds
    // it.
    if (setup_.catalogue) setup_.profile->storeCatalogueState(*setup_.catalogue);
    if (setup_.store) setup_.store->save();
}

const Statistics& SceneProgress::results() const {
    // A standalone time fight shows the scene's own record.
    if (setup_.timeFight && setup_.profile && !setup_.standalone) return setup_.profile->timeFightStatistics();
    return record();
}
