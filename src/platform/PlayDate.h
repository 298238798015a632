#pragma once

#include <optional>
#include <string>

// Days of play as whole days since 1970-01-01 on the player's calendar.
// SEEKWISE_DATE=YYYY-MM-DD stands in for the clock, so tests and recorded
// sessions can play on a day of their choosing.
namespace PlayDate {

constexpr const char* ENVIRONMENT = "SEEKWISE_DATE";

// The day the player is playing on: SEEKWISE_DATE when set and valid (a
// bad value is a warning and the clock is used), else the local date.
int today();
// "YYYY-MM-DD" of a real calendar day, or nothing.
std::optional<int> parse(const std::string& text);
std::string format(int day);

}  // namespace PlayDate
