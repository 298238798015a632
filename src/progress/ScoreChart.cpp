/*
 * Lays out the score chart once, at construction. It picks the window of DAYS days ending today or
 * at the last day played, and collects the history days inside it. It then rounds the highest
 * score up to a top value and turns each branch's scores into pixel points, split into runs at
 * missing days. The getters and eventLine only read what the constructor built.
 */
#include "progress/ScoreChart.h"

#include "platform/PlayDate.h"

#include <algorithm>
#include <cstdint>

namespace {

// 1, 2 or 4 times a power of ten, from 100: the quarter lines fall on whole numbers.
std::int32_t roundTop(std::int32_t highest) {
    // Tries 100, 200, 400, 1000, 2000 and so on in turn; a highest of 250 gives 400, and 0 gives
    // 100. The result is capped at INT32_MAX.
    for (long long step = 100; step <= 1000000000LL; step *= 10)
        for (long long factor : {1, 2, 4})
            if (step * factor >= highest)
                return static_cast<std::int32_t>(std::min<long long>(step * factor, INT32_MAX));
    return highest;
}

}  // namespace

ScoreChart::ScoreChart(const std::vector<ScoreHistory::Day>& days, int today, const WidgetRect& plot)
    : today_(today), lastDay_(today), plot_(plot) {
    int lastPlayed = -1;
    for (const ScoreHistory::Day& day : days)
        if (day.day <= today) lastPlayed = std::max(lastPlayed, day.day);
    // The window moves back only when the last played day falls before the window ending today.
    // For example, with today 100 and last played 60, firstDay would be 71, so lastDay_ becomes 60
    // and the window covers 31 to 60.
    if (lastPlayed >= 0 && lastPlayed < firstDay()) lastDay_ = lastPlayed;
    std::vector<const ScoreHistory::Day*> shown;
    std::int32_t highest = 0;
    for (const ScoreHistory::Day& day : days)
        if (day.day >= firstDay() && day.day <= lastDay_) {
            shown.push_back(&day);
            for (std::int32_t score : day.scores) highest = std::max(highest, score);
        }
    // The highest is taken over every branch, so all series share one y scale.
    top_ = roundTop(highest);
    for (std::size_t series = 0; series < runs_.size(); ++series) {
        int previous = 0;
        for (const ScoreHistory::Day* day : shown) {
            const std::int32_t value = day->scores[series];
            const Point point{day->day, value, xOf(day->day), yOf(value)};
            // A new run starts at the first point and after any day gap, e.g. days 5, 6, 8 give
            // runs {5,6} and {8}.
            if (runs_[series].empty() || day->day != previous + 1) runs_[series].emplace_back();
            runs_[series].back().push_back(point);
            previous = day->day;
        }
    }
}

// Every series gets a point for each shown day, so an empty first series means they are all empty.
bool ScoreChart::empty() const { return runs_[0].empty(); }

int ScoreChart::yOf(std::int32_t value) const {
    // Values above top_ or below 0 are clamped to the plot's edges; y grows downward, so 0 sits on
    // the bottom line.
    const double share = std::clamp(static_cast<double>(value) / top_, 0.0, 1.0);
    return plot_.y + plot_.height - static_cast<int>(share * plot_.height + 0.5);
}

int ScoreChart::xOf(int day) const {
    // firstDay maps to plot_.x and lastDay_ to plot_.x plus the width, with DAYS - 1 intervals
    // between them.
    return plot_.x + static_cast<int>(static_cast<double>(day - firstDay()) * plot_.width / (DAYS - 1) + 0.5);
}

std::string ScoreChart::eventLine() const {
    std::string line = "event: score-chart first=" + PlayDate::format(firstDay()) +
                       " last=" + PlayDate::format(lastDay_) + " top=" + std::to_string(top_);
    for (std::size_t series = 0; series < runs_.size(); ++series) {
        line += std::string(" ") + SERIES_NAMES[series] + "=";
        bool first = true;
        for (const Run& run : runs_[series])
            for (const Point& p : run) {
                if (!first) line += ",";
                first = false;
                line += PlayDate::format(p.day) + ":" + std::to_string(p.value) + ":" + std::to_string(p.x) + ":" +
                        std::to_string(p.y);
            }
        // A series without points prints as "-".
        if (first) line += "-";
    }
    return line;
}
