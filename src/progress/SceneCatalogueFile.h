#pragma once

#include "progress/SceneEntry.h"

#include <cstddef>
#include <string>
#include <vector>

// Reads the scene catalogue: a Game root with one Scene element per entry, in
// document order. A missing attribute reads as empty text.
class SceneCatalogueFile {
public:
    static constexpr const char* PATH = "content/config/scenes.xml";
    // A catalogue longer than this is not one a player could finish.
    static constexpr std::size_t MAX_ENTRIES = 1000;

    // Reads a content path through the content resolver. False, after one
    // error line, when the file is missing, does not parse or has no Game
    // root; entries is then empty.
    static bool read(const std::string& path, std::vector<SceneEntry>& entries);
    // The same for XML already in memory; path only names it in errors.
    static bool parse(const std::string& xml, const std::string& path, std::vector<SceneEntry>& entries);

    // Leading decimal digits after an optional sign, as the C library reads
    // them; no digits give 0, values beyond int32 are clamped.
    static std::int32_t leadingNumber(const std::string& text);
};
