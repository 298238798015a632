/*
 * Gives a test its own pack: the build's content is copied as hard links, files in it are found by
 * a case-insensitive relative path, and one file's bytes can be swapped.
 */
#include "support/PackCopy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string linkedPackCopy(const TempDir& dir) {
    const std::string base = dir.path() + "/pack";
    fs::create_directories(base);
    fs::copy(std::string(SEEKWISE_BUILD_DIR) + "/content", base + "/content",
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    return base;
}

std::string packFile(const std::string& base, const std::string& contentPath) {
    const std::string wanted = lower(contentPath);
    for (const auto& entry : fs::recursive_directory_iterator(base))
        if (lower(fs::relative(entry.path(), base).generic_string()) == wanted) return entry.path().string();
    return "";
}

void replacePackFile(const std::string& file, const std::string& bytes) {
    // Removing the link first means the new bytes go into a fresh file and leave the build's
    // original untouched.
    fs::remove(file);
    fs::create_directories(fs::path(file).parent_path());
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}
