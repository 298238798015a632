/*
 * Reads a scene file and its pictures into one alpha mask per item, kept in drawing order, and
 * answers where clicks land. The constructor parses each Item element, loads its picture and takes
 * coverage from the grey "_" companion as the mean of red, green and blue, or treats the whole box
 * as opaque when there is none. It then sorts the items by layer, so later entries in items_ are
 * drawn later, and topAt walks them backwards. clearPixel and transparentPixel build on alphaAt
 * and topAt. filledAt floods a mask once per item id and keeps it in the mutable filled_ map, so
 * only the first call for an item pays for the flood.
 */
#include "support/ScenePixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

// Converting to RGBA32 makes every pixel four bytes in R, G, B, A order, which loadPicture and the
// companion reading rely on. Returns null when loading or converting fails, and the caller frees
// the result.
SDL_Surface* loadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// The companion next to "NAME.jpg" is "NAME_.JPG" in any letter case.
std::string companionOf(const std::string& sceneFolder, const std::string& path) {
    // A picture named with its folder ("A01/BACON.jpg", the daily scene's) is looked for in that folder.
    const std::size_t slash = path.rfind('/');
    // Example: path "A01/BACON.jpg" with sceneFolder "x" gives folder "x/A01", image "BACON.jpg"
    // and wanted "bacon_.jpg".
    const std::string folder = slash == std::string::npos ? sceneFolder : sceneFolder + "/" + path.substr(0, slash);
    const std::string image = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = image.rfind('.');
    if (dot == std::string::npos) return "";
    std::string wanted = image.substr(0, dot) + "_" + image.substr(dot);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), ::tolower);
    // Both names are lowercased, so letter case never matters; a folder that does not exist makes
    // directory_iterator throw instead of finding nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        if (name == wanted) return entry.path().string();
    }
    return "";
}

}  // namespace

int ScenePixels::Item::alphaAt(int sx, int sy) const {
    const int px = sx - x, py = sy - y;
    // Outside the box counts as fully transparent, so callers can probe around an item without
    // checking bounds.
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    return alpha[static_cast<std::size_t>(py * width + px)];
}

ScenePixels::Picture ScenePixels::loadPicture(const std::string& path) {
    Picture picture;
    SDL_Surface* rgba = loadRgba(path);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int py = 0; py < rgba->h; ++py) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + py * rgba->pitch;
        // Only width*4 bytes of each row are copied, dropping the pitch padding, so rgba is packed
        // tightly at width*4 bytes per row.
        picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

ScenePixels::ScenePixels(const std::string& folder, const std::string& sceneFile) {
    tinyxml2::XMLDocument doc;
    // When the load fails, items_ stays empty and ok() reports false.
    if (doc.LoadFile((sceneFile.empty() ? folder + "/Scene.xml" : sceneFile).c_str()) != tinyxml2::XML_SUCCESS) return;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Scene");
    // The id is the element's position in file order, given before sorting, so sorting never
    // changes an item's id.
    int id = 0;
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement("Item") : nullptr; e;
         e = e->NextSiblingElement("Item"), ++id) {
        Item item;
        item.id = id;
        item.name = e->Attribute("name") ? e->Attribute("name") : "";
        item.image = e->Attribute("image") ? e->Attribute("image") : "";
        item.infoTip = e->Attribute("infoTip") ? e->Attribute("infoTip") : "";
        item.layer = e->IntAttribute("layer");
        item.x = e->IntAttribute("x");
        item.y = e->IntAttribute("y");
        item.type = e->IntAttribute("type");
        item.typeId = e->IntAttribute("typeId");
        // An item with no image, or whose picture fails to load, keeps a 0x0 box and an empty
        // mask; alphaAt then always returns 0 and it is never hit.
        SDL_Surface* picture = item.image.empty() ? nullptr : loadRgba(folder + "/" + item.image);
        if (picture) {
            item.width = picture->w;
            item.height = picture->h;
            // Every pixel starts at 255, so without a usable companion the whole box counts as
            // covered.
            item.alpha.assign(static_cast<std::size_t>(item.width * item.height), 255);
            // Sprite strips and keyframed objects move: their whole box counts as covered.
            const bool moving = item.typeId == 50 || item.typeId == 51;
            const std::string companion = moving ? "" : companionOf(folder, item.image);
            if (SDL_Surface* grey = companion.empty() ? nullptr : loadRgba(companion)) {
                // A companion whose size differs from the picture is ignored, which leaves the box
                // fully opaque.
                if (grey->w == item.width && grey->h == item.height) {
                    for (int py = 0; py < grey->h; ++py) {
                        const auto* row = static_cast<const unsigned char*>(grey->pixels) + py * grey->pitch;
                        for (int px = 0; px < grey->w; ++px)
                            item.alpha[static_cast<std::size_t>(py * item.width + px)] =
                                static_cast<unsigned char>((row[px * 4] + row[px * 4 + 1] + row[px * 4 + 2]) / 3);
                    }
                }
                SDL_FreeSurface(grey);
            }
            SDL_FreeSurface(picture);
        }
        items_.push_back(std::move(item));
    }
    // Ordered by layer, then by file id within a layer, so a later vector position means drawn
    // later.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.layer != b.layer ? a.layer < b.layer : a.id < b.id; });
}

const ScenePixels::Item* ScenePixels::item(int id) const {
    for (const Item& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<int> ScenePixels::piecesLike(int id) const {
    std::vector<int> ids;
    const Item* first = item(id);
    // A non-piece, and even an id with no item at all, comes back alone as {id}.
    if (!first || first->typeId != 13) return {id};
    for (const Item& item : items_)
        if (item.typeId == 13 && item.name == first->name) ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Away from the list panel and buttons on the right, the score plate and the clock.
bool ScenePixels::inPlayArea(int sx, int sy) { return sx >= 4 && sx < 860 && sy >= 50 && sy < 715; }

// Searches from the last drawn item backwards, so the first item whose alpha is at least 128 is
// the one on top.
const ScenePixels::Item* ScenePixels::topAt(int sx, int sy) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->alphaAt(sx, sy) >= 128) return &*it;
    return nullptr;
}

std::optional<ScenePixels::Point> ScenePixels::clearPixel(int id, const std::vector<int>& others, Mirror mirror,
                                                          int grid) const {
    // The iterator is kept so that the cover check below scans only the items after the target.
    auto at = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (at == items_.end()) return std::nullopt;
    const Item& target = *at;
    std::vector<const Item*> otherItems;
    for (int other : others)
        if (const Item* o = other == id ? nullptr : item(other)) otherItems.push_back(o);
    std::optional<Point> best;
    long bestDistance = std::numeric_limits<long>::max();
    for (int py = 0; py < target.height; ++py) {
        for (int px = 0; px < target.width; ++px) {
            const int sx = target.x + px, sy = target.y + py;
            // With grid 8, for example, only points where both sx and sy are multiples of 8 are
            // tried.
            if (grid > 1 && (sx % grid != 0 || sy % grid != 0)) continue;
            const Point shown = mirror.of(Point{sx, sy});
            // The target must be nearly opaque here (at least 230), while anything above it counts
            // as covering from alpha 21 up.
            if (!inPlayArea(sx, sy) || !inPlayArea(shown.x, shown.y) || target.alphaAt(sx, sy) < 230) continue;
            bool covered = false;
            for (auto above = at + 1; above != items_.end() && !covered; ++above) covered = above->alphaAt(sx, sy) > 20;
            if (covered) continue;
            // Pixels around it must hold too: a click must not depend on one pixel.
            bool solid = true;
            for (int dy = -2; dy <= 2 && solid; ++dy)
                for (int dx = -2; dx <= 2 && solid; ++dx) {
                    // Every pixel of the 5x5 square must have the target on top, and no other
                    // target may be even faintly present there.
                    solid = topAt(sx + dx, sy + dy) == &target;
                    for (const Item* o : otherItems)
                        if (o->alphaAt(sx + dx, sy + dy) > 20) solid = false;
                }
            if (!solid) continue;
            // Doubled offsets from the box centre avoid halves: with width 10, px 5 gives ddx 0.
            // The strict comparison keeps the first point in row order on ties, and the mirrored
            // point is what is stored.
            const long ddx = 2 * px - target.width, ddy = 2 * py - target.height;
            if (ddx * ddx + ddy * ddy < bestDistance) {
                bestDistance = ddx * ddx + ddy * ddy;
                best = shown;
            }
        }
    }
    return best;
}

bool ScenePixels::filledAt(const Item& item, int sx, int sy) const {
    const int px = sx - item.x, py = sy - item.y, w = item.width, h = item.height;
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    // The mask is built once per item id and reused afterwards.
    auto found = filled_.find(item.id);
    if (found == filled_.end()) {
        // Flood the unpainted pixels from the box's edge; what it misses is filled.
        std::vector<unsigned char> outside(static_cast<std::size_t>(w * h), 0);
        std::vector<std::pair<int, int>> stack;
        auto seed = [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            // Pixels below 128 alpha that can be reached from the box edge through 4-connected
            // neighbours are marked outside, using an explicit stack instead of recursion.
            if (outside[i] || item.alpha[i] >= 128) return;
            outside[i] = 1;
            stack.emplace_back(x, y);
        };
        for (int x = 0; x < w; ++x) seed(x, 0), seed(x, h - 1);
        for (int y = 0; y < h; ++y) seed(0, y), seed(w - 1, y);
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            if (x > 0) seed(x - 1, y);
            if (x + 1 < w) seed(x + 1, y);
            if (y > 0) seed(x, y - 1);
            if (y + 1 < h) seed(x, y + 1);
        }
        // Inverting leaves the paint together with any enclosed holes, so the centre of a
        // ring-shaped item counts as filled.
        for (unsigned char& v : outside) v = v ? 0 : 1;
        found = filled_.emplace(item.id, std::move(outside)).first;
    }
    return found->second[static_cast<std::size_t>(py * w + px)] != 0;
}

bool ScenePixels::paintWithin(const Item& item, int sx, int sy, int distance) const {
    // Checks a disc of the given radius: with distance 4, the 9x9 square is limited to offsets
    // where dx²+dy² ≤ 16.
    for (int dy = -distance; dy <= distance; ++dy)
        for (int dx = -distance; dx <= distance; ++dx)
            if (dx * dx + dy * dy <= distance * distance && item.alphaAt(sx + dx, sy + dy) >= 128) return true;
    return false;
}

// Compares addresses, so both items must come from this object's items(); a later element of the
// vector is the one drawn above.
bool ScenePixels::isAbove(const Item& a, const Item& b) const { return &a > &b; }

std::optional<ScenePixels::Point> ScenePixels::transparentPixel(int id, const std::vector<int>& avoid) const {
    const Item* target = item(id);
    if (!target) return std::nullopt;
    for (int py = 0; py < target->height; ++py) {
        for (int px = 0; px < target->width; ++px) {
            const int sx = target->x + px, sy = target->y + py;
            // Alpha of 3 or less counts as transparent. The first such pixel in row order is
            // returned, not the one nearest the middle.
            if (!inPlayArea(sx, sy) || target->alphaAt(sx, sy) > 3) continue;
            const Item* top = topAt(sx, sy);
            // Something must take the click there, and it may be neither an avoided item nor a
            // moving one with typeId 50 or 51.
            if (!top || std::find(avoid.begin(), avoid.end(), top->id) != avoid.end() || top->typeId == 50 ||
                top->typeId == 51)
                continue;
            bool reached = false;
            for (int other : avoid)
                if (const Item* o = item(other); o && reaches(*o, sx, sy)) reached = true;
            if (reached) continue;
            return Point{sx, sy};
        }
    }
    return std::nullopt;
}
