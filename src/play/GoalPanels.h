#pragma once

#include <memory>

class GoalRenderer;
struct GoalPanelContext;

// Search mechanics that have a goal panel.
namespace Mechanic {
constexpr int SILHOUETTES = 2;
constexpr int STACKED_LIST = 3;
constexpr int MISSING_LETTER = 4;
constexpr int MEMORY = 5;
constexpr int DISTRACTION = 6;
constexpr int SPEED_MATCHING = 7;
constexpr int FOCUS = 8;
constexpr int NEWSPAPER = 9;
}  // namespace Mechanic

// The goal panel of a search mechanic, placed where the scene shows it; null
// for a mechanic that plays without one.
std::unique_ptr<GoalRenderer> makeGoalPanel(int mechanic, const GoalPanelContext& context);
