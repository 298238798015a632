/*
 * Checks SoundHeader::inspect against hand-built byte images. Small helpers assemble little-endian
 * RIFF/WAVE files chunk by chunk, and each chunk may claim a size that differs from its body. A
 * table pairs each image with either acceptance or a fragment of the expected problem text. A
 * second test reads back the format fields and data length of a valid WAV.
 */
#include "media/SoundHeader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// Little-endian byte order, as RIFF sizes and format fields are stored; le16 below does the same
// with two bytes.
std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 24) & 0xFF)};
}
std::string le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// The claimed size is written independently of body, so a case can say a chunk is longer or
// shorter than the bytes that follow it.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t claimed) {
    return id + le32(claimed) + body;
}

// The body is 2+2+4+4+2+2 = 16 bytes, matching the claimed 16. The byte rate (rate * 4) and block
// alignment (4) stay fixed whatever channels and bits are passed.
std::string format(unsigned tag = 1, unsigned channels = 2, std::uint32_t rate = 44100, unsigned bits = 16) {
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * 4) + le16(4) + le16(bits), 16);
}

// The RIFF size counts the "WAVE" tag plus every chunk; a riffSizeChange of 1 makes it claim one
// byte past the end of the file.
std::string wav(const std::string& chunks, int riffSizeChange = 0) {
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size() + riffSizeChange)) + "WAVE" + chunks;
}

// The problem is matched as a substring of the message inspect reports, so a case names only the
// part that identifies the failure.
struct Case {
    const char* name;
    std::string file;
    const char* problem;  // empty: accepted
};

TEST(SoundHeader, EveryChunkMustFitTheFile) {
    const std::string samples(100, '\x10');
    const Case cases[] = {
        {"pcm", wav(format() + chunk("data", samples, 100)), ""},
        {"odd chunk with its pad byte",
         wav(chunk("LIST", "abc", 3) + std::string(1, '\0') + format() + chunk("data", samples, 100)), ""},
        {"data claiming two gigabytes", wav(format() + chunk("data", samples, 0x7FFFFFF0u)),
         "chunk \"data\" size 2147483632 does not fit the file"},
        {"data one byte too long", wav(format() + chunk("data", samples, 101)), "chunk \"data\" size 101"},
        {"RIFF longer than the file", wav(format() + chunk("data", samples, 100), 1), "RIFF size"},
        {"chunk size at the 32-bit limit", wav(chunk("junk", "", 0xFFFFFFFFu) + format()), "chunk \"junk\""},
        {"no format", wav(chunk("data", samples, 100)), "no \"fmt \" chunk"},
        {"no data", wav(format()), "no \"data\" chunk"},
        {"short format", wav(chunk("fmt ", std::string(8, '\1'), 8) + chunk("data", samples, 100)), "too short"},
        {"no channels", wav(format(1, 0) + chunk("data", samples, 100)), "0 channels"},
        {"rate zero", wav(format(1, 2, 0) + chunk("data", samples, 100)), "0 Hz"},
        {"compressed", wav(format(0x55) + chunk("data", samples, 100)), "format 85"},
        {"cut in half", wav(format() + chunk("data", samples, 100)).substr(0, 60), "does not fit"},
        {"RIFF but not WAVE", "RIFF" + le32(4) + "AVI ", "not a WAVE"},
        {"ogg", "OggS" + std::string(40, '\0'), ""},
        {"mp3", "ID3" + std::string(40, '\0'), "not a WAV or Ogg"},
        {"empty", "", "empty"},
    };
    for (const Case& c : cases) {
        SoundHeader header;
        std::string problem;
        const bool ok =
            SoundHeader::inspect(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size(), header, problem);
        // An empty problem string means the file must be accepted. Anything else must be rejected
        // with that text somewhere in the message.
        if (*c.problem == '\0') {
            EXPECT_TRUE(ok) << c.name << ": " << problem;
        } else {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

TEST(SoundHeader, ReadsTheFormatOfAWav) {
    // Mono, 22050 Hz, 8 bits, with ten data bytes.
    const std::string file = wav(format(1, 1, 22050, 8) + chunk("data", std::string(10, '\0'), 10));
    SoundHeader header;
    std::string problem;
    ASSERT_TRUE(
        SoundHeader::inspect(reinterpret_cast<const unsigned char*>(file.data()), file.size(), header, problem));
    EXPECT_EQ(header.kind, SoundHeader::Kind::WAV);
    EXPECT_EQ(header.channels, 1);
    EXPECT_EQ(header.sampleRate, 22050);
    EXPECT_EQ(header.bitsPerSample, 8);
    EXPECT_EQ(header.dataBytes, 10u);
}

}  // namespace
