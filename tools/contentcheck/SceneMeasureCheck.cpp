// Measures of the hidden-object scenes as a player meets them: targets of a
// fair size, partly but never mostly hidden, off the interface, belonging to
// the scene's theme; backgrounds that differ from each other; a catalogue of
// sixty scenes.
#include "Check.h"
#include "scene/SceneFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const CATALOGUE = "content/config/scenes.xml";
constexpr int CATALOGUE_SCENES = 60;
constexpr int SHORTEST = 32, LONGEST = 72;   // long side of a target
constexpr double MOSTLY_HIDDEN = 0.5;        // no target may lose more
constexpr double TUCKED_LOW = 0.10, TUCKED_HIGH = 0.40;
constexpr double TUCKED_SHARE = 1.0 / 3;     // of the targets hidden within the range above
constexpr double THEMED_SHARE = 0.75;        // of the targets belonging to the scene's theme
constexpr int THEME_ITEMS = 30;              // library items every scene theme offers
constexpr double SAME_LAYOUT = 0.9;          // correlation of two backgrounds' shapes that counts as one arrangement

struct Rect {
    int x, y, w, h;
};
// What the scene's interface covers: the top bar, the goal panel with its buttons, the clock.
const Rect GUI_AREAS[] = {{0, 0, 1024, 48}, {835, 0, 189, 768}, {444, 728, 136, 40}};

// The opaque pixels of a picture: its grey alpha companion where there is
// one, otherwise the whole picture.
struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> opaque;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && opaque[y * width + x]; }
};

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
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return pixels;
}

bool loadMask(CheckContext& c, const std::string& picture, Mask& mask) {
    const std::string disk = c.find(picture);
    if (disk.empty()) return false;
    const std::string companion = c.find(companionOf(picture));
    SDL_Surface* pixels = loadPixels(companion.empty() ? disk : companion);
    if (!pixels) return false;
    mask.width = pixels->w;
    mask.height = pixels->h;
    mask.opaque.assign(static_cast<std::size_t>(pixels->w * pixels->h), 1);
    if (!companion.empty()) {
        const auto* data = static_cast<const unsigned char*>(pixels->pixels);
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x) mask.opaque[y * pixels->w + x] = data[y * pixels->pitch + x * 4] > 128;
    }
    SDL_FreeSurface(pixels);
    return true;
}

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
    bool loaded = false;
};

Themes readThemes(CheckContext& c) {
    Themes themes;
    if (c.sourceFolder().empty()) return themes;
    const std::string items = c.sourceFolder() + "/scenes/items.txt", scenes = c.sourceFolder() + "/scenes/themes.txt";
    std::istringstream itemLines(readText(items)), sceneLines(readText(scenes));
    for (std::string line; std::getline(itemLines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '|');) fields.push_back(field);
        if (fields.size() != 3) continue;
        std::istringstream tags(fields[2]);
        for (std::string tag; tags >> tag;) themes.ofItem[fields[1]].insert(tag);
    }
    for (std::string line; std::getline(sceneLines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '|');) fields.push_back(field);
        if (fields.size() != 7) continue;
        std::istringstream tags(fields[6]);
        for (std::string tag; tags >> tag;) themes.ofScene[fields[0]].insert(tag);
    }
    if (themes.ofItem.empty()) c.problem(items, "no item themes to measure scenes by");
    if (themes.ofScene.empty()) c.problem(scenes, "no scene themes to measure scenes by");
    themes.loaded = !themes.ofItem.empty() && !themes.ofScene.empty();
    return themes;
}

bool belongs(const Themes& themes, const std::string& item, const std::set<std::string>& scene) {
    const auto found = themes.ofItem.find(item);
    if (found == themes.ofItem.end()) return false;
    for (const std::string& tag : found->second)
        if (scene.count(tag)) return true;
    return false;
}

std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

struct Drawn {
    int index;  // position in the file
    int layer;
    int x, y;
    Mask mask;
    std::string name;
    bool target;
};

// The shapes of a background, for comparing arrangements whatever their
// colours: edge strength on a coarse grid, centred and scaled to unit length.
std::vector<double> shapeOf(const std::string& disk) {
    std::vector<double> shape;
    SDL_Surface* pixels = loadPixels(disk);
    if (!pixels) return shape;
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
    for (int y = 1; y < pixels->h; ++y)
        for (int x = 1; x < pixels->w; ++x) {
            const double edge = std::fabs(luma[y * pixels->w + x] - luma[y * pixels->w + x - 1]) +
                                std::fabs(luma[y * pixels->w + x] - luma[(y - 1) * pixels->w + x]);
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
    if (length > 0)
        for (double& v : shape) v /= length;
    return shape;
}

double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    double dot = 0;
    for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    return dot;
}

void measureScene(CheckContext& c, const std::string& folderName, const Themes& themes) {
    const std::string folder = "content/scenes/" + folderName + "/";
    const std::string scenePath = folder + SceneFile::FILE_NAME;
    SceneFileContents scene;
    if (!c.loadScene(scenePath, scene)) return;
    std::vector<Drawn> drawn;
    int index = -1;
    for (const SceneFileItem& entry : scene.items) {
        ++index;
        const ItemAttributes& item = entry.record;
        if (item.typeId == 51 || item.type == 51) continue;  // keyframed animations lie over the whole screen
        Drawn d{index, item.layer, static_cast<int>(item.x), static_cast<int>(item.y), {}, item.name, false};
        if (item.image.empty() || !loadMask(c, folder + item.image, d.mask)) continue;  // the scene checks name missing pictures
        if (item.typeId == 50 && item.majorGroupID > 0) d.mask.height /= item.majorGroupID;
        const bool collectable = item.type == 1 || item.typeId == 13;
        d.target = collectable && item.typeId != 69 && d.mask.width < 1024;
        drawn.push_back(std::move(d));
    }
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
            if (t.x < gui.x + gui.w && t.x + t.mask.width > gui.x && t.y < gui.y + gui.h && t.y + t.mask.height > gui.y) {
                c.problem(scenePath, where + " lies under the scene's interface");
                break;
            }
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
        const double share = opaque ? static_cast<double>(covered) / opaque : 1.0;
        if (share > MOSTLY_HIDDEN) c.problem(scenePath, where + " is " + percent(share) + " covered, more than half");
        if (share >= TUCKED_LOW && share <= TUCKED_HIGH) ++tucked;
        if (themes.loaded && sceneThemes != themes.ofScene.end()) {
            if (scene.items[static_cast<std::size_t>(t.index)].record.typeId != 13) {
                ++singles;
                if (belongs(themes, t.name, sceneThemes->second)) ++themed;
            }
        }
    }
    if (targets > 0 && tucked < TUCKED_SHARE * targets)
        c.problem(scenePath, std::to_string(tucked) + " of " + std::to_string(targets) + " targets are " + percent(TUCKED_LOW) +
                                 " to " + percent(TUCKED_HIGH) + " covered, fewer than a third");
    if (themes.loaded) {
        if (sceneThemes == themes.ofScene.end()) {
            c.problem(scenePath, "has no theme in " + c.sourceFolder() + "/scenes/themes.txt");
        } else {
            if (singles > 0 && themed < THEMED_SHARE * singles)
                c.problem(scenePath, std::to_string(themed) + " of " + std::to_string(singles) +
                                         " targets belong to the scene's theme, fewer than three in four");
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
    if (path.empty() || document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("Game")) return;
    const Themes themes = readThemes(c);
    std::vector<std::string> folders;
    int entries = 0;
    for (const tinyxml2::XMLElement* entry = document.FirstChildElement("Game")->FirstChildElement("Scene"); entry;
         entry = entry->NextSiblingElement("Scene")) {
        ++entries;
        const char* folder = entry->Attribute("folder");
        const char* mechanics = entry->Attribute("mechanics");
        if (!folder || !mechanics || !*mechanics) continue;
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    if (entries != CATALOGUE_SCENES)
        c.problem(CATALOGUE, "has " + std::to_string(entries) + " entries, the position table needs " +
                                 std::to_string(CATALOGUE_SCENES));
    for (const std::string& folder : folders) measureScene(c, folder, themes);
    // Backgrounds: no two with the same arrangement.
    std::vector<std::vector<double>> shapes;
    for (const std::string& folder : folders) {
        const std::string disk = c.find("content/scenes/" + folder + "/scene.jpg");
        shapes.push_back(disk.empty() ? std::vector<double>() : shapeOf(disk));
    }
    for (std::size_t a = 0; a < folders.size(); ++a)
        for (std::size_t b = a + 1; b < folders.size(); ++b) {
            const double like = likeness(shapes[a], shapes[b]);
            if (like > SAME_LAYOUT)
                c.problem("content/scenes/" + folders[b] + "/scene.jpg",
                          "has the arrangement of content/scenes/" + folders[a] + "/scene.jpg (likeness " + percent(like) + ")");
        }
}

RegisterCheck registration("scene-measures", 55, measureScenes);

}  // namespace
