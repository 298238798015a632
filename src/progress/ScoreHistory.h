#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SaveGame;
struct Statistics;

// Each profile's four brain scores day by day: what the totals stood at
// after the last brain game that counted on that day. The last KEPT_DAYS
// days are kept; a day without such a game has no entry. Kept as a record
// of the save file's extension entry, by profile position.
class ScoreHistory {
public:
    static constexpr int KEPT_DAYS = 90;
    static constexpr int BRANCHES = 4;
    using Scores = std::array<std::int32_t, BRANCHES>;
    struct Day {
        std::int32_t day = 0;  // PlayDate day number
        Scores scores{};       // memory, speed, attention, problem solving
        bool operator==(const Day&) const = default;
    };

    // The totals in the branches' order: memory, speed, attention, problem solving.
    static Scores scoresOf(const Statistics& totals);

    // The record's bytes for a file of profileCount profiles; nothing, with
    // the problem, when they are damaged.
    static std::optional<ScoreHistory> fromBytes(const std::string& bytes, int profileCount, std::string& problem);
    std::string toBytes() const;

    // Sets the profile's scores of that day and lets days that fall out of
    // the kept window go.
    void record(int profile, int day, const Scores& scores);
    // The profile's days go and the ones after it move up a place, as the
    // profile list does.
    void removeProfile(int index);
    // Oldest first; empty for a profile without history.
    const std::vector<Day>& days(int profile) const;
    bool empty() const { return profiles_.empty(); }

    // The history the store holds; empty without one.
    static ScoreHistory in(const SaveGame* store);
    static void put(SaveGame* store, const ScoreHistory& history);
    // After a load: a damaged record is taken out (the rest of the file
    // stays), and false comes back with what was wrong and its bytes.
    static bool checkStored(SaveGame* store, std::string& problem, std::string& damaged);
    // The current profile's totals as they stand now become the day's value.
    static void noteCurrent(SaveGame* store, int day);
    static void forgetProfile(SaveGame* store, int index);

private:
    std::map<int, std::vector<Day>> profiles_;
};
