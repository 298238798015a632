#pragma once

#include <cstddef>
#include <string>

// What a picture file says about itself before any pixel is decoded. Decoders
// allocate what the header claims, so a header is checked first: a 2 KB file
// can claim 65000 x 65000 pixels.
struct PictureHeader {
    enum class Kind { UNKNOWN, JPEG, PNG, BMP };

    // No picture the game draws is larger than this on either side.
    static constexpr int MAX_SIDE = 8192;

    Kind kind = Kind::UNKNOWN;
    int width = 0;
    int height = 0;

    // Reads the kind and size of a whole file in memory. False, with the
    // problem in words, when the file is not a JPEG, PNG or BMP picture, is
    // cut short, or has a size of zero or above maxSide on a side.
    static bool inspect(const unsigned char* data, std::size_t size, int maxSide, PictureHeader& header,
                        std::string& problem);
};
