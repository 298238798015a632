// The minigames' pictures: every texture row of the minigame groups (boards,
// keys, pads, buttons, flashes), plus the pictures the minigames load by path
// (the shape-match symbols, the memory tiles' animations).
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

const char* TILE_ANIMATION = R"(<?xml version="1.0" encoding="UTF-8"?>
<Scene name="%NAME%" loop="0" length="260">
  <Screen Width="64" Height="64"/>
  <Object file="TileLit.jpg" type="0">
    <KeyFrame TimeStamp="0" TypeInterpolator="0" Type="0" x="0" y="0" z="1" ScaleX="%S0%" ScaleY="100" Angle="0" Red="255" Green="255" Blue="255" Alpha="%A0%"/>
    <KeyFrame TimeStamp="200" TypeInterpolator="0" Type="0" x="0" y="0" z="1" ScaleX="%S1%" ScaleY="100" Angle="0" Red="255" Green="255" Blue="255" Alpha="%A1%"/>
  </Object>
</Scene>
)";

std::string tileAnimation(const std::string& name, int scaleFrom, int scaleTo, int alphaFrom, int alphaTo) {
    std::string xml = TILE_ANIMATION;
    auto put = [&xml](const std::string& key, const std::string& value) {
        for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at))
            xml.replace(at, key.size(), value);
    };
    put("%NAME%", name);
    put("%S0%", std::to_string(scaleFrom));
    put("%S1%", std::to_string(scaleTo));
    put("%A0%", std::to_string(alphaFrom));
    put("%A1%", std::to_string(alphaTo));
    return xml;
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
