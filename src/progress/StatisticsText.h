#pragma once

#include <array>
#include <string>

class LabelManager;
struct Statistics;

// The figures of a Statistics record as the results, statistics and pause
// screens print them: two columns, labels and values, one line each followed
// by a blank line.
class StatisticsText {
public:
    struct Columns {
        std::string labels;
        std::string values;
    };
    // One line of the player's totals: the label of its button and the
    // explanation its button opens.
    struct TotalsLine {
        const char* labelKey;
        const char* explanationKey;
    };
    static constexpr int TOTALS_LINES = 9;
    static const std::array<TotalsLine, TOTALS_LINES> TOTALS;

    // h:mm:ss, hours as long as needed; a negative time reads 0:00:00.
    static std::string formatPlayTime(int ms);
    // Derived figures; none of them divides by zero.
    static long long clicks(const Statistics& s);
    // Per cent of the clicks that found something, cut to a whole number.
    static int accuracy(const Statistics& s);
    // Clicks per item found, as a float prints (six significant digits).
    static std::string clicksPerObject(const Statistics& s);
    // The mean of the focus turns' accuracies, cut to a whole number.
    static int averageAccuracy(const Statistics& s);
    // A share as people read it: whole, rounded, 100 and 0 only when exact.
    static int wholePercent(double percent);

    // The values of the nine totals lines (the labels are the buttons).
    static std::string totalsValues(const Statistics& s);
    static Columns sceneResults(const Statistics& s, const LabelManager& labels);
    static Columns focusResults(const Statistics& s, const LabelManager& labels);
    // The scene being played: its time and, outside the focus mechanic, the
    // clicks, accuracy, hints, items found and clicks per item.
    static Columns pauseFigures(const Statistics& s, bool focus, const LabelManager& labels);
    // A value column as one event word: its lines joined by commas, spaces as "_".
    static std::string eventValues(const std::string& column);
};
