// Measures of the hidden-object scenes as a player meets them: targets of a
// fair size, partly but never mostly hidden, off the interface, belonging to
// the scene's theme; backgrounds that differ from each other; a catalogue of
// sixty scenes.
#include "Check.h"
#include "progress/SceneStory.h"
#include "scene/SceneFile.h"
#include "scenegen/ItemNames.h"
#include "scenegen/OutlineMask.h"

#include <SDL.h>
#include <SDL_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Read directly as XML: a <Game> root holding <Scene> entries with folder and mechanics
// attributes.
const char* const CATALOGUE = "content/config/scenes.xml";
// The entry count must be exactly this, and only a catalogue this large gets the totals of kinds
// of place checked.
constexpr int CATALOGUE_SCENES = 60;
// A target 80 by 20 pixels has a long side of 80, above LONGEST, and is reported; one of 20 by 30
// has 30, below SHORTEST.
constexpr int SHORTEST = 32, LONGEST = 72;  // long side of a target
constexpr double MOSTLY_HIDDEN = 0.5;       // no target may lose more
// Covered shares from 10% to 40%, both ends included, count a target as tucked; at least a third
// of the targets must be tucked.
constexpr double TUCKED_LOW = 0.10, TUCKED_HIGH = 0.40;
constexpr double TUCKED_SHARE = 1.0 / 3;  // of the targets hidden within the range above
constexpr double THEMED_SHARE = 0.75;     // of the targets belonging to the scene's theme
constexpr int THEME_ITEMS = 30;           // library items every scene theme offers
// Background shapes are centred unit vectors, so their dot product is their correlation; above
// 0.9, the later background is reported.
constexpr double SAME_LAYOUT = 0.9;       // correlation of two backgrounds' shapes that counts as one arrangement
constexpr double SIZE_ORDER = 0.6;        // rank correlation of drawn size with size class, at least
constexpr int SIZED_ENOUGH = 3;           // things of known size a scene needs before its order is measured
constexpr double ALIKE_OUTLINES = 0.9;    // overlap of two normalised outlines that counts as one shape
constexpr int LAYOUT_SCENES = 6;          // scenes one kind of place may paint, at most
// At least 12 kinds of place, 4 of them outdoors, are required only when the catalogue has at
// least 60 entries.
constexpr int LAYOUT_KINDS = 12, OUTDOOR_KINDS = 4;
constexpr int WINDOW_SCENES = 8;  // scenes with a window, at most
// Kinds of place in the open, with a ground, a horizon and depth.
const char* const OUTDOOR[] = {"garden", "beach", "camp", "harbour", "street", "farm", "snow"};
// A word's position plus one is its size class: "tiny" is 1 and "huge" is 5.
const char* const SIZE_WORDS[] = {"tiny", "small", "medium", "large", "huge"};

struct Rect {
    int x, y, w, h;
};
// What the scene's interface covers: the top bar, the goal panel with its buttons, the clock.
const Rect GUI_AREAS[] = {{0, 0, 1024, 48}, {835, 0, 189, 768}, {444, 728, 136, 40}};

// The opaque pixels of a picture: its grey alpha companion where there is
// one, otherwise the whole picture.
struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> opaque;  // 255 opaque, 0 not
    // Anything outside the mask reads as not opaque, so callers may probe with offsets that fall
    // off the picture.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && opaque[y * width + x]; }
    AlphaView view() const { return {opaque.data(), width, height, width, 1}; }
};

// Same naming as the scene checks: "content/scenes/A01/cup.png" becomes
// "content/scenes/A01/cup_.PNG".
std::string companionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::string extension = path.substr(dot + 1);
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return path.substr(0, dot) + "_." + extension;
}

// Loads a picture as 32-bit pixels; null when it does not decode.
SDL_Surface* loadPixels(const std::string& disk) {
    SDL_Surface* loaded = IMG_Load(disk.c_str());
    if (!loaded) return nullptr;
    // Converting to RGBA32 puts red in byte 0 of every pixel, whatever the file's format. The
    // caller frees the returned surface.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return pixels;
}

// Returns false when the picture cannot be found or its mask source does not decode. When a
// companion exists, only the companion is decoded, so the mask takes the companion's size.
bool loadMask(CheckContext& c, const std::string& picture, Mask& mask) {
    const std::string disk = c.find(picture);
    if (disk.empty()) return false;
    const std::string companion = c.find(companionOf(picture));
    SDL_Surface* pixels = loadPixels(companion.empty() ? disk : companion);
    if (!pixels) return false;
    mask.width = pixels->w;
    mask.height = pixels->h;
    // Everything starts opaque, so without a companion the picture's whole rectangle counts.
    mask.opaque.assign(static_cast<std::size_t>(pixels->w * pixels->h), 255);
    if (!companion.empty()) {
        const auto* data = static_cast<const unsigned char*>(pixels->pixels);
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x)
                mask.opaque[y * pixels->w + x] = data[y * pixels->pitch + x * 4] > 128 ? 255 : 0;
    }
    SDL_FreeSurface(pixels);
    return true;
}

// A missing or unreadable file gives an empty string, which callers treat as "nothing to read".
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The item library's themes by item name, and the themes of each scene folder.
struct Themes {
    std::map<std::string, std::set<std::string>> ofItem;
    std::map<std::string, std::set<std::string>> ofScene;
    std::map<std::string, int> sizeOf;                        // size class 1 to 5 of an item
    std::map<std::string, std::set<std::string>> surfacesOf;  // where an item may be put
    std::map<std::string, std::string> layoutOf;              // a scene's kind of place
    std::map<std::string, std::string> furnitureOf;           // a scene's furniture, back/front
    bool loaded = false;
};

// With no source folder, nothing is read or reported and `loaded` stays false, which turns off the
// theme, story and kind-of-place checks.
Themes readThemes(CheckContext& c) {
    Themes themes;
    if (c.sourceFolder().empty()) return themes;
    // items.txt rows are '|'-separated as ?|name|tags, optionally followed by size|surfaces.
    // themes.txt rows have 7 fields: the folder first, the kind of place second, the furniture
    // sixth and the tags last.
    const std::string items = c.sourceFolder() + "/scenes/items.txt", scenes = c.sourceFolder() + "/scenes/themes.txt";
    std::istringstream itemLines(readText(items)), sceneLines(readText(scenes));
    for (std::string line; std::getline(itemLines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '|');) fields.push_back(field);
        // Rows with any other field count are skipped without a report.
        if (fields.size() != 3 && fields.size() != 5) continue;
        std::istringstream tags(fields[2]);
        for (std::string tag; tags >> tag;) themes.ofItem[fields[1]].insert(tag);
        if (fields.size() != 5) continue;
        for (int i = 0; i < 5; ++i)
            if (fields[3] == SIZE_WORDS[i]) themes.sizeOf[fields[1]] = i + 1;
        std::istringstream surfaces(fields[4]);
        for (std::string surface; surfaces >> surface;) themes.surfacesOf[fields[1]].insert(surface);
    }
    for (std::string line; std::getline(sceneLines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '|');) fields.push_back(field);
        if (fields.size() != 7) continue;
        themes.layoutOf[fields[0]] = fields[1];
        themes.furnitureOf[fields[0]] = fields[5];
        std::istringstream tags(fields[6]);
        for (std::string tag; tags >> tag;) themes.ofScene[fields[0]].insert(tag);
    }
    if (themes.ofItem.empty()) c.problem(items, "no item themes to measure scenes by");
    if (themes.ofScene.empty()) c.problem(scenes, "no scene themes to measure scenes by");
    // Both tables must yield entries before themes are used.
    themes.loaded = !themes.ofItem.empty() && !themes.ofScene.empty();
    return themes;
}

// True when the item shares at least one tag with the scene's tags; an item absent from the
// library never belongs.
bool belongs(const Themes& themes, const std::string& item, const std::set<std::string>& scene) {
    const auto found = themes.ofItem.find(item);
    if (found == themes.ofItem.end()) return false;
    for (const std::string& tag : found->second)
        if (scene.count(tag)) return true;
    return false;
}

// For example, 0.25 gives "25%".
std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

struct Drawn {
    int index;  // position in the file
    int layer;
    int x, y;
    Mask mask;
    std::string name;
    bool target;
    bool single;  // a thing of the library, not a piece or a special
};

// Ranks with ties sharing their mean rank.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) rank[order[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        i = j + 1;
    }
    return rank;
}

// Spearman's rank correlation; 1 when either side does not vary.
double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    // This is the Pearson correlation of the two rank lists; starting ranks at 0 changes nothing
    // once they are centred.
    const std::vector<double> ra = ranks(a), rb = ranks(b);
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) ma += ra[i], mb += rb[i];
    ma /= n, mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        ab += (ra[i] - ma) * (rb[i] - mb);
        aa += (ra[i] - ma) * (ra[i] - ma);
        bb += (rb[i] - mb) * (rb[i] - mb);
    }
    // If either side is constant, the result is 1, so a scene whose measured things all share one
    // class or one length is never reported.
    return aa == 0 || bb == 0 ? 1.0 : ab / std::sqrt(aa * bb);
}

// The shapes of a background, for comparing arrangements whatever their
// colours: edge strength on a coarse grid, centred and scaled to unit length.
std::vector<double> shapeOf(const std::string& disk) {
    std::vector<double> shape;
    SDL_Surface* pixels = loadPixels(disk);
    // A picture that does not decode gives an empty shape, which likeness scores 0.
    if (!pixels) return shape;
    // A 1024 by 768 picture gives a grid of 64 by 48 cells; the pixels of a partial cell at the
    // right or bottom edge are dropped by the bounds test below.
    constexpr int GRID = 16;
    const int columns = pixels->w / GRID, rows = pixels->h / GRID;
    std::vector<double> luma(static_cast<std::size_t>(pixels->w * pixels->h));
    const auto* data = static_cast<const unsigned char*>(pixels->pixels);
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x) {
            const unsigned char* p = data + y * pixels->pitch + x * 4;
            luma[y * pixels->w + x] = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        }
    shape.assign(static_cast<std::size_t>(columns * rows), 0);
    // Starting at 1 lets each pixel be compared with its left and upper neighbours.
    for (int y = 1; y < pixels->h; ++y)
        for (int x = 1; x < pixels->w; ++x) {
            const double edge = std::fabs(luma[y * pixels->w + x] - luma[y * pixels->w + x - 1]) +
                                std::fabs(luma[y * pixels->w + x] - luma[(y - 1) * pixels->w + x]);
            // Each pixel adds its horizontal plus vertical luma difference, capped at 60, so a few
            // hard edges cannot outweigh the layout.
            if (x / GRID < columns && y / GRID < rows) shape[(y / GRID) * columns + x / GRID] += std::min(edge, 60.0);
        }
    SDL_FreeSurface(pixels);
    double mean = 0;
    for (double v : shape) mean += v;
    mean /= static_cast<double>(shape.size());
    double length = 0;
    for (double& v : shape) {
        v -= mean;
        length += v * v;
    }
    length = std::sqrt(length);
    // A flat picture keeps all-zero values, which score 0 against any other picture.
    if (length > 0)
        for (double& v : shape) v /= length;
    return shape;
}

double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    // Backgrounds whose grids differ in size, or that did not decode, score 0 and are never
    // reported as alike.
    if (a.size() != b.size() || a.empty()) return 0;
    double dot = 0;
    for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    return dot;
}

void measureScene(CheckContext& c, const std::string& scenePath, const SceneFileContents& scene,
                  const std::string& folder, const std::string& folderName, const std::string& surfacesText,
                  const Themes& themes) {
    std::vector<Drawn> drawn;
    int index = -1;
    for (const SceneFileItem& entry : scene.items) {
        ++index;
        const ItemAttributes& item = entry.record;
        if (item.typeId == 51 || item.type == 51) continue;  // keyframed animations lie over the whole screen
        // Positions are truncated to whole pixels.
        Drawn d{index, item.layer, static_cast<int>(item.x), static_cast<int>(item.y), {}, item.name, false, false};
        if (item.image.empty() || !loadMask(c, folder + item.image, d.mask))
            continue;  // the scene checks name missing pictures
        // With typeId 50 and a positive majorGroupID, only the top part of the mask is used; for
        // example, a height of 300 with 3 gives 100.
        if (item.typeId == 50 && item.majorGroupID > 0) d.mask.height /= item.majorGroupID;
        const bool collectable = item.type == 1 || item.typeId == 13;
        // Targets are collectables other than typeId 69 and narrower than 1024 pixels.
        d.target = collectable && item.typeId != 69 && d.mask.width < 1024;
        d.single = (item.type == 0 || item.type == 1) && item.typeId != 13 && item.typeId != 69 && item.typeId != 50;
        drawn.push_back(std::move(d));
    }
    // After this sort, later entries are drawn over earlier ones, which is what the cover count
    // depends on; equal layers keep their file order.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.index < b.index;
    });
    int targets = 0, tucked = 0, themed = 0, singles = 0;
    const auto sceneThemes = themes.ofScene.find(folderName);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& t = drawn[i];
        if (!t.target) continue;
        ++targets;
        const std::string where = "target " + std::to_string(t.index) + " \"" + t.name + "\"";
        const int longSide = std::max(t.mask.width, t.mask.height);
        if (longSide < SHORTEST || longSide > LONGEST)
            c.problem(scenePath, where + " is " + std::to_string(longSide) + " px on its long side, outside " +
                                     std::to_string(SHORTEST) + " to " + std::to_string(LONGEST));
        for (const Rect& gui : GUI_AREAS)
            if (t.x < gui.x + gui.w && t.x + t.mask.width > gui.x && t.y < gui.y + gui.h &&
                t.y + t.mask.height > gui.y) {
                c.problem(scenePath, where + " lies under the scene's interface");
                break;
            }
        // Each opaque pixel of the target counts once as covered if any later-drawn mask is opaque
        // at the same screen point. For example, 150 covered out of 400 gives 0.375: the target is
        // tucked but not mostly hidden.
        int opaque = 0, covered = 0;
        for (int y = 0; y < t.mask.height; ++y)
            for (int x = 0; x < t.mask.width; ++x) {
                if (!t.mask.at(x, y)) continue;
                ++opaque;
                for (std::size_t j = i + 1; j < drawn.size(); ++j)
                    if (drawn[j].mask.at(t.x + x - drawn[j].x, t.y + y - drawn[j].y)) {
                        ++covered;
                        break;
                    }
            }
        // A target with no opaque pixels counts as fully covered and is reported.
        const double share = opaque ? static_cast<double>(covered) / opaque : 1.0;
        if (share > MOSTLY_HIDDEN) c.problem(scenePath, where + " is " + percent(share) + " covered, more than half");
        if (share >= TUCKED_LOW && share <= TUCKED_HIGH) ++tucked;
        // Theme shares are counted only when the themes loaded and the folder has a theme; targets
        // with typeId 13 are left out of them.
        if (themes.loaded && sceneThemes != themes.ofScene.end()) {
            if (scene.items[static_cast<std::size_t>(t.index)].record.typeId != 13) {
                ++singles;
                if (belongs(themes, t.name, sceneThemes->second)) ++themed;
            }
        }
    }
    // Size: a larger kind of thing is drawn larger.
    std::vector<double> classes, sides;
    // Every single thing with a known class is measured, whether or not it is a target.
    for (const Drawn& d : drawn) {
        const auto size = themes.sizeOf.find(d.name);
        if (!d.single || size == themes.sizeOf.end()) continue;
        classes.push_back(size->second);
        sides.push_back(std::max(d.mask.width, d.mask.height));
    }
    // Classes {1, 3, 5} drawn at {30, 60, 45} rank {0, 1, 2} against {0, 2, 1}, which gives 0.5.
    // That is reported as "0.50".
    if (static_cast<int>(classes.size()) >= SIZED_ENOUGH) {
        const double order = rankCorrelation(classes, sides);
        if (order < SIZE_ORDER) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", order);
            c.problem(scenePath, std::string("drawn sizes follow the size classes by a rank correlation of ") + figure +
                                     ", less than 0.6");
        }
    }
    // Targets a player can tell apart, by outline and by name.
    std::vector<std::size_t> asked;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].target && drawn[i].single) asked.push_back(i);
    std::vector<std::vector<unsigned char>> outlines;
    // `outlines` runs parallel to `asked`.
    for (std::size_t i : asked) outlines.push_back(OutlineMask::of(drawn[i].mask.view()));
    for (std::size_t a = 0; a < asked.size(); ++a)
        for (std::size_t b = a + 1; b < asked.size(); ++b) {
            const Drawn& da = drawn[asked[a]];
            const Drawn& db = drawn[asked[b]];
            // Two targets with the same name are not compared.
            if (da.name == db.name) continue;
            const double like = OutlineMask::overlap(outlines[a], outlines[b]);
            if (like > ALIKE_OUTLINES)
                c.problem(scenePath, "targets \"" + da.name + "\" and \"" + db.name + "\" have alike outlines (" +
                                         percent(like) + " overlap)");
            if (ItemNames::alike(da.name, db.name))
                c.problem(scenePath,
                          "targets \"" + da.name + "\" and \"" + db.name + "\" have names a player would confuse");
        }
    // Where things were put: nothing on a surface its kind does not allow.
    if (!surfacesText.empty()) {
        // Each line reads "name|surface"; an item with no surfaces in the library is not checked.
        std::istringstream lines(surfacesText);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t bar = line.find('|');
            if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
            const std::string name = line.substr(0, bar), surface = line.substr(bar + 1);
            const auto allowed = themes.surfacesOf.find(name);
            if (allowed != themes.surfacesOf.end() && !allowed->second.count(surface))
                c.problem(scenePath, "item \"" + name + "\" is put on " + surface + ", which its kind does not allow");
        }
    }
    // With 20 targets, at least 7 must be tucked, because 6 falls short of 20 / 3.
    if (targets > 0 && tucked < TUCKED_SHARE * targets)
        c.problem(scenePath, std::to_string(tucked) + " of " + std::to_string(targets) + " targets are " +
                                 percent(TUCKED_LOW) + " to " + percent(TUCKED_HIGH) + " covered, fewer than a third");
    if (themes.loaded) {
        if (sceneThemes == themes.ofScene.end()) {
            c.problem(scenePath, "has no theme in " + c.sourceFolder() + "/scenes/themes.txt");
        } else {
            // With 16 counted targets, at least 12 must belong to the scene's theme.
            if (singles > 0 && themed < THEMED_SHARE * singles)
                c.problem(scenePath, std::to_string(themed) + " of " + std::to_string(singles) +
                                         " targets belong to the scene's theme, fewer than three in four");
            // Counts the library items that share a tag with the scene's theme.
            int offered = 0;
            for (const auto& [name, tags] : themes.ofItem)
                if (belongs(themes, name, sceneThemes->second)) ++offered;
            if (offered < THEME_ITEMS)
                c.problem(scenePath, "its theme has " + std::to_string(offered) + " library items, fewer than " +
                                         std::to_string(THEME_ITEMS));
        }
    }
}

void measureScenes(CheckContext& c) {
    tinyxml2::XMLDocument document;
    const std::string path = c.find(CATALOGUE);
    // A missing or unparsable catalogue is skipped here without a report.
    if (path.empty() || document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("Game"))
        return;
    const Themes themes = readThemes(c);
    std::vector<std::string> folders;
    std::vector<std::string> atPosition;  // the folder of every catalogue entry
    int entries = 0;
    for (const tinyxml2::XMLElement* entry = document.FirstChildElement("Game")->FirstChildElement("Scene"); entry;
         entry = entry->NextSiblingElement("Scene")) {
        ++entries;
        const char* folder = entry->Attribute("folder");
        atPosition.push_back(folder ? folder : "");
        const char* mechanics = entry->Attribute("mechanics");
        // Entries without a folder or with empty mechanics still count toward `entries` and keep
        // their position, but they are not measured.
        if (!folder || !mechanics || !*mechanics) continue;
        // Folders keep their order of first appearance, which fixes the order of the background
        // comparisons.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    if (entries != CATALOGUE_SCENES)
        c.problem(CATALOGUE, "has " + std::to_string(entries) + " entries, the position table needs " +
                                 std::to_string(CATALOGUE_SCENES));
    for (const std::string& folder : folders) {
        const std::string path = "content/scenes/" + folder + "/";
        SceneFileContents scene;
        // A scene that does not load is not measured.
        if (!c.loadScene(path + SceneFile::FILE_NAME, scene)) continue;
        const std::string surfaces = c.find(path + "Surfaces.txt");
        measureScene(c, path + SceneFile::FILE_NAME, scene, path, folder, surfaces.empty() ? "" : readText(surfaces),
                     themes);
    }
    // Story pages: each opens over a scene that is what the page speaks of.
    const std::string stories = c.sourceFolder() + "/scenes/stories.txt";
    if (themes.loaded && !readText(stories).empty()) {
        std::map<std::string, std::set<std::string>> storyThemes;
        std::istringstream lines(readText(stories));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t bar = line.find('|');
            if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
            std::istringstream tags(line.substr(bar + 1));
            // Rows read "labelKey|tags"; repeated keys merge their tags.
            auto& wanted = storyThemes[line.substr(0, bar)];
            for (std::string tag; tags >> tag;) wanted.insert(tag);
        }
        for (const StoryPage& page : SceneStory::pages()) {
            // Pages whose position lies outside the catalogue are skipped.
            if (page.position < 0 || page.position >= static_cast<int>(atPosition.size())) continue;
            const auto wanted = storyThemes.find(page.labelKey);
            if (wanted == storyThemes.end()) {
                c.problem(stories, std::string("the story page ") + page.labelKey + " has no row");
                continue;
            }
            if (wanted->second.count("*")) continue;  // it names no place
            // An entry without a folder yields an empty name; it has no theme, so the page is
            // reported.
            const std::string& folder = atPosition[static_cast<std::size_t>(page.position)];
            const auto scene = themes.ofScene.find(folder);
            bool fits = false;
            if (scene != themes.ofScene.end())
                for (const std::string& tag : wanted->second) fits = fits || scene->second.count(tag) > 0;
            if (!fits) {
                std::string named;
                for (const std::string& tag : wanted->second) named += (named.empty() ? "" : " ") + tag;
                c.problem(stories, std::string("the story page ") + page.labelKey + " speaks of " + named +
                                       " but opens over scene " + folder + ", which is none of them");
            }
        }
    }
    // Kinds of place: many, none painted too often, some in the open; few windows.
    if (themes.loaded) {
        std::map<std::string, int> scenesOf;
        int windows = 0;
        for (const std::string& folder : folders) {
            const auto layout = themes.layoutOf.find(folder);
            if (layout == themes.layoutOf.end()) continue;
            ++scenesOf[layout->second];
            // layoutOf and furnitureOf are filled from the same rows, so at() finds the folder
            // here.
            const std::string& furniture = themes.furnitureOf.at(folder);
            const std::string back = furniture.substr(0, furniture.find('/'));
            // The back part is a comma list. Wrapping it in commas matches whole words only:
            // "shelf,window" becomes ",shelf,window," and counts. Furniture without '/' counts as
            // all back.
            if (("," + back + ",").find(",window,") != std::string::npos) ++windows;
        }
        const std::string table = c.sourceFolder() + "/scenes/themes.txt";
        int outdoor = 0;
        for (const auto& [layout, count] : scenesOf) {
            if (count > LAYOUT_SCENES)
                c.problem(table, "the kind of place \"" + layout + "\" paints " + std::to_string(count) +
                                     " scenes, more than " + std::to_string(LAYOUT_SCENES));
            // Outdoor counts kinds of place, not scenes.
            if (std::find(std::begin(OUTDOOR), std::end(OUTDOOR), layout) != std::end(OUTDOOR)) ++outdoor;
        }
        if (windows > WINDOW_SCENES)
            c.problem(table,
                      std::to_string(windows) + " scenes have a window, more than " + std::to_string(WINDOW_SCENES));
        if (entries >= CATALOGUE_SCENES &&
            (static_cast<int>(scenesOf.size()) < LAYOUT_KINDS || outdoor < OUTDOOR_KINDS))
            c.problem(table, "the scenes are " + std::to_string(scenesOf.size()) + " kinds of place, " +
                                 std::to_string(outdoor) + " of them outdoors; they need " +
                                 std::to_string(LAYOUT_KINDS) + " and " + std::to_string(OUTDOOR_KINDS));
    }
    // Backgrounds: no two with the same arrangement.
    std::vector<std::vector<double>> shapes;
    for (const std::string& folder : folders) {
        const std::string disk = c.find("content/scenes/" + folder + "/scene.jpg");
        // A missing background gets an empty shape, so it is never reported as alike.
        shapes.push_back(disk.empty() ? std::vector<double>() : shapeOf(disk));
    }
    for (std::size_t a = 0; a < folders.size(); ++a)
        for (std::size_t b = a + 1; b < folders.size(); ++b) {
            const double like = likeness(shapes[a], shapes[b]);
            // The later folder is reported, naming the earlier one it resembles.
            if (like > SAME_LAYOUT)
                c.problem("content/scenes/" + folders[b] + "/scene.jpg", "has the arrangement of content/scenes/" +
                                                                             folders[a] + "/scene.jpg (likeness " +
                                                                             percent(like) + ")");
        }
}

RegisterCheck registration("scene-measures", 55, measureScenes);

}  // namespace

void measureSceneFile(CheckContext& c, const std::string& scenePath, const SceneFileContents& scene,
                      const std::string& imageFolder, const std::string& themeFolder, const std::string& surfaces) {
    // The theme tables are read again on every call, and `themeFolder` is the key for the scene's
    // theme.
    measureScene(c, scenePath, scene, imageFolder, themeFolder, surfaces, readThemes(c));
}
