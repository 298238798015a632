// The statistics screen's brain-score chart, drawn from a save file that
// holds forty days of history with days left out: the points it prints and
// the pixels it draws follow the last thirty days of that history.
#include "platform/PlayDate.h"
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// TODAY is also passed to the game as SEEKWISE_DATE, so the game and the test agree on which
// thirty days are the last thirty; the chart's bounds are checked against it as a string.
constexpr const char* TODAY = "2026-12-14";
// The order matches Day::scores and COLOURS, and each name is also the key of that series' point
// list in the score-chart event.
const std::array<const char*, 4> SERIES = {"memory", "speed", "attention", "problem-solving"};
// The branch colours, in the series' order.
const std::array<Color, 4> COLOURS = {Color(219, 66, 56), Color(92, 189, 77), Color(71, 133, 235),
                                      Color(230, 117, 194)};

// day is the integer PlayDate::parse gives, so subtracting two days gives the number of days
// between them.
struct Day {
    int day;
    std::array<int, 4> scores;  // memory, speed, attention, problem solving
};

// Forty days up to today, every seventh left out and three in a row too;
// each series well apart from the others.
std::vector<Day> history() {
    const int today = *PlayDate::parse(TODAY);
    std::vector<Day> days;
    // For k = 0..39 the day is today-39+k, and the scores rise with k. Skipped are k = 3, 10, 17,
    // 24, 31, 38 (k % 7 == 3) and k = 20, 21, 22, so 31 days remain. At k = 11 the series are 740,
    // 475, 232 and 86, so no two lines cross.
    for (int k = 0; k < 40; ++k)
        if (k % 7 != 3 && (k < 20 || k > 22))
            days.push_back({today - 39 + k, {300 + 40 * k, 200 + 25 * k, 100 + 12 * k, 20 + 6 * k}});
    return days;
}

std::string saveWithHistory(const std::vector<Day>& days) {
    // The player's current scores are the last day's, so the saved player agrees with the end of
    // its history.
    const std::array<int, 4>& now = days.back().scores;
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0).i32(1).i32(0);
    w.raw(std::string("Ann") + std::string(12, '\0')).i32(0).i32(1).u8(1).i32(0).i32(-1).u8(0).u8(0).u8(0);
    // attention, memory, problem solving, speed, then the other eight figures
    w.i32(now[2]).i32(now[0]).i32(now[3]).i32(now[1]);
    for (int v : {3725000, 40, 10, 40, 7, 0, 20, 4200}) w.i32(v);
    w.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(100);
    SaveFileWriter record;
    // The record starts with three i32s (12 bytes), then 20 bytes for each day: its day number and
    // four scores. The damaged-history test relies on these offsets.
    record.i32(1).i32(0).i32(static_cast<int>(days.size()));
    for (const Day& d : days) {
        record.i32(d.day);
        for (int score : d.scores) record.i32(score);
    }
    // The section is the tag "HIST", the record's byte length, the record itself, then "END_" and
    // a zero i32. The file therefore ends in eight bytes that come after the record.
    w.raw("HIST").i32(static_cast<int>(record.bytes.size())).raw(record.bytes).raw("END_").i32(0);
    return w.bytes;
}

struct Point {
    std::string date;
    int value = 0, x = 0, y = 0;
};

// The list is either "-" for no points, or comma-separated items of the form date:value:x:y, where
// the date is the first ten characters. When end reaches list.size(), at moves past the end and
// the loop stops.
std::vector<Point> pointsOf(const std::string& list) {
    std::vector<Point> points;
    if (list == "-") return points;
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, end - at);
        Point p;
        p.date = item.substr(0, 10);
        if (std::sscanf(item.c_str() + 10, ":%d:%d:%d", &p.value, &p.x, &p.y) != 3)
            ADD_FAILURE() << "bad point " << item;
        points.push_back(p);
        at = end + 1;
    }
    return points;
}

// Colours count as near when the summed absolute difference of their red, green and blue is under
// 60. Alpha is ignored.
bool near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; }

TEST(ScoreChartE2e, TheChartShowsTheLastThirtyDaysOfTheHistoryWithGapsWhereNothingWasPlayed) {
    TempDir appData, scripts;
    const std::vector<Day> days = history();
    appData.write("Seekwise/settings.sav", saveWithHistory(days));
    const std::string shotPath = appData.path() + "/chart.bmp";
    const std::string script = "wait 4200\nclick 512 752\nwait 1500\nscreenshot " + shotPath + "\n" + quitAndConfirm();
    const RunResult run =
        runSeekwise({"--seed", "7", "--fixed-step", "50", "--windowed", "--verbose", "--script",
                     scripts.write("chart.txt", script)},
                    {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", std::string("SEEKWISE_DATE=") + TODAY}, 300);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto charts = gameEvents(run.out, "score-chart");
    ASSERT_EQ(charts.size(), 1u) << run.out.substr(0, 4000);
    const auto& chart = charts[0];
    // "first" is the start of the thirty-day window, today-29 = 2026-11-15 (k = 10). It is not the
    // first plotted day: k = 10 is one of the skipped days, so the first point is k = 11.
    EXPECT_EQ(chart.at("first"), "2026-11-15");
    EXPECT_EQ(chart.at("last"), TODAY);
    const Bitmap shot = loadBitmap(shotPath);
    ASSERT_TRUE(shot.ok());

    const int today = *PlayDate::parse(TODAY);
    double pixelsPerDay = 0, pixelsPerPoint = 0;
    int baseX = 0, baseY = 0, baseValue = 0;
    for (std::size_t series = 0; series < SERIES.size(); ++series) {
        SCOPED_TRACE(SERIES[series]);
        const std::vector<Point> points = pointsOf(chart.at(SERIES[series]));
        std::vector<Day> shown;
        // day > today-30 keeps k = 10..39. Seven of those days are missing, so 22 points are
        // expected per series.
        for (const Day& d : days)
            if (d.day > today - 30) shown.push_back(d);
        ASSERT_EQ(points.size(), shown.size()) << "one point for each day of the last thirty that has one";
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].date, PlayDate::format(shown[i].day));
            EXPECT_EQ(points[i].value, shown[i].scores[series]);
        }
        // One scale for every series: x by the day, y by the value.
        if (series == 0) {
            baseX = points.front().x;
            pixelsPerDay =
                static_cast<double>(points.back().x - points.front().x) / (shown.back().day - shown.front().day);
            baseY = points.front().y;
            baseValue = shown.front().scores[0];
            pixelsPerPoint = static_cast<double>(points.front().y - points.back().y) /
                             (shown.back().scores[0] - shown.front().scores[0]);
            EXPECT_GT(pixelsPerDay, 5) << "thirty days across the chart";
            EXPECT_GT(pixelsPerPoint, 0) << "higher scores higher up";
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Positions may be off by up to 1.5 pixels from the fitted line, which allows for
            // rounding to whole pixels.
            EXPECT_NEAR(points[i].x, baseX + pixelsPerDay * (shown[i].day - shown.front().day), 1.5);
            EXPECT_NEAR(points[i].y, baseY - pixelsPerPoint * (shown[i].scores[series] - baseValue), 1.5);
            EXPECT_TRUE(near(shot.at(points[i].x, points[i].y), COLOURS[series]))
                << "the marker of " << points[i].date << " at " << points[i].x << "," << points[i].y;
        }
        // Where a day is missing the line breaks; between neighbours it runs on.
        int gaps = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // The midpoint of each pair of neighbouring points shows whether a segment was drawn
            // between them.
            const int mx = (points[i - 1].x + points[i].x) / 2, my = (points[i - 1].y + points[i].y) / 2;
            const bool drawn = near(shot.at(mx, my), COLOURS[series]);
            if (shown[i].day - shown[i - 1].day > 1) {
                ++gaps;
                EXPECT_FALSE(drawn) << "a line across the gap before " << points[i].date;
            } else {
                EXPECT_TRUE(drawn) << "no line from " << points[i - 1].date << " to " << points[i].date;
            }
        }
        // In this window the gaps come before k = 18, 23, 25, 32 and 39, so five gaps are
        // expected. At least three must be seen.
        EXPECT_GE(gaps, 3);
    }
}

// Two months later the chart still shows the month last played, not nothing.
TEST(ScoreChartE2e, APlayerBackAfterTwoMonthsSeesTheMonthTheyLastPlayed) {
    TempDir appData, scripts;
    appData.write("Seekwise/settings.sav", saveWithHistory(history()));
    const std::string script = "wait 4200\nclick 512 752\nwait 1500\n" + quitAndConfirm();
    const RunResult run = runSeekwise(
        {"--seed", "7", "--fixed-step", "50", "--windowed", "--verbose", "--script", scripts.write("away.txt", script)},
        {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", "SEEKWISE_DATE=2027-02-20"}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto charts = gameEvents(run.out, "score-chart");
    ASSERT_EQ(charts.size(), 1u) << run.out.substr(0, 4000);
    // Even on 2027-02-20, long after the last day in the history, the window still ends on the
    // last day played.
    EXPECT_EQ(charts[0].at("first"), "2026-11-15");
    EXPECT_EQ(charts[0].at("last"), TODAY);
    EXPECT_EQ(pointsOf(charts[0].at("memory")).size(), pointsOf(charts[0].at("speed")).size());
    EXPECT_GE(pointsOf(charts[0].at("memory")).size(), 20u);
}

TEST(ScoreChartE2e, ADamagedHistoryIsKeptAsideAndTheRestOfTheSaveFileStays) {
    TempDir appData;
    std::string file = saveWithHistory(history());
    // The +8 skips the "HIST" tag and the four-byte length. record is then the offset of the
    // record itself.
    const std::size_t record = file.find("HIST") + 8;
    // The first day listed after the last: out of order.
    std::string damaged = file.substr(record, file.size() - 8 - record);
    // Offset 12 is the first day's day number, just after the 12-byte header, and size-20 starts
    // the last day's entry. Copying the last day number over the first makes the days run
    // backwards at the start.
    damaged.replace(12, 4, damaged.substr(damaged.size() - 20, 4));
    file.replace(record, damaged.size(), damaged);
    appData.write("Seekwise/settings.sav", file);
    const RunResult run =
        runSeekwise({"--seed", "7", "--fixed-step", "50", "--windowed", "--frames", "5"},
                    {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", std::string("SEEKWISE_DATE=") + TODAY});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string save = appData.path() + "/Seekwise/settings.sav";
    EXPECT_NE(run.err.find(save + ": brain-score history damaged (days of profile 0 out of order)"), std::string::npos)
        << run.err;
    EXPECT_EQ(readFile(save + ".history.bad"), damaged);
    const std::string after = readFile(save);
    EXPECT_EQ(after.find("HIST"), std::string::npos);
    // The file is as long as it was less the history, and the player is whole.
    EXPECT_EQ(after.size(), file.find("HIST"));
    const SavedPlayer before = readSavedPlayer(file.substr(0, file.find("HIST"))), kept = readSavedPlayer(after);
    ASSERT_TRUE(kept.present);
    EXPECT_EQ(kept.name, "Ann");
    EXPECT_TRUE(std::equal(std::begin(kept.statistics), std::end(kept.statistics), std::begin(before.statistics)));
    // Unlike an unreadable save file, which goes to .bad as a whole, a damaged history only moves
    // the record to .history.bad.
    EXPECT_FALSE(std::filesystem::exists(save + ".bad")) << "not the whole file set aside";
}

}  // namespace
