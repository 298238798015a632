#pragma once

// The goal ids a scene uses. The ranges must not overlap: an item's found
// goal (item id + 1000) has to stay below the root and its collected goal
// (item id + 2000) below the first pick-up goal.
namespace GoalIds {

constexpr int FOUND_OFFSET = 1000;
constexpr int COLLECTED_OFFSET = 2000;
constexpr int ROOT = 1999;
constexpr int FIRST_PICK_UP = 3000;
constexpr int SCENE_FINISHED = 100000;
// Item ids 0 to 998 fit; 999 would give its found goal the root's id.
constexpr int MAX_ITEM_ID = ROOT - FOUND_OFFSET - 1;

constexpr bool itemIdFits(int itemId) { return itemId >= 0 && itemId <= MAX_ITEM_ID; }
constexpr int foundGoal(int itemId) { return itemId + FOUND_OFFSET; }
constexpr int collectedGoal(int itemId) { return itemId + COLLECTED_OFFSET; }
constexpr bool isFoundGoal(int goalId) { return goalId >= FOUND_OFFSET && goalId < ROOT; }
constexpr bool isCollectedGoal(int goalId) { return goalId >= COLLECTED_OFFSET && goalId < FIRST_PICK_UP; }
constexpr bool isPickUpGoal(int goalId) { return goalId >= FIRST_PICK_UP && goalId < SCENE_FINISHED; }
// The item a found or collected goal is about.
constexpr int itemOfFoundGoal(int goalId) { return goalId - FOUND_OFFSET; }
constexpr int itemOfCollectedGoal(int goalId) { return goalId - COLLECTED_OFFSET; }

}  // namespace GoalIds
