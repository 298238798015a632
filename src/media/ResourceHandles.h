#pragma once

class AngelFont;
class Music;
class Sound;
class Texture;

// One process-wide pointer per resource identifier, generated from
// ResourceTable.def: null at start, set each time its group is registered,
// never cleared (a screen's handles dangle once the screen is gone until its
// group is registered again).
namespace Res {

#define RES_HANDLE_TYPE_TEXTURE Texture
#define RES_HANDLE_TYPE_FONT AngelFont
#define RES_HANDLE_TYPE_SOUND Sound
#define RES_HANDLE_TYPE_MUSIC Music
#define RESOURCE(group, id, kind, path) extern RES_HANDLE_TYPE_##kind* id;
#include "media/ResourceTable.def"
#undef RESOURCE

}  // namespace Res

// Where the handle of one table row lives; exactly one member is set.
struct ResourceHandleSlot {
    Texture** texture = nullptr;
    AngelFont** font = nullptr;
    Sound** sound = nullptr;
    Music** music = nullptr;
};

namespace Res {
// The slot of the row at this position of the whole table.
const ResourceHandleSlot& slot(int rowIndex);
}  // namespace Res
