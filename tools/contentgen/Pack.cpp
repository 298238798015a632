/*
 * Writes each file of the content pack under one output base and encodes cairo surfaces as PNG or
 * JPEG on the way. A content path goes through diskPath, which maps each folder prefix, compared
 * in lower case, to the spelling it first met; writeBytes then creates the folders, writes the
 * file and records the path for written(). The mutex guards only the folder map and that list. The
 * file also holds the generator registry and the name-seeded random generators.
 */
#include "Pack.h"

#include "media/ResourceTables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A cairo PNG stream callback: each chunk is appended to the std::string passed as the closure,
// and it always reports success.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// libjpeg compresses into a buffer that jpeg_mem_dest allocates. The bytes are copied into the
// string before the compressor is destroyed and the buffer freed. Three components are read as RGB
// and any other count as greyscale.
std::string encodeJpeg(const std::vector<unsigned char>& rgb, int width, int height, int components, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are packed with no padding: at width 120 with 3 components, scanline 2 starts at
        // byte 720.
        JSAMPROW row = const_cast<unsigned char*>(rgb.data()) + info.next_scanline * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

}  // namespace

// A function-local static is built on first use, so registrations made from static objects in
// other files find it ready, whatever order they start in.
std::vector<ContentGenerator>& contentGenerators() {
    static std::vector<ContentGenerator> generators;
    return generators;
}

// Folder spellings are fixed up front from the resource table, so that the
// case on disk does not depend on which generator thread writes first.
Pack::Pack(std::string outBase, std::string sourceFolder) : out_(std::move(outBase)), source_(std::move(sourceFolder)) {
    // The returned path is discarded; the call is made only to fill folderCase_.
    for (const ResourceRow& row : resourceRows()) diskPath(row.path);
}

std::string Pack::diskPath(const std::string& path) {
    // The lock covers the whole walk, because folderCase_ is both read and filled.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> segments;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) segments.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) segments.push_back(part);
    // A path made only of separators, or an empty one, has no file name.
    if (segments.empty()) throw std::runtime_error("empty content path");
    std::string folder;
    std::string folderKey;
    // Every segment but the last is a folder. After "content/GUI/a.jpg", a later
    // "Content/gui/b.jpg" finds both keys and lands in "content/GUI". A new folder joins its
    // parent's stored spelling to its own.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        folderKey += "/" + lowerCase(segments[i]);
        auto known = folderCase_.find(folderKey);
        if (known == folderCase_.end()) known = folderCase_.emplace(folderKey, folder + "/" + segments[i]).first;
        folder = known->second;
    }
    // The file name keeps the case it was given.
    return out_ + folder + "/" + segments.back();
}

void Pack::writeBytes(const std::string& path, const std::string& bytes) {
    const std::string disk = diskPath(path);
    // Creating the folders and writing the file run outside the lock. The list keeps the content
    // path, not the disk spelling.
    fs::create_directories(fs::path(disk).parent_path());
    std::ofstream out(disk, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + disk);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(path);
}

std::vector<std::string> Pack::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Sorting a copy gives an order that does not depend on which thread finished first.
    std::vector<std::string> sorted = written_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::string Pack::readSource(const std::string& relative) const {
    std::ifstream in(sourcePath(relative), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + sourcePath(relative));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Pack::writePng(const std::string& path, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface, appendToString, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode " + path);
    writeBytes(path, bytes);
}

void Pack::writeJpeg(const std::string& path, cairo_surface_t* surface, bool alphaCompanion, int quality) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Alpha is read only from ARGB32. Any other format counts every pixel as opaque.
    const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    std::vector<unsigned char> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Cairo keeps each pixel as a native-endian 32-bit word, so the shifts pick out A, R, G
        // and B directly.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const int a = hasAlpha ? (p >> 24) & 0xFF : 255;
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Cairo stores premultiplied colour; a JPEG wants it straight.
            if (a > 0 && a < 255) {
                // A premultiplied red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The min
                // caps any channel that rounding pushed above 255.
                r = std::min(255, r * 255 / a);
                g = std::min(255, g * 255 / a);
                b = std::min(255, b * 255 / a);
            }
            unsigned char* out = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            out[0] = static_cast<unsigned char>(r);
            out[1] = static_cast<unsigned char>(g);
            out[2] = static_cast<unsigned char>(b);
            alpha[static_cast<std::size_t>(y) * width + x] = static_cast<unsigned char>(a);
        }
    }
    writeBytes(path, encodeJpeg(rgb, width, height, 3, quality));
    if (alphaCompanion) {
        const std::size_t dot = path.rfind('.');
        std::string extension = path.substr(dot + 1);
        for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The game hit-tests on alpha > 0: at full quality the compression
        // leaves no faint fringe that would make edges clickable.
        writeBytes(path.substr(0, dot) + "_." + extension, encodeJpeg(alpha, width, height, 1, 100));
    }
}

// A 32-bit FNV-1a hash of the name's bytes, so the seed does not depend on the platform or on
// std::hash.
std::mt19937 Pack::random(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return std::mt19937(hash);
}
