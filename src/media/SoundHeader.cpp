/*
 * Checks a sound file's bytes before decoding and fills a SoundHeader, with a readable problem
 * text on failure. A RIFF start leads to a full walk of the WAV chunks that checks sizes and reads
 * the format. An OggS start with at least 27 bytes is accepted as Ogg without further checks.
 * Anything else fails, and empty input gets its own message.
 */
#include "media/SoundHeader.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
unsigned littleEndian16(const unsigned char* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }

// Non-printable bytes become '?', so a damaged chunk tag stays readable in the error text.
std::string chunkName(const unsigned char* p) {
    std::string name;
    for (int i = 0; i < 4; ++i) name += (p[i] >= 32 && p[i] < 127) ? static_cast<char>(p[i]) : '?';
    return name;
}

bool inspectWav(const unsigned char* data, std::size_t size, SoundHeader& header, std::string& problem) {
    if (size < 12 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        problem = "RIFF file is not a WAVE sound";
        return false;
    }
    // Computed in 64 bits so a declared size near 4 GiB cannot wrap. With a 1000-byte file, a size
    // field of 992 gives 1000 and passes, while 993 gives 1001 and fails.
    const std::uint64_t riffEnd = std::uint64_t(littleEndian32(data + 4)) + 8;
    if (riffEnd > size) {
        problem =
            "RIFF size " + std::to_string(riffEnd - 8) + " does not fit the file (" + std::to_string(size) + " bytes)";
        return false;
    }
    bool haveFormat = false, haveData = false;
    std::uint64_t pos = 12;
    // Each chunk is an 8-byte header plus its length; a trailing piece under 8 bytes before
    // riffEnd is ignored.
    while (pos + 8 <= riffEnd) {
        const unsigned char* chunk = data + pos;
        const std::uint64_t length = littleEndian32(chunk + 4);
        if (pos + 8 + length > riffEnd) {
            problem = "chunk \"" + chunkName(chunk) + "\" size " + std::to_string(length) + " does not fit the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // 16 bytes of body cover the fields read here, the last of which ends 24 bytes into
            // the chunk.
            if (length < 16) {
                problem = "chunk \"fmt \" is too short";
                return false;
            }
            const unsigned format = littleEndian16(chunk + 8);
            header.channels = static_cast<int>(littleEndian16(chunk + 10));
            const std::uint32_t rate = littleEndian32(chunk + 12);
            header.bitsPerSample = static_cast<int>(littleEndian16(chunk + 22));
            // WAVE format tags 1 (PCM), 3 (IEEE float) and 0xFFFE (extensible) are accepted, with
            // 1 to 8 channels, 1 to 384000 Hz and 8, 16, 24 or 32 bits.
            if ((format != 1 && format != 3 && format != 0xFFFE) || header.channels < 1 || header.channels > 8 ||
                rate < 1 || rate > 384000 ||
                (header.bitsPerSample != 8 && header.bitsPerSample != 16 && header.bitsPerSample != 24 &&
                 header.bitsPerSample != 32)) {
                problem = "unsupported sample format (format " + std::to_string(format) + ", " +
                          std::to_string(header.channels) + " channels, " + std::to_string(rate) + " Hz, " +
                          std::to_string(header.bitsPerSample) + " bits)";
                return false;
            }
            header.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // If there is more than one data chunk, the last one sets dataBytes.
            header.dataBytes = static_cast<std::size_t>(length);
            haveData = true;
        }
        // Chunks are padded to an even length: a 5-byte chunk advances pos by 14.
        pos += 8 + length + (length & 1);
    }
    if (!haveFormat || !haveData) {
        problem = haveFormat ? "WAV has no \"data\" chunk" : "WAV has no \"fmt \" chunk";
        return false;
    }
    return true;
}

}  // namespace

bool SoundHeader::inspect(const unsigned char* data, std::size_t size, SoundHeader& header, std::string& problem) {
    // The header is reset first, so fields from an earlier inspection never carry over.
    header = SoundHeader();
    problem.clear();
    if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
        header.kind = Kind::WAV;
        return inspectWav(data, size, header, problem);
    }
    // Ogg pages carry their own checksums; the decoder checks them.
    if (size >= 27 && std::memcmp(data, "OggS", 4) == 0) {
        header.kind = Kind::OGG;
        return true;
    }
    problem = size == 0 ? "sound file is empty" : "not a WAV or Ogg sound";
    return false;
}
