/*
 * Converts between calendar dates and day numbers counted from 1970-01-01. parse accepts only a
 * strict YYYY-MM-DD that names a real day, and format writes one back. today takes the day from
 * SEEKWISE_DATE when it parses, and otherwise from the local clock.
 */
#include "platform/PlayDate.h"

#include "platform/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace PlayDate {

namespace {

// Civil calendar to day number and back (proleptic Gregorian).
int daysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March so that the leap day falls last. Tracing 1970-01-01 gives y
    // 1969, era 4, yoe 369, doy 306 and the result 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int>(doe) - 719468;
}

void civilFromDays(int z, int& y, unsigned& m, unsigned& d) {
    // This inverts daysFromCivil: day 11017 comes back as 2000-03-01.
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe) + era * 400 + (m <= 2);
}

}  // namespace

std::optional<int> parse(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int y = std::atoi(text.substr(0, 4).c_str());
    const unsigned m = static_cast<unsigned>(std::atoi(text.substr(5, 2).c_str()));
    const unsigned d = static_cast<unsigned>(std::atoi(text.substr(8, 2).c_str()));
    // Years before 1970 are refused, so a valid result is never negative. Days beyond a month's
    // length pass here and are caught by the round trip below, as 2025-04-31 comes back as
    // 2025-05-01.
    if (y < 1970 || m < 1 || m > 12 || d < 1) return std::nullopt;
    const int day = daysFromCivil(y, m, d);
    int ry = 0;
    unsigned rm = 0, rd = 0;
    civilFromDays(day, ry, rm, rd);
    // 2026-02-30 comes back as another day: not a date.
    if (ry != y || rm != m || rd != d) return std::nullopt;
    return day;
}

std::string format(int day) {
    int y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(day, y, m, d);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u", y, m, d);
    return text;
}

int today() {
    // An empty variable counts as unset; a value that does not parse gives a warning and falls
    // through to the clock.
    if (const char* forced = std::getenv(ENVIRONMENT); forced && *forced) {
        if (const auto day = parse(forced)) return *day;
        Log::warning(std::string(ENVIRONMENT) + "=\"" + forced + "\": not a date YYYY-MM-DD; today's date is used");
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the fields for the local time zone; tm_year counts from 1900 and tm_mon
    // from 0.
    localtime_r(&now, &local);
    return daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

}  // namespace PlayDate
