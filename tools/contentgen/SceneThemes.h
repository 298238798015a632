#pragma once

#include "ScenePainter.h"

#include <map>
#include <string>

// The look and the item themes of every scene, read from
// content-src/scenes/themes.txt: one row per scene folder.
class SceneThemes {
public:
    // `table` is the text of the file, `origin` its path for messages; throws on a bad row.
    SceneThemes(const std::string& table, const std::string& origin);

    bool has(const std::string& folder) const { return rows_.count(folder) > 0; }
    // The painting style of a folder's row; valid while this table lives. Throws when there is no row.
    SceneStyle style(const std::string& folder) const;
    // The item themes of a folder, separated by spaces; empty when it has no row.
    std::string themesOf(const std::string& folder) const;

private:
    struct Row {
        SceneStyle::Setting setting;
        std::string layout;
        double wall[3], floor[3];
        int wallPattern, floorPattern;
        std::vector<std::string> back, front;
        std::string themes;
    };
    std::map<std::string, Row> rows_;
    std::string origin_;
};
