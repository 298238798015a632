#pragma once

#include "progress/SceneEntry.h"

#include <cstddef>
#include <string>
#include <vector>

class ContentResolver;

// Reads the scene catalogue: a Game root with one Scene element per entry, in
// document order. A missing attribute reads as empty text.
class SceneCatalogueFile {
public:
    static constexpr const char* PATH = "content/config/scenes.xml";
    // A catalogue longer than this is not one a player could finish.
    static constexpr std::size_t MAX_ENTRIES = 1000;

    // Search mechanics and minigame types the game has.
    static constexpr int FIRST_MECHANIC = 2;
    static constexpr int LAST_MECHANIC = 9;
    static constexpr int MINIGAMES = 8;
    // A scene's name is a short title in menus.
    static constexpr std::size_t MAX_NAME_BYTES = 200;

    // Every attribute a Scene element carries.
    static constexpr const char* ATTRIBUTES[] = {"number",   "name",  "folder", "mechanics",
                                                 "minigame", "music", "enabled"};

    // Reads a content path through the content resolver. False, after one
    // error line, when the file is missing, does not parse, has no Game root
    // or entries none of which is enabled and has a part to play; entries is
    // then empty. An entry with a scene but no folder goes without the scene. A part the game
    // does not have (mechanic, minigame, folder) is left out after a warning. With `lacking`, one line is added there
    // for every attribute an entry does not carry.
    static bool read(const ContentResolver& resolver, const std::string& path, std::vector<SceneEntry>& entries,
                     std::vector<std::string>* lacking = nullptr);
    // The same for XML already in memory; path only names it in errors.
    static bool parse(const std::string& xml, const std::string& path, std::vector<SceneEntry>& entries,
                      std::vector<std::string>* lacking = nullptr);

    // The file for these entries, one Scene per line: an absent part is an
    // empty attribute, so reading it back gives the same entries.
    static std::string write(const std::vector<SceneEntry>& entries);

    // Leading decimal digits after an optional sign, as the C library reads
    // them; no digits give 0, values beyond int32 are clamped.
    static std::int32_t leadingNumber(const std::string& text);
};
