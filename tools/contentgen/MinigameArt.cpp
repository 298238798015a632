// The minigames' pictures: every texture row of the minigame groups (boards,
// keys, pads, buttons, flashes), plus the pictures the minigames load by path
// (the shape-match symbols, the memory tiles' animations).
#include "AnimationXml.h"
#include "MinigameDraw.h"
#include "MinigamePictures.h"
#include "media/ResourceTables.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

using namespace MinigameDraw;

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool minigameGroup(ResourceGroupId group) {
    return group >= ResourceGroupId::MG_COMMON && group <= ResourceGroupId::MG_TRIANGLEORIENT;
}

// A memory tile opening or closing: its lit face grows or shrinks across and fades.
std::string tileAnimation(const std::string& name, int scaleFrom, int scaleTo, int alphaFrom, int alphaTo) {
    AnimationXml xml(name, 260, false);
    xml.screen(64, 64);
    xml.object("TileLit.jpg");
    xml.key(0, AnimKey{}.depth(1).scaled(scaleFrom, 100).faded(alphaFrom));
    xml.key(200, AnimKey{}.depth(1).scaled(scaleTo, 100).faded(alphaTo));
    return xml.text();
}

}  // namespace

static RegisterGenerator registration("minigameart", 40, [](Pack& pack) {
    const std::map<std::string, Picture> pictures = minigamePictures();
    // Pictures the in-game interface shares (focus mark, hint button, crosshair)
    // are drawn with that interface's art.
    std::set<std::string> shared;
    for (const ResourceRow& row : resourceRows())
        if (!minigameGroup(row.group)) shared.insert(lower(row.path));
    std::set<std::string> done;
    for (const ResourceRow& row : resourceRows()) {
        if (!minigameGroup(row.group) || row.kind != ResourceKind::TEXTURE) continue;
        const std::string key = lower(row.path);
        if (shared.count(key) || !done.insert(key).second) continue;
        const auto found = pictures.find(row.path);
        if (found == pictures.end()) throw std::runtime_error(std::string(row.path) + ": no picture for this row");
        write(pack, row.path, found->second);
    }
    for (const auto& [path, picture] : namedMinigamePictures()) write(pack, path, picture);
    pack.writeText("content/minigames/02/TileOpen.xml", tileAnimation("TileOpen", 0, 100, 140, 255));
    pack.writeText("content/minigames/02/TileClose.xml", tileAnimation("TileClose", 100, 0, 255, 120));
});
