#include "support/ScenePlay.h"

#include <algorithm>
#include <cstddef>
#include <regex>
#include <set>
#include <sstream>

namespace scene_play {

namespace {

constexpr int SILHOUETTES = 2, MEMORY = 5, NEWSPAPER = 9;
// Rows of a list that can be found at once.
constexpr int LIST_FINDABLE = 7;
constexpr int PIECE = 13;

std::string click(const ScenePixels::Point& p) {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The two columns of the silhouette grid, rows at y in row heights; the top
// two rows of a column can be found. A removed row closes its column up; a
// column down to one row takes the last of the other while that one has
// three or more.
class Columns {
public:
    Columns(const std::vector<int>& targets, int groups) {
        const int children = static_cast<int>(targets.size()) + groups;
        const int half = (children + 1) / 2;
        const int left = std::clamp(half - groups, 0, static_cast<int>(targets.size()));
        for (int k = 0; k < static_cast<int>(targets.size()); ++k) {
            auto& column = k < left ? left_ : right_;
            column.push_back({targets[static_cast<std::size_t>(k)], static_cast<int>(column.size())});
        }
    }
    std::vector<int> findable() const {
        std::vector<int> ids;
        for (const auto* column : {&left_, &right_})
            for (const Row& row : *column)
                if (row.y < 2) ids.push_back(row.id);
        return ids;
    }
    void remove(int id) {
        const bool inLeft = std::any_of(left_.begin(), left_.end(), [id](const Row& r) { return r.id == id; });
        auto& column = inLeft ? left_ : right_;
        auto& other = inLeft ? right_ : left_;
        auto at = std::find_if(column.begin(), column.end(), [id](const Row& r) { return r.id == id; });
        if (at == column.end()) return;
        const int y = at->y;
        column.erase(at);
        if (left_.empty() && right_.empty()) return;
        if (column.size() == 1 && other.size() >= 3) {
            // The map keeps goal order, so the moved row sorts by id.
            Row moved = other.back();
            other.pop_back();
            moved.y = 2;
            column.push_back(moved);
            std::sort(column.begin(), column.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
        }
        for (Row& row : column)
            if (row.y >= y) --row.y;
    }
    bool empty() const { return left_.empty() && right_.empty(); }

private:
    struct Row {
        int id;
        int y;
    };
    std::vector<Row> left_, right_;
};

}  // namespace

std::vector<Target> targetsOf(const std::string& out) {
    std::vector<Target> targets;
    std::smatch match;
    if (!std::regex_search(out, match, std::regex("event: scene folder=\\S+ mechanic=\\d+ targets=(\\S+)")))
        return targets;
    std::stringstream list(match[1].str());
    std::string entry;
    while (std::getline(list, entry, ',')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        targets.push_back({std::stoi(entry.substr(0, colon)), entry.substr(colon + 1)});
    }
    return targets;
}

std::vector<int> idsOf(const std::vector<Target>& targets) {
    std::vector<int> ids;
    for (const Target& t : targets) ids.push_back(t.id);
    return ids;
}

int multiPartGroups(const ScenePixels& pixels) {
    std::set<std::string> names;
    for (const ScenePixels::Item& item : pixels.items())
        if (item.typeId == PIECE) names.insert(item.name);
    return static_cast<int>(names.size());
}

std::vector<std::vector<int>> findRounds(int mechanic, const std::vector<int>& targets, int groups) {
    std::vector<std::vector<int>> rounds;
    if (mechanic == SILHOUETTES || mechanic == NEWSPAPER) {
        Columns columns(targets, groups);
        std::set<int> clicked;
        while (!columns.empty()) {
            std::vector<int> round;
            for (int id : columns.findable())
                if (clicked.insert(id).second) round.push_back(id);
            if (round.empty()) break;
            rounds.push_back(round);
            for (int id : round) columns.remove(id);
        }
        return rounds;
    }
    const std::size_t size = mechanic == MEMORY ? 2 : LIST_FINDABLE;
    for (std::size_t k = 0; k < targets.size(); k += size)
        rounds.emplace_back(targets.begin() + static_cast<long>(k),
                            targets.begin() + static_cast<long>(std::min(targets.size(), k + size)));
    return rounds;
}

std::string roundsScript(const std::vector<std::vector<int>>& rounds, const std::vector<int>& targets,
                         const ScenePixels& pixels, ScenePixels::Mirror mirror) {
    std::string script;
    for (const auto& round : rounds) {
        // Nothing moves fast between clicks: a few long frames do.
        script += "step 100\n";
        for (int id : round) {
            // Away from the other targets: one being picked up is drawn on top and takes the click.
            auto point = pixels.clearPixel(id, targets, mirror);
            if (!point) point = pixels.clearPixel(id, {}, mirror);
            if (!point) return "";
            // A find takes the previous find's effect off the screen, and the
            // screen then ignores the rest of that frame's input: each click
            // needs a frame of its own. A player's are further apart anyway.
            script += click(*point) + "wait 300\n";
        }
        // The pick-up effect, the row's delay and the panel closing up. An
        // action sequence moves on at most one step a frame, so in long
        // frames these take longer than their own times add up to.
        script += "step 250\nwait 3500\n";
    }
    return script;
}

std::string startScript(int mechanic) {
    std::string script = "step 100\nwait 2600\nclick " + std::to_string(DOCTOR_OK_X) + " " +
                         std::to_string(DOCTOR_OK_Y) + "\nwait 1500\n";
    // The countdown, then the first pair for two seconds: its items can be
    // found once the showing is over.
    if (mechanic == MEMORY) script += "wait 6400\n";
    return script;
}

}  // namespace scene_play
