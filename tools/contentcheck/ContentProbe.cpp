/*
 * Opens pictures, sounds and bitmap fonts with the libraries the game uses, and returns a
 * description of the first thing wrong or an empty string. Pictures are decoded with SDL_image.
 * When GLTexture names an alpha companion for a picture, that companion is decoded too and must
 * match its size. Sounds go by extension to a full Ogg Vorbis decode or a RIFF WAVE chunk walk.
 * Fonts are validated by BitmapFontFile, and then their pages are found through the CheckContext
 * and decoded in turn.
 */
#include "ContentProbe.h"

#include "BitmapFontFile.h"
#include "Check.h"
#include "media/GLTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "content/SFX/Hit.OGG" gives "ogg", and a path with no dot gives an empty string.
std::string lowerExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return lowerCase(dot == std::string::npos ? "" : path.substr(dot + 1));
}

// The top byte is widened before its shift, so a byte of 0x80 or more does not overflow a signed
// int.
std::uint32_t little32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Reads the whole file, checks the 12-byte RIFF/WAVE header, then walks the chunks, each an 8-byte
// id-and-size header followed by its body. The walk succeeds at the first data chunk that follows
// a valid format chunk.
std::string wave(const std::string& diskPath) {
    std::ifstream in(diskPath, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return "not a RIFF WAVE file";
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::uint32_t size = little32(&bytes[at + 4]);
        // A chunk whose declared size runs past the file ends the check.
        if (at + 8 + size > bytes.size()) return "chunk \"" + id + "\" runs past the end of the file";
        if (id == "fmt ") {
            if (size < 16) return "format chunk too short";
            // Fields of the format chunk: format tag at 8, channel count at 10, sample rate at 12,
            // and bits per sample at 22, past the byte rate and block alignment. Accepted values
            // are format 1, one or two channels, 8000 to 96000 Hz, and 8 or 16 bits.
            const unsigned format = little16(&bytes[at + 8]);
            const unsigned channels = little16(&bytes[at + 10]);
            const std::uint32_t rate = little32(&bytes[at + 12]);
            const unsigned bits = little16(&bytes[at + 22]);
            if (format != 1) return "not PCM (format " + std::to_string(format) + ")";
            if (channels < 1 || channels > 2) return std::to_string(channels) + " channels";
            if (rate < 8000 || rate > 96000) return "sample rate " + std::to_string(rate);
            if (bits != 8 && bits != 16) return std::to_string(bits) + " bits per sample";
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return "data before the format chunk";
            if (size == 0) return "no samples";
            return "";
        }
        // Chunk bodies are padded to an even length. A 17-byte chunk at offset 12 puts the next
        // header at 12 + 8 + 17 + 1 = 38.
        at += 8 + size + (size & 1);
    }
    return haveFormat ? "no data chunk" : "no format chunk";
}

// Decodes the whole stream as 16-bit signed little-endian samples, so damage anywhere in it is
// found. The channel count comes from the current bitstream.
std::string vorbis(const std::string& diskPath) {
    OggVorbis_File file;
    if (ov_fopen(diskPath.c_str(), &file) != 0) return "not an Ogg Vorbis stream";
    std::string problem;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) problem = "needs one or two channels";
    long total = 0;
    char buffer[16384];
    int section = 0;
    while (problem.empty()) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        // ov_read returns 0 at the end of the stream and a negative value on an error. An error
        // stops the loop and is reported with the byte count reached so far.
        if (got == 0) break;
        if (got < 0) problem = "damaged stream after " + std::to_string(total) + " bytes of sound";
        total += std::max(0L, got);
    }
    if (problem.empty() && total == 0) problem = "no samples";
    // ov_clear is needed only once ov_fopen has succeeded, which the early return above ensures.
    ov_clear(&file);
    return problem;
}

}  // namespace

// "content/GUI/x.jpg" gives "content/GUI/", and a path without a slash gives an empty string.
std::string ContentProbe::folderOf(const std::string& contentPath) {
    const std::size_t slash = contentPath.rfind('/');
    return slash == std::string::npos ? "" : contentPath.substr(0, slash + 1);
}

std::string ContentProbe::picture(const std::string& diskPath, int* width, int* height) {
    SDL_Surface* surface = IMG_Load(diskPath.c_str());
    if (!surface) return std::string("does not decode: ") + IMG_GetError();
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (width) *width = w;
    if (height) *height = h;
    // An empty companion name means the picture needs no companion, so it passes on its own.
    const std::string companionName = GLTexture::alphaCompanionPath(diskPath);
    if (companionName.empty()) return "";
    // The companion sits beside the picture, its name in any letter case.
    const std::string folder = folderOf(diskPath);
    // The companion name is taken as starting with the picture's folder. Its remainder is compared
    // in lower case with each file in that folder, and a companion that is not there is not a
    // problem.
    const std::string wanted = lowerCase(companionName.substr(folder.size()));
    SDL_Surface* companion = nullptr;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error))
        if (lowerCase(entry.path().filename().string()) == wanted) {
            companion = IMG_Load(entry.path().string().c_str());
            if (!companion) return "alpha companion does not decode: " + std::string(IMG_GetError());
            break;
        }
    if (!companion) return "";
    const bool same = companion->w == w && companion->h == h;
    const std::string size = std::to_string(companion->w) + "x" + std::to_string(companion->h);
    SDL_FreeSurface(companion);
    return same ? "" : "alpha companion is " + size + ", picture is " + std::to_string(w) + "x" + std::to_string(h);
}

std::string ContentProbe::audio(const std::string& diskPath) {
    const std::string extension = lowerExtension(diskPath);
    if (extension == "ogg") return vorbis(diskPath);
    if (extension == "wav") return wave(diskPath);
    return "neither .ogg nor .wav";
}

// The font's pages are looked up beside its content path through find, so their letter case need
// not match.
std::string ContentProbe::font(const CheckContext& context, const std::string& contentPath) {
    const std::string diskPath = context.find(contentPath);
    BitmapFontFile font;
    if (!font.load(diskPath, context.resolver().baseFolder())) return font.error();
    for (const std::string& page : font.pages()) {
        const std::string pagePath = context.find(folderOf(contentPath) + page);
        if (pagePath.empty()) return "page " + page + " is missing";
        SDL_Surface* surface = IMG_Load(pagePath.c_str());
        if (!surface) return "page " + page + " does not decode: " + IMG_GetError();
        const int bits = surface->format->BitsPerPixel;
        const bool alpha = surface->format->Amask != 0;
        SDL_FreeSurface(surface);
        // 8-bit pages become alpha by their brightness; others need their own alpha.
        if (bits != 8 && !alpha) return "page " + page + " has neither one grey channel nor alpha";
    }
    return "";
}
