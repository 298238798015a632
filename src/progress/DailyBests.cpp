/*
 * Reads, edits and writes each profile's daily best scores as one saved record. fromBytes checks a
 * record's bytes and rebuilds its rows, and toBytes writes them back in the same layout. record,
 * best and removeProfile work on the rows kept sorted by profile, then day. The static helpers
 * load the whole record from a SaveGame through ProfileRecords, change it and store it whole
 * again, so every change reads and rewrites the entire record.
 */
#include "progress/DailyBests.h"

#include "engine/PlayerSettings.h"
#include "platform/RecordBytes.h"
#include "progress/ProfileContainer.h"
#include "progress/ProfileRecords.h"

#include <algorithm>

namespace {

using RecordBytes::INT_BYTES;
// A row is three numbers: profile, day and best score.
constexpr std::size_t ROW_BYTES = 3 * INT_BYTES;

// Strict order by profile, then day; fromBytes checks stored rows against it and record's
// lower_bound relies on it.
bool before(const DailyBests::Row& a, const DailyBests::Row& b) {
    return a.profile != b.profile ? a.profile < b.profile : a.day < b.day;
}

}  // namespace

std::optional<DailyBests> DailyBests::fromBytes(const std::string& bytes, int profileCount, std::string& problem) {
    RecordBytes::Reader in(bytes);
    std::int32_t count = 0;
    // Fewer bytes than one number cannot even hold the count.
    if (!in.next(count)) {
        problem = "shorter than its count";
        return std::nullopt;
    }
    // The bytes after the count must be exactly count whole rows: a negative count, a partial row
    // or spare rows are refused. Once this passes, none of the row reads below can run short.
    if (count < 0 || static_cast<std::size_t>(count) != (bytes.size() - INT_BYTES) / ROW_BYTES ||
        (bytes.size() - INT_BYTES) % ROW_BYTES != 0) {
        problem = "counts " + std::to_string(count) + " rows in " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    DailyBests bests;
    std::map<std::int32_t, int> perProfile;
    for (std::int32_t i = 0; i < count; ++i) {
        Row row;
        in.next(row.profile);
        in.next(row.day);
        in.next(row.best);
        // The profile must be a position among the file's profileCount profiles.
        if (row.profile < 0 || row.profile >= profileCount) {
            problem = "a row of profile " + std::to_string(row.profile) + " of " + std::to_string(profileCount);
            return std::nullopt;
        }
        if (row.day < 0 || row.best < 0) {
            problem = "a row with day " + std::to_string(row.day) + " and score " + std::to_string(row.best);
            return std::nullopt;
        }
        // Each row must come strictly after the one before it, so a second row for the same
        // profile and day counts as out of order.
        if (!bests.rows_.empty() && !before(bests.rows_.back(), row)) {
            problem = "rows out of order or twice";
            return std::nullopt;
        }
        // Counts rows per profile; the KEPT_DAYS plus first row of a profile is refused.
        if (++perProfile[row.profile] > KEPT_DAYS) {
            problem = "more than " + std::to_string(KEPT_DAYS) + " days of profile " + std::to_string(row.profile);
            return std::nullopt;
        }
        bests.rows_.push_back(row);
    }
    return bests;
}

std::string DailyBests::toBytes() const {
    std::string out;
    RecordBytes::putInt(out, static_cast<std::int32_t>(rows_.size()));
    for (const Row& row : rows_) {
        RecordBytes::putInt(out, row.profile);
        RecordBytes::putInt(out, row.day);
        RecordBytes::putInt(out, row.best);
    }
    return out;
}

bool DailyBests::record(int profile, int day, int score) {
    // Negative scores are kept as 0.
    const Row row{profile, day, std::max(0, score)};
    // Either the existing row of that profile and day, or the place where inserting keeps the rows
    // sorted.
    auto at = std::lower_bound(rows_.begin(), rows_.end(), row, before);
    bool better = true;
    if (at != rows_.end() && at->profile == profile && at->day == day) {
        // An equal score is not a new best and leaves the row as it was.
        better = row.best > at->best;
        if (better) at->best = row.best;
    } else {
        rows_.insert(at, row);
    }
    // The window follows the newest day a profile played.
    std::int32_t newest = day;
    for (const Row& r : rows_)
        if (r.profile == profile) newest = std::max(newest, r.day);
    // With a newest day of 200 and KEPT_DAYS of 90, days 110 and earlier go, leaving days 111 to
    // 200.
    std::erase_if(rows_, [&](const Row& r) { return r.profile == profile && r.day <= newest - KEPT_DAYS; });
    return better;
}

// A linear scan over all rows.
std::optional<int> DailyBests::best(int profile, int day) const {
    for (const Row& row : rows_)
        if (row.profile == profile && row.day == day) return row.best;
    return std::nullopt;
}

void DailyBests::removeProfile(int index) {
    std::erase_if(rows_, [&](const Row& r) { return r.profile == index; });
    // Lowering every later profile by one keeps the rows in their sorted order.
    for (Row& row : rows_)
        if (row.profile > index) --row.profile;
}

DailyBests DailyBests::in(const SaveGame* store) {
    return ProfileRecords::load<DailyBests>(store, Settings::DAILY_BESTS_RECORD);
}

void DailyBests::put(SaveGame* store, const DailyBests& bests) {
    ProfileRecords::store(store, Settings::DAILY_BESTS_RECORD, bests);
}

bool DailyBests::checkStored(SaveGame* store, std::string& problem, std::string& damaged) {
    return ProfileRecords::check<DailyBests>(store, Settings::DAILY_BESTS_RECORD, problem, damaged);
}

bool DailyBests::noteCurrent(SaveGame* store, int day, int score) {
    const ProfileContainer* profiles = ProfileContainer::in(store);
    // Without a current profile nothing is read or written.
    if (!profiles || !profiles->currentProfile()) return false;
    DailyBests bests = in(store);
    // Stored even when the score is not a new best; true only means a profile was current.
    bests.record(profiles->currentIndex(), day, score);
    put(store, bests);
    return true;
}

std::optional<int> DailyBests::currentBest(const SaveGame* store, int day) {
    const ProfileContainer* profiles = ProfileContainer::in(store);
    if (!profiles || !profiles->currentProfile()) return std::nullopt;
    return in(store).best(profiles->currentIndex(), day);
}

void DailyBests::forgetProfile(SaveGame* store, int index) {
    DailyBests bests = in(store);
    // An empty record is left unwritten.
    if (bests.empty()) return;
    bests.removeProfile(index);
    put(store, bests);
}
