#pragma once

#include "anim/ActionListener.h"
#include "anim/AnimationPlayerListener.h"
#include "play/ActionList.h"
#include "play/GoalPanelContext.h"
#include "play/GoalRenderer.h"
#include "play/ListEntry.h"
#include "play/RemovalQueue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AnimationPlayer;

// The next two items to find, shown as pictures for two seconds only: after
// an opening countdown (scene clicks off until it ends) the first pair shows,
// and every second find shows the next pair. A hint shows the pair again.
class MemoryItemsGoalRenderer : public GoalRenderer, public ActionListener, public AnimationPlayerListener {
public:
    static constexpr int X = 888;
    static constexpr int Y = 305;
    static constexpr int WIDTH = 145;
    static constexpr int HEIGHT = 170;
    static constexpr int SHOWN = 2;
    static constexpr int SHOW_MS = 2000;
    static constexpr int REMOVE_DELAY_MS = 150;
    static constexpr int REMOVE_ACTION = 0;
    static constexpr int SHOW_ACTION = 1;
    static constexpr int COUNTDOWN = 0;
    static constexpr const char* COUNTDOWN_FILE = "content//GUI//InGame//Anims//Ready//Countdown.xml";
    static constexpr int DEFAULT_SLOT_WIDTH = 70;
    static constexpr int DEFAULT_SLOT_HEIGHT = 82;

    // countdownFile: the opening animation; one that cannot load or show is
    // passed over as if it had ended.
    explicit MemoryItemsGoalRenderer(const GoalPanelContext& context,
                                     const std::string& countdownFile = COUNTDOWN_FILE);
    ~MemoryItemsGoalRenderer() override;

    // First call: the countdown. Later: the next two items for two seconds
    // (nothing while they show already).
    void startOrPeek();
    bool started() const { return started_; }
    bool peeked() const { return peeked_; }
    bool showingItems() const { return showItems_; }
    bool countdownOver() const { return countdownOver_; }
    // The items whose pictures a showing presents: the first two rows.
    std::vector<PickUpTarget*> shownItems() const;
    const std::map<int, ListEntry>& entries() const { return entries_; }
    int slotWidth() const { return slotWidth_; }
    int slotHeight() const { return slotHeight_; }

    PickUpTarget* itemForHint() override { return nullptr; }
    int remainingCount() const override { return static_cast<int>(entries_.size()); }
    void pause() override;
    void resume() override;
    bool holdsClock() const override { return !countdownOver_; }
    bool ownHint() override;

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onGoalCompleted(int goalId) override;
    void onActionFinished(int id) override;
    void onAnimationFinished(int animationId) override;

private:
    void countdownEnded();
    void enableFirstTwo();
    void setSceneActive(bool active);

    GoalPanelContext context_;
    int slotWidth_ = DEFAULT_SLOT_WIDTH;
    int slotHeight_ = DEFAULT_SLOT_HEIGHT;
    ActionList actions_;
    std::map<int, ListEntry> entries_;
    RemovalQueue removals_{REMOVE_DELAY_MS, REMOVE_ACTION};
    std::unique_ptr<AnimationPlayer> countdown_;
    bool showItems_ = false;
    bool started_ = false;
    bool peeked_ = false;
    bool countdownOver_ = false;
    // Play is held (a dialog, the pause menu): the first pair waits for it.
    bool paused_ = false;
};
