/*
 * Writes the scene and item theme tables as bar-separated lines and reads them back; std::set
 * keeps each theme list sorted and free of duplicates, so the written lines come out ordered.
 */
#include "scenegen/SceneKinds.h"

#include <sstream>

namespace {

std::string joined(const std::set<std::string>& words) {
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

}  // namespace

bool SceneKinds::belongs(const std::string& item, const std::string& folder) const {
    const auto own = items.find(item);
    const auto place = scenes.find(folder);
    // An unknown item or folder belongs nowhere; otherwise one shared theme is enough.
    if (own == items.end() || place == scenes.end()) return false;
    for (const std::string& theme : own->second)
        if (place->second.count(theme)) return true;
    return false;
}

std::string SceneKinds::text() const {
    std::string out = "# the themes of each scene (@FOLDER) and each library item, for the daily scene\n";
    for (const auto& [folder, themes] : scenes) out += "@" + folder + "|" + joined(themes) + "\n";
    for (const auto& [name, themes] : items) out += name + "|" + joined(themes) + "\n";
    return out;
}

SceneKinds SceneKinds::parse(const std::string& text) {
    SceneKinds kinds;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t bar = line.find('|');
        // Blank, '#' comment, bar-less and nameless lines are skipped, so the header that text()
        // writes reads back as nothing.
        if (line.empty() || line[0] == '#' || bar == std::string::npos || bar == 0) continue;
        std::set<std::string> themes;
        std::istringstream words(line.substr(bar + 1));
        for (std::string word; words >> word;) themes.insert(word);
        // A later line for the same name replaces the earlier one.
        if (line[0] == '@') kinds.scenes[line.substr(1, bar - 1)] = std::move(themes);
        else kinds.items[line.substr(0, bar)] = std::move(themes);
    }
    return kinds;
}
