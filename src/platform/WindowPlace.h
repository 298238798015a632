#pragma once

#include <optional>
#include <string>

// Where a window stands on the desktop, in desktop pixels: the client area
// the game draws in, without the window manager's frame.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const WindowPlace&) const = default;
    bool inside(const WindowPlace& area) const {
        return x >= area.x && y >= area.y && x + width <= area.x + area.width && y + height <= area.y + area.height;
    }
};

// The frame a window manager draws around a window.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

namespace WindowPlacing {

// A remembered place smaller than this is not a window anyone chose to play in.
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 240;

// The first window: the remembered place where it still lies on the usable
// desktop, else the wanted size, shrunk with its shape kept where the usable
// area is smaller, centred in it.
WindowPlace first(int width, int height, const WindowPlace& usable, const std::optional<WindowPlace>& remembered);

// The client area that brings the framed window inside the usable area:
// shrunk with its shape kept where it must, moved where it sticks out.
// Nothing when it fits already.
std::optional<WindowPlace> fitFramed(const WindowPlace& client, const WindowBorders& borders,
                                     const WindowPlace& usable);

// As a save file record holds it: four 32-bit little-endian numbers.
std::string toBytes(const WindowPlace& place);
std::optional<WindowPlace> fromBytes(const std::string& bytes);

}  // namespace WindowPlacing
