#pragma once

// The alpha of a picture as the placement code reads it, whoever holds the
// pixels: a cairo surface in the generator (alpha in the fourth byte), a grey
// companion in the checker and the game (one byte a pixel). Not owned.
struct AlphaView {
    const unsigned char* data = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // bytes from one row to the next
    int step = 1;    // bytes from one pixel to the next

    static constexpr int OPAQUE_ABOVE = 128;

    unsigned char at(int x, int y) const { return data[y * stride + x * step]; }
    bool opaque(int x, int y) const { return at(x, y) > OPAQUE_ABOVE; }
};
