#pragma once

#include <cstddef>
#include <string>

// What a sound file says about itself before it is decoded: its kind and, for
// a WAV file, that every chunk lies inside the file. The mixer trusts chunk
// sizes, so one that claims more than the file holds is refused here.
struct SoundHeader {
    enum class Kind { UNKNOWN, WAV, OGG };

    Kind kind = Kind::UNKNOWN;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataBytes = 0;

    // False, with the problem in words, when the bytes are not a WAV or Ogg
    // sound or a WAV chunk does not fit the file.
    static bool inspect(const unsigned char* data, std::size_t size, SoundHeader& header, std::string& problem);
};
