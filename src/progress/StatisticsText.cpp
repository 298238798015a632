/*
 * Turns Statistics figures into the text columns the screens print, and computes the derived
 * figures: clicks, accuracy, clicks per item and average focus accuracy. Every percentage goes
 * through wholePercent. The screen builders append label and value lines in pairs, so both columns
 * stay aligned line for line. eventValues flattens a value column into one comma-separated word.
 */
#include "progress/StatisticsText.h"

#include "media/LabelManager.h"
#include "progress/Statistics.h"

#include <algorithm>
#include <cmath>

// totalsValues lists its values in this same order, so the two must change together.
const std::array<StatisticsText::TotalsLine, StatisticsText::TOTALS_LINES> StatisticsText::TOTALS = {{
    {"STATISTICS_LABEL_SCORE", "STATISTICS_TEXT_SCORE"},
    {"STATISTICS_LABEL_SPEED", "STATISTICS_TEXT_SPEED"},
    {"STATISTICS_LABEL_MEMORY", "STATISTICS_TEXT_MEMORY"},
    {"STATISTICS_LABEL_ATTENTION", "STATISTICS_TEXT_ATTENTION"},
    {"STATISTICS_LABEL_PROBLEMSOLVING", "STATISTICS_TEXT_PROBLEMSOLVING"},
    {"STATISTICS_LABEL_PLAYTIME", "STATISTICS_TEXT_PLAYTIME"},
    {"STATISTICS_LABEL_NUMBEROFCLICKS", "STATISTICS_TEXT_NUMBEROFCLICKS"},
    {"STATISTICS_LABEL_OBJECTSFOUND", "STATISTICS_TEXT_OBJECTSFOUND"},
    {"STATISTICS_LABEL_HINTSUSED", "STATISTICS_TEXT_HINTSUSED"},
}};

namespace {

constexpr const char* LINE_END = "\n\n";

// Pads minutes and seconds to two digits, e.g. 7 becomes 07.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Whole seconds, truncated: 1999 ms reads 1.
int sceneSeconds(const Statistics& s) { return s.sceneTime / 1000; }

// The lines of the scene results, in screen order.
enum SceneLine { TIME, CLICKS, ACCURACY, HINTS, FOUND, CLICKS_PER_OBJECT, SCENE_SCORE, TOTAL_SCORE };

// KEYS is indexed by the SceneLine value, so its order must follow the enum.
void addSceneLine(StatisticsText::Columns& out, SceneLine line, const Statistics& s, const LabelManager& labels) {
    static const char* const KEYS[] = {
        "STATISTICS_LABEL_SCENE_TIME",  "STATISTICS_LABEL_CLICKS_ON_SCENE",
        "STATISTICS_LABEL_ACCURACY_",   "STATISTICS_LABEL_HINTS_USED_ON_SCENE",
        "STATISTICS_LABEL_FOUND_ITEMS", "STATISTICS_LABEL_CLICKS_PER_OBJECT",
        "STATISTICS_LABEL_SCENE_SCORE", "STATISTICS_LABEL_TOTAL_SCORE",
    };
    std::string value;
    switch (line) {
    case TIME: value = std::to_string(sceneSeconds(s)) + " " + labels.getLabel("STATISTICS_LABEL_SECONDS"); break;
    case CLICKS: value = std::to_string(StatisticsText::clicks(s)); break;
    case ACCURACY: value = std::to_string(StatisticsText::accuracy(s)) + " %"; break;
    case HINTS: value = std::to_string(s.hintsUsed); break;
    case FOUND: value = std::to_string(s.hits) + "/" + std::to_string(s.itemsToFind); break;
    case CLICKS_PER_OBJECT: value = StatisticsText::clicksPerObject(s); break;
    case SCENE_SCORE: value = std::to_string(s.sceneScore); break;
    case TOTAL_SCORE: value = std::to_string(s.score); break;
    }
    out.labels += labels.getLabel(KEYS[line]) + LINE_END;
    out.values += value + LINE_END;
}

}  // namespace

std::string StatisticsText::formatPlayTime(int ms) {
    // For example, 3725000 ms is 3725 s and prints 1:02:05.
    const int s = ms > 0 ? ms / 1000 : 0;
    return std::to_string(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

long long StatisticsText::clicks(const Statistics& s) {
    // Widened: a damaged save may hold counts near the ends of int.
    return static_cast<long long>(s.hits) + s.misses;
}

int StatisticsText::wholePercent(double percent) {
    // The negated test also sends NaN to 0.
    if (!(percent > 0.0)) return 0;
    if (percent >= 100.0) return 100;
    // Rounded, but never up to 100 or down to 0: "100 %" after a miss would mislead.
    return std::clamp(static_cast<int>(std::lround(percent)), 1, 99);
}

int StatisticsText::accuracy(const Statistics& s) {
    const long long all = clicks(s);
    // No clicks gives 0 instead of a division by zero.
    if (all == 0) return 0;
    // For example, 3 hits and 1 miss give 75.
    return wholePercent(static_cast<double>(s.hits) * 100.0 / static_cast<double>(all));
}

std::string StatisticsText::clicksPerObject(const Statistics& s) {
    // No hits gives "0", which also keeps the division below off zero.
    if (s.hits <= 0) return "0";
    // Two decimals at most, trailing zeros dropped: 1.18, 1.5, 2.
    const long long hundredths = std::llround(static_cast<double>(clicks(s)) * 100.0 / static_cast<double>(s.hits));
    // 7 clicks over 4 hits is 175 hundredths, printed 1.75. 6 over 4 is 150, printed 1.5. 8 over 4
    // is 200, printed 2 with no decimals.
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        // A remainder below 10 gets a leading zero, e.g. 5 becomes .05.
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        if (text.back() == '0') text.pop_back();
    }
    return text;
}

int StatisticsText::averageAccuracy(const Statistics& s) {
    if (s.clicksPerObject.empty()) return 0;
    double sum = 0;
    for (float turn : s.clicksPerObject) sum += turn;
    // The mean of the per-turn percentages, rounded the same way as a single share.
    return wholePercent(sum / static_cast<double>(s.clicksPerObject.size()));
}

std::string StatisticsText::totalsValues(const Statistics& s) {
    // Must follow the order of TOTALS.
    const std::string values[TOTALS_LINES] = {
        std::to_string(s.score),     std::to_string(s.speed),          std::to_string(s.memory),
        std::to_string(s.attention), std::to_string(s.problemSolving), formatPlayTime(s.playTime),
        std::to_string(clicks(s)),   std::to_string(s.objectsFound),   std::to_string(s.hintsUsed),
    };
    std::string text;
    for (const std::string& value : values) text += value + LINE_END;
    return text;
}

StatisticsText::Columns StatisticsText::sceneResults(const Statistics& s, const LabelManager& labels) {
    Columns out;
    for (SceneLine line : {TIME, CLICKS, ACCURACY, HINTS, FOUND, CLICKS_PER_OBJECT, SCENE_SCORE, TOTAL_SCORE})
        addSceneLine(out, line, s, labels);
    return out;
}

StatisticsText::Columns StatisticsText::focusResults(const Statistics& s, const LabelManager& labels) {
    Columns out;
    out.labels += labels.getLabel("STATISTICS_LABEL_SCENE_TIME") + LINE_END;
    // Unlike sceneResults, the unit here is fixed text, not the STATISTICS_LABEL_SECONDS label.
    out.values += std::to_string(sceneSeconds(s)) + " seconds " + LINE_END;
    out.labels += labels.getLabel("STATISTICS_LABEL_ACCURACY_PER_CLICK") + LINE_END;
    // An empty value keeps the heading's line aligned across both columns.
    out.values += LINE_END;
    int turn = 1;
    for (float accuracyOfTurn : s.clicksPerObject) {
        // Turn lines end in a single newline, so turns print without blank lines between them.
        out.labels += std::to_string(turn++) + ".  \n";
        out.values += std::to_string(wholePercent(accuracyOfTurn)) + " %\n";
    }
    // The leading newline puts a blank line between the turn list and the average.
    out.labels += "\n" + labels.getLabel("STATISTICS_LABEL_AVERAGE_ACCURACY") + LINE_END;
    out.values += "\n" + std::to_string(averageAccuracy(s)) + " %" + LINE_END;
    out.labels += labels.getLabel("STATISTICS_LABEL_TOTAL_CLICKS") + LINE_END;
    out.values += std::to_string(clicks(s)) + LINE_END;
    return out;
}

StatisticsText::Columns StatisticsText::pauseFigures(const Statistics& s, bool focus, const LabelManager& labels) {
    Columns out;
    addSceneLine(out, TIME, s, labels);
    // The focus mechanic shows only the time.
    if (focus) return out;
    for (SceneLine line : {CLICKS, ACCURACY, HINTS, FOUND, CLICKS_PER_OBJECT}) addSceneLine(out, line, s, labels);
    return out;
}

std::string StatisticsText::eventValues(const std::string& column) {
    std::string word;
    bool newLine = false;
    // For example, "12 seconds\n\n3\n\n" becomes 12_seconds,3. Each run of newlines between text
    // becomes one comma, and leading or trailing newlines add nothing.
    for (char c : column) {
        if (c == '\n') {
            newLine = true;
            continue;
        }
        if (newLine && !word.empty()) word += ',';
        newLine = false;
        word += c == ' ' ? '_' : c;
    }
    return word;
}
