#pragma once

#include "scene/SceneFile.h"
#include "scenegen/AlphaView.h"
#include "scenegen/SceneKinds.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The scene of a day, made at run time from the pack's own scenes: the
// background of one catalogue scene, dressed again with the items of that
// scene and of the scene whose items are most like its own, each put on a
// spot of the surface it was made for, checked by the placement code the
// content generator uses. The same day gives the same bytes everywhere.
namespace DailyScene {

// Pictures are named from here ("A01/BACON.jpg"): one scene borrows from two folders.
constexpr const char* IMAGE_FOLDER = "content/scenes/";
// Collectable items a day's scene asks for at most.
constexpr int FINDABLES = 30;
// Fewer things to find than this (pieces and specials aside) and the next scene's background is tried.
constexpr int FEWEST_FINDABLES = 22;

// A picture's alpha, one byte a pixel.
struct Alpha {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
    AlphaView view() const { return {bytes.data(), width, height, width, 1}; }
};

// One catalogue scene as the generator reads it.
struct Source {
    std::string folder;  // "A01"
    SceneFileContents scene;
    std::vector<std::string> surfaces;  // per item of scene.items: where it was put, or ""
    std::vector<Alpha> alphas;          // per item: empty until readPictures
};

struct Result {
    std::string base;  // the folder whose background it shows
    int mechanic = 0;
    std::string sceneXml;  // a scene file, its pictures named from IMAGE_FOLDER
    std::string surfaces;  // "NAME|surface" of every placed thing, as the pack's Surfaces.txt
};

// The search mechanic a day plays with: one of the item lists.
int mechanicOf(int day);
// The day's scene from the catalogue's scenes, in catalogue order. withPictures
// gives a source with its pictures read (the one it is given when they are),
// or null with the problem. Nothing, with the problem, when they will not
// read or no background takes enough things.
using PictureReader = std::function<const Source*(std::size_t index, std::string& problem)>;
// Targets are things of the background's kind of place, by kinds.
std::optional<Result> generate(int day, const std::vector<Source>& sources, const SceneKinds& kinds,
                               const PictureReader& withPictures, std::string& problem);

// Reads a scene of the pack from its folder on disk (Scene.xml, Surfaces.txt);
// safe on any thread. False with the problem.
bool readSource(const std::string& folder, const std::string& diskFolder, Source& source, std::string& problem);
// Decodes the alpha companions of the source's placed things; safe on any thread.
bool readPictures(const std::string& diskFolder, Source& source, std::string& problem);

}  // namespace DailyScene
