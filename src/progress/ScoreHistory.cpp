/*
 * Keeps each profile's daily brain scores in a map keyed by profile position, and converts it to
 * and from a flat record of integers. The record holds the profile count, then for each profile
 * its position and day count, and for each day the day number and four scores. fromBytes checks
 * every count, order and span before accepting anything, and reports the first problem in words.
 * record and removeProfile keep days ascending, within KEPT_DAYS of the newest, with positions
 * following the profile list. The static helpers load the whole record from the store, change it
 * and put it back.
 */
#include "progress/ScoreHistory.h"

#include "engine/PlayerSettings.h"
#include "platform/RecordBytes.h"
#include "progress/ProfileContainer.h"
#include "progress/ProfileRecords.h"
#include "progress/Statistics.h"

#include <algorithm>

namespace {

using RecordBytes::INT_BYTES;
using RecordBytes::putInt;
// One day takes the day number plus one score per branch.
constexpr std::size_t DAY_BYTES = INT_BYTES * (1 + ScoreHistory::BRANCHES);

}  // namespace

ScoreHistory::Scores ScoreHistory::scoresOf(const Statistics& totals) {
    return {totals.memory, totals.speed, totals.attention, totals.problemSolving};
}

std::optional<ScoreHistory> ScoreHistory::fromBytes(const std::string& bytes, int profileCount, std::string& problem) {
    RecordBytes::Reader in(bytes);
    std::int32_t listed = 0;
    if (!in.next(listed)) {
        problem = "shorter than its profile count";
        return std::nullopt;
    }
    // A record can list fewer profiles than the file has, because only profiles with history are
    // written.
    if (listed < 0 || listed > profileCount) {
        problem = "lists " + std::to_string(listed) + " profiles of " + std::to_string(profileCount);
        return std::nullopt;
    }
    ScoreHistory history;
    int previous = -1;
    for (std::int32_t p = 0; p < listed; ++p) {
        std::int32_t index = 0, count = 0;
        if (!in.next(index) || !in.next(count)) {
            problem = "cut short";
            return std::nullopt;
        }
        // Positions must strictly increase, which also rules out duplicates, and must stay below
        // profileCount.
        if (index <= previous || index >= profileCount) {
            problem = "profile position " + std::to_string(index) + " out of order or past the last profile";
            return std::nullopt;
        }
        // Checking the bytes before sizing the vector keeps a large count from allocating past the
        // data. It also lets the reads below ignore their results.
        if (count < 1 || count > KEPT_DAYS || static_cast<std::size_t>(count) * DAY_BYTES > in.left()) {
            problem = std::to_string(count) + " days for profile " + std::to_string(index) + " (1 to " +
                      std::to_string(KEPT_DAYS) + " that the record holds)";
            return std::nullopt;
        }
        std::vector<Day> days(static_cast<std::size_t>(count));
        for (Day& day : days) {
            in.next(day.day);
            for (std::int32_t& score : day.scores) in.next(score);
        }
        for (std::size_t i = 1; i < days.size(); ++i)
            if (days[i].day <= days[i - 1].day) {
                problem = "days of profile " + std::to_string(index) + " out of order";
                return std::nullopt;
            }
        // Widened so that extreme day numbers cannot overflow. For example, days 10 and 100 span
        // 90 and are refused when KEPT_DAYS is 90.
        if (static_cast<long long>(days.back().day) - days.front().day >= KEPT_DAYS) {
            problem = "profile " + std::to_string(index) + " spans more than " + std::to_string(KEPT_DAYS) + " days";
            return std::nullopt;
        }
        history.profiles_[index] = std::move(days);
        previous = index;
    }
    // Trailing bytes count as damage rather than being ignored.
    if (in.left() != 0) {
        problem = std::to_string(in.left()) + " bytes past its end";
        return std::nullopt;
    }
    return history;
}

std::string ScoreHistory::toBytes() const {
    std::string out;
    // The map iterates in key order, so positions come out ascending, as fromBytes demands.
    putInt(out, static_cast<std::int32_t>(profiles_.size()));
    for (const auto& [index, days] : profiles_) {
        putInt(out, index);
        putInt(out, static_cast<std::int32_t>(days.size()));
        for (const Day& day : days) {
            putInt(out, day.day);
            for (std::int32_t score : day.scores) putInt(out, score);
        }
    }
    return out;
}

void ScoreHistory::record(int profile, int day, const Scores& scores) {
    // A negative position records nothing.
    if (profile < 0) return;
    std::vector<Day>& days = profiles_[profile];
    // Binary search over the sorted days: an existing entry for the day is overwritten, otherwise
    // the day is inserted in order.
    const auto at =
        std::lower_bound(days.begin(), days.end(), day, [](const Day& d, int value) { return d.day < value; });
    if (at != days.end() && at->day == day) at->scores = scores;
    else days.insert(at, Day{day, scores});
    // The window is measured from the newest kept day, not from the day just recorded. With newest
    // 200, every day up to 110 goes and 111 to 200 stay. An old day outside the window is inserted
    // and then dropped at once.
    const long long newest = days.back().day;
    days.erase(days.begin(),
               std::find_if(days.begin(), days.end(), [&](const Day& d) { return newest - d.day < KEPT_DAYS; }));
}

void ScoreHistory::removeProfile(int index) {
    std::map<int, std::vector<Day>> kept;
    for (auto& [position, days] : profiles_) {
        if (position == index) continue;
        // Later positions shift down one, e.g. removing 1 turns {0,2,3} into {0,1,2}.
        kept[position > index ? position - 1 : position] = std::move(days);
    }
    profiles_.swap(kept);
}

const std::vector<ScoreHistory::Day>& ScoreHistory::days(int profile) const {
    // A static empty vector, so the returned reference stays valid for a profile without history.
    static const std::vector<Day> none;
    const auto it = profiles_.find(profile);
    return it == profiles_.end() ? none : it->second;
}

ScoreHistory ScoreHistory::in(const SaveGame* store) {
    return ProfileRecords::load<ScoreHistory>(store, Settings::SCORE_HISTORY_RECORD);
}

void ScoreHistory::put(SaveGame* store, const ScoreHistory& history) {
    ProfileRecords::store(store, Settings::SCORE_HISTORY_RECORD, history);
}

bool ScoreHistory::checkStored(SaveGame* store, std::string& problem, std::string& damaged) {
    return ProfileRecords::check<ScoreHistory>(store, Settings::SCORE_HISTORY_RECORD, problem, damaged);
}

void ScoreHistory::noteCurrent(SaveGame* store, int day) {
    const ProfileContainer* profiles = ProfileContainer::in(store);
    const Profile* profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile) return;
    // Read, change, write back: the whole record is stored again for each note.
    ScoreHistory history = in(store);
    history.record(profiles->currentIndex(), day, scoresOf(profile->statistics()));
    put(store, history);
}

void ScoreHistory::forgetProfile(SaveGame* store, int index) {
    ScoreHistory history = in(store);
    // Without any history, nothing is written back.
    if (history.empty()) return;
    history.removeProfile(index);
    put(store, history);
}
