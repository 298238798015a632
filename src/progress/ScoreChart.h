#pragma once

#include "media/WidgetRect.h"
#include "progress/ScoreHistory.h"

#include <array>
#include <string>
#include <vector>

// Where the brain-score chart puts its points: the last DAYS calendar days
// up to today along x (up to the last day played instead, for a player away
// longer than that, who would otherwise find the chart empty), the scores up to a round top value along y, one
// series per branch. Days without an entry are gaps, so a series is a list
// of runs of consecutive days; a line joins the points of a run.
class ScoreChart {
public:
    static constexpr int DAYS = 30;
    struct Point {
        int day = 0;  // PlayDate day number
        std::int32_t value = 0;
        int x = 0, y = 0;
    };
    using Run = std::vector<Point>;
    // Series in the branches' order: memory, speed, attention, problem solving.
    static constexpr std::array<const char*, ScoreHistory::BRANCHES> SERIES_NAMES = {"memory", "speed", "attention",
                                                                                     "problem-solving"};

    ScoreChart(const std::vector<ScoreHistory::Day>& days, int today, const WidgetRect& plot);

    const std::vector<Run>& runs(int series) const { return runs_[static_cast<std::size_t>(series)]; }
    int firstDay() const { return lastDay_ - (DAYS - 1); }
    int lastDay() const { return lastDay_; }
    bool endsToday() const { return lastDay_ == today_; }
    // The value at the top of the plot: 1, 2 or 4 times a power of ten, at least 100.
    std::int32_t top() const { return top_; }
    bool empty() const;
    // The y of a value and the x of a day inside the plot.
    int yOf(std::int32_t value) const;
    int xOf(int day) const;
    // "event: score-chart first=.. last=.. top=.. memory=DATE:VALUE:X:Y,.. ..."
    std::string eventLine() const;

private:
    int today_;
    int lastDay_;
    WidgetRect plot_;
    std::int32_t top_ = 10;
    std::array<std::vector<Run>, ScoreHistory::BRANCHES> runs_;
};
