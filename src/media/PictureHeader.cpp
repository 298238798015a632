/*
 * Checks a whole picture file in memory before any decoder allocates pixels. inspect picks JPEG,
 * PNG or BMP from the leading signature bytes and hands the file to the matching reader. That
 * reader fills in width and height and, for JPEG and PNG, checks that the file's end is present.
 * inspect then refuses any side outside 1 to maxSide; every failure returns false with the problem
 * in words. The small readers below assemble multi-byte fields in the byte order each format uses.
 */
#include "media/PictureHeader.h"

#include <cstdint>

namespace {

using Bytes = const unsigned char*;

unsigned bigEndian16(Bytes p) { return (unsigned(p[0]) << 8) | p[1]; }
std::uint32_t bigEndian32(Bytes p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::int32_t littleEndian32(Bytes p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                                     (std::uint32_t(p[3]) << 24));
}

// Markers 0xC0 to 0xCF carry the frame size, except 0xC4, 0xC8 and 0xCC, which are excluded as not
// being frame headers.
bool isFrameMarker(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// Walks the marker segments up to the frame header for the size, then makes
// sure the end-of-image marker follows the scan: a JPEG cut in half decodes
// "successfully" into grey.
bool inspectJpeg(Bytes data, std::size_t size, PictureHeader& header, std::string& problem) {
    // Starts just after the two-byte start-of-image marker, which inspect has already matched.
    std::size_t pos = 2;
    bool haveFrame = false;
    while (true) {
        while (pos < size && data[pos] == 0xFF && pos + 1 < size && data[pos + 1] == 0xFF) ++pos;
        if (pos + 2 > size) {
            problem = "JPEG is cut short";
            return false;
        }
        if (data[pos] != 0xFF) {
            problem = "JPEG marker expected at byte " + std::to_string(pos);
            return false;
        }
        const unsigned char marker = data[pos + 1];
        pos += 2;
        // Markers 0x01 and 0xD0 to 0xD8 stand alone with no length field, so the walk moves
        // straight on to the next marker.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        // An end-of-image marker before the start of scan means the file holds no picture data.
        if (marker == 0xD9) {
            problem = "JPEG ends before its picture";
            return false;
        }
        if (pos + 2 > size) {
            problem = "JPEG is cut short";
            return false;
        }
        // The big-endian length counts its own two bytes but not the marker, so the next marker
        // sits at pos + length. For example, length 17 at pos 20 moves pos to 37.
        const std::size_t length = bigEndian16(data + pos);
        if (length < 2 || pos + length > size) {
            problem = "JPEG is cut short";
            return false;
        }
        if (isFrameMarker(marker)) {
            // Height and width sit at offsets 3 and 5 from the start of the length field, after
            // the precision byte, so the segment must reach them.
            if (length < 8) {
                problem = "JPEG frame header too short";
                return false;
            }
            header.height = static_cast<int>(bigEndian16(data + pos + 3));
            header.width = static_cast<int>(bigEndian16(data + pos + 5));
            haveFrame = true;
        }
        pos += length;
        // The start-of-scan segment is the last one walked; the entropy-coded data follows it.
        if (marker == 0xDA) break;
    }
    if (!haveFrame) {
        problem = "JPEG has no frame header";
        return false;
    }
    // Inside the scan a 0xFF byte is always followed by 0x00 or a restart
    // marker, so 0xFF 0xD9 is the end of the picture and nothing else.
    for (std::size_t i = pos; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xD9) return true;
    problem = "JPEG is cut short (no end-of-image marker)";
    return false;
}

bool inspectPng(Bytes data, std::size_t size, PictureHeader& header, std::string& problem) {
    // Compared against the file's last bytes, so a PNG that lacks its final chunk is refused.
    static const unsigned char IEND[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The header chunk must come first, with length 13 at offset 8 and its type at 12. 8 + 25 is
    // the signature plus that whole chunk: 4 length, 4 type, 13 data and 4 CRC bytes.
    if (size < 8 + 25 || bigEndian32(data + 8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' ||
        data[15] != 'R') {
        problem = "PNG has no image header";
        return false;
    }
    const std::uint32_t width = bigEndian32(data + 16);
    const std::uint32_t height = bigEndian32(data + 20);
    // Sizes above INT32 max become -1, so the side check in inspect refuses them.
    header.width = width > 0x7FFFFFFFu ? -1 : static_cast<int>(width);
    header.height = height > 0x7FFFFFFFu ? -1 : static_cast<int>(height);
    // Requires room for the end chunk after the header chunk, so the comparison never reaches back
    // into the header chunk.
    if (size < 8 + 25 + sizeof(IEND) ||
        std::char_traits<unsigned char>::compare(data + size - sizeof(IEND), IEND, sizeof(IEND)) != 0) {
        problem = "PNG is cut short (no end chunk)";
        return false;
    }
    return true;
}

bool inspectBmp(Bytes data, std::size_t size, PictureHeader& header, std::string& problem) {
    // Width and height are 32-bit little-endian values at offsets 18 and 22, so 26 bytes must be
    // present.
    if (size < 26) {
        problem = "BMP is cut short";
        return false;
    }
    const std::int32_t width = littleEndian32(data + 18);
    const std::int32_t height = littleEndian32(data + 22);
    // A negative height only says the rows run top down.
    header.width = width;
    // INT32_MIN has no positive counterpart, so it becomes -1 and is refused; a height of -480
    // becomes 480. A negative width is left as it is and fails the side check.
    header.height = height == INT32_MIN ? -1 : (height < 0 ? -height : height);
    return true;
}

}  // namespace

bool PictureHeader::inspect(const unsigned char* data, std::size_t size, int maxSide, PictureHeader& header,
                            std::string& problem) {
    // Reset first, so no kind or size from an earlier use of header survives a refused file.
    header = PictureHeader();
    problem.clear();
    bool ok = false;
    // Each reader sees the whole file, signature included.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        header.kind = Kind::JPEG;
        ok = inspectJpeg(data, size, header, problem);
    } else if (size >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G' && data[4] == '\r' &&
               data[5] == '\n' && data[6] == 0x1A && data[7] == '\n') {
        header.kind = Kind::PNG;
        ok = inspectPng(data, size, header, problem);
    } else if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        header.kind = Kind::BMP;
        ok = inspectBmp(data, size, header, problem);
    } else {
        problem = size == 0 ? "picture file is empty" : "not a JPEG, PNG or BMP picture";
        return false;
    }
    if (!ok) return false;
    // For example, a PNG claiming 65000 x 65000 with maxSide 8192 fails here, before any pixel
    // memory exists; a zero or -1 side fails too.
    if (header.width <= 0 || header.height <= 0 || header.width > maxSide || header.height > maxSide) {
        problem = "picture claims " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                  " pixels; each side must be 1 to " + std::to_string(maxSide);
        return false;
    }
    return true;
}
