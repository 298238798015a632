/*
 * Picks the goal panel for a search mechanic. Each known mechanic gets its own renderer, built
 * from the same context, and the caller owns it.
 */
#include "play/GoalPanels.h"

#include "play/DistractionGoalRenderer.h"
#include "play/FocusGoalRenderer.h"
#include "play/GoalPanelContext.h"
#include "play/MemoryItemsGoalRenderer.h"
#include "play/MissingLetterGoalRenderer.h"
#include "play/NewspaperGoalRenderer.h"
#include "play/SilhuetteItemsGoalRenderer.h"
#include "play/SpeedMatchingGoalRenderer.h"
#include "play/StackedItemListGoalRenderer.h"

// Every panel gets the same context, so each one works with the same goals, scene, screen, hint
// callbacks and look.
std::unique_ptr<GoalRenderer> makeGoalPanel(int mechanic, const GoalPanelContext& context) {
    switch (mechanic) {
    case Mechanic::SILHOUETTES: return std::make_unique<SilhuetteItemsGoalRenderer>(context);
    case Mechanic::STACKED_LIST: return std::make_unique<StackedItemListGoalRenderer>(context);
    case Mechanic::MISSING_LETTER: return std::make_unique<MissingLetterGoalRenderer>(context);
    case Mechanic::MEMORY: return std::make_unique<MemoryItemsGoalRenderer>(context);
    case Mechanic::FOCUS: return std::make_unique<FocusGoalRenderer>(context);
    case Mechanic::DISTRACTION: return std::make_unique<DistractionGoalRenderer>(context);
    case Mechanic::SPEED_MATCHING: return std::make_unique<SpeedMatchingGoalRenderer>(context);
    case Mechanic::NEWSPAPER: return std::make_unique<NewspaperGoalRenderer>(context);
    // Any other mechanic number gets null, and the scene then plays without a panel.
    default: return nullptr;
    }
}
