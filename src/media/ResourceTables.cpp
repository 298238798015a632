/*
 * Builds the resource table from ResourceTable.def at compile time and stamps each row with its
 * position, which Res::slot also uses. It looks up the run of rows for one group and gives
 * printable names for groups and kinds.
 */
#include "media/ResourceTables.h"

namespace {

constexpr ResourceRow ROWS[] = {
#define RESOURCE(group, id, kind, path) {ResourceGroupId::group, #id, ResourceKind::kind, path, 0},
#include "media/ResourceTable.def"
#undef RESOURCE
};

// Must list the names in ResourceGroupId order, because a name is found by the enum's value.
constexpr const char* GROUP_NAMES[RESOURCE_GROUP_COUNT] = {
    "GLOBAL",         "MG_COMMON",    "MG_DOUBLEFOCUS", "MG_MEMORYMATRIX",   "MG_NOTESEQUENCE", "MG_SHAPEMATCH",
    "MG_RHYTHMNOTES", "MG_COMICBOOK", "MG_SUMGRID",     "MG_TRIANGLEORIENT", "STATS",           "PAUSE",
    "PROFILE",        "INGAME",       "TRAINING",       "GAMEMODE",          "OPTIONS",         "MAINMENU",
};

struct IndexedRows {
    ResourceRow rows[std::size(ROWS)];
    // Runs at compile time, so every row's index is fixed before any manager reads it.
    constexpr IndexedRows() : rows() {
        for (std::size_t i = 0; i < std::size(ROWS); ++i) {
            rows[i] = ROWS[i];
            rows[i].index = static_cast<int>(i);
        }
    }
};

constexpr IndexedRows TABLE;

}  // namespace

std::span<const ResourceRow> resourceRows() { return TABLE.rows; }

// Groups are contiguous in the table.
std::span<const ResourceRow> resourceRows(ResourceGroupId group) {
    // A linear scan: with rows grouped [G,G,M,M,M], M gives first 2 and last 5, a span of 3. A
    // group with no rows yields an empty span.
    std::size_t first = 0;
    while (first < std::size(TABLE.rows) && TABLE.rows[first].group != group) ++first;
    std::size_t last = first;
    while (last < std::size(TABLE.rows) && TABLE.rows[last].group == group) ++last;
    return std::span<const ResourceRow>(TABLE.rows + first, last - first);
}

const char* resourceGroupName(ResourceGroupId group) {
    const int index = static_cast<int>(group);
    // Any value outside the enum's range gives "?".
    return index >= 0 && index < RESOURCE_GROUP_COUNT ? GROUP_NAMES[index] : "?";
}

const char* resourceKindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::TEXTURE: return "texture";
    case ResourceKind::FONT: return "font";
    case ResourceKind::SOUND: return "sound";
    case ResourceKind::MUSIC: return "music";
    }
    return "?";
}
