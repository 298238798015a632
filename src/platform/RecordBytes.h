#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The numbers of a save file record: 32-bit two's complement, little-endian
// whatever the machine.
namespace RecordBytes {

constexpr std::size_t INT_BYTES = 4;

void putInt(std::string& out, std::int32_t value);

// Reads a record's numbers in order.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    // False, with value untouched, when fewer than four bytes are left.
    bool next(std::int32_t& value);
    std::size_t left() const { return bytes_.size() - pos_; }

private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

}  // namespace RecordBytes
