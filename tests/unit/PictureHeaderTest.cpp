/*
 * Tests PictureHeader::inspect, which reads a picture's width and height from the header bytes of
 * a JPEG, PNG or BMP file, or refuses it with a reason, before any decoding. The helpers build
 * minimal files byte by byte with a chosen size, with or without their end markers. A table of
 * cases checks the accepted sizes or a fragment of the refusal text. A second test shows that a
 * side limit smaller than MAX_SIDE, passed by the caller, is the one enforced.
 */
#include "media/PictureHeader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    // Keeps the low eight bits of each value, so values 0 to 255 become bytes.
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// A baseline JPEG's markers around a frame header of the given size; the scan
// data is a few bytes with a stuffed 0xFF 0x00 in it.
std::string jpeg(int width, int height, bool withEnd = true) {
    // Start-of-image marker, then an APP0 segment whose length of 6 counts its two length bytes
    // plus the four of "JFIF".
    std::string out = bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 6}) + "JFIF";
    // A baseline frame header: length 11, precision 8, then height and width as big-endian 16-bit
    // values and a single component.
    out += bytes({0xFF, 0xC0, 0, 11, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0});
    // A start-of-scan segment of length 8, followed by scan bytes in which 0xFF is followed by a
    // stuffed 0x00.
    out += bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0, 0x12, 0xFF, 0x00, 0x34});
    if (withEnd) out += bytes({0xFF, 0xD9});
    return out;
}

std::string png(unsigned width, unsigned height, bool withEnd = true) {
    auto be = [](unsigned v) {
        return bytes({int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)});
    };
    // The PNG signature, then an IHDR chunk of length 13 holding the width and height as
    // big-endian 32-bit values.
    std::string out = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) + be(13) + "IHDR" + be(width) + be(height);
    // Bit depth 8, colour type 6, zero compression, filter and interlace bytes, and a CRC field of
    // zero.
    out += bytes({8, 6, 0, 0, 0}) + be(0);
    // An empty IEND chunk with its fixed CRC; leaving it out makes the file cut short.
    if (withEnd) out += be(0) + "IEND" + bytes({0xAE, 0x42, 0x60, 0x82});
    return out;
}

std::string bmp(int width, int height) {
    auto le = [](int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF}); };
    // Sixteen zero bytes after "BM" put the width at offset 18 and the height at offset 22, both
    // little-endian.
    return "BM" + std::string(16, '\0') + le(width) + le(height) + std::string(30, '\0');
}

struct Case {
    const char* name;
    std::string file;
    bool accepted;
    int width, height;
    const char* problem;  // part of the reason when refused
};

TEST(PictureHeader, ReadsTheSizeOrRefusesBeforeDecoding) {
    const Case cases[] = {
        {"jpeg", jpeg(640, 480), true, 640, 480, ""},
        {"jpeg at the cap", jpeg(8192, 1), true, 8192, 1, ""},
        {"jpeg claiming 65000 x 65000", jpeg(65000, 65000), false, 0, 0, "claims 65000 x 65000"},
        {"jpeg one above the cap", jpeg(8193, 10), false, 0, 0, "each side must be 1 to 8192"},
        {"jpeg of height zero", jpeg(10, 0), false, 0, 0, "claims 10 x 0"},
        {"jpeg cut before its end marker", jpeg(64, 64, false), false, 0, 0, "cut short"},
        {"jpeg cut inside its headers", jpeg(64, 64).substr(0, 20), false, 0, 0, "cut short"},
        {"jpeg without a frame", bytes({0xFF, 0xD8, 0xFF, 0xD9}), false, 0, 0, "ends before its picture"},
        {"png", png(300, 200), true, 300, 200, ""},
        {"png claiming 4 billion", png(0xFFFFFFFFu, 2), false, 0, 0, "claims -1 x 2"},
        {"png cut short", png(30, 20, false), false, 0, 0, "cut short"},
        {"bmp top down", bmp(48, -48), true, 48, 48, ""},
        {"bmp too wide", bmp(100000, 1), false, 0, 0, "claims 100000 x 1"},
        {"bmp header only", std::string("BM1234"), false, 0, 0, "cut short"},
        {"empty", std::string(), false, 0, 0, "empty"},
        {"gif", std::string("GIF89a......"), false, 0, 0, "not a JPEG, PNG or BMP"},
    };
    for (const Case& c : cases) {
        PictureHeader header;
        std::string problem;
        const bool ok = PictureHeader::inspect(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size(),
                                               PictureHeader::MAX_SIDE, header, problem);
        EXPECT_EQ(ok, c.accepted) << c.name << ": " << problem;
        if (c.accepted) {
            EXPECT_EQ(header.width, c.width) << c.name;
            EXPECT_EQ(header.height, c.height) << c.name;
        } else {
            // Only a fragment of the reason must appear, so the wording around it can change.
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

TEST(PictureHeader, TheTextureLimitIsTheCallersWhenSmaller) {
    const std::string file = jpeg(4096, 16);
    PictureHeader header;
    std::string problem;
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    EXPECT_TRUE(PictureHeader::inspect(data, file.size(), 4096, header, problem)) << problem;
    // The same 4096-wide file passes with a limit of 4096 but fails with 2048, and the reason
    // names the caller's limit.
    EXPECT_FALSE(PictureHeader::inspect(data, file.size(), 2048, header, problem));
    EXPECT_NE(problem.find("1 to 2048"), std::string::npos) << problem;
}

}  // namespace
