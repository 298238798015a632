#pragma once

#include <cstddef>
#include <span>

// The fixed resource groups, read from ResourceTable.def: what each screen
// registers into its resource manager.
enum class ResourceKind { TEXTURE, FONT, SOUND, MUSIC };

enum class ResourceGroupId {
    GLOBAL,
    MG_COMMON,
    MG_DOUBLEFOCUS,
    MG_MEMORYMATRIX,
    MG_NOTESEQUENCE,
    MG_SHAPEMATCH,
    MG_RHYTHMNOTES,
    MG_COMICBOOK,
    MG_SUMGRID,
    MG_TRIANGLEORIENT,
    STATS,
    PAUSE,
    PROFILE,
    INGAME,
    TRAINING,
    GAMEMODE,
    OPTIONS,
    MAINMENU,
};

constexpr int RESOURCE_GROUP_COUNT = 18;

struct ResourceRow {
    ResourceGroupId group;
    const char* id;
    ResourceKind kind;
    const char* path;
    int index;  // position among all rows, in table order
};

// Every row of every group, in table order.
std::span<const ResourceRow> resourceRows();
// The rows of one group, in table order.
std::span<const ResourceRow> resourceRows(ResourceGroupId group);
const char* resourceGroupName(ResourceGroupId group);
const char* resourceKindName(ResourceKind kind);
