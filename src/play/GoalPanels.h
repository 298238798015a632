#pragma once

#include "progress/SceneMechanics.h"

#include <memory>

class GoalRenderer;
struct GoalPanelContext;

// The goal panel of a search mechanic, placed where the scene shows it; null
// for a mechanic that plays without one.
std::unique_ptr<GoalRenderer> makeGoalPanel(int mechanic, const GoalPanelContext& context);
