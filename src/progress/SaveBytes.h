#pragma once

#include <cstddef>
#include <cstdint>

class SaveGame;

// The progress records' bytes in the settings store: integers are 32-bit
// two's complement, little-endian whatever the machine; flags one byte, 0 or 1.
namespace SaveBytes {

void writeInt(SaveGame& store, std::int32_t value);
// False on a short read; value is then untouched.
bool readInt(SaveGame& store, std::int32_t& value);
void writeFlag(SaveGame& store, bool value);
// Any byte but 0 reads as set.
bool readFlag(SaveGame& store, bool& value);
// Whether count records of at least recordBytes each can still be in the
// store: false for a negative count or one the unread bytes cannot hold.
bool countFits(const SaveGame& store, std::int32_t count, std::size_t recordBytes);

}  // namespace SaveBytes
