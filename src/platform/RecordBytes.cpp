/*
 * Writes and reads 32-bit integers low byte first: 258 is appended as 02 01 00 00 and -2 as FE FF
 * FF FF. The Reader keeps a reference to its string, which must outlive it.
 */
#include "platform/RecordBytes.h"

namespace RecordBytes {

void putInt(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < INT_BYTES; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool Reader::next(std::int32_t& value) {
    if (left() < INT_BYTES) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < INT_BYTES; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    // The position moves only after a full read, so a short tail is never consumed.
    pos_ += INT_BYTES;
    value = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace RecordBytes
