#pragma once

#include <cstdint>

// Class keys: which kind of scene object an item becomes.
namespace ClassKey {
constexpr std::int32_t PLAIN = -1;
constexpr std::int32_t SCENERY = 0;
constexpr std::int32_t COLLECTABLE = 1;
constexpr std::int32_t ANIMATED = 50;
constexpr std::int32_t ANIMATION_PLAYER = 51;
}  // namespace ClassKey

// Item kinds (the typeId attribute) that the game rules single out.
namespace ItemKind {
// A piece of a multi-part item: always collectable.
constexpr std::int32_t PIECE = 13;
// Never asked for on its own.
constexpr std::int32_t SPECIAL = 69;
}  // namespace ItemKind

// The class a game scene creates for an item: sprite strips, keyframed
// objects and pieces by their kind, everything else by its class code.
inline std::int32_t gameClassKey(std::int32_t type, std::int32_t typeId) {
    if (typeId == ClassKey::ANIMATED || typeId == ClassKey::ANIMATION_PLAYER) return typeId;
    if (typeId == ItemKind::PIECE) return ClassKey::COLLECTABLE;
    return type;
}
