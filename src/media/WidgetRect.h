#pragma once

#include <cstdint>

// A widget's place in window pixels: top-left corner, depth (larger is nearer
// the viewer, 0 or less: none yet) and size. Fonts lay text out in the same
// record, so it lives below the widgets.
struct WidgetRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr bool operator==(const WidgetRect&) const = default;
};
