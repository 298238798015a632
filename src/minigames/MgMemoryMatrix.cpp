/*
 * Runs each turn in three phases: a one-second wait, a showing phase in which the chosen tiles
 * play their open animation, stay open briefly and play their close animation, and an answering
 * phase in which clicks on the board reopen tiles. Two callbacks drive the phase changes.
 * onActionFinished reacts to each ACTION_WAIT delay, and onAnimationFinished counts finished opens
 * and closes in opened_ and closed_. After the last turn the board's score goes into the memory
 * statistic.
 */
#include "minigames/MgMemoryMatrix.h"

#include "anim/ActionDelay.h"
#include "engine/InputEvents.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Log.h"

#include <algorithm>
#include <sstream>

namespace {

// Resource handles may be null; a missing sound is skipped instead of played.
void play(Sound* sound) {
    if (sound) sound->playSound();
}

}  // namespace

MgMemoryMatrix::MgMemoryMatrix(const MinigameSetup& setup)
    : MiniGameBase("MgMemoryMatrix", TYPE, setup), player_(std::make_unique<AnimationPlayer>(this)) {}

MgMemoryMatrix::~MgMemoryMatrix() = default;

void MgMemoryMatrix::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_MEMORYMATRIX);
}

void MgMemoryMatrix::createContent() {
    MiniGameBase::createContent();
    // The tiles are answered with the pointer: the arrows move it, Space clicks.
    setKeyboardPointer(true);
    Texture* tile = Res::MG_MEMORYMATRIX_TILE_OVER;
    // Without the tile texture the board is built from 64 x 64 tiles.
    board_.build(tile ? tile->imageWidth() : 64, tile ? tile->imageHeight() : 64);
    board_.prepare();
    reloadAnimations();
    // Under the tutorial the first turn's wait stands with the paused turn.
    beginWithTutorial();
    // Raises turn_ from 0 to 1 and starts the first wait.
    nextTurn();
}

void MgMemoryMatrix::showTutorial() {
    showDoctorMessage(label("MG_MEMORYMATRIX_TUTORIAL_CAPTION"), label("MG_MEMORYMATRIX_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

void MgMemoryMatrix::onTurnPaused() {
    // Covers every id of the last load, both the open set and the close set.
    for (int id = 0; id < 2 * loadedCount_; ++id) player_->pause(id);
}

void MgMemoryMatrix::onTurnResumed() {
    for (int id = 0; id < 2 * loadedCount_; ++id) player_->resume(id);
}

void MgMemoryMatrix::reloadAnimations() {
    const int count = board_.tileCount();
    // Every animation is hidden before loading, so nothing from the previous turn stays on the
    // board.
    player_->hideAll();
    // Once a load fails, the flag ends this loop and every later one, so the remaining ids of that
    // kind stay unloaded and showTile counts them as finished at once.
    for (int id = 0; id < count && !openMissing_; ++id)
        openMissing_ = !player_->load(resolver(), textures(), id, OPEN_ANIMATION);
    for (int id = count; id < 2 * count && !closeMissing_; ++id)
        closeMissing_ = !player_->load(resolver(), textures(), id, CLOSE_ANIMATION);
    loadedCount_ = count;
}

void MgMemoryMatrix::showTile(int animationId, int tile) {
    const Animation2D* animation = player_->find(animationId);
    if (!animation || animation->isLooping()) {
        // This may advance the phase inside this call, because the counters can reach the tile
        // count here.
        onAnimationFinished(animationId);
        return;
    }
    const MatrixTile& at = board_.tiles()[static_cast<std::size_t>(tile)];
    player_->show(animationId, 0, at.x, at.y, this);
}

void MgMemoryMatrix::nextTurn() {
    phase_ = PHASE_WAITING;
    // When this delay ends in PHASE_WAITING, onActionFinished starts the showing phase.
    startAction(std::make_unique<ActionDelay>(Duration(1000)), ACTION_WAIT);
    opened_ = 0;
    closed_ = 0;
    ++turn_;
}

void MgMemoryMatrix::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    if (id != ACTION_WAIT) return;
    if (phase_ == PHASE_WAITING) {
        phase_ = PHASE_SHOWING;
        board_.prepare();
        // The board is reset before the targets are chosen, and turn_ starts at 1, so turn 1 reads
        // the count at index 0. The animations are reloaded afterwards because their number
        // follows the new tile count.
        board_.chooseTargets(MatrixBoard::tileCountFor(turn_ - 1), standardRandom());
        reloadAnimations();
        play(Res::SFX_MG_MATRIX_SHOW);
        // Open animation k plays on tile k.
        for (int k = 0; k < board_.tileCount(); ++k) showTile(k, k);
    } else if (phase_ == PHASE_SHOWING) {
        const int count = board_.tileCount();
        for (int k = 0; k < count; ++k) player_->hide(k);
        play(Res::SFX_MG_MATRIX_HIDE);
        for (int k = 0; k < count; ++k) showTile(count + k, k);
    }
}

void MgMemoryMatrix::onAnimationFinished(int animationId) {
    const int count = board_.tileCount();
    // Ids below count are opens and ids from count to 2 * count - 1 are closes; other ids change
    // neither counter.
    if (animationId < count) ++opened_;
    else if (animationId < 2 * count) ++closed_;
    if (phase_ == PHASE_SHOWING && opened_ == count) {
        // They stay open a moment after the last one has opened.
        opened_ = 0;
        startAction(std::make_unique<ActionDelay>(Duration(brainGameMs(250))), ACTION_WAIT);
    }
    if (phase_ == PHASE_SHOWING && closed_ == count) {
        closed_ = 0;
        reloadAnimations();
        phase_ = PHASE_ANSWERING;
        board_.startAnswering();
        // Logs each target's centre; a tile at x 100, y 200 of 64 x 64 is written as 132:232.
        std::ostringstream at;
        const std::vector<int> targets = board_.targets();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const MatrixTile& tile = board_.tiles()[static_cast<std::size_t>(targets[i])];
            at << (i ? "," : "") << tile.x + tile.width / 2 << ":" << tile.y + tile.height / 2;
        }
        Log::diag() << "event: turn n=" << turn_ << " tiles=" << count << " at=" << at.str();
        return;
    }
    // In the answering phase each finished reopening may complete the turn.
    endTurnIfAllOpen();
}

void MgMemoryMatrix::endTurnIfAllOpen() {
    // Every target open again and every opening played out.
    if (phase_ != PHASE_ANSWERING || board_.answering() || board_.answered() < board_.tileCount() ||
        opened_ < board_.tileCount())
        return;
    phase_ = PHASE_WAITING;
    // turn_ runs from 1 to TURNS; the call for the last turn commits the score.
    if (turn_ < MatrixBoard::TURNS) nextTurn();
    else commitScore();
}

void MgMemoryMatrix::onMouseDown(MouseEvent* event) {
    if (!(event->buttons & MouseEvent::BUTTON_LEFT) || busy() || phase_ != PHASE_ANSWERING) return;
    // Each answered tile uses its own open id. With two tiles already answered, the next tile that
    // opens plays id 2.
    const int before = board_.answered();
    const MatrixBoard::Click click = board_.click(event->x, event->y);
    // A hit shows feedback only when it ends the turn; a miss always shows it.
    if (click.kind == MatrixBoard::Click::HIT && click.turnOver) showFeedback(true, true);
    if (click.kind == MatrixBoard::Click::MISS) showFeedback(false, true);
    // Last: an animation that cannot play ends the turn from inside showTile.
    for (std::size_t i = 0; i < click.opens.size(); ++i) showTile(before + static_cast<int>(i), click.opens[i]);
}

void MgMemoryMatrix::onHidden(int action) {
    // The tutorial's turn goes on where it stood: nothing to start.
    if (action == DIALOG_TUTORIAL) return;
    MiniGameBase::onHidden(action);
}

// Goes into the memory statistic.
void MgMemoryMatrix::commitScore() { recordScore(&Statistics::memory, board_.score()); }

void MgMemoryMatrix::drawBackground(Graphics* g) {
    g->drawImage(0, 0, Res::MG_MEMORYMATRIX_BG, Color::white());
    drawTurnCounter(g, turn_, MatrixBoard::TURNS);
    drawScore(g, board_.score());
}

// Feedback is drawn at 448, 320.
void MgMemoryMatrix::drawForeground(Graphics* g) { drawFeedback(g, 448, 320); }
