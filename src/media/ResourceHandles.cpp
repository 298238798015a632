/*
 * Declares one process-wide handle per row of ResourceTable.def and builds SLOTS, a table that
 * maps each row's position to that handle. Res::slot turns a row index into the right typed
 * member, and managers use it to publish and clear objects. Reads of an unset handle go to one
 * replaceable handler, which writes an error line by default.
 */
#include "media/ResourceHandles.h"

#include "platform/Log.h"

#include <iterator>
#include <string>

namespace Res {

// #id makes each handle's identifier the row's own identifier string.
#define RESOURCE(group, id, kind, path) ResourceHandle<RES_HANDLE_TYPE_##kind> id{#id};
#include "media/ResourceTable.def"
#undef RESOURCE

namespace {

// Overloads pick the slot member from the handle's type, so each entry fills exactly one member.
ResourceHandleSlot slotOf(ResourceHandle<Texture>* handle) { return {handle, nullptr, nullptr, nullptr}; }
ResourceHandleSlot slotOf(ResourceHandle<AngelFont>* handle) { return {nullptr, handle, nullptr, nullptr}; }
ResourceHandleSlot slotOf(ResourceHandle<Sound>* handle) { return {nullptr, nullptr, handle, nullptr}; }
ResourceHandleSlot slotOf(ResourceHandle<Music>* handle) { return {nullptr, nullptr, nullptr, handle}; }

// Same order as the table, so a row's index is its slot.
const ResourceHandleSlot SLOTS[] = {
#define RESOURCE(group, id, kind, path) slotOf(&id),
#include "media/ResourceTable.def"
#undef RESOURCE
};

// All members are null; slot returns it for any index outside the table.
const ResourceHandleSlot NO_SLOT;

void logUnsetRead(const char* id) {
    Log::error(std::string("resource ") + id + " read while its group is not registered");
}

UnsetReadHandler unsetReadHandler = logUnsetRead;

}  // namespace

UnsetReadHandler setUnsetReadHandler(UnsetReadHandler handler) {
    const UnsetReadHandler previous = unsetReadHandler;
    // Null falls back to the logger, so unsetReadHandler is never null and reportUnsetRead calls
    // it unchecked.
    unsetReadHandler = handler ? handler : logUnsetRead;
    return previous;
}

void reportUnsetRead(const char* id) { unsetReadHandler(id); }

const ResourceHandleSlot& slot(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(std::size(SLOTS))) return NO_SLOT;
    return SLOTS[rowIndex];
}

}  // namespace Res
