// The hidden-object scenes: painted backgrounds, placed items, living
// objects, the newspaper cuttings and the scene catalogue.
#include "AnimationXml.h"
#include "Captions.h"
#include "ItemLibrary.h"
#include "LivingObjects.h"
#include "NewspaperCutting.h"
#include "Pack.h"
#include "ScenePainter.h"
#include "SceneThemes.h"
#include "SceneXml.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/ClassKeys.h"
#include "scene/SceneFile.h"
#include "scenegen/ItemNames.h"
#include "scenegen/OutlineMask.h"
#include "scenegen/SceneKinds.h"
#include "scenegen/ScenePlacer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Setting = SceneStyle::Setting;

// Pictures cut into pieces for the multi-part items.
struct MultiPart {
    const char* source;
    const char* name;
};
const MultiPart MULTI_PARTS[] = {{"WORLD MAP", "TORN MAP"},      {"AMPHORA", "BROKEN VASE"},
                                 {"PICTURE", "TORN PICTURE"},    {"PIZZA", "PIZZA SLICES"},
                                 {"WATERMELON", "MELON SLICES"}, {"ENVELOPE", "TORN LETTER"}};
// Specials (typeId 69): never asked for on their own.
const char* const SPECIALS[] = {"GOLD COIN", "CLOVER", "STAR"};

constexpr int FINDABLES = 30;
constexpr int DISTRACTION = 6;  // the mechanic that mirrors the scene
constexpr const char* SURFACES_FILE = "Surfaces.txt";
constexpr int SEARCH_RIGHT = 835;                         // the goal panel starts here
constexpr int SEARCH_TOP = 48;                            // below the top bar
constexpr int SEARCH_BOTTOM = 724;                        // above the clock
constexpr int LONGEST_TARGET = 72, SHORTEST_TARGET = 32;  // long side of a target's picture
constexpr double THEMED_SHARE = 0.85;  // of the findable items, the rest are the genre's odd ones out

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// How an item is held where it lies: resting things get a contact shadow,
// hanging ones the nail, peg, hook or hanger they hang from.
enum class Mount { RESTING, NAIL, PEG, HOOK, HANGER, CONTAINED, FLOATING };

struct Placed {
    std::string name;
    std::string file;  // picture in the scene folder, or the animation file for type 51
    std::string infoTip;
    Surface picture;  // what the scene shows (frame 0 for strips)
    Surface image;    // what is written (the whole strip)
    int x = 0, y = 0;
    int type = 0, typeId = 0;
    int frames = 0, period = 0;
    Mount mount = Mount::RESTING;
    std::vector<std::string> allowed;  // surfaces the thing may be put on; empty: any
    std::string surface;               // the one it was put on
    int library = -1;                  // its row in the item library; -1 for none
    double longSide = 0, angle = 0;    // how its picture was drawn from the library's
};

int width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// The placement code reads alpha alone: the fourth byte of cairo's pixels on little-endian machines.
AlphaView alphaOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    return {cairo_image_surface_get_data(s) + 3, width(s), height(s), cairo_image_surface_get_stride(s), 4};
}

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

bool sharesTheme(const LibraryItem& a, const LibraryItem& b) {
    for (const std::string& theme : a.themes)
        if (std::find(b.themes.begin(), b.themes.end(), theme) != b.themes.end()) return true;
    return false;
}

bool hasTheme(const LibraryItem& item, const std::set<std::string>& themes) {
    for (const std::string& theme : item.themes)
        if (themes.count(theme)) return true;
    return false;
}

// How hard a scene is by its place in the catalogue: later scenes have
// smaller targets, more decoys and more targets tucked behind other things.
struct Difficulty {
    double shortest, longest;  // long side of the targets
    int decoys;
    double tucked;  // share of the targets partly covered
    explicit Difficulty(int position) {
        const double t = std::clamp(position / 59.0, 0.0, 1.0);
        longest = LONGEST_TARGET - 16 * t;
        shortest = std::max<double>(SHORTEST_TARGET + 6, 48 - 12 * t);
        decoys = 22 + static_cast<int>(std::lround(22 * t));
        tucked = 0.42 + 0.18 * t;
    }
};

// A picture turned by `degrees` whose long side, turned, is at most `longSide` pixels.
cairo_surface_t* sizedPicture(cairo_surface_t* source, double longSide, double degrees) {
    const double w = width(source), h = height(source), a = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const double turned = std::max(w * c + h * s, w * s + h * c);
    return ItemLibrary::transformed(source, (longSide - 1) * std::max(w, h) / turned, degrees);
}

// Tints a picture toward the colour of the scene's light, so that it shares
// the light of the room instead of looking pasted on.
void grade(cairo_surface_t* picture, const double light[3], double strength) {
    cairo_surface_flush(picture);
    const int w = width(picture), h = height(picture), stride = cairo_image_surface_get_stride(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const double f[3] = {1 - strength + strength * light[2], 1 - strength + strength * light[1],
                         1 - strength + strength * light[0]};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* px = data + y * stride + x * 4;  // B, G, R, A on little-endian machines
            for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned char>(std::min(255.0, px[c] * f[c]));
        }
    cairo_surface_mark_dirty(picture);
}

// The opaque pixels of a picture placed at (x, y) that a later picture covers.
int coveredPixels(const Placed& below, const Placed& above, int* opaque = nullptr) {
    cairo_surface_t* a = below.picture.get();
    cairo_surface_t* b = above.picture.get();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int aw = width(a), ah = height(a), bw = width(b), bh = height(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    const unsigned char* da = cairo_image_surface_get_data(a);
    const unsigned char* db = cairo_image_surface_get_data(b);
    int covered = 0, count = 0;
    for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x) {
            if (da[y * sa + x * 4 + 3] <= 128) continue;
            ++count;
            const int bx = below.x + x - above.x, by = below.y + y - above.y;
            if (bx < 0 || by < 0 || bx >= bw || by >= bh) continue;
            if (db[by * sb + bx * 4 + 3] > 128) ++covered;
        }
    if (opaque) *opaque = count;
    return covered;
}

// One way to place an item: a shelf line, a container or an area of the
// layout, and how much room it offers (drawing it in proportion spreads items
// over all of them).
struct Spot {
    const SceneLayout::Shelf* shelf = nullptr;
    const SceneLayout::Area* area = nullptr;
    const SceneLayout::Container* container = nullptr;
    double weight = 0;
    const char* surface = "";  // the item table's word for it
};

const char* surfaceOf(const SceneLayout::Shelf& shelf) {
    if (!shelf.hanging) return "table";
    return shelf.hang == SceneLayout::Hang::PEG ? "line" : "hook";
}

const char* surfaceOf(const SceneLayout& layout, const SceneLayout::Area& area) {
    switch (area.kind) {
    case SceneLayout::Area::Kind::GROUND: return "floor";
    case SceneLayout::Area::Kind::WALL: return "wall";
    default: return layout.underwater ? "water" : "sky";
    }
}

bool allows(const std::vector<std::string>& allowed, const char* surface) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), surface) != allowed.end();
}

std::vector<Spot> spotsOf(const SceneLayout& layout, bool restingOnly, const std::vector<std::string>& allowed) {
    std::vector<Spot> spots;
    for (const auto& shelf : layout.shelves)
        if ((!restingOnly || !shelf.hanging) && allows(allowed, surfaceOf(shelf)))
            spots.push_back(
                {&shelf, nullptr, nullptr, (shelf.x1 - shelf.x0) * (shelf.hanging ? 0.7 : 1.0), surfaceOf(shelf)});
    if (!restingOnly && allows(allowed, "box"))
        for (const auto& box : layout.containers)
            spots.push_back({nullptr, nullptr, &box, (box.x1 - box.x0) * 2.5, "box"});
    for (const auto& area : layout.areas) {
        const double w = area.x1 - area.x0, h = area.y1 - area.y0;
        if (restingOnly && area.kind != SceneLayout::Area::Kind::GROUND) continue;
        if (!allows(allowed, surfaceOf(layout, area))) continue;
        spots.push_back({nullptr, &area, nullptr, area.kind == SceneLayout::Area::Kind::GROUND ? w * 0.12 : w * h / 160,
                         surfaceOf(layout, area)});
    }
    return spots;
}

double restingAngle(std::mt19937& random) {
    if (uniform(random, 0, 1) < 0.5) return 0;
    return std::clamp(std::normal_distribution<double>(0, 5)(random), -10.0, 10.0);
}

// Finds a place for a picture on the layout: of a few that fit, the one with
// the least around it, so that items spread over every surface instead of
// heaping up on one. False when none was found.
bool findPlace(ScenePlacer& placer, const SceneLayout& layout, cairo_surface_t* picture, std::mt19937& random,
               int& outX, int& outY, Mount& outMount, std::string& outSurface, bool restingOnly,
               const std::vector<std::string>& allowed, bool commit = true, int minX = 0, int tries = 90) {
    const int w = width(picture), h = height(picture);
    const std::vector<Spot> spots = spotsOf(layout, restingOnly, allowed);
    if (spots.empty()) return false;
    double total = 0;
    for (const Spot& spot : spots) total += spot.weight;
    constexpr int CHOICES = 10;
    int found = 0;
    double best = 1e9;
    for (int attempt = 0; attempt < tries && found < CHOICES; ++attempt) {
        double choice = uniform(random, 0, total);
        const Spot* spot = &spots.back();
        for (const Spot& s : spots) {
            if (choice < s.weight) {
                spot = &s;
                break;
            }
            choice -= s.weight;
        }
        int x = 0, y = 0;
        Mount mount = Mount::RESTING;
        if (spot->shelf) {
            const auto& shelf = *spot->shelf;
            if (shelf.x1 - shelf.x0 < w) continue;
            x = static_cast<int>(uniform(random, shelf.x0, shelf.x1 - w));
            if (shelf.hanging) {
                y = static_cast<int>(shelf.y + (shelf.hang == SceneLayout::Hang::PEG ? uniform(random, 0, 4) : 12));
                mount = shelf.hang == SceneLayout::Hang::PEG    ? Mount::PEG
                        : shelf.hang == SceneLayout::Hang::HOOK ? Mount::HOOK
                                                                : Mount::HANGER;
            } else {
                y = static_cast<int>(shelf.y - h + uniform(random, 0, 3));
            }
        } else if (spot->container) {
            const auto& box = *spot->container;
            if (box.x1 - box.x0 < w) continue;
            x = static_cast<int>(uniform(random, box.x0, box.x1 - w));
            y = static_cast<int>(box.rim + std::min(box.depth, uniform(random, 0.18, 0.34) * h) - h);
            mount = Mount::CONTAINED;
        } else {
            const auto& area = *spot->area;
            if (area.x1 - area.x0 < w) continue;
            x = static_cast<int>(uniform(random, area.x0, area.x1 - w));
            if (area.kind == SceneLayout::Area::Kind::GROUND) {
                y = static_cast<int>(uniform(random, area.y0, area.y1) - h);
            } else {
                if (area.y1 - area.y0 < h) continue;
                y = static_cast<int>(uniform(random, area.y0, area.y1 - h));
                mount = area.kind == SceneLayout::Area::Kind::WALL ? Mount::NAIL : Mount::FLOATING;
            }
        }
        if (x < minX || y < SEARCH_TOP || x + w > SEARCH_RIGHT || y + h > SEARCH_BOTTOM) continue;
        if (!placer.place(alphaOf(picture), x, y, false)) continue;
        ++found;
        // A little chance keeps some clusters; resting on furniture is what things do most.
        const double score =
            placer.crowding(x, y, w, h, 36, 8) + uniform(random, 0, 0.25) + (mount == Mount::RESTING ? 0 : 0.05);
        if (score < best) {
            best = score;
            outX = x;
            outY = y;
            outMount = mount;
            outSurface = spot->surface;
        }
    }
    return found > 0 && (!commit || placer.place(alphaOf(picture), outX, outY));
}

constexpr double ALIKE_OUTLINES = 0.85;  // the checker refuses 0.9; JPEG edges move a little

// Whether a picture has a spot a player can click without aiming at a hair:
// a small square of solid paint (bubbles or a web of thin lines have none).
bool hasSolidSpot(cairo_surface_t* picture) {
    constexpr int SIDE = 7;
    cairo_surface_flush(picture);
    const int pw = width(picture), ph = height(picture), stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    std::vector<int> run(static_cast<std::size_t>(pw), 0);  // solid pixels straight above, this one included
    for (int y = 0; y < ph; ++y) {
        int across = 0;
        for (int x = 0; x < pw; ++x) {
            run[static_cast<std::size_t>(x)] =
                data[y * stride + x * 4 + 3] >= 250 ? run[static_cast<std::size_t>(x)] + 1 : 0;
            across = run[static_cast<std::size_t>(x)] >= SIDE ? across + 1 : 0;
            if (across >= SIDE) return true;
        }
    }
    return false;
}

// Cuts a picture into three pieces along jagged vertical lines.
std::vector<Surface> cutIntoPieces(cairo_surface_t* whole, std::mt19937& random) {
    const int w = width(whole), h = height(whole);
    std::vector<double> cuts = {0, w / 3.0 + uniform(random, -4, 4), 2 * w / 3.0 + uniform(random, -4, 4),
                                static_cast<double>(w)};
    std::vector<std::vector<double>> lines;
    for (double cut : cuts) {
        std::vector<double> line;
        for (int y = 0; y <= h; y += 8) line.push_back(cut == 0 || cut == w ? cut : cut + uniform(random, -6, 6));
        lines.push_back(line);
    }
    std::vector<Surface> pieces;
    for (int p = 0; p < 3; ++p) {
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(canvas);
        const auto& left = lines[p];
        const auto& right = lines[p + 1];
        for (std::size_t i = 0; i < left.size(); ++i) cairo_line_to(cr, left[i], std::min<double>(h, i * 8.0));
        for (std::size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i], std::min<double>(h, i * 8.0));
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_t* alone = ItemLibrary::cropped(canvas);
        cairo_surface_destroy(canvas);
        const double angle = restingAngle(random), longSide = uniform(random, 44, LONGEST_TARGET - 8);
        Surface piece(sizedPicture(alone, longSide, angle));
        cairo_surface_destroy(alone);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

ItemAttributes itemRow(const Placed& p, int layer) {
    // A keyframed object names its animation file in infoTip and has no picture of its own.
    ItemAttributes row = sceneItem(p.name, p.type == ClassKey::ANIMATION_PLAYER ? "" : p.file, layer, p.x, p.y);
    row.majorGroupID = p.frames;
    row.minorGroupID = p.period;
    row.type = p.type;
    row.infoTip = p.infoTip;
    row.typeId = p.typeId;
    return row;
}

// Draws the scene as the game would show it, for review.
void writePreview(const std::string& path, cairo_surface_t* background, const std::vector<const Placed*>& order) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_surface(cr, background, 0, 0);
    cairo_paint(cr);
    for (const Placed* p : order) {
        cairo_set_source_surface(cr, p->picture.get(), p->x, p->y);
        cairo_paint(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    for (const Placed* p : order) {
        if (p->type != 1 || p->typeId == 69) continue;
        cairo_rectangle(cr, p->x + 0.5, p->y + 0.5, width(p->picture.get()) - 1, height(p->picture.get()) - 1);
        cairo_set_source_rgba(cr, 1, 0.1, 0.1, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, p->name.c_str(), &extents);
        cairo_rectangle(cr, p->x, p->y - 12, extents.x_advance + 4, 12);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        cairo_fill(cr);
        cairo_move_to(cr, p->x + 2, p->y - 3);
        cairo_set_source_rgb(cr, 1, 1, 0.6);
        cairo_show_text(cr, p->name.c_str());
    }
    // The interface areas no item may enter.
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.3, 0.55);
    cairo_rectangle(cr, SEARCH_RIGHT, 0, 1024 - SEARCH_RIGHT, 768);
    cairo_rectangle(cr, 0, 0, SEARCH_RIGHT, SEARCH_TOP);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(canvas, path.c_str());
    cairo_surface_destroy(canvas);
}

void writeLibraryPreview(const std::string& path, ItemLibrary& library) {
    const int cell = 84, columns = 20;
    const int rows = static_cast<int>((library.items().size() + columns - 1) / columns);
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * cell);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.86);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 8);
    for (std::size_t i = 0; i < library.items().size(); ++i) {
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        Surface picture(ItemLibrary::transformed(library.source(i), 60, 0));
        cairo_set_source_surface(cr, picture.get(), x + (cell - width(picture.get())) / 2.0,
                                 y + 4 + (60 - height(picture.get())) / 2.0);
        cairo_paint(cr);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, library.items()[i].name.c_str(), &extents);
        cairo_move_to(cr, x + (cell - extents.x_advance) / 2, y + cell - 8);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_show_text(cr, library.items()[i].name.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(canvas, path.c_str());
    cairo_surface_destroy(canvas);
}

class SceneBuilder {
public:
    SceneBuilder(Pack& pack, ItemLibrary& library, const SceneStyle& style, int position, bool mirrored)
        : pack_(pack), library_(library), style_(style), difficulty_(position), mirrored_(mirrored),
          random_(Pack::random(std::string("scene-") + style.folder)),
          folder_(std::string("content/scenes/") + style.folder + "/") {}

    void build() {
        Surface background(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768));
        cairo_t* cr = cairo_create(background.get());
        layout_ = ScenePainter::paint(cr, style_, random_);
        placeContainerFronts();
        placeLiving();
        placeMultiParts();
        placeSpecials();
        placeFindablesAndDecoys();
        uncoverBuried();
        cairo_surface_flush(background.get());
        tintSome(background.get());
        for (const Placed& p : placed_) drawMount(cr, p);
        cairo_destroy(cr);
        pack_.writeJpeg(folder_ + "scene.jpg", background.get(), false, 88);
        writeScene(background.get());
    }

private:
    // What the background shows under and above an item: the soft contact
    // shadow of a resting thing, the nail and string, peg, hook or hanger of
    // a hanging one.
    static void drawMount(cairo_t* cr, const Placed& p) {
        const double w = width(p.picture.get()), h = height(p.picture.get());
        const double cx = p.x + w / 2.0, top = p.y;
        switch (p.mount) {
        case Mount::RESTING: {
            if (p.type != 0 && p.type != 1) return;
            cairo_save(cr);
            cairo_translate(cr, cx, p.y + h - 2);
            cairo_scale(cr, w * 0.52, 5.5);
            cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.45);
            cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
            cairo_set_source(cr, shadow);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(shadow);
            cairo_restore(cr);
            return;
        }
        case Mount::NAIL:
            cairo_set_source_rgba(cr, 0.22, 0.18, 0.14, 0.85);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, cx - w * 0.22, top + 10);
            cairo_line_to(cr, cx, top - 9);
            cairo_line_to(cr, cx + w * 0.22, top + 10);
            cairo_stroke(cr);
            cairo_arc(cr, cx, top - 9, 2.6, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
            cairo_fill(cr);
            return;
        case Mount::PEG:
            cairo_rectangle(cr, cx - 3, top - 6, 6, 14);
            cairo_set_source_rgb(cr, 0.72, 0.55, 0.34);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            return;
        case Mount::HOOK:
            cairo_set_source_rgb(cr, 0.42, 0.42, 0.46);
            cairo_set_line_width(cr, 2.5);
            cairo_move_to(cr, cx, top - 12);
            cairo_line_to(cr, cx, top + 2);
            cairo_arc_negative(cr, cx + 4, top + 2, 4, M_PI, 0);
            cairo_stroke(cr);
            return;
        case Mount::HANGER:
            cairo_set_source_rgb(cr, 0.48, 0.36, 0.22);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, cx, top - 12);
            cairo_arc(cr, cx + 3, top - 12, 3, M_PI, 2 * M_PI);
            cairo_move_to(cr, cx, top - 10);
            cairo_line_to(cr, cx, top - 4);
            cairo_move_to(cr, cx - w * 0.42, top + 4);
            cairo_line_to(cr, cx, top - 4);
            cairo_line_to(cr, cx + w * 0.42, top + 4);
            cairo_stroke(cr);
            return;
        default: return;
        }
    }

    bool put(Placed placed, bool restingOnly = false) {
        int x = 0, y = 0;
        Mount mount = Mount::RESTING;
        std::string surface;
        const bool deep = !layout_.indoor && placed.library >= 0;
        // A scene played in a mirror must not turn a target under the goal panel.
        const int minX = mirrored_ && placed.type == 1 ? 1024 - SEARCH_RIGHT : 0;
        if (!findPlace(placer_, layout_, placed.picture.get(), random_, x, y, mount, surface, restingOnly,
                       placed.allowed, !deep, minX))
            return false;
        if (deep && !placeInDepth(placed, x, y, surface) && !placer_.place(alphaOf(placed.picture.get()), x, y))
            return false;
        placed.x = x;
        placed.y = y;
        placed.mount = mount;
        placed.surface = surface;
        finish(placed);
        placed_.push_back(std::move(placed));
        return true;
    }

    // Out of doors the ground runs back to the horizon: a thing standing
    // further back is drawn smaller. False when the smaller picture does not fit.
    bool placeInDepth(Placed& placed, int& x, int& y, const std::string& surface) {
        if (surface != "floor") return false;
        const SceneLayout::Area* ground = nullptr;
        for (const auto& area : layout_.areas)
            if (area.kind == SceneLayout::Area::Kind::GROUND) ground = &area;
        if (!ground) return false;
        const int w = width(placed.picture.get()), h = height(placed.picture.get());
        const double nearness = std::clamp((y + h - ground->y0) / (ground->y1 - ground->y0), 0.0, 1.0);
        double factor = 0.85 + 0.15 * nearness;
        if (placed.type == 1) factor = std::max(factor, (SHORTEST_TARGET + 6) / placed.longSide);
        if (factor > 0.97) return false;
        Surface smaller(sizedPicture(library_.source(static_cast<std::size_t>(placed.library)),
                                     placed.longSide * factor, placed.angle));
        const int nx = x + (w - width(smaller.get())) / 2, ny = y + h - height(smaller.get());
        if (!placer_.place(alphaOf(smaller.get()), nx, ny)) return false;
        placed.picture = std::move(smaller);
        x = nx;
        y = ny;
        return true;
    }

    // Graded to the scene's light and ready to write.
    void finish(Placed& placed) {
        if (placed.type == 0 || placed.type == 1) grade(placed.picture.get(), layout_.light, 0.22);
        if (!placed.image) placed.image.reset(cairo_surface_reference(placed.picture.get()));
    }

    // The fronts of baskets, barrels and boxes: scenery drawn over what stands in them.
    void placeContainerFronts() {
        int n = 0;
        for (const SceneLayout::Overlay& overlay : layout_.overlays) {
            Placed front;
            front.name = "SCENERY";
            front.file = "Front" + std::to_string(++n) + ".jpg";
            front.picture.reset(cairo_surface_reference(overlay.picture.get()));
            front.x = overlay.x;
            front.y = overlay.y;
            front.type = 0;
            front.mount = Mount::FLOATING;  // the painter gave it its own shadow
            placer_.place(alphaOf(front.picture.get()), front.x, front.y, true, true);
            front.image.reset(cairo_surface_reference(front.picture.get()));
            placed_.push_back(std::move(front));
        }
    }

    void placeLiving() {
        const bool beacon = style_.setting == Setting::SPACE || style_.setting == Setting::HARBOUR ||
                            style_.setting == Setting::UNDERWATER;
        Placed strip;
        strip.name = beacon ? "BEACON" : "CANDLE LIGHT";
        strip.file = beacon ? "AnimBeacon.jpg" : "AnimCandle.jpg";
        strip.image.reset(beacon ? LivingObjects::beaconStrip() : LivingObjects::candleStrip());
        const int fw = beacon ? LivingObjects::BEACON_WIDTH : LivingObjects::CANDLE_WIDTH;
        const int fh = beacon ? LivingObjects::BEACON_HEIGHT : LivingObjects::CANDLE_HEIGHT;
        strip.frames = beacon ? LivingObjects::BEACON_FRAMES : LivingObjects::CANDLE_FRAMES;
        strip.period = beacon ? 140 : 90;
        strip.picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fw, fh));
        cairo_t* cr = cairo_create(strip.picture.get());
        cairo_set_source_surface(cr, strip.image.get(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The living candle must not be mistaken for a findable one.
        if (!beacon) reserved_.insert("CANDLE");
        strip.type = 50;
        strip.typeId = 50;
        put(std::move(strip), true);

        Placed anim;
        anim.type = 51;
        anim.typeId = 51;
        const std::string animFolder = folder_;
        if (layout_.pendulum) {
            anim.name = "PENDULUM";
            anim.picture.reset(LivingObjects::pendulum());
            const int w = width(anim.picture.get()), h = height(anim.picture.get());
            anim.x = static_cast<int>(layout_.hangX) - w / 2;
            anim.y = static_cast<int>(layout_.hangY) + 20 - h / 2;
            placer_.reserve(anim.x - 40, anim.y + h / 2, w + 80, h / 2);
            AnimationXml swing("Pendulum", 2400, true);
            swing.motionDecimals(1);
            swing.object("AnimPendulum.jpg");
            for (const auto& [ms, angle] : {std::pair{0, -16.0}, {1200, 16.0}, {2400, -16.0}})
                swing.key(ms, AnimKey{}.depth(1).turned(angle));
            pack_.writeText(animFolder + "AnimPendulum.xml", swing.text());
            anim.file = "AnimPendulum.jpg";
            anim.infoTip = animFolder + "AnimPendulum.xml";
        } else {
            // A butterfly comes in only where a window is open; an attic has its
            // bat, other rooms a mouse along the skirting.
            const bool window = std::find(style_.back.begin(), style_.back.end(), "window") != style_.back.end();
            const bool mouse = layout_.indoor && !window && style_.layout != "attic";
            const char* flyer = style_.setting == Setting::SPACE        ? "UFO"
                                : style_.setting == Setting::UNDERWATER ? "BLOWFISH"
                                : style_.layout == "attic"              ? "BAT"
                                : mouse                                 ? "MOUSE"
                                : window || style_.setting == Setting::GARDEN || style_.setting == Setting::CAMP ||
                                        style_.setting == Setting::FARM
                                    ? "BUTTERFLY"
                                    : "DOVE";
            anim.name = flyer;
            reserved_.insert(flyer);
            claimLooks(flyer);
            anim.picture.reset(
                ItemLibrary::transformed(library_.source(static_cast<std::size_t>(library_.indexOf(flyer))), 46, 0));
            anim.x = 60;
            anim.y = mouse ? 672 : 60;
            AnimationXml flight(flyer, 12000, true);
            flight.motionDecimals(1);
            flight.object("AnimFlyer.jpg");
            const double px[] = {0, 240, 520, 700, 420, 120, 0};
            const double py[] = {40, 0, 60, 10, 110, 70, 40};
            // The mouse runs along the floor at the front and back again (keys are from the item's place).
            const double mx[] = {0, 300, 320, 700, 680, 200, 0};
            for (int i = 0; i < 7; ++i)
                flight.key(i * 2000, mouse ? AnimKey{}.at(mx[i], 0).depth(1)
                                           : AnimKey{}.at(px[i], py[i]).depth(1).turned(i % 2 ? 8.0 : -8.0));
            pack_.writeText(animFolder + "AnimFlyer.xml", flight.text());
            anim.file = "AnimFlyer.jpg";
            anim.infoTip = animFolder + "AnimFlyer.xml";
        }
        pack_.writeJpeg(folder_ + anim.file, anim.picture.get(), true, 88);
        anim.image.reset(cairo_surface_reference(anim.picture.get()));
        animation_ = std::make_unique<Placed>(std::move(anim));
    }

    void placeMultiParts() {
        std::vector<std::size_t> order(std::size(MULTI_PARTS));
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random_);
        const int groups = uniform(random_, 0, 1) < 0.5 ? 1 : 2;
        for (int g = 0; g < groups; ++g) {
            const MultiPart& part = MULTI_PARTS[order[g]];
            const int source = library_.indexOf(part.source);
            reserved_.insert(part.source);
            claimLooks(part.source);
            Surface whole(ItemLibrary::transformed(library_.source(static_cast<std::size_t>(source)), 110, 0));
            auto pieces = cutIntoPieces(whole.get(), random_);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                Placed piece;
                piece.name = part.name;
                piece.file = ItemLibrary::keyOf(part.name) + "_" + std::to_string(i + 1) + ".jpg";
                piece.infoTip = ItemLibrary::keyOf(part.name);
                piece.picture = std::move(pieces[i]);
                piece.type = 1;
                piece.typeId = 13;
                piece.allowed = {"table", "floor", "box"};  // torn paper and shards lie, they do not hang
                if (!put(std::move(piece))) throw std::runtime_error(folder_ + ": no room for a piece of " + part.name);
            }
        }
    }

    void placeSpecials() {
        for (const char* name : SPECIALS) {
            claimLooks(name);
            Placed special;
            special.name = name;
            special.file = ItemLibrary::keyOf(name) + ".jpg";
            special.infoTip = ItemLibrary::keyOf(name);
            const double angle = restingAngle(random_), longSide = uniform(random_, 36, 42);
            special.picture.reset(
                sizedPicture(library_.source(static_cast<std::size_t>(library_.indexOf(name))), longSide, angle));
            special.type = 1;
            special.typeId = 69;
            special.allowed = library_.items()[static_cast<std::size_t>(library_.indexOf(name))].surfaces;
            put(std::move(special));
        }
    }

    // The long side of a thing of a size class: a larger class is drawn
    // larger, targets within the scene's band, scenery a little beyond it.
    double sideOf(const LibraryItem& item, bool findable) {
        const double low = difficulty_.shortest, high = difficulty_.longest;
        const double jitter = uniform(random_, -0.04, 0.04);
        double side = low + (high - low) * ((item.size - 1) / 4.0 + jitter);
        if (!findable && item.size == 1) side -= 8;
        if (!findable && item.size == 5) side += 16;
        return std::clamp(side, findable ? SHORTEST_TARGET + 5.0 : 24.0, findable ? high : 96.0);
    }

    Placed pictured(std::size_t index, bool findable, double longSide) {
        const LibraryItem& item = library_.items()[index];
        Placed placed;
        placed.allowed = item.surfaces;
        placed.library = static_cast<int>(index);
        placed.name = item.name;
        placed.file = item.key + ".jpg";
        placed.infoTip = item.key;
        placed.type = findable ? 1 : 0;
        placed.longSide = longSide;
        placed.angle = restingAngle(random_);
        placed.picture.reset(sizedPicture(library_.source(index), longSide, placed.angle));
        return placed;
    }

    // Puts a decoy on the same surface just in front of a target so that it
    // hides a part of it, as things on a crowded shelf do. False when no
    // position hides between 12 and 36 per cent of the target.
    bool tuck(Placed& decoy, const Placed& target) {
        if (!allows(decoy.allowed, target.surface.c_str())) return false;
        const int dw = width(decoy.picture.get()), dh = height(decoy.picture.get());
        const int tw = width(target.picture.get()), th = height(target.picture.get());
        int opaque = 0;
        for (double share : {0.3, 0.42, 0.22, 0.5}) {
            for (int side = 0; side < 2; ++side) {
                decoy.x = side == 0 ? target.x + static_cast<int>(tw * (1 - share))
                                    : target.x - dw + static_cast<int>(tw * share);
                decoy.y = target.y + th + 2 - dh;
                if (decoy.x < 0 || decoy.y < SEARCH_TOP || decoy.x + dw > SEARCH_RIGHT || decoy.y + dh > SEARCH_BOTTOM)
                    continue;
                const int covered = coveredPixels(target, decoy, &opaque);
                if (opaque == 0 || covered < 0.12 * opaque || covered > 0.36 * opaque) continue;
                // Nothing else may lose more than a little to it.
                bool fair = true;
                for (const Placed& other : placed_) {
                    if (&other == &target || other.type < 0 || other.type > 1) continue;
                    if (other.x > decoy.x + dw || other.x + width(other.picture.get()) < decoy.x ||
                        other.y > decoy.y + dh || other.y + height(other.picture.get()) < decoy.y)
                        continue;
                    int otherOpaque = 0;
                    if (coveredPixels(other, decoy, &otherOpaque) > 0.1 * otherOpaque ||
                        coveredPixels(decoy, other) > 0)
                        fair = false;
                    if (!fair) break;
                }
                if (!fair) continue;
                decoy.mount = target.mount;
                decoy.surface = target.surface;
                placer_.place(alphaOf(decoy.picture.get()), decoy.x, decoy.y, true, true);
                return true;
            }
        }
        return false;
    }

    void placeFindablesAndDecoys() {
        std::set<std::string> themes;
        std::istringstream in(style_.themes);
        for (std::string theme; in >> theme;) themes.insert(theme);
        // Neighbouring themes: what the scene's own things are also part of
        // (fruit is kitchen and garden too); decoys come from there first.
        std::set<std::string> neighbours;
        for (const LibraryItem& item : library_.items())
            if (hasTheme(item, themes)) neighbours.insert(item.themes.begin(), item.themes.end());
        std::vector<std::size_t> themed, near, others;
        for (std::size_t i = 0; i < library_.items().size(); ++i) {
            const LibraryItem& item = library_.items()[i];
            if (reserved_.count(item.name) || isSpecial(item.name) || isMultiPartSource(item.name)) continue;
            (hasTheme(item, themes) ? themed : hasTheme(item, neighbours) ? near : others).push_back(i);
        }
        std::shuffle(themed.begin(), themed.end(), random_);
        std::shuffle(near.begin(), near.end(), random_);
        std::shuffle(others.begin(), others.end(), random_);
        others.insert(others.begin(), near.begin(), near.end());
        // Findables: the scene's own things, with a few odd ones out as in any real clutter.
        std::size_t t = 0, o = 0;
        int findables = 0, oddOnes = 0;
        std::vector<std::size_t> targets;                  // indices into placed_
        std::vector<std::vector<unsigned char>> outlines;  // of the targets so far
        auto tryFindable = [&](std::size_t index) {
            const LibraryItem& item = library_.items()[index];
            if (!looksFree(item.name)) return false;
            for (std::size_t target : targets)
                if (ItemNames::alike(item.name, placed_[target].name)) return false;
            for (int attempt = 0; attempt < 3; ++attempt) {
                const double side = sideOf(item, true) * (1 - 0.06 * attempt);
                if (side < SHORTEST_TARGET + 5) break;
                Placed candidate = pictured(index, true, side);
                if (!hasSolidSpot(candidate.picture.get())) continue;
                std::vector<unsigned char> outline = OutlineMask::of(alphaOf(candidate.picture.get()));
                for (const auto& other : outlines)
                    if (OutlineMask::overlap(outline, other) > ALIKE_OUTLINES) return false;
                if (put(std::move(candidate))) {
                    claimLooks(item.name);
                    targets.push_back(placed_.size() - 1);
                    outlines.push_back(std::move(outline));
                    return true;
                }
            }
            return false;
        };
        while (findables < FINDABLES && t < themed.size())
            if (tryFindable(themed[t++])) ++findables;
        while (o < others.size() && (oddOnes + 1) <= (1 - THEMED_SHARE) / THEMED_SHARE * findables)
            if (tryFindable(others[o++])) ++oddOnes;
        // Decoys: more of the scene's own things where any are left, then anything.
        std::vector<std::size_t> decoys(themed.begin() + static_cast<long>(t), themed.end());
        decoys.insert(decoys.end(), others.begin() + static_cast<long>(o), others.end());
        int placedDecoys = 0;
        // The pieces of multi-part items are asked for too.
        const auto pieces =
            std::count_if(placed_.begin(), placed_.end(), [](const Placed& p) { return p.typeId == 13; });
        const int wantTucked = static_cast<int>(
            std::ceil(difficulty_.tucked * static_cast<double>(targets.size() + static_cast<std::size_t>(pieces))));
        std::set<std::size_t> covered;  // targets partly hidden
        for (std::size_t target : targets)
            if (coverage(placed_[target]) >= 0.1) covered.insert(target);
        std::vector<std::size_t> open;  // targets that a decoy could still tuck behind
        for (std::size_t target : targets)
            if (!covered.count(target) &&
                (placed_[target].mount == Mount::RESTING || placed_[target].mount == Mount::FLOATING))
                open.push_back(target);
        for (std::size_t index : decoys) {
            if (placedDecoys >= difficulty_.decoys) break;
            const LibraryItem& item = library_.items()[index];
            if (!looksFree(item.name)) continue;
            const double decoySide = sideOf(item, false);
            Placed decoy = pictured(index, false, decoySide);
            bool done = false;
            if (static_cast<int>(covered.size()) < wantTucked) {
                // Things of one family lie together: a decoy goes in front of a target it shares a theme with first.
                std::vector<std::size_t> order = open;
                std::stable_partition(order.begin(), order.end(), [&](std::size_t target) {
                    const int other = placed_[target].library;
                    return other >= 0 && sharesTheme(item, library_.items()[static_cast<std::size_t>(other)]);
                });
                constexpr std::size_t TRIES = 16;
                for (std::size_t k = 0; k < order.size() && k < TRIES && !done; ++k) {
                    if (!tuck(decoy, placed_[order[k]])) continue;
                    finish(decoy);
                    placed_.push_back(std::move(decoy));
                    covered.insert(order[k]);
                    open.erase(std::find(open.begin(), open.end(), order[k]));
                    done = true;
                }
            }
            if (!done) done = put(std::move(decoy));
            if (!done) continue;
            claimLooks(item.name);
            ++placedDecoys;
        }
        if (findables + oddOnes < 22)
            throw std::runtime_error(folder_ + ": only " + std::to_string(findables + oddOnes) +
                                     " findable items found room");
    }

    // The share of an item's opaque pixels that the things drawn over it hide.
    double coverage(const Placed& item) const {
        int opaque = 0;
        coveredPixels(item, item, &opaque);
        if (opaque == 0) return 0;
        const int bottom = item.y + height(item.picture.get());
        std::vector<std::vector<bool>> hidden;
        int count = 0;
        cairo_surface_t* a = item.picture.get();
        const int aw = width(a), ah = height(a), sa = cairo_image_surface_get_stride(a);
        const unsigned char* da = cairo_image_surface_get_data(a);
        std::vector<char> mask(static_cast<std::size_t>(aw * ah), 0);
        bool above = false;
        for (const Placed& other : placed_) {
            if (&other == &item) {
                above = true;
                continue;
            }
            const int otherBottom = other.y + height(other.picture.get());
            // Drawn later: lower on the screen, or as low and later in the list.
            if (!(otherBottom > bottom || (otherBottom == bottom && above))) continue;
            cairo_surface_t* b = other.picture.get();
            const int bw = width(b), bh = height(b), sb = cairo_image_surface_get_stride(b);
            if (other.x >= item.x + aw || other.x + bw <= item.x || other.y >= item.y + ah || other.y + bh <= item.y)
                continue;
            const unsigned char* db = cairo_image_surface_get_data(b);
            for (int y = 0; y < ah; ++y)
                for (int x = 0; x < aw; ++x) {
                    if (mask[y * aw + x] || da[y * sa + x * 4 + 3] <= 128) continue;
                    const int bx = item.x + x - other.x, by = item.y + y - other.y;
                    if (bx < 0 || by < 0 || bx >= bw || by >= bh) continue;
                    if (db[by * sb + bx * 4 + 3] > 128) {
                        mask[y * aw + x] = 1;
                        ++count;
                    }
                }
        }
        (void)hidden;
        return static_cast<double>(count) / opaque;
    }

    // A target more than half hidden would be unfair: it becomes scenery.
    // About one resting target in three takes on some of the colour of what it
    // lies on, as things left in a room do: found by its shape, not because it
    // stands out. Its outline stays as it was.
    void tintSome(cairo_surface_t* background) {
        constexpr double SHARE = 0.3;
        std::vector<Placed*> resting;
        for (Placed& p : placed_)
            if (p.type == 1 && p.mount == Mount::RESTING && p.library >= 0 && p.frames <= 1 &&
                std::count_if(placed_.begin(), placed_.end(), [&p](const Placed& o) { return o.file == p.file; }) == 1)
                resting.push_back(&p);
        if (resting.empty()) return;
        const std::size_t start = static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 2)(random_));
        for (std::size_t k = start; k < resting.size(); k += 3) tint(*resting[k], background, SHARE);
    }

    static void tint(Placed& p, cairo_surface_t* background, double share) {
        cairo_surface_t* picture = p.picture.get();
        cairo_surface_flush(picture);
        const int w = width(picture), h = height(picture), stride = cairo_image_surface_get_stride(picture);
        const int bw = width(background), bh = height(background), bstride = cairo_image_surface_get_stride(background);
        unsigned char* pixels = cairo_image_surface_get_data(picture);
        const unsigned char* under = cairo_image_surface_get_data(background);
        // The surface's colour: the mean of the background under the thing's solid pixels.
        double sum[3] = {0, 0, 0};
        long count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int bx = p.x + x, by = p.y + y;
                if (pixels[y * stride + x * 4 + 3] < 128 || bx < 0 || by < 0 || bx >= bw || by >= bh) continue;
                for (int c = 0; c < 3; ++c) sum[c] += under[by * bstride + bx * 4 + c];
                ++count;
            }
        if (count == 0) return;
        // Premultiplied: the surface colour is added in proportion to each pixel's alpha.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* px = pixels + y * stride + x * 4;
                const double alpha = px[3] / 255.0;
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned char>(
                        std::lround(px[c] * (1 - share) + sum[c] / static_cast<double>(count) * alpha * share));
            }
        cairo_surface_mark_dirty(picture);
    }

    void uncoverBuried() {
        for (Placed& p : placed_)
            if (p.type == 1 && p.typeId != 13 && p.typeId != 69 && coverage(p) > 0.45) p.type = 0;
    }

    bool looksFree(const std::string& name) const {
        const auto& groups = ItemNames::lookAlikes();
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (looksTaken_.count(g) && std::find(groups[g].begin(), groups[g].end(), name) != groups[g].end())
                return false;
        return true;
    }

    // Claims the look-alike groups of a picture; false when one is taken already.
    bool claimLooks(const std::string& name) {
        std::vector<std::size_t> groups;
        const auto& lookAlikes = ItemNames::lookAlikes();
        for (std::size_t g = 0; g < lookAlikes.size(); ++g)
            if (std::find(lookAlikes[g].begin(), lookAlikes[g].end(), name) != lookAlikes[g].end()) {
                if (looksTaken_.count(g)) return false;
                groups.push_back(g);
            }
        looksTaken_.insert(groups.begin(), groups.end());
        return true;
    }

    static bool isSpecial(const std::string& name) {
        return std::find(std::begin(SPECIALS), std::end(SPECIALS), name) != std::end(SPECIALS);
    }
    static bool isMultiPartSource(const std::string& name) {
        for (const MultiPart& part : MULTI_PARTS)
            if (name == part.source) return true;
        return false;
    }

    void writeScene(cairo_surface_t* background) {
        std::vector<const Placed*> order;
        for (const Placed& p : placed_) order.push_back(&p);
        // Nearer things (lower on screen) cover farther ones.
        std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
            return a->y + height(a->picture.get()) < b->y + height(b->picture.get());
        });
        std::vector<ItemAttributes> items;
        Placed back;
        back.name = "";
        back.file = "scene.jpg";
        items.push_back(itemRow(back, 0));
        for (const Placed* p : order) {
            items.push_back(itemRow(*p, 1));
            pack_.writeJpeg(folder_ + p->file, p->image.get(), true, 88);
        }
        items.push_back(itemRow(*animation_, 2));
        writeSceneFile(pack_, folder_ + SceneFile::FILE_NAME, items);
        // Where each thing was put, for the checker: the scene file has no word for it.
        std::string surfaces = "# NAME|surface of every placed thing, in the order of Scene.xml\n";
        for (const Placed* p : order)
            if (!p->surface.empty()) surfaces += p->name + "|" + p->surface + "\n";
        pack_.writeText(folder_ + SURFACES_FILE, surfaces);
        if (!pack_.previewFolder().empty()) {
            std::vector<const Placed*> drawn = order;
            drawn.push_back(animation_.get());
            writePreview(pack_.previewFolder() + "/scene-" + style_.folder + ".png", background, drawn);
        }
    }

    Pack& pack_;
    ItemLibrary& library_;
    const SceneStyle& style_;
    Difficulty difficulty_;
    bool mirrored_;  // played with the distraction mechanic, which flips the picture
    std::mt19937 random_;
    std::string folder_;
    SceneLayout layout_;
    ScenePlacer placer_;
    std::vector<Placed> placed_;
    std::unique_ptr<Placed> animation_;
    std::set<std::string> reserved_;
    std::set<std::size_t> looksTaken_;
};

// The catalogue is written as the game reads it: through its own reader and
// writer, so a slip in the source stops the generator instead of the game.
std::vector<SceneEntry> readCatalogue(Pack& pack) {
    const std::string source = "config/scenes.xml";
    const std::string where = pack.sourcePath(source);
    std::vector<SceneEntry> entries;
    std::vector<std::string> lacking;
    if (!SceneCatalogueFile::parse(pack.readSource(source), where, entries, &lacking))
        throw std::runtime_error(where + ": not a scene catalogue");
    if (!lacking.empty()) throw std::runtime_error(where + ": " + lacking.front());
    const SceneThemes themes(pack.readSource("scenes/themes.txt"), pack.sourcePath("scenes/themes.txt"));
    for (const SceneEntry& entry : entries)
        if (entry.hasScene() && !themes.has(entry.folder))
            throw std::runtime_error(where + ": scene \"" + entry.folder + "\" has no row in " +
                                     pack.sourcePath("scenes/themes.txt"));
    return entries;
}

void writeCatalogue(Pack& pack) {
    const std::string where = pack.sourcePath("config/scenes.xml");
    const std::vector<SceneEntry> entries = readCatalogue(pack);
    const std::string text = SceneCatalogueFile::write(entries);
    std::vector<SceneEntry> back;
    if (!SceneCatalogueFile::parse(text, where, back) || SceneCatalogueFile::write(back) != text)
        throw std::runtime_error(where + ": the catalogue does not read back as written");
    pack.writeText(SceneCatalogueFile::PATH, text);
}

// Scenes are built by a few generators side by side, each taking every
// SCENE_SHARES-th scene of the catalogue with a library of its own.
constexpr int SCENE_SHARES = 4;

void generateSceneShare(Pack& pack, int share) {
    ItemLibrary library(pack.readSource("scenes/items.txt"), pack.sourcePath("scenes/items.txt"));
    const SceneThemes themes(pack.readSource("scenes/themes.txt"), pack.sourcePath("scenes/themes.txt"));
    // The catalogue's position sets how hard a scene is; a folder is built once, at its first position.
    const std::vector<SceneEntry> entries = readCatalogue(pack);
    std::set<std::string> built;
    std::vector<std::pair<std::string, int>> scenes;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hasScene() && built.insert(entries[i].folder).second)
            scenes.emplace_back(entries[i].folder, static_cast<int>(i));
    for (std::size_t i = static_cast<std::size_t>(share); i < scenes.size(); i += SCENE_SHARES) {
        const SceneStyle style = themes.style(scenes[i].first);
        const bool mirrored = entries[static_cast<std::size_t>(scenes[i].second)].mechanics == DISTRACTION;
        SceneBuilder(pack, library, style, scenes[i].second, mirrored).build();
    }
}

// The newspaper cuttings, in shares like the scenes: every CUTTING_SHARES-th library item.
constexpr int CUTTING_SHARES = 4;

// A cutting's headline is in the player's language.
void writeCutting(Pack& pack, cairo_surface_t* picture, const std::string& key) {
    Captions::inEveryLanguage(pack, "content/scenes/A02/Images/" + key + ".jpg", [&](const std::string& to) {
        Surface cutting(NewspaperCutting::render(picture, key));
        pack.writeJpeg(to, cutting.get(), true, 85);
    });
}

void generateCuttings(Pack& pack, int share) {
    ItemLibrary library(pack.readSource("scenes/items.txt"), pack.sourcePath("scenes/items.txt"));
    // A cutting for every picture a scene item can name: the library and the multi-part wholes.
    for (std::size_t i = static_cast<std::size_t>(share); i < library.items().size(); i += CUTTING_SHARES) {
        writeCutting(pack, library.source(i), library.items()[i].key);
    }
    if (share != 0) return;
    writeCatalogue(pack);
    // The themes the game's daily scene needs: the tables they come from are not in the pack.
    SceneKinds kinds;
    const SceneThemes themes(pack.readSource("scenes/themes.txt"), pack.sourcePath("scenes/themes.txt"));
    for (const SceneEntry& entry : readCatalogue(pack)) {
        if (!entry.hasScene()) continue;
        std::istringstream words(themes.themesOf(entry.folder));
        for (std::string word; words >> word;) kinds.scenes[entry.folder].insert(word);
    }
    for (const LibraryItem& item : library.items())
        kinds.items[item.name].insert(item.themes.begin(), item.themes.end());
    pack.writeText(SceneKinds::PATH, kinds.text());
    for (const MultiPart& part : MULTI_PARTS) {
        const std::string key = ItemLibrary::keyOf(part.name);
        writeCutting(pack, library.source(static_cast<std::size_t>(library.indexOf(part.source))), key);
    }
    if (!pack.previewFolder().empty()) writeLibraryPreview(pack.previewFolder() + "/item-library.png", library);
}

// The longest generators start first so the others fill the second core around them.
static RegisterGenerator share0("scenes0", 1, [](Pack& pack) { generateSceneShare(pack, 0); });
static RegisterGenerator share1("scenes1", 1, [](Pack& pack) { generateSceneShare(pack, 1); });
static RegisterGenerator share2("scenes2", 1, [](Pack& pack) { generateSceneShare(pack, 2); });
static RegisterGenerator share3("scenes3", 1, [](Pack& pack) { generateSceneShare(pack, 3); });
static RegisterGenerator cuttings0("scenes-cuttings0", 2, [](Pack& pack) { generateCuttings(pack, 0); });
static RegisterGenerator cuttings1("scenes-cuttings1", 2, [](Pack& pack) { generateCuttings(pack, 1); });
static RegisterGenerator cuttings2("scenes-cuttings2", 2, [](Pack& pack) { generateCuttings(pack, 2); });
static RegisterGenerator cuttings3("scenes-cuttings3", 2, [](Pack& pack) { generateCuttings(pack, 3); });

}  // namespace
