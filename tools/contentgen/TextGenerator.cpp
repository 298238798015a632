// The hand-written texts of the pack: engine configuration, labels, scene
// music table and the credits, which gather every helper's fragment.
#include "Pack.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct CopiedFile {
    const char* source;  // below content-src/
    const char* path;    // content path as the game names it
};

const CopiedFile COPIED[] = {
    {"config/config.xml", "content/config/config.xml"},
    {"labels/labels_en.xml", "content/config/labels_en.xml"},
    {"labels/labels_de.xml", "content/config/labels_de.xml"},
    {"labels/labels_fr.xml", "content/config/labels_fr.xml"},
    {"config/SceneMusicDefinitions.xml", "content/scenes/SceneMusicDefinitions.xml"},
};

// Labels are drawn byte by byte by Latin-1 fonts: a UTF-8 sequence would show
// as two odd characters, so refuse bytes that look like one.
void requireLatin1(const std::string& name, const std::string& bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
            throw std::runtime_error(name + ": looks like UTF-8 at byte " + std::to_string(i) + "; texts are Latin-1");
    }
}

std::string credits(const Pack& pack) {
    namespace fs = std::filesystem;
    std::vector<fs::path> fragments;
    const fs::path folder = pack.sourcePath("credits");
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") fragments.push_back(entry.path());
    std::sort(fragments.begin(), fragments.end());
    std::string text = pack.readSource("credits/CREDITS.head");
    for (const fs::path& fragment : fragments) {
        std::string part = pack.readSource("credits/" + fragment.filename().string());
        while (!part.empty() && (part.back() == '\n' || part.back() == '\r')) part.pop_back();
        text += part + "\n\n";
    }
    text += pack.readSource("credits/CREDITS.tail");
    return text;
}

const RegisterGenerator registration("texts", 10, [](Pack& pack) {
    for (const CopiedFile& file : COPIED) {
        const std::string bytes = pack.readSource(file.source);
        requireLatin1(file.source, bytes);
        pack.writeText(file.path, bytes);
    }
    pack.writeText("content/CREDITS.txt", credits(pack));
});

}  // namespace
