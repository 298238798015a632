/*
 * Reads and writes the save format's primitives: 32-bit ints as four little-endian bytes and flags
 * as one byte. A further check tells whether a count of records can fit in the bytes left to read.
 */
#include "progress/SaveBytes.h"

#include "engine/SaveGame.h"

namespace SaveBytes {

void writeInt(SaveGame& store, std::int32_t value) {
    // Converting to unsigned keeps the shifts defined for negative values; -1 is written as FF FF
    // FF FF.
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                    static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    store.writeBytes(bytes, 4);
}

bool readInt(SaveGame& store, std::int32_t& value) {
    unsigned char bytes[4];
    if (!store.readBytes(bytes, 4)) return false;
    // The top byte is cast before the shift by 24, because promoted to int, a byte of 128 or more
    // would overflow.
    const std::uint32_t bits = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    value = static_cast<std::int32_t>(bits);
    return true;
}

void writeFlag(SaveGame& store, bool value) {
    const unsigned char byte = value ? 1 : 0;
    store.writeBytes(&byte, 1);
}

bool readFlag(SaveGame& store, bool& value) {
    unsigned char byte = 0;
    if (!store.readBytes(&byte, 1)) return false;
    // Any non-zero byte reads as true.
    value = byte != 0;
    return true;
}

bool countFits(const SaveGame& store, std::int32_t count, std::size_t recordBytes) {
    if (count < 0) return false;
    // 64-bit product: a count near 2^31 times a record size cannot wrap.
    return static_cast<std::uint64_t>(count) * recordBytes <= store.bytesLeft();
}

}  // namespace SaveBytes
