/*
 * Parses a text table with one pipe-separated row per scene folder into a map, and turns a row
 * back into a SceneStyle for the painter. The constructor reads line by line, skips blank lines
 * and lines starting with '#', checks all seven fields of every other line, and throws on the
 * first bad row or repeated folder, naming the origin and line number. style() builds a SceneStyle
 * whose folder and themes pointers point into this object's stored map entries, so a style must
 * not outlive its SceneThemes. themesOf is the lenient lookup and returns an empty string instead
 * of throwing.
 */
#include "SceneThemes.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Splits on every separator and keeps empty fields between separators, so "a||b" gives "a", "",
// "b"; empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline yields no final empty field after a trailing separator, so "a|b|" would give
    // two parts; this adds the third, so a row whose themes field is empty still counts seven
    // fields and reaches the "no item themes" check.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

const std::pair<const char*, SceneStyle::Setting> SETTINGS[] = {{"room", SceneStyle::Setting::ROOM},
                                                                {"garden", SceneStyle::Setting::GARDEN},
                                                                {"beach", SceneStyle::Setting::BEACH},
                                                                {"camp", SceneStyle::Setting::CAMP},
                                                                {"harbour", SceneStyle::Setting::HARBOUR},
                                                                {"space", SceneStyle::Setting::SPACE},
                                                                {"underwater", SceneStyle::Setting::UNDERWATER},
                                                                {"street", SceneStyle::Setting::STREET},
                                                                {"farm", SceneStyle::Setting::FARM},
                                                                {"snow", SceneStyle::Setting::SNOW}};

// The kinds of room, each painted in a shape of its own (see ScenePainter).
const char* const ROOM_KINDS[] = {"kitchen", "workshop", "attic",   "shop", "library",
                                  "bedroom", "bathroom", "parlour", "hall", "boutique"};

}  // namespace

SceneThemes::SceneThemes(const std::string& table, const std::string& origin) : origin_(origin) {
    std::istringstream in(table);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and '#' lines are skipped, so error messages give the line's real
        // position in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = origin + ":" + std::to_string(number) + ": ";
        const auto fields = split(line, '|');
        if (fields.size() != 7)
            throw std::runtime_error(where + "expected folder|setting|wall|floor|patterns|furniture|themes");
        // Value-initialised so nothing in a row is left unset before its fields are read.
        Row row{};
        bool known = false;
        // A name may be a setting or a room kind; every room kind becomes ROOM, and layout keeps
        // the raw name, so "kitchen" gives ROOM with layout "kitchen" while "beach" gives BEACH
        // with layout "beach".
        for (const auto& [name, setting] : SETTINGS)
            if (fields[1] == name) {
                row.setting = setting;
                known = true;
            }
        for (const char* kind : ROOM_KINDS)
            if (fields[1] == kind) {
                row.setting = SceneStyle::Setting::ROOM;
                known = true;
            }
        row.layout = fields[1];
        if (!known) throw std::runtime_error(where + "unknown setting " + fields[1]);
        std::istringstream wall(fields[2]), floor(fields[3]), patterns(fields[4]);
        // Stream extraction fails if a field has too few numbers, so a wall of "0.9 0.8" throws;
        // numbers beyond the three, three and two read are ignored.
        if (!(wall >> row.wall[0] >> row.wall[1] >> row.wall[2]) ||
            !(floor >> row.floor[0] >> row.floor[1] >> row.floor[2]) ||
            !(patterns >> row.wallPattern >> row.floorPattern))
            throw std::runtime_error(where + "colours and patterns are three, three and two numbers");
        // Needs exactly one '/': "table,chair/" gives back "table,chair" and an empty front
        // through split's trailing-separator rule, while "a/b/c" or a field with no slash throws.
        const auto furniture = split(fields[5], '/');
        if (furniture.size() != 2) throw std::runtime_error(where + "furniture is back/front");
        // Empty pieces are dropped, so "a,,b" gives two pieces and "/" leaves both lists empty,
        // which the painter takes as the setting's own furniture.
        for (const std::string& piece : split(furniture[0], ','))
            if (!piece.empty()) row.back.push_back(piece);
        for (const std::string& piece : split(furniture[1], ','))
            if (!piece.empty()) row.front.push_back(piece);
        row.themes = fields[6];
        if (row.themes.empty()) throw std::runtime_error(where + "no item themes");
        // emplace does not overwrite an existing key and returns false for it, so a folder named
        // twice throws instead of the later row winning.
        if (!rows_.emplace(fields[0], row).second) throw std::runtime_error(where + fields[0] + " twice");
    }
}

SceneStyle SceneThemes::style(const std::string& folder) const {
    const auto found = rows_.find(folder);
    if (found == rows_.end()) throw std::runtime_error(origin_ + ": no row for scene " + folder);
    const Row& row = found->second;
    // Aggregate order follows SceneStyle's fields: folder, setting, wall, floor, the two patterns,
    // themes. Both pointers point into this table's map, and the vectors and layout are copied
    // after it.
    SceneStyle style{found->first.c_str(),
                     row.setting,
                     {row.wall[0], row.wall[1], row.wall[2]},
                     {row.floor[0], row.floor[1], row.floor[2]},
                     row.wallPattern,
                     row.floorPattern,
                     row.themes.c_str()};
    style.back = row.back;
    style.layout = row.layout;
    style.front = row.front;
    return style;
}

std::string SceneThemes::themesOf(const std::string& folder) const {
    const auto found = rows_.find(folder);
    // Unlike style(), an unknown folder is not an error here.
    return found == rows_.end() ? std::string() : found->second.themes;
}
