/*
 * Holds the shared state every content check works with, and the registry of checks. A
 * CheckContext resolves content paths through its ContentResolver and counts reported problems.
 * For as long as it lives, it also routes the game loaders' warnings into the same count. Checks
 * register themselves through RegisterCheck objects into the list contentChecks returns.
 * findableItems gathers named items from the pack's scene folders.
 */
#include "Check.h"

#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "scene/SceneFile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

CheckContext::CheckContext(std::string base, std::string namedListsFolder)
    : base_(std::move(base)), resolver_(base_), named_(std::move(namedListsFolder)) {
    // What the game's loaders warn about is a problem of the pack.
    ContentWarnings::setListener([this](const std::string& file, const std::string& what) { problem(file, what); });
}

// The listener set in the constructor captures this object, so it is cleared before the object
// goes away.
CheckContext::~CheckContext() { ContentWarnings::setListener(nullptr); }

// Locks the mutex around the resolver so that several threads can call it. An unresolved path
// comes back as an empty string, which callers test for.
std::string CheckContext::find(const std::string& contentPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto resolved = resolver_.resolve(contentPath);
    return resolved ? *resolved : "";
}

void CheckContext::problem(const std::string& path, const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::fprintf(stderr, "contentcheck: %s: %s\n", path.c_str(), what.c_str());
    ++problems_;
}

// The list is a function-local static. It therefore exists before any RegisterCheck object in
// another file pushes into it, whatever order those objects are built in.
std::vector<ContentCheck>& contentChecks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

// Any non-empty text from readProblem is both reported against the content path and the reason for
// returning false.
bool CheckContext::loadXml(const std::string& contentPath, tinyxml2::XMLDocument& document) {
    // Any root: the callers say which they need.
    const std::string what = ContentXml::readProblem(resolver_, contentPath, document);
    if (!what.empty()) problem(contentPath, what);
    return what.empty();
}

bool CheckContext::loadScene(const std::string& contentPath, SceneFileContents& contents) {
    std::string why;
    if (!SceneFile::read(resolver_, contentPath, contents, why)) {
        problem(contentPath, why);
        return false;
    }
    if (!contents.hasScene) {
        problem(contentPath, "has no Scene element");
        return false;
    }
    return true;
}

// Missing Scene.xml files and ones that do not parse are skipped without a report. Folders are
// sorted by name, so the list comes out in the same order on every run.
std::vector<FindableItem> findableItems(const CheckContext& context) {
    std::vector<FindableItem> items;
    const std::string scenes = context.find("content/scenes");
    if (scenes.empty()) return items;
    std::vector<std::string> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(scenes, error))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
        const std::string path = "content/scenes/" + folder + "/Scene.xml";
        const std::string disk = context.find(path);
        tinyxml2::XMLDocument document;
        if (disk.empty() || document.LoadFile(disk.c_str()) != tinyxml2::XML_SUCCESS) continue;
        const tinyxml2::XMLElement* scene = document.FirstChildElement("Scene");
        for (auto* item = scene ? scene->FirstChildElement("Item") : nullptr; item;
             item = item->NextSiblingElement("Item")) {
            // Only items whose key works out to 1 are kept. typeId 13 maps to 1, typeId 50 and 51
            // keep their own number, and any other typeId falls back to the type attribute, so an
            // item with typeId 0 and type="1" counts too. Items without a name are left out.
            const int typeId = item->IntAttribute("typeId", 0);
            const int classKey = typeId == 50   ? 50
                                 : typeId == 13 ? 1
                                 : typeId == 51 ? 51
                                                : item->IntAttribute("type", 0);
            if (const char* name = item->Attribute("name"); classKey == 1 && name) items.push_back({path, name});
        }
    }
    return items;
}
