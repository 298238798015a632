#include "FuzzTarget.h"
#include "media/FontData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FontData font;
    if (font.parse(fuzz::text(data, size), "fuzz.fnt")) {
        // Measuring walks the glyph and kerning tables the file filled.
        std::string everyByte;
        for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
        font.textWidth(everyByte);
    }
    return 0;
}
