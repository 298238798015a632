#pragma once

#include <algorithm>

// Keys of the settings store that hold the player's choices.
namespace Settings {
constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
constexpr const char* FULL_SCREEN = "FULL_SCREEN";
constexpr const char* HINTS = "HINTS";
constexpr const char* PLAY_TIME = "PLAY_TIME";

// Records of the extension entry (ExtensionEntry), by their tags.
constexpr const char* WINDOW_PLACE_RECORD = "WIND";
// The language picked in the options menu, as its two-letter code.
constexpr const char* LANGUAGE_RECORD = "LANG";
// Each profile's brain scores day by day (progress/ScoreHistory).
constexpr const char* SCORE_HISTORY_RECORD = "HIST";
// Each profile's best daily-scene score day by day (progress/DailyBests).
constexpr const char* DAILY_BESTS_RECORD = "DAYB";
// The accessibility choices (AccessChoices).
constexpr const char* ACCESS_RECORD = "ACCS";

constexpr int MAX_VOLUME = 128;
// A volume as read from the store: a damaged or foreign value stays in 0..128.
constexpr int clampedVolume(int stored) { return std::clamp(stored, 0, MAX_VOLUME); }
}  // namespace Settings
