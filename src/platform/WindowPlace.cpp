/*
 * Picks and repairs where the window's client area stands on the desktop, and converts that place
 * to and from save bytes. first and fitFramed both shrink through shrinkInto, which scales width
 * and height by a single factor so the shape holds.
 */
#include "platform/WindowPlace.h"

#include "platform/RecordBytes.h"

#include <algorithm>
#include <cstdint>

namespace WindowPlacing {
namespace {

// The largest size of the wanted shape within room, never larger than wanted.
void shrinkInto(int& width, int& height, int roomWidth, int roomHeight) {
    if (width <= roomWidth && height <= roomHeight) return;
    // A 1600x1200 wish in a 1280x720 room scales by min(0.8, 0.6), giving 960x720.
    const double scale = std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

WindowPlace first(int width, int height, const WindowPlace& usable, const std::optional<WindowPlace>& remembered) {
    if (remembered && remembered->width >= MIN_WIDTH && remembered->height >= MIN_HEIGHT && remembered->inside(usable))
        return *remembered;
    WindowPlace place{0, 0, width, height};
    // An empty usable area skips shrinking, but the place is still centred on it.
    if (usable.width > 0 && usable.height > 0) shrinkInto(place.width, place.height, usable.width, usable.height);
    // Centring a width of 960 in a 1280 area at x 0 gives x 160.
    place.x = usable.x + (usable.width - place.width) / 2;
    place.y = usable.y + (usable.height - place.height) / 2;
    return place;
}

std::optional<WindowPlace> fitFramed(const WindowPlace& client, const WindowBorders& borders,
                                     const WindowPlace& usable) {
    const WindowPlace frame{client.x - borders.left, client.y - borders.top,
                            client.width + borders.left + borders.right, client.height + borders.top + borders.bottom};
    if (frame.inside(usable)) return std::nullopt;
    // Room is what the usable area leaves for the client once the frame's borders are taken off.
    const int roomWidth = usable.width - borders.left - borders.right;
    const int roomHeight = usable.height - borders.top - borders.bottom;
    if (roomWidth < 1 || roomHeight < 1) return std::nullopt;
    WindowPlace fitted = client;
    shrinkInto(fitted.width, fitted.height, roomWidth, roomHeight);
    // Kept where it stood as far as the usable area allows.
    fitted.x = std::clamp(client.x, usable.x + borders.left, usable.x + borders.left + roomWidth - fitted.width);
    // Shrinking keeps the fitted size within the room, so the upper clamp bound never falls below
    // the lower one.
    fitted.y = std::clamp(client.y, usable.y + borders.top, usable.y + borders.top + roomHeight - fitted.height);
    // A client already sized and placed within the room comes back unchanged and is reported as
    // nothing.
    if (fitted == client) return std::nullopt;
    return fitted;
}

std::string toBytes(const WindowPlace& place) {
    std::string bytes;
    for (const int value : {place.x, place.y, place.width, place.height}) RecordBytes::putInt(bytes, value);
    return bytes;
}

std::optional<WindowPlace> fromBytes(const std::string& bytes) {
    // Any other length, such as a truncated record, gives nothing.
    if (bytes.size() != 4 * RecordBytes::INT_BYTES) return std::nullopt;
    RecordBytes::Reader in(bytes);
    WindowPlace place;
    // Read in the order toBytes writes them: x, y, width, height.
    for (int* value : {&place.x, &place.y, &place.width, &place.height}) in.next(*value);
    return place;
}

}  // namespace WindowPlacing
