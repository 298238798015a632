/*
 * Runs the memory panel. It lists the root goal's unfinished pick-up goals by id, switches off
 * items already found, and keeps the scene's objects inactive until an opening countdown ends.
 * Then it starts the scene clock and shows the pictures of the first SHOWN entries for SHOW_MS.
 * When a found item's removal action finishes, its entry leaves the list. An even count then shows
 * the next entries, and an empty list finishes the scene. A hint shows the current entries again.
 * Pause holds both the countdown and any new showing until resume.
 */
#include "play/MemoryItemsGoalRenderer.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/Setter.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ScreenBase.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Log.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/PickUpTarget.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/SceneObjectList.h"

#include <algorithm>

MemoryItemsGoalRenderer::MemoryItemsGoalRenderer(const GoalPanelContext& context, const std::string& countdownFile)
    : GoalRenderer(context.goals, GoalIds::ROOT, context.gameScene), context_(context) {
    setBounds(X, Y, WIDTH, HEIGHT);
    // The slot size is taken from the slot picture only when it has a positive size; otherwise
    // slotWidth_ and slotHeight_ keep their defaults.
    if (Texture* slot = context.look.slotBackground; slot && slot->imageWidth() > 0 && slot->imageHeight() > 0) {
        slotWidth_ = slot->imageWidth();
        slotHeight_ = slot->imageHeight();
    }
    if (Goal* root = goals() ? goals()->findGoal(rootGoalId()) : nullptr) {
        for (const auto& child : root->children()) {
            auto* pickUp = dynamic_cast<ItemPickUpGoal*>(child.get());
            if (!pickUp) continue;
            // Goals completed before the panel was built (a resumed scene) get no entry and their
            // items are switched off; the panel still listens to every pick-up goal.
            if (pickUp->isCompleted()) setItemEnabled(pickUp->item(), false);
            else entries_.emplace(pickUp->id(), ListEntry{pickUp->name(), 0, 0, 0, 0, pickUp->item()});
            pickUp->addListener(this);
        }
    }
    countdown_ = std::make_unique<AnimationPlayer>(this);
    // Without a screen it could not be shown: it is not read either.
    if (context.screen)
        countdown_->load(context.screen->resolver(), context.screen->textures(), COUNTDOWN, countdownFile);
    // The scene objects stay inactive until countdownEnded, so nothing in the scene reacts while
    // the countdown runs.
    setSceneActive(false);
}

MemoryItemsGoalRenderer::~MemoryItemsGoalRenderer() {
    // A countdown still on the screen must not call back into a panel that is gone.
    countdown_.reset();
}

void MemoryItemsGoalRenderer::setSceneActive(bool active) {
    if (context_.scene) context_.scene->objects().setActive(active);
}

void MemoryItemsGoalRenderer::pause() {
    paused_ = true;
    // The flag matters as much as the countdown: while it is set, countdownEnded and ownHint show
    // nothing.
    countdown_->pause(COUNTDOWN);
}

void MemoryItemsGoalRenderer::resume() {
    paused_ = false;
    // The countdown goes on from where it stopped.
    countdown_->resume(COUNTDOWN);
    // The countdown first; the first pair once it is over and nothing covers it.
    if (!started_ || (countdownOver_ && !peeked_)) startOrPeek();
}

bool MemoryItemsGoalRenderer::ownHint() {
    // The first pair is the countdown's to show.
    if (countdownOver_ && !paused_) startOrPeek();
    // The answer is true even when nothing was shown (before the countdown ends, or while paused),
    // so the scene never gives its general hint for this panel.
    return true;
}

std::vector<PickUpTarget*> MemoryItemsGoalRenderer::shownItems() const {
    std::vector<PickUpTarget*> items;
    for (const auto& [id, entry] : entries_) {
        // Collection stops at SHOWN items; entries with a null item are skipped and do not count
        // towards it.
        if (static_cast<int>(items.size()) == SHOWN) break;
        if (entry.item) items.push_back(entry.item);
    }
    return items;
}

void MemoryItemsGoalRenderer::startOrPeek() {
    // The first call only starts the countdown; later calls show the entries.
    if (!started_) {
        started_ = true;
        countdown_->show(COUNTDOWN, 0, 0, 0, context_.screen);
        // Nothing on the screen (no file, no screen, ended at once): play goes on as if it had ended.
        Animation2D* shown = countdown_->find(COUNTDOWN);
        // The countdownOver_ check keeps countdownEnded from running twice when the finish
        // callback already came during show().
        if (!countdownOver_ && (!shown || !shown->getManager())) countdownEnded();
        return;
    }
    // Entries already on show are not restarted, so repeated hints do not stretch the showing.
    if (actions_.isRunning(SHOW_ACTION)) return;
    showItems_ = true;
    // showItems_ stays true for SHOW_MS, then the Setter turns it false; peeked_ records that one
    // showing has happened.
    auto sequence = std::make_unique<ActionSequence>();
    sequence->add(std::make_unique<ActionDelay>(Duration(SHOW_MS)));
    sequence->add(std::make_unique<Setter<bool>>(&showItems_, false));
    actions_.start(std::move(sequence), this, SHOW_ACTION);
    peeked_ = true;
    if (context_.look.showingSound) context_.look.showingSound->playSound();
    if (Log::verbose()) {
        std::string ids;
        for (PickUpTarget* item : shownItems()) ids += (ids.empty() ? "" : ",") + std::to_string(item->targetId());
        Log::diag() << "event: memory-pair ids=" << (ids.empty() ? "-" : ids);
    }
}

void MemoryItemsGoalRenderer::onAnimationFinished(int animationId) {
    // Only the countdown's first finish counts; another animation, or a second report, is ignored.
    if (animationId != COUNTDOWN || countdownOver_) return;
    countdownEnded();
}

void MemoryItemsGoalRenderer::countdownEnded() {
    countdownOver_ = true;
    // While paused, the showing waits: resume calls startOrPeek because countdownOver_ is set and
    // peeked_ is not.
    if (!paused_) startOrPeek();
    countdown_->hide(COUNTDOWN);
    if (context_.startClock) context_.startClock();
    setSceneActive(true);
}

void MemoryItemsGoalRenderer::enableFirstTwo() {
    for (PickUpTarget* item : shownItems()) setItemEnabled(item, true);
}

void MemoryItemsGoalRenderer::onGoalCompleted(int goalId) {
    // Goals without an entry are ignored, such as ones found before the panel was built.
    if (!entries_.count(goalId)) return;
    removals_.add(goalId, actions_, this);
}

void MemoryItemsGoalRenderer::onActionFinished(int id) {
    // Only a removal action's finish takes the oldest pending removal; the end of the show
    // sequence removes nothing.
    const std::optional<int> removed = id == REMOVE_ACTION ? removals_.takeFirst() : std::nullopt;
    if (removed) {
        // Example with four entries: the first removal leaves three and shows nothing, the second
        // leaves two and shows the next ones, and the last leaves none and finishes the scene.
        entries_.erase(*removed);
        if (entries_.empty()) finishScene();
        else if (entries_.size() % 2 == 0) startOrPeek();
    }
    // After any action, the items now at the front of the list are switched on so they can be
    // clicked.
    enableFirstTwo();
}

void MemoryItemsGoalRenderer::update(int ms, ScreenBase* /*screen*/) {
    // Nothing left to find when play starts (a resumed scene): it is over.
    if (firstUpdate() && entries_.empty()) finishScene();
    actions_.advance(ms);
}

void MemoryItemsGoalRenderer::draw(Graphics* g, ScreenBase* /*screen*/) {
    // Four slot backgrounds in a two-by-two grid, with a two-pixel gap between the columns.
    const int W = slotWidth_, H = slotHeight_;
    if (Texture* slot = context_.look.slotBackground) {
        g->drawImage(0, 0, slot, Color::white());
        g->drawImage(W + 2, 0, slot, Color::white());
        g->drawImage(0, H, slot, Color::white());
        g->drawImage(W + 2, H, slot, Color::white());
    }
    if (showItems_) {
        int i = 0;
        for (PickUpTarget* item : shownItems()) {
            auto* object = dynamic_cast<SceneObject*>(item);
            Texture* picture = object ? object->image() : nullptr;
            if (!picture) continue;
            const int w = picture->imageWidth(), h = picture->imageHeight();
            if (w <= 0 || h <= 0) continue;
            // The longer side is fitted into the slot with 20 pixels to spare, never enlarged. A
            // 300 by 100 picture with W = 120 gets f = 100 / 300, about 0.33.
            const float f = std::min(1.0f, h < w ? static_cast<float>(W - 20) / static_cast<float>(w)
                                                 : static_cast<float>(H - 20) / static_cast<float>(h));
            g->pushMatrix();
            // Each picture is centred half a slot down and moves one slot width to the right per
            // item shown.
            g->translate(static_cast<float>(W / 2 + 3 + W * i), static_cast<float>(H / 2));
            g->scale(f, f);
            g->translate(static_cast<float>(-w / 2), static_cast<float>(-h / 2));
            g->drawImage(0, 0, picture, Color::white());
            g->popMatrix();
            ++i;
        }
    }
    // The count of entries left is drawn at the shared count position.
    drawCount(g, context_.look.count);
}
