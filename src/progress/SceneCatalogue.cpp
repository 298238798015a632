/*
 * Tracks the player's place in the catalogue and builds the screen for each step. Normal
 * progression walks entries_ by currentIndex_ and phase_. Time fight walks the shuffled positions
 * in timeFightList_ by timeFightPos_. Quick play alternates a random scene with a random minigame
 * through minigameDue_. The timeFight_ and quickPlay_ flags choose which rules next(), createScene
 * and createMinigame follow, and each entry's done flags, set as screens are asked for or phases
 * restored, decide what next() passes over. Screens come from the factories set on the catalogue,
 * and next() records where it started so setSceneUnreadable can undo a step whose scene failed to
 * load.
 */
#include "progress/SceneCatalogue.h"

#include "engine/GameState.h"
#include "progress/MinigameFactory.h"
#include "progress/SceneCatalogueFile.h"
#include "progress/SceneFactory.h"
#include "progress/SceneMechanics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

SceneCatalogue::SceneCatalogue(std::vector<SceneEntry> entries) : entries_(std::move(entries)) {}

bool SceneCatalogue::load(const ContentResolver& resolver, const std::string& path) {
    std::vector<SceneEntry> entries;
    // read clears the vector before parsing, so a failed load leaves the catalogue empty rather
    // than keeping the old entries.
    loadFailed_ = !SceneCatalogueFile::read(resolver, path, entries);
    entries_ = std::move(entries);
    timeFightList_.clear();
    timeFightPos_ = 0;
    timeFight_ = false;
    resetProgress();
    return !loadFailed_;
}

SceneEntry* SceneCatalogue::entryAt(int index) {
    return index >= 0 && index < count() ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

const SceneEntry* SceneCatalogue::entryAt(int index) const {
    return index >= 0 && index < count() ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

const SceneEntry* SceneCatalogue::currentEntry() const { return entryAt(currentIndex_); }

const SceneEntry* SceneCatalogue::currentTimeFightEntry() const {
    if (timeFightPos_ < 0 || timeFightPos_ >= static_cast<int>(timeFightList_.size())) return nullptr;
    return entryAt(timeFightList_[static_cast<std::size_t>(timeFightPos_)]);
}

void SceneCatalogue::restorePhase(int phase) {
    phase_ = phase;
    SceneEntry* entry = entryAt(currentIndex_);
    if (!entry) return;
    // Each later phase implies the earlier parts: PHASE_MINIGAME means the scene was played and
    // PHASE_COMPLETE means both were, so next() will not offer them again.
    if (phase == PHASE_MINIGAME || phase == PHASE_COMPLETE) entry->sceneDone = true;
    if (phase == PHASE_COMPLETE) entry->minigameDone = true;
}

void SceneCatalogue::restorePosition(int savedIndex, int savedPhase) {
    // Progress marked while another profile played must not carry over.
    for (SceneEntry& entry : entries_) entry.resetFlags();
    // Example: savedIndex 40 on a 30-entry catalogue becomes index 29 with PHASE_COMPLETE, so both
    // parts of the last entry are marked done, and a savedPhase of 0 becomes PHASE_SCENE. With no
    // entries the phase is set but no entry is touched.
    int phase = std::clamp(savedPhase, PHASE_SCENE, PHASE_COMPLETE);
    int index = std::max(savedIndex, 0);
    if (entries_.empty()) {
        index = 0;
    } else if (index >= count()) {
        index = count() - 1;
        phase = PHASE_COMPLETE;
    }
    setCurrentIndex(index);
    restorePhase(phase);
}

void SceneCatalogue::markPhaseDone() {
    SceneEntry* entry = entryAt(currentIndex_);
    if (!entry) return;
    if (phase_ == PHASE_SCENE) entry->sceneDone = true;
    if (phase_ == PHASE_MINIGAME) entry->minigameDone = true;
    if (phase_ == PHASE_COMPLETE) entry->entryDone = true;
}

bool SceneCatalogue::isFinalStep() const {
    const SceneEntry* entry = entryAt(currentIndex_);
    // True only at the last position once both its parts are done; an index past the end gives a
    // null entry and so false.
    return currentIndex_ + 1 >= count() && entry && entry->isComplete();
}

bool SceneCatalogue::hasAnythingToPlay() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const SceneEntry& entry) {
        return entry.enabled && ((entry.hasScene() && !entry.sceneUnreadable) || entry.hasMinigame());
    });
}

void SceneCatalogue::setSceneUnreadable(int index) {
    if (timeFight_) {
        const bool listed = timeFightPos_ >= 0 && timeFightPos_ < static_cast<int>(timeFightList_.size());
        // In time fight the index createScene was given is a list position, so the entry is looked
        // up through the list at timeFightPos_ instead.
        index = listed ? timeFightList_[static_cast<std::size_t>(timeFightPos_)] : -1;
    }
    if (SceneEntry* entry = entryAt(index)) entry->sceneUnreadable = true;
    // Only play moves the position, and nothing was played.
    if (!timeFight_ && !quickPlay_) {
        // Rolls back to the state next() saved before it moved, so calling next() again will pass
        // over the unreadable scene instead of starting it.
        currentIndex_ = indexBeforeNext_;
        phase_ = phaseBeforeNext_;
    }
}

void SceneCatalogue::resetProgress() {
    for (SceneEntry& entry : entries_) entry.resetFlags();
    currentIndex_ = 0;
    phase_ = PHASE_SCENE;
    minigameDue_ = false;
    quickPlay_ = false;
}

void SceneCatalogue::buildTimeFightList() {
    timeFightList_.clear();
    for (int i = 0; i < count(); ++i)
        if (entries_[static_cast<std::size_t>(i)].folder != TIME_FIGHT_EXCLUDED) timeFightList_.push_back(i);
    for (std::size_t i = 1; i < timeFightList_.size(); ++i)
        std::swap(timeFightList_[i], timeFightList_[static_cast<std::size_t>(std::rand()) % (i + 1)]);
}

std::unique_ptr<GameState> SceneCatalogue::createScene(int index) {
    // In time fight index is a position in timeFightList_, and the entry used is the one at
    // timeFightPos_, which next() has just set to that same position.
    const int length = timeFight_ ? static_cast<int>(timeFightList_.size()) : count();
    if (index < 0 || index >= length) return nullptr;
    const SceneEntry* entry = timeFight_ ? currentTimeFightEntry() : entryAt(index);
    if (!entry || !entry->enabled || !entry->hasScene()) return nullptr;
    // Time fight leaves the normal position alone: it is saved with the profile.
    if (!quickPlay_ && !timeFight_) phase_ = PHASE_SCENE;
    int mechanic = entry->mechanics;
    // Time fight ignores the entry's own mechanic and draws one of these two, each half the time.
    if (timeFight_) mechanic = std::rand() % 2 == 0 ? Mechanic::STACKED_LIST : Mechanic::SILHOUETTES;
    if (!sceneFactory_) return nullptr;
    return sceneFactory_->createScene(mechanic, index, "content/scenes/" + entry->folder + "/", "Scene.xml");
}

std::unique_ptr<GameState> SceneCatalogue::createMinigame(int type) {
    const SceneEntry* entry = entryAt(currentIndex_);
    if (!quickPlay_ && (!entry || !entry->enabled)) return nullptr;
    if (!quickPlay_) {
        // A minigame counts as played once its screen is asked for.
        phase_ = PHASE_MINIGAME;
        markPhaseDone();
    }
    if (type < 0 || type >= MINIGAME_TYPES || !minigameFactory_) return nullptr;
    int variant = 0;
    // Only COMIC_BOOK has variants: quick play draws 1 or 2, and normal play uses 1 before index
    // 23 and 0 from it, so index 22 gives 1 and index 23 gives 0.
    if (type == COMIC_BOOK) variant = quickPlay_ ? 1 + std::rand() % 2 : (currentIndex_ < 23 ? 1 : 0);
    return minigameFactory_->createMinigame(type, variant);
}

SceneEntry& SceneCatalogue::walkedEntry(int position) {
    const std::size_t at = static_cast<std::size_t>(position);
    return timeFight_ ? entries_[static_cast<std::size_t>(timeFightList_[at])] : entries_[at];
}

bool SceneCatalogue::skippedByNext(const SceneEntry& entry) const {
    if (!entry.enabled) return true;
    // Time fight plays only scenes, so it passes any entry with no scene left; normal play passes
    // one only when its minigame is done as well.
    return timeFight_ ? !entry.sceneLeft() : !entry.sceneLeft() && entry.minigameDone;
}

std::unique_ptr<GameState> SceneCatalogue::next() {
    int& position = timeFight_ ? timeFightPos_ : currentIndex_;
    const int length = timeFight_ ? static_cast<int>(timeFightList_.size()) : count();
    std::unique_ptr<GameState> screen;
    if (!timeFight_) {
        indexBeforeNext_ = currentIndex_;
        // Saved only in normal play, because setSceneUnreadable restores them and time fight must
        // not overwrite the saved position.
        phaseBeforeNext_ = phase_;
    }
    int walked = std::max(position, 0);
    while (walked < length && skippedByNext(walkedEntry(walked))) ++walked;
    // Nothing left to play leaves the position where it was.
    if (walked < length) {
        position = walked;
        const SceneEntry& entry = walkedEntry(position);
        // A remaining scene comes first; once it is done or unreadable, normal play offers the
        // entry's minigame if it has one not yet played.
        if (entry.sceneLeft()) screen = createScene(position);
        else if (!timeFight_ && !entry.minigameDone && entry.hasMinigame()) screen = createMinigame(entry.minigame);
    }
    // Nothing to show ends time fight, so later games are not taken for it.
    if (!screen) timeFight_ = false;
    return screen;
}

std::unique_ptr<GameState> SceneCatalogue::nextQuickPlay() {
    quickPlay_ = true;
    std::unique_ptr<GameState> screen;
    if (minigameDue_) {
        minigameDue_ = false;
        // A type the game cannot build yet gives way to the next one that it can.
        const int drawn = std::rand() % MINIGAME_TYPES;
        // Tries each type once, starting at the drawn one and wrapping: a draw of 6 tries 6, 7, 0,
        // 1 and so on up to 5.
        for (int k = 0; k < MINIGAME_TYPES && !screen; ++k) screen = createMinigame((drawn + k) % MINIGAME_TYPES);
    } else {
        // Draw among the entries that can start; one that cannot build a
        // screen is dropped, so the search always ends.
        std::vector<int> candidates;
        for (int i = 0; i < count(); ++i)
            if (const SceneEntry& entry = entries_[static_cast<std::size_t>(i)];
                entry.enabled && entry.hasScene() && !entry.sceneUnreadable)
                candidates.push_back(i);
        while (!screen && !candidates.empty()) {
            const std::size_t pick = static_cast<std::size_t>(std::rand()) % candidates.size();
            screen = createScene(candidates[pick]);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Only a scene that was built makes the next call a minigame; when no candidate builds,
        // the result is null and quick play ends below.
        minigameDue_ = screen != nullptr;
    }
    if (!screen) quickPlay_ = false;
    return screen;
}

std::unique_ptr<GameState> SceneCatalogue::startNewGame() {
    resetProgress();
    timeFight_ = false;
    return next();
}

std::unique_ptr<GameState> SceneCatalogue::startTimeFight() {
    timeFightPos_ = 0;
    timeFight_ = true;
    buildTimeFightList();
    return next();
}

int SceneCatalogue::timeLimitFor(int index) {
    static constexpr int LIMITS[] = {360000, 330000, 300000, 260000, 220000, 180000};
    // Ten positions per band: index 25 is band 2, a 300000 ms limit; index 60 and above has none,
    // and a negative index counts as 0.
    const int band = std::max(index, 0) / 10;
    return band < 6 ? LIMITS[band] : -1;
}

// Either condition is enough: 2400000 ms played at index 0 earns it, and so does index 11 with no
// play time, while 2399999 ms at index 10 does not.
bool SceneCatalogue::earnsTimeFight(int playTimeMs, int savedIndex) { return playTimeMs > 2399999 || savedIndex > 10; }

std::vector<std::string> SceneCatalogue::sceneFolders() const {
    std::vector<std::string> folders;
    for (const SceneEntry& entry : entries_)
        if (entry.hasScene() && std::find(folders.begin(), folders.end(), entry.folder) == folders.end())
            folders.push_back(entry.folder);
    return folders;
}

std::unique_ptr<GameState> SceneCatalogue::startDaily(int day) {
    if (!sceneFactory_) return nullptr;
    const DailySceneCache::Ready ready = daily_.take(day, sceneFolders());
    if (ready.sceneFile.empty()) return nullptr;
    return sceneFactory_->createDailyScene(day, ready.mechanic, ready.sceneFile);
}
