/*
 * Feeds fuzz bytes as text to the scene catalogue parser and discards the parsed entries.
 */
#include "FuzzTarget.h"
#include "progress/SceneCatalogueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<SceneEntry> entries;
    SceneCatalogueFile::parse(fuzz::text(data, size), "scenes.xml", entries);
    return 0;
}
