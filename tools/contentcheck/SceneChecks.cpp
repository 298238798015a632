// Checks of the hidden-object scenes: the catalogue and its folders, every
// Scene.xml, its pictures, where its items lie, their names and cuttings.
#include "Check.h"
#include "SceneFile.h"

#include <tinyxml2.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const CATALOGUE = "content/config/scenes.xml";
const char* const CUTTINGS = "content/scenes/A02/Images/";
// Folders whose scene pictures the minigames show.
const char* const MINIGAME_FOLDERS[] = {"A02", "A03", "C01", "C03", "C05", "C06", "C07", "C08", "C09", "C10"};

constexpr int TARGETS = 20;        // items a scene asks for
constexpr int SEARCH_RIGHT = 835;  // the goal panel and hint button start here
constexpr int TOP_BAR = 48;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width and height from a JPEG's frame header; false when there is none.
bool jpegSize(const std::string& bytes, int& width, int& height) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
    std::size_t i = 2;
    while (i + 9 < bytes.size()) {
        if (byte(i) != 0xFF) return false;
        const unsigned char marker = byte(i + 1);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t length = byte(i + 2) * 256u + byte(i + 3);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            height = byte(i + 5) * 256 + byte(i + 6);
            width = byte(i + 7) * 256 + byte(i + 8);
            return true;
        }
        i += 2 + length;
    }
    return false;
}

int classKey(int type, int typeId) {
    if (typeId == 50 || typeId == 51) return typeId;
    if (typeId == 13) return 1;
    return type;
}

std::string companionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < path.rfind('/')) return path + "_.";
    std::string extension = path.substr(dot + 1);
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return path.substr(0, dot) + "_." + extension;
}

void checkAnimation(CheckContext& c, const std::string& scenePath, const std::string& animation) {
    const std::string path = c.find(animation);
    if (animation.empty() || path.empty()) {
        c.problem(scenePath, "animation \"" + animation + "\" is missing");
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("Scene")) {
        c.problem(animation, "does not parse as an animation");
        return;
    }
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
    const std::string scenePath = folder + "Scene.xml";
    SceneFile scene;
    if (!scene.load(c, scenePath)) return;
    std::set<std::string> eligible;
    int index = -1;
    for (const tinyxml2::XMLElement* item : scene.items()) {
        ++index;
        const int type = item->IntAttribute("type", 0), typeId = item->IntAttribute("typeId", 0);
        const int key = classKey(type, typeId);
        const std::string name = SceneFile::text(item, "name");
        const std::string image = SceneFile::text(item, "image");
        const std::string infoTip = SceneFile::text(item, "infoTip");
        const std::string where = "item " + std::to_string(index) + " \"" + name + "\"";
        if (key == 51) {
            checkAnimation(c, scenePath, infoTip);
            continue;
        }
        const std::string imagePath = c.find(folder + image);
        if (image.empty() || imagePath.empty()) {
            c.problem(scenePath, where + ": picture \"" + image + "\" is missing");
            continue;
        }
        if ((key == 1 || key == 50) && c.find(companionOf(folder + image)).empty())
            c.problem(scenePath, where + ": picture \"" + image + "\" has no alpha companion");
        if (key != 1) continue;
        if (typeId != 13 && typeId != 69) eligible.insert(name);
        int width = 0, height = 0;
        if (!jpegSize(readBytes(imagePath), width, height)) {
            c.problem(folder + image, "is not a JPEG picture");
        } else {
            const int x = static_cast<int>(item->FloatAttribute("x", 0)), y = static_cast<int>(item->FloatAttribute("y", 0));
            if (x < 0 || y < TOP_BAR || x + width > SEARCH_RIGHT || y + height > 768)
                c.problem(scenePath, where + " at (" + std::to_string(x) + ", " + std::to_string(y) + ") size " +
                                         std::to_string(width) + " x " + std::to_string(height) +
                                         " lies under the interface (top bar or right-hand panel)");
        }
        if (infoTip.empty() || c.find(CUTTINGS + infoTip + ".jpg").empty())
            c.problem(scenePath, where + ": newspaper cutting \"" + CUTTINGS + infoTip + ".jpg\" is missing");
        // The name's width in the item list is measured with the game's font code in the text fit check.
    }
    if (static_cast<int>(eligible.size()) < TARGETS)
        c.problem(scenePath, "offers " + std::to_string(eligible.size()) + " eligible items with distinct names, needs at least " +
                                 std::to_string(TARGETS));
}

void checkScenes(CheckContext& c) {
    const std::string path = c.find(CATALOGUE);
    if (path.empty()) {
        c.problem(CATALOGUE, "missing");
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("Game")) {
        c.problem(CATALOGUE, "does not parse as a scene catalogue");
        return;
    }
    std::set<std::string> folders;
    std::set<int> mechanics, minigames;
    for (const tinyxml2::XMLElement* scene = document.FirstChildElement("Game")->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
        for (const char* attribute : {"number", "name", "folder", "mechanics", "minigame", "music", "enabled"})
            if (!scene->Attribute(attribute))
                c.problem(CATALOGUE, std::string("a Scene lacks its \"") + attribute + "\" attribute");
        const std::string folder = scene->Attribute("folder") ? scene->Attribute("folder") : "";
        if (std::string(scene->Attribute("mechanics") ? scene->Attribute("mechanics") : "").empty()) continue;
        mechanics.insert(scene->IntAttribute("mechanics", -1));
        if (scene->Attribute("minigame") && *scene->Attribute("minigame")) minigames.insert(scene->IntAttribute("minigame", -1));
        if (folders.insert(folder).second) checkScene(c, folder);
    }
    for (int mechanic = 2; mechanic <= 9; ++mechanic)
        if (!mechanics.count(mechanic)) c.problem(CATALOGUE, "no scene plays search mechanic " + std::to_string(mechanic));
    for (int minigame = 0; minigame <= 7; ++minigame)
        if (!minigames.count(minigame)) c.problem(CATALOGUE, "no scene is followed by minigame " + std::to_string(minigame));
    // Scene folders outside the catalogue must still load.
    const std::string scenesRoot = c.find("content/scenes");
    std::error_code error;
    if (!scenesRoot.empty())
        for (const auto& entry : std::filesystem::directory_iterator(scenesRoot, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && !folders.count(name) && !c.find("content/scenes/" + name + "/Scene.xml").empty())
                checkScene(c, name);
        }
    for (const char* folder : MINIGAME_FOLDERS) folders.insert(folder);
    for (const std::string& folder : folders)
        if (c.find("content/scenes/" + folder + "/scene.jpg").empty())
            c.problem("content/scenes/" + folder + "/scene.jpg", "missing");
}

RegisterCheck registration("scenes", 50, checkScenes);

}  // namespace
