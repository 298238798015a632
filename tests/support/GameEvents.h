#pragma once

#include "support/E2e.h"

#include <map>
#include <string>
#include <vector>

// The key=value pairs of every "event: <name> ..." line the game printed.
std::vector<std::map<std::string, std::string>> gameEvents(const std::string& out, const std::string& name);

// The comma-separated values of an event's "values" ("event: pause", "event: statistics").
std::vector<std::string> eventValues(const std::map<std::string, std::string>& event);

// The score of the one "event: minigame-end" line of a run (-1 and a failure if not exactly one).
int gameEventScore(const RunResult& run);

// The lines of the output that begin with START, in order.
std::vector<std::string> linesWith(const std::string& out, const std::string& start);

// The whole number after "KEY=" in a line; -99999 when there is none.
int valueOf(const std::string& line, const std::string& key);
