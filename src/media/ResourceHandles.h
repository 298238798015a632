#pragma once

class AngelFont;
class Music;
class Sound;
class Texture;

// A process-wide handle to one resource of the tables: set each time its
// group is registered, cleared when the manager that set it unregisters the
// group or goes away. Reading a cleared handle is an error, never a stale
// pointer: it goes to the unset-read handler (one error line by default; tests
// make it fail) and gives null. Test with isSet() where absence is expected.
template <class T>
class ResourceHandle {
public:
    explicit constexpr ResourceHandle(const char* id) : id_(id) {}
    ResourceHandle(const ResourceHandle&) = delete;
    ResourceHandle& operator=(const ResourceHandle&) = delete;

    T* get() const;
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    bool isSet() const { return object_ != nullptr; }
    const char* id() const { return id_; }

    void set(T* object) { object_ = object; }
    // Only when the handle still shows this object: another manager may have
    // registered the group since.
    void clearIf(const void* object) {
        if (object_ && object_ == object) object_ = nullptr;
    }

private:
    const char* id_;
    T* object_ = nullptr;
};

namespace Res {

// Called with the identifier of a handle read while unset.
using UnsetReadHandler = void (*)(const char* id);
// Returns the previous handler; null restores the default (an error line).
UnsetReadHandler setUnsetReadHandler(UnsetReadHandler handler);
void reportUnsetRead(const char* id);

#define RES_HANDLE_TYPE_TEXTURE Texture
#define RES_HANDLE_TYPE_FONT AngelFont
#define RES_HANDLE_TYPE_SOUND Sound
#define RES_HANDLE_TYPE_MUSIC Music
#define RESOURCE(group, id, kind, path) extern ResourceHandle<RES_HANDLE_TYPE_##kind> id;
#include "media/ResourceTable.def"
#undef RESOURCE

}  // namespace Res

template <class T>
T* ResourceHandle<T>::get() const {
    if (!object_) Res::reportUnsetRead(id_);
    return object_;
}

// Where the handle of one table row lives; exactly one member is set.
struct ResourceHandleSlot {
    ResourceHandle<Texture>* texture = nullptr;
    ResourceHandle<AngelFont>* font = nullptr;
    ResourceHandle<Sound>* sound = nullptr;
    ResourceHandle<Music>* music = nullptr;
};

namespace Res {
// The slot of the row at this position of the whole table.
const ResourceHandleSlot& slot(int rowIndex);
}  // namespace Res
