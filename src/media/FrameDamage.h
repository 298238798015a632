#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Window pixels, rows counted from the top; x1 and y1 just past the edge.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

// One drawing call of a frame: its bytes in the frame's record, their hash,
// and where on the window it can touch.
struct DrawnCall {
    std::size_t begin = 0, end = 0;
    std::uint64_t hash = 0;
    PixelBox box;
};

// A frame as the renderer recorded it.
struct DrawnFrame {
    const std::vector<unsigned char>& bytes;
    const std::vector<DrawnCall>& calls;
};

// The places where `now` differs from `was`, as a few rectangles that do not
// overlap (each one replays the whole frame). False when nothing drawn
// differs, or when the rectangles would cover most of `window`: then the
// frame is best drawn whole.
bool frameDamage(const DrawnFrame& was, const DrawnFrame& now, const PixelBox& window, std::vector<PixelBox>& rects);
