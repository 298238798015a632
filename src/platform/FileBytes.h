#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace FileBytes {

// Reads a whole file, but never more than `limit` bytes: a larger file is
// refused without being read whole. False with the problem in words.
bool read(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes, std::string& problem);

}  // namespace FileBytes
