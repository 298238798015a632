// Checks of the hidden-object scenes: the catalogue and its folders, every
// Scene.xml, its pictures, where its items lie, their names and cuttings.
#include "Check.h"
#include "platform/TextNumbers.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/ClassKeys.h"
#include "scene/SceneFile.h"

#include <tinyxml2.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const CATALOGUE = SceneCatalogueFile::PATH;
// Every scene's newspaper cuttings are looked up in this one folder, as the item's infoTip plus
// ".jpg".
const char* const CUTTINGS = "content/scenes/A02/Images/";
// Folders whose scene pictures the minigames show.
const char* const MINIGAME_FOLDERS[] = {"A02", "A03", "C01", "C03", "C05", "C06", "C07", "C08", "C09", "C10"};

// checkSceneFile reports a scene with fewer distinct eligible names than this.
constexpr int TARGETS = 20;        // items a scene asks for
// A collectable whose truncated x plus width passes this, or whose y lies above TOP_BAR, is
// reported; e.g. x 800 with width 40 reaches 840 and is reported.
constexpr int SEARCH_RIGHT = 835;  // the goal panel and hint button start here
constexpr int TOP_BAR = 48;

// A file that cannot be opened gives an empty string, which jpegSize then rejects.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width and height from a JPEG's frame header; false when there is none.
bool jpegSize(const std::string& bytes, int& width, int& height) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A JPEG must start with the start-of-image marker FF D8.
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
    std::size_t i = 2;
    // Keeping i + 9 below the size ensures that the frame-header bytes up to i + 8 exist before
    // they are read.
    while (i + 9 < bytes.size()) {
        if (byte(i) != 0xFF) return false;
        const unsigned char marker = byte(i + 1);
        // A run of FF fill bytes is skipped one byte at a time.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // The big-endian segment length counts its own two bytes but not the marker's, so the next
        // marker lies at i + 2 + length.
        const std::size_t length = byte(i + 2) * 256u + byte(i + 3);
        // Start-of-frame markers run from C0 to CF, except C4, C8 and CC, which are other segments
        // in that range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length and a precision byte come height, then width. For example, FF C0 00
            // 11 08 03 00 04 00 gives a height of 768 and a width of 1024.
            height = byte(i + 5) * 256 + byte(i + 6);
            width = byte(i + 7) * 256 + byte(i + 8);
            return true;
        }
        i += 2 + length;
    }
    return false;
}

// Puts "_" before the extension and upper-cases the extension, so "content/scenes/A01/cup.jpg"
// becomes "content/scenes/A01/cup_.JPG".
std::string companionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < path.rfind('/')) return path + "_.";
    std::string extension = path.substr(dot + 1);
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return path.substr(0, dot) + "_." + extension;
}

// Reached for animation players, with the animation path taken from the item's infoTip. The file
// must be found, must parse and must have a Scene root. Each Object whose type is 0, or which has
// no type, must name a picture that is found next to the animation file.
void checkAnimation(CheckContext& c, const std::string& scenePath, const std::string& animation) {
    const std::string path = c.find(animation);
    if (animation.empty() || path.empty()) {
        c.problem(scenePath, "animation \"" + animation + "\" is missing");
        return;
    }
    tinyxml2::XMLDocument document;
    // The file is loaded straight from disk, so a parse failure gets its own message.
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("Scene")) {
        c.problem(animation, "does not parse as an animation");
        return;
    }
    // The folder keeps its trailing slash; a path without '/' gives an empty folder, because npos
    // + 1 wraps to 0.
    const std::string folder = animation.substr(0, animation.rfind('/') + 1);
    for (const tinyxml2::XMLElement* object = document.FirstChildElement("Scene")->FirstChildElement("Object"); object;
         object = object->NextSiblingElement("Object")) {
        const char* file = object->Attribute("file");
        if (object->IntAttribute("type", 0) == 0 && (!file || c.find(folder + file).empty()))
            c.problem(animation, std::string("picture \"") + (file ? file : "") + "\" is missing");
    }
}

void checkScene(CheckContext& c, const std::string& folderName) {
    const std::string folder = "content/scenes/" + folderName + "/";
    const std::string scenePath = folder + SceneFile::FILE_NAME;
    SceneFileContents scene;
    // Only a scene that loads is checked.
    if (c.loadScene(scenePath, scene)) checkSceneFile(c, scenePath, scene, folder);
}

}  // namespace

void checkSceneFile(CheckContext& c, const std::string& scenePath, const SceneFileContents& scene,
                    const std::string& folder) {
    // Too many items is reported, but the items are still checked one by one.
    if (scene.items.size() > static_cast<std::size_t>(SceneFile::MAX_ITEMS))
        c.problem(scenePath, "has " + std::to_string(scene.items.size()) + " items, more than the " +
                                 std::to_string(SceneFile::MAX_ITEMS) + " whose goal ids stay apart");
    std::set<std::string> eligible;
    // `index` counts every item, skipped ones too, so "item N" is the item's position in the file.
    int index = -1;
    for (const SceneFileItem& entry : scene.items) {
        ++index;
        const ItemAttributes& item = entry.record;
        const int key = gameClassKey(item.type, item.typeId);
        const std::string where = "item " + std::to_string(index) + " \"" + item.name + "\"";
        // An animation player is checked only through its animation file; none of the picture
        // checks below apply to it.
        if (key == ClassKey::ANIMATION_PLAYER) {
            checkAnimation(c, scenePath, item.infoTip);
            continue;
        }
        const std::string imagePath = c.find(folder + item.image);
        if (item.image.empty() || imagePath.empty()) {
            c.problem(scenePath, where + ": picture \"" + item.image + "\" is missing");
            continue;
        }
        // Collectable and animated items need a picture with an alpha companion next to it.
        if ((key == ClassKey::COLLECTABLE || key == ClassKey::ANIMATED) &&
            c.find(companionOf(folder + item.image)).empty())
            c.problem(scenePath, where + ": picture \"" + item.image + "\" has no alpha companion");
        // The placement, cutting and eligibility checks below apply only to collectables.
        if (key != ClassKey::COLLECTABLE) continue;
        // Pieces and specials never count as eligible, and the set counts a repeated name once.
        if (item.typeId != ItemKind::PIECE && item.typeId != ItemKind::SPECIAL) eligible.insert(item.name);
        int width = 0, height = 0;
        if (!jpegSize(readBytes(imagePath), width, height)) {
            c.problem(folder + item.image, "is not a JPEG picture");
        } else {
            const int x = truncatedToInt(item.x), y = truncatedToInt(item.y);
            // The scene is taken as 768 pixels high; e.g. y 740 with height 40 reaches 780 and is
            // reported.
            if (x < 0 || y < TOP_BAR || x + width > SEARCH_RIGHT || y + height > 768)
                c.problem(scenePath, where + " at (" + std::to_string(x) + ", " + std::to_string(y) + ") size " +
                                         std::to_string(width) + " x " + std::to_string(height) +
                                         " lies under the interface (top bar or right-hand panel)");
        }
        // An empty infoTip is reported as a missing cutting, just as a cutting that cannot be
        // found is.
        if (item.infoTip.empty() || c.find(CUTTINGS + item.infoTip + ".jpg").empty())
            c.problem(scenePath, where + ": newspaper cutting \"" + CUTTINGS + item.infoTip + ".jpg\" is missing");
        // The name's width in the item list is measured with the game's font code in the text fit check.
    }
    // For example, 25 collectables that share only 18 distinct eligible names are reported.
    if (static_cast<int>(eligible.size()) < TARGETS)
        c.problem(scenePath, "offers " + std::to_string(eligible.size()) +
                                 " eligible items with distinct names, needs at least " + std::to_string(TARGETS));
}

namespace {

void checkScenes(CheckContext& c) {
    if (c.find(CATALOGUE).empty()) {
        c.problem(CATALOGUE, "missing");
        return;
    }
    std::vector<SceneEntry> entries;
    std::vector<std::string> lacking;
    // `lacking` collects catalogue lines that are read but incomplete; each is reported as it
    // stands.
    if (!SceneCatalogueFile::read(c.resolver(), CATALOGUE, entries, &lacking)) {
        c.problem(CATALOGUE, "does not parse as a scene catalogue");
        return;
    }
    for (const std::string& line : lacking) c.problem(CATALOGUE, line);
    std::set<std::string> folders;
    std::set<int> mechanics, minigames;
    for (const SceneEntry& entry : entries) {
        if (!entry.hasScene()) continue;
        mechanics.insert(entry.mechanics);
        if (entry.hasMinigame()) minigames.insert(entry.minigame);
        // Each catalogued folder is checked once, however many entries name it.
        if (folders.insert(entry.folder).second) checkScene(c, entry.folder);
    }
    // Scene folders outside the catalogue must still load.
    const std::string scenesRoot = c.find("content/scenes");
    // With the error_code form, a listing failure ends the loop and reports nothing.
    std::error_code error;
    if (!scenesRoot.empty())
        for (const auto& entry : std::filesystem::directory_iterator(scenesRoot, error)) {
            const std::string name = entry.path().filename().string();
            // A directory is checked only when it is not already in the catalogue and holds a
            // Scene.xml.
            if (entry.is_directory() && !folders.count(name) &&
                !c.find("content/scenes/" + name + "/Scene.xml").empty())
                checkScene(c, name);
        }
    // The minigame folders join after the scene checks, so they are only required to have a
    // scene.jpg. Uncatalogued folders found on disk are not in `folders`, so their scene.jpg is
    // not required.
    for (const char* folder : MINIGAME_FOLDERS) folders.insert(folder);
    for (const std::string& folder : folders)
        if (c.find("content/scenes/" + folder + "/scene.jpg").empty())
            c.problem("content/scenes/" + folder + "/scene.jpg", "missing");
}

RegisterCheck registration("scenes", 50, checkScenes);

}  // namespace
