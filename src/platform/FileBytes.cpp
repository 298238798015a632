/*
 * Reads a file in 64 KiB chunks into bytes. It fails with a worded problem when the file cannot be
 * opened, grows past the limit or hits a read error; an empty file succeeds with no bytes.
 */
#include "platform/FileBytes.h"

#include <cstdio>

namespace FileBytes {

bool read(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes, std::string& problem) {
    bytes.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        problem = "file cannot be opened";
        return false;
    }
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        // The check comes before appending, so a file of exactly limit bytes passes, and a larger
        // one stops after at most one extra chunk, with bytes emptied.
        if (bytes.size() + got > limit) {
            std::fclose(file);
            bytes.clear();
            problem = "file is larger than " + std::to_string(limit) + " bytes";
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) problem = "file cannot be read";
    return !failed;
}

}  // namespace FileBytes
