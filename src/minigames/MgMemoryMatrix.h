#pragma once

#include "anim/AnimationPlayerListener.h"
#include "minigames/MatrixBoard.h"
#include "minigames/MiniGameBase.h"

#include <memory>

class AnimationPlayer;

// Memory: tiles of a 5 x 5 grid open for a moment and close; the player
// clicks the ones that were open. Ten turns of two to six tiles, ten points a
// tile, into memory.
class MgMemoryMatrix : public MiniGameBase, public AnimationPlayerListener {
public:
    static constexpr int TYPE = 1;
    static constexpr int ACTION_WAIT = 0;
    static constexpr int PHASE_WAITING = 0;
    static constexpr int PHASE_SHOWING = 1;
    static constexpr int PHASE_ANSWERING = 2;
    static constexpr const char* OPEN_ANIMATION = "content/minigames/02/TileOpen.xml";
    static constexpr const char* CLOSE_ANIMATION = "content/minigames/02/TileClose.xml";

    explicit MgMemoryMatrix(const MinigameSetup& setup);
    ~MgMemoryMatrix() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onHidden(int action) override;
    void onActionFinished(int id) override;
    void onAnimationFinished(int animationId) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(board_.score()); }

    const MatrixBoard& board() const { return board_; }
    int turn() const { return turn_; }
    int phase() const { return phase_; }
    AnimationPlayer* player() const { return player_.get(); }

protected:
    // Tiles halfway open or closed stand with the turn.
    void onTurnPaused() override;
    void onTurnResumed() override;

private:
    void nextTurn();
    void reloadAnimations();
    // Shows the tile's animation; one that cannot play (not loaded, or never
    // ending) counts as finished at once, so the turn never waits for it.
    void showTile(int animationId, int tile);
    void endTurnIfAllOpen();

    std::unique_ptr<AnimationPlayer> player_;
    MatrixBoard board_;
    int turn_ = 0;
    int opened_ = 0;
    int closed_ = 0;
    int phase_ = PHASE_WAITING;
    // Animation ids: opens 0 .. n-1, closes n .. 2n-1 for the n of this load.
    int loadedCount_ = 0;
    // A file that would not load is not tried again (one error line, not one a turn).
    bool openMissing_ = false;
    bool closeMissing_ = false;
};
