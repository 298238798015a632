/*
 * Builds a day's scene from catalogue scenes so the same day gives the same result on every build.
 * generate seeds one Draw from the day's date, picks a first background and tries each source in
 * turn, getting each with its pictures through withPictures. dress keeps a background's fixed
 * things in place, refills the spots of its single things from a pool of the base's and its
 * neighbour's singles, orders everything by bottom edge, then chooses targets by coverage, size,
 * kind and how unlike they are. readSource and readPictures fill a Source from disk beforehand.
 * Every draw comes from the one Draw, in the order dress and generate make them.
 */
#include "progress/DailyScene.h"

#include "media/PictureDecoder.h"
#include "media/PictureHeader.h"
#include "platform/AppDataPaths.h"
#include "platform/FileBytes.h"
#include "platform/Layout.h"
#include "platform/PlayDate.h"
#include "progress/SceneMechanics.h"
#include "scenegen/ItemNames.h"
#include "scenegen/OutlineMask.h"
#include "scenegen/ScenePlacer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace DailyScene {
namespace {

// Upper limit on the size of any scene or surfaces file read here.
constexpr std::size_t MAX_SCENE_BYTES = 4 * 1024 * 1024;
constexpr const char* SURFACES_FILE = "Surfaces.txt";
constexpr int SEARCH_RIGHT = 835, SEARCH_TOP = 48, SEARCH_BOTTOM = 724;  // the goal panel, the top bar, the clock
// Bounds of a target's longer side in pixels, both inclusive.
constexpr int SHORTEST_TARGET = 32, LONGEST_TARGET = 72;
constexpr double MOSTLY_HIDDEN = 0.45;  // a target may lose less than this to what is drawn over it
// A coverage between these shares marks a target as tucked, partly hidden.
constexpr double TUCKED_LOW = 0.12, TUCKED_HIGH = 0.38;
// Outline overlap above which a candidate counts as too like an already chosen target.
constexpr double ALIKE_OUTLINES = 0.85;
constexpr double BORROWED_SHARE = 0.4;  // of the targets at most from the neighbouring scene
constexpr int SOLID_SIDE = 7;           // a target needs a square this big of solid paint to click

struct Rect {
    int x, y, w, h;
};
// The top bar, the goal panel and the clock box; a thing whose box touches any of them is never a
// target.
const Rect INTERFACE[] = {{0, 0, Layout::WIDTH, 48}, {835, 0, 189, Layout::HEIGHT}, {444, 728, 136, 40}};
// Cycled through by day number in mechanicOf.
const int MECHANICS[] = {Mechanic::STACKED_LIST, Mechanic::SILHOUETTES, Mechanic::MISSING_LETTER, Mechanic::NEWSPAPER};

// Draws of its own: the standard distributions may differ between libraries,
// and the same day must give the same scene whichever built the game.
class Draw {
public:
    // Folds the key's bytes into a 32-bit seed, so the same key always restarts the same sequence.
    explicit Draw(const std::string& key) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char ch : key) hash = (hash ^ ch) * 16777619u;
        engine_.seed(hash);
    }
    // Gives 0 when n is 0; otherwise the engine's value modulo n.
    std::size_t below(std::size_t n) { return n ? static_cast<std::size_t>(engine_() % n) : 0; }
    template <typename T>
    void shuffle(std::vector<T>& values) {
        // Swaps each place from the end with one at or before it, so the order depends only on the
        // engine's numbers.
        for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[below(i)]);
    }

private:
    std::mt19937 engine_;
};

// A single thing has type 0 or 1 with typeId 0, is not SCENERY and was listed with a surface.
bool isSingle(const ItemAttributes& item, const std::string& surface) {
    return (item.type == 0 || item.type == 1) && item.typeId == 0 && item.name != "SCENERY" && !surface.empty();
}

std::set<std::string> singleNames(const Source& source) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < source.scene.items.size(); ++i)
        if (isSingle(source.scene.items[i].record, source.surfaces[i])) names.insert(source.scene.items[i].record.name);
    return names;
}

// The scene whose things are most like the base's: the same kind of place, as a player would see it.
std::size_t neighbourOf(std::size_t base, const std::vector<Source>& sources) {
    // A candidate's share is its singles also found in the base over its own singles: 4 of 10
    // gives 0.4. Ties keep the earlier scene, and the base itself comes back when no other scene
    // has singles.
    const std::set<std::string> own = singleNames(sources[base]);
    std::size_t best = base;
    double bestShare = -1;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i == base) continue;
        const std::set<std::string> names = singleNames(sources[i]);
        if (names.empty()) continue;
        int shared = 0;
        for (const std::string& name : names) shared += own.count(name) ? 1 : 0;
        const double share = static_cast<double>(shared) / static_cast<double>(names.size());
        if (share > bestShare) best = i, bestShare = share;
    }
    return best;
}

// Surfaces a thing stands on; its foot is kept on the spot.
bool resting(const std::string& surface) { return surface == "table" || surface == "floor" || surface == "box"; }
// Surfaces a thing hangs from; its top is kept on the spot.
bool hanging(const std::string& surface) { return surface == "hook" || surface == "line" || surface == "wall"; }

struct Thing {
    ItemAttributes record;
    std::string surface;
    const Alpha* alpha = nullptr;
    bool single = false;
    bool borrowed = false;  // from the neighbouring scene
    bool own = false;       // of the background's kind of place
    double covered = 0;
    // Needs alpha set; things are built only with one.
    int bottom() const { return static_cast<int>(record.y) + alpha->height; }
};

// run holds, per column, how many rows in a row are nearly opaque; across counts neighbouring
// columns whose run is at least SOLID_SIDE. Both reaching SOLID_SIDE means a SOLID_SIDE by
// SOLID_SIDE square ending here.
bool hasSolidSpot(const Alpha& alpha) {
    std::vector<int> run(static_cast<std::size_t>(alpha.width), 0);
    for (int y = 0; y < alpha.height; ++y) {
        int across = 0;
        for (int x = 0; x < alpha.width; ++x) {
            int& above = run[static_cast<std::size_t>(x)];
            above = alpha.bytes[static_cast<std::size_t>(y * alpha.width + x)] >= 240 ? above + 1 : 0;
            across = above >= SOLID_SIDE ? across + 1 : 0;
            if (across >= SOLID_SIDE) return true;
        }
    }
    return false;
}

// The share of a thing's opaque pixels hidden by those drawn after it.
double coverage(const std::vector<Thing>& drawn, std::size_t index) {
    // Later things in drawn are drawn over earlier ones, so the vector must already be in drawing
    // order.
    const Thing& t = drawn[index];
    const AlphaView a = t.alpha->view();
    const int tx = static_cast<int>(t.record.x), ty = static_cast<int>(t.record.y);
    // Only what is drawn later and overlaps its box can hide any of it.
    std::vector<std::size_t> over;
    // Box overlap only, to keep the pixel test to the few things that can matter.
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
        const int ox = static_cast<int>(drawn[j].record.x), oy = static_cast<int>(drawn[j].record.y);
        if (ox < tx + a.width && ox + drawn[j].alpha->width > tx && oy < ty + a.height &&
            oy + drawn[j].alpha->height > ty)
            over.push_back(j);
    }
    int opaque = 0, covered = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!a.opaque(x, y)) continue;
            ++opaque;
            // A pixel counts once, however many things hide it.
            for (std::size_t j : over) {
                const AlphaView b = drawn[j].alpha->view();
                const int bx = tx + x - static_cast<int>(drawn[j].record.x),
                          by = ty + y - static_cast<int>(drawn[j].record.y);
                if (bx >= 0 && by >= 0 && bx < b.width && by < b.height && b.opaque(bx, by)) {
                    ++covered;
                    break;
                }
            }
        }
    // A thing with no opaque pixel counts as fully hidden, which keeps it out of the targets.
    return opaque ? static_cast<double>(covered) / opaque : 1.0;
}

// A box test, without looking at the pixels.
bool underInterface(const Thing& t) {
    const int x = static_cast<int>(t.record.x), y = static_cast<int>(t.record.y);
    for (const Rect& r : INTERFACE)
        if (x < r.x + r.w && x + t.alpha->width > r.x && y < r.y + r.h && y + t.alpha->height > r.y) return true;
    return false;
}

// Claiming a name takes every look-alike group that holds it; a name is free only while none of
// its groups is taken.
class LookAlikes {
public:
    bool free(const std::string& name) const {
        const auto& groups = ItemNames::lookAlikes();
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (taken_.count(g) && std::find(groups[g].begin(), groups[g].end(), name) != groups[g].end()) return false;
        return true;
    }
    void claim(const std::string& name) {
        const auto& groups = ItemNames::lookAlikes();
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (std::find(groups[g].begin(), groups[g].end(), name) != groups[g].end()) taken_.insert(g);
    }

private:
    std::set<std::size_t> taken_;
};

// One background dressed again; nothing when too few things found room.
std::optional<Result> dress(int day, const Source& base, const Source& neighbour, const SceneKinds& kinds, Draw& draw) {
    // State shared by the steps below: placer holds everything put so far, and used and looks hold
    // the names and look-alike groups already in the scene.
    ScenePlacer placer;
    LookAlikes looks;
    std::set<std::string> used;
    ItemAttributes background, animation;
    bool hasAnimation = false;
    std::vector<Thing> things;
    struct Slot {
        std::string surface;
        int x, y, w, h;
    };
    std::vector<Slot> slots;
    // Prefixes the source's folder to a picture name, so one scene can name pictures from two
    // folders.
    auto named = [](const Source& from, ItemAttributes record) {
        if (!record.image.empty()) record.image = from.folder + "/" + record.image;
        return record;
    };
    for (std::size_t i = 0; i < base.scene.items.size(); ++i) {
        const ItemAttributes& item = base.scene.items[i].record;
        const Alpha& alpha = base.alphas[i];
        // The unnamed thing on layer 0 is the background; if there are several, the last one wins.
        if (item.layer == 0 && item.name.empty()) {
            background = named(base, item);
        } else if (item.type == 51 || item.typeId == 51) {
            animation = named(base, item);
            hasAnimation = true;
            looks.claim(item.name);
            used.insert(item.name);
        } else if (isSingle(item, base.surfaces[i])) {
            if (alpha.width > 0)
                slots.push_back(
                    {base.surfaces[i], static_cast<int>(item.x), static_cast<int>(item.y), alpha.width, alpha.height});
        } else if (alpha.width > 0) {
            // The fronts of containers, the living candle, the pieces and the specials stay where they are.
            placer.place(alpha.view(), static_cast<int>(item.x), static_cast<int>(item.y), true, true);
            things.push_back({named(base, item), base.surfaces[i], &alpha, false, false, false, 0});
            looks.claim(item.name);
            used.insert(item.name);
        }
    }
    // A scene without a background cannot be dressed.
    if (background.image.empty()) return std::nullopt;
    struct Candidate {
        const Source* from;
        std::size_t item;
    };
    std::vector<Candidate> pool;
    std::set<std::string> pooled;
    // The base's singles come before the neighbour's, so a name in both is taken from the base.
    for (const Source* from : {&base, &neighbour})
        for (std::size_t i = 0; i < from->scene.items.size(); ++i)
            if (isSingle(from->scene.items[i].record, from->surfaces[i]) && from->alphas[i].width > 0 &&
                pooled.insert(from->scene.items[i].record.name).second)
                pool.push_back({from, i});
    // Both shuffles use the shared draw, in this order, which fixes the day's scene.
    draw.shuffle(slots);
    draw.shuffle(pool);
    // Each spot takes the first candidate that fits and may stay empty when none does.
    for (const Slot& slot : slots) {
        for (const Candidate& c : pool) {
            const ItemAttributes& item = c.from->scene.items[c.item].record;
            const Alpha& alpha = c.from->alphas[c.item];
            // Same surface, a name not yet in the scene and no look-alike already claimed.
            if (c.from->surfaces[c.item] != slot.surface || used.count(item.name) || !looks.free(item.name)) continue;
            // Also refused when its name is alike to any name already used.
            if (std::any_of(used.begin(), used.end(),
                            [&](const std::string& name) { return ItemNames::alike(name, item.name); }))
                continue;
            // Standing things keep the spot's foot, hanging ones its top, floating ones its middle.
            const int x = slot.x + slot.w / 2 - alpha.width / 2;
            const int y = resting(slot.surface)   ? slot.y + slot.h - alpha.height
                          : hanging(slot.surface) ? slot.y
                                                  : slot.y + slot.h / 2 - alpha.height / 2;
            // The whole thing must lie in the search area left of the goal panel, below the top
            // bar and above the clock.
            if (x < 0 || y < SEARCH_TOP || x + alpha.width > SEARCH_RIGHT || y + alpha.height > SEARCH_BOTTOM) continue;
            // When the placer refuses this position the next candidate is tried for the same spot.
            if (!placer.place(alpha.view(), x, y)) continue;
            ItemAttributes record = named(*c.from, item);
            record.x = static_cast<float>(x);
            record.y = static_cast<float>(y);
            // Type 0 until the thing is chosen as a target below.
            record.type = 0;
            things.push_back(
                {record, slot.surface, &alpha, true, c.from != &base, kinds.belongs(item.name, base.folder), 0});
            used.insert(item.name);
            looks.claim(item.name);
            break;
        }
    }
    // Nearer things (lower on screen) cover farther ones.
    std::stable_sort(things.begin(), things.end(),
                     [](const Thing& a, const Thing& b) { return a.bottom() < b.bottom(); });
    int pieces = 0;
    std::vector<std::size_t> fair;
    for (std::size_t i = 0; i < things.size(); ++i) {
        Thing& t = things[i];
        // Things of type 1 and typeId 13 are counted as pieces, and each lowers how many targets
        // are wanted.
        if (t.record.type == 1 && t.record.typeId == 13) ++pieces;
        if (!t.single) continue;
        // Coverage is measured only now, since it depends on the drawing order just set.
        t.covered = coverage(things, i);
        const int longSide = std::max(t.alpha->width, t.alpha->height);
        // A fair target is of the background's kind, at most MOSTLY_HIDDEN covered, of target
        // size, clear of the interface and with a solid spot to click.
        if (t.own && t.covered <= MOSTLY_HIDDEN && longSide >= SHORTEST_TARGET && longSide <= LONGEST_TARGET &&
            !underInterface(t) && hasSolidSpot(*t.alpha))
            fair.push_back(i);
    }
    // Both partitions are stable, so the shuffle survives inside each group: tucked things first,
    // and within each group the base's own before borrowed ones.
    draw.shuffle(fair);
    // Tucked things first so that a share of the targets is partly hidden, the base's own before borrowed ones.
    std::stable_partition(fair.begin(), fair.end(), [&](std::size_t i) { return !things[i].borrowed; });
    std::stable_partition(fair.begin(), fair.end(), [&](std::size_t i) {
        return things[i].covered >= TUCKED_LOW && things[i].covered <= TUCKED_HIGH;
    });
    // At least a third of the targets partly hidden: fewer targets where few are.
    const auto tucked = std::count_if(fair.begin(), fair.end(), [&](std::size_t i) {
        return things[i].covered >= TUCKED_LOW && things[i].covered <= TUCKED_HIGH;
    });
    // With 2 pieces and 9 tucked things, wanted is min(28, 25), so 25.
    const int wanted = std::min(FINDABLES - pieces, 3 * static_cast<int>(tucked) - pieces);
    // Truncated: 25 wanted allows 10 borrowed targets.
    const int mostBorrowed = static_cast<int>(BORROWED_SHARE * wanted);
    int chosen = 0, borrowed = 0, chosenTucked = 0;
    std::vector<std::vector<unsigned char>> outlines;
    std::vector<std::string> names;
    for (std::size_t i : fair) {
        if (chosen >= wanted) break;
        Thing& t = things[i];
        const bool isTucked = t.covered >= TUCKED_LOW && t.covered <= TUCKED_HIGH;
        if (t.borrowed && borrowed >= mostBorrowed) continue;
        // An untucked target is taken only while the untucked count stays within twice the tucked
        // count less the pieces: with 8 tucked and 2 pieces, at most 14 untucked.
        if (!isTucked && chosen - chosenTucked + 1 > 2 * chosenTucked - pieces) continue;
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& n) { return ItemNames::alike(n, t.record.name); }))
            continue;
        // Rejected when its outline overlaps a chosen target's by more than ALIKE_OUTLINES.
        std::vector<unsigned char> outline = OutlineMask::of(t.alpha->view());
        if (std::any_of(outlines.begin(), outlines.end(), [&](const std::vector<unsigned char>& o) {
                return OutlineMask::overlap(o, outline) > ALIKE_OUTLINES;
            }))
            continue;
        // Type 1 marks the thing as one to find.
        t.record.type = 1;
        outlines.push_back(std::move(outline));
        names.push_back(t.record.name);
        ++chosen;
        chosenTucked += isTucked ? 1 : 0;
        borrowed += t.borrowed ? 1 : 0;
    }
    // Too few targets: generate moves on to the next background, with the draws used here already
    // spent.
    if (chosen < FEWEST_FINDABLES) return std::nullopt;

    Result result;
    result.base = base.folder;
    result.mechanic = mechanicOf(day);
    // The background comes first, then every thing in drawing order on layer 1, and the animation
    // last.
    std::vector<ItemAttributes> items{background};
    result.surfaces = "# NAME|surface of every placed thing, in the order of Scene.xml\n";
    for (const Thing& t : things) {
        items.push_back(t.record);
        items.back().layer = 1;
        if (!t.surface.empty()) result.surfaces += t.record.name + "|" + t.surface + "\n";
    }
    if (hasAnimation) items.push_back(animation);
    result.sceneXml = SceneFile::write(items);
    return result;
}

// "BACON.jpg" gives "BACON_.JPG"; a name without a dot just gets "_" added.
std::string companionOf(const std::string& image) {
    const std::size_t dot = image.rfind('.');
    if (dot == std::string::npos) return image + "_";
    std::string extension = image.substr(dot + 1);
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return image.substr(0, dot) + "_." + extension;
}

bool readText(const std::string& path, std::string& text, std::string& problem) {
    std::vector<unsigned char> bytes;
    // The read is limited to MAX_SCENE_BYTES.
    if (!FileBytes::read(path, MAX_SCENE_BYTES, bytes, problem)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

// The double modulo keeps negative days in range: day -1 with 4 mechanics gives index 3,
// NEWSPAPER.
int mechanicOf(int day) {
    const int n = static_cast<int>(std::size(MECHANICS));
    return MECHANICS[((day % n) + n) % n];
}

std::optional<Result> generate(int day, const std::vector<Source>& sources, const SceneKinds& kinds,
                               const PictureReader& withPictures, std::string& problem) {
    if (sources.empty()) {
        problem = "no scene to take a background from";
        return std::nullopt;
    }
    // The key is built from the formatted date, so the day alone fixes every draw.
    Draw draw("daily-" + PlayDate::format(day));
    const std::size_t first = draw.below(sources.size());
    // A background that takes too few things gives way to the next one.
    for (std::size_t k = 0; k < sources.size(); ++k) {
        // Wraps round, so each source is tried once, starting from the drawn one.
        const std::size_t index = (first + k) % sources.size();
        const Source* base = withPictures(index, problem);
        // The neighbour is fetched only when the base was; a failure of either ends the search at
        // once, with withPictures' problem.
        const Source* neighbour = base ? withPictures(neighbourOf(index, sources), problem) : nullptr;
        if (!neighbour) return std::nullopt;
        // The same draw carries over between attempts, so an earlier failed background changes
        // later draws.
        if (auto result = dress(day, *base, *neighbour, kinds, draw)) return result;
    }
    problem = "no background takes " + std::to_string(FEWEST_FINDABLES) + " things to find";
    return std::nullopt;
}

bool readSource(const std::string& folder, const std::string& diskFolder, Source& source, std::string& problem) {
    // Starts from an empty source, so nothing from an earlier read survives a failure.
    source = Source();
    source.folder = folder;
    std::string xml, surfaces;
    const std::string scenePath = diskFolder + "/" + SceneFile::FILE_NAME;
    // Both a read failure and a parse failure are reported with the scene file's path in front.
    if (!readText(scenePath, xml, problem) || !SceneFile::parse(xml, source.scene, problem)) {
        problem = scenePath + ": " + problem;
        return false;
    }
    if (!readText(diskFolder + "/" + SURFACES_FILE, surfaces, problem)) {
        problem = diskFolder + "/" + SURFACES_FILE + ": " + problem;
        return false;
    }
    // The surfaces are listed in the scene file's order, for the things that were put on one.
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(surfaces);
    for (std::string line; std::getline(in, line);) {
        const std::size_t bar = line.find('|');
        if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
        lines.emplace_back(line.substr(0, bar), line.substr(bar + 1));
    }
    source.surfaces.assign(source.scene.items.size(), "");
    std::size_t next = 0;
    // A line is taken only when its name matches the next item in scene order, so the lines must
    // follow Scene.xml's order; items without a matching line keep "".
    for (std::size_t i = 0; i < source.scene.items.size() && next < lines.size(); ++i)
        if (source.scene.items[i].record.name == lines[next].first) source.surfaces[i] = lines[next++].second;
    return true;
}

bool readPictures(const std::string& diskFolder, Source& source, std::string& problem) {
    // Width stays 0 for skipped items, which dress takes as nothing to place.
    source.alphas.assign(source.scene.items.size(), Alpha());
    for (std::size_t i = 0; i < source.scene.items.size(); ++i) {
        const ItemAttributes& item = source.scene.items[i].record;
        // Items without a picture, the background layer and animations get no alpha.
        if (item.image.empty() || item.layer == 0 || item.type == 51 || item.typeId == 51) continue;
        std::string error;
        const std::string companion = diskFolder + "/" + companionOf(item.image);
        // A picture without a grey companion is opaque all over.
        const bool alphaOnly = AppDataPaths::fileExists(companion);
        // The grey companion is decoded when it exists, otherwise the picture itself; the second
        // name is the one within the pack.
        SDL_Surface* decoded = PictureDecoder::decode(alphaOnly ? companion : diskFolder + "/" + item.image,
                                                      source.folder + "/" + item.image, PictureHeader::MAX_SIDE, error);
        if (!decoded) {
            problem = error;
            return false;
        }
        // Converted to RGBA32 so each pixel is four bytes in a known order.
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!pixels) {
            problem = diskFolder + "/" + item.image + ": cannot be converted";
            return false;
        }
        Alpha& alpha = source.alphas[i];
        alpha.width = pixels->w;
        // A strip's first frame is what the scene shows.
        alpha.height = item.typeId == 50 && item.majorGroupID > 0 ? pixels->h / item.majorGroupID : pixels->h;
        // Filled opaque, so a picture without a companion stays opaque all over.
        alpha.bytes.assign(static_cast<std::size_t>(alpha.width * alpha.height), 255);
        if (alphaOnly) {
            const auto* data = static_cast<const unsigned char*>(pixels->pixels);
            for (int y = 0; y < alpha.height; ++y)
                for (int x = 0; x < alpha.width; ++x)
                    alpha.bytes[static_cast<std::size_t>(y * alpha.width + x)] = data[y * pixels->pitch + x * 4];
        }
        SDL_FreeSurface(pixels);
    }
    return true;
}

}  // namespace DailyScene
