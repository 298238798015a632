#include "media/ResourceHandles.h"

#include <iterator>

namespace Res {

#define RESOURCE(group, id, kind, path) RES_HANDLE_TYPE_##kind* id = nullptr;
#include "media/ResourceTable.def"
#undef RESOURCE

namespace {

ResourceHandleSlot slotOf(Texture** handle) { return {handle, nullptr, nullptr, nullptr}; }
ResourceHandleSlot slotOf(AngelFont** handle) { return {nullptr, handle, nullptr, nullptr}; }
ResourceHandleSlot slotOf(Sound** handle) { return {nullptr, nullptr, handle, nullptr}; }
ResourceHandleSlot slotOf(Music** handle) { return {nullptr, nullptr, nullptr, handle}; }

// Same order as the table, so a row's index is its slot.
const ResourceHandleSlot SLOTS[] = {
#define RESOURCE(group, id, kind, path) slotOf(&id),
#include "media/ResourceTable.def"
#undef RESOURCE
};

const ResourceHandleSlot NO_SLOT;

}  // namespace

const ResourceHandleSlot& slot(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(std::size(SLOTS))) return NO_SLOT;
    return SLOTS[rowIndex];
}

}  // namespace Res
