#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SaveGame;

// Each profile's best score in the daily scene, day by day, for the last
// KEPT_DAYS days. Kept as a record of the save file's extension entry, by
// profile position; little-endian 32-bit numbers: the count of rows, then
// each row's profile, day (PlayDate) and best score.
class DailyBests {
public:
    static constexpr int KEPT_DAYS = 90;
    struct Row {
        std::int32_t profile = 0;
        std::int32_t day = 0;
        std::int32_t best = 0;
        bool operator==(const Row&) const = default;
    };

    // The record's bytes for a file of profileCount profiles; nothing, with
    // the problem, when they are damaged.
    static std::optional<DailyBests> fromBytes(const std::string& bytes, int profileCount, std::string& problem);
    std::string toBytes() const;

    // Keeps the score when it beats the profile's best of that day; days
    // older than KEPT_DAYS before it go. True when it is the new best.
    bool record(int profile, int day, int score);
    // The profile's best of the day, or nothing when it has not played it.
    std::optional<int> best(int profile, int day) const;
    // The profile's rows go and the ones after it move up a place.
    void removeProfile(int index);
    bool empty() const { return rows_.empty(); }
    const std::vector<Row>& rows() const { return rows_; }

    static DailyBests in(const SaveGame* store);
    static void put(SaveGame* store, const DailyBests& bests);
    // After a load: a damaged record is taken out, and false comes back with
    // what was wrong and its bytes.
    static bool checkStored(SaveGame* store, std::string& problem, std::string& damaged);
    // For the current profile; false without one.
    static bool noteCurrent(SaveGame* store, int day, int score);
    static std::optional<int> currentBest(const SaveGame* store, int day);
    static void forgetProfile(SaveGame* store, int index);

private:
    std::vector<Row> rows_;  // by profile, then day
};
