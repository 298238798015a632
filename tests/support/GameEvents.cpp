/*
 * Turns the game's printed standard output into values tests can check. gameEvents keeps only
 * lines that start with "event: <name> " and splits the rest into key=value maps, which
 * eventValues and gameEventScore then read. linesWith and valueOf work on raw lines instead.
 */
#include "support/GameEvents.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

std::vector<std::map<std::string, std::string>> gameEvents(const std::string& out, const std::string& name) {
    std::vector<std::map<std::string, std::string>> found;
    std::istringstream lines(out);
    std::string line;
    const std::string prefix = "event: " + name + " ";
    while (std::getline(lines, line)) {
        // rfind at position 0 is a prefix test. The space after the name keeps "event: minigame"
        // from matching "event: minigame-end" lines.
        if (line.rfind(prefix, 0) != 0) continue;
        std::map<std::string, std::string> pairs;
        std::istringstream words(line.substr(prefix.size()));
        std::string word;
        while (words >> word)
            if (const std::size_t eq = word.find('='); eq != std::string::npos)
                pairs[word.substr(0, eq)] = word.substr(eq + 1);
        found.push_back(pairs);
    }
    return found;
}

int gameEventScore(const RunResult& run) {
    const auto ends = gameEvents(run.out, "minigame-end");
    EXPECT_EQ(ends.size(), 1u) << run.out;
    // EXPECT_EQ records a failure but goes on: with no event it returns -1, with several it takes
    // the first one's score, and at() throws if "score" is absent.
    return ends.empty() ? -1 : std::stoi(ends[0].at("score"));
}

std::vector<std::string> eventValues(const std::map<std::string, std::string>& event) {
    std::vector<std::string> values;
    const auto at = event.find("values");
    if (at == event.end()) return values;
    std::stringstream list(at->second);
    std::string value;
    while (std::getline(list, value, ',')) values.push_back(value);
    return values;
}

std::vector<std::string> linesWith(const std::string& out, const std::string& start) {
    std::vector<std::string> lines;
    std::stringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(start, 0) == 0) lines.push_back(line);
    return lines;
}

int valueOf(const std::string& line, const std::string& key) {
    std::smatch match;
    // The pattern is not anchored, so key "core" also matches in "score=12" and gives 12. The key
    // goes into the regex unescaped.
    if (!std::regex_search(line, match, std::regex(key + "=(-?\\d+)"))) return -99999;
    return std::stoi(match[1].str());
}
