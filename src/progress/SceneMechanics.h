#pragma once

// The search mechanics of a scene, as the catalogue names them.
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

// The numbers of a hidden-object scene's rules.
namespace SceneNumbers {
// Items a scene asks for (the focus mechanic asks for one).
constexpr int TARGETS = 20;
constexpr int HIT_POINTS = 100;
constexpr int MISS_POINTS = 10;
// This many misses within the window cost the countdown the penalty.
constexpr int RAPID_MISSES = 4;
constexpr int RAPID_WINDOW_MS = 1000;
constexpr int RAPID_PENALTY_MS = 10000;
constexpr int HINT_RECHARGE_MS = 60000;
// Time fight: its clock, what two quick finds add and what a miss takes.
constexpr int TIME_FIGHT_LIMIT_MS = 60000;
constexpr int TIME_FIGHT_STREAK_MS = 2000;
constexpr int TIME_FIGHT_BONUS_MS = 5000;
constexpr int TIME_FIGHT_MISS_MS = 3000;
}  // namespace SceneNumbers
