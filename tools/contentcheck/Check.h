#pragma once

#include "platform/ContentResolver.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}
struct SceneFileContents;

// What a check sees: the base folder holding content/ and a place to report.
class CheckContext {
public:
    CheckContext(std::string base, std::string namedListsFolder);
    ~CheckContext();
    CheckContext(const CheckContext&) = delete;
    CheckContext& operator=(const CheckContext&) = delete;

    const std::string& base() const { return base_; }
    // What the game's readers find the pack's files with.
    const ContentResolver& resolver() const { return resolver_; }
    const std::string& namedListsFolder() const { return named_; }
    // The hand-written sources (content-src/), for the checks that compare the
    // pack with what it was made from; empty when not given.
    const std::string& sourceFolder() const { return source_; }
    void setSourceFolder(std::string folder) { source_ = std::move(folder); }
    // The real path of a content path ("content/GUI/x.jpg"), resolved without
    // regard to letter case; empty when it does not exist.
    std::string find(const std::string& contentPath) const;
    // Reads a content XML file into `document`; false, with the problem
    // reported ("missing", "does not parse: ..."), when it cannot.
    bool loadXml(const std::string& contentPath, tinyxml2::XMLDocument& document);
    // Reads a scene file with the game's own reader; false, with the problem
    // reported, when it is missing, does not parse or has no Scene element.
    bool loadScene(const std::string& contentPath, SceneFileContents& contents);
    // One problem: printed as "<path>: <what>".
    void problem(const std::string& path, const std::string& what);
    int problems() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return problems_;
    }

private:
    std::string base_;
    ContentResolver resolver_;
    std::string named_;
    std::string source_;
    int problems_ = 0;
    // find and problem may be called from several threads (--daily).
    mutable std::mutex mutex_;
};

struct ContentCheck {
    std::string name;
    int order;
    std::function<void(CheckContext&)> run;
};

std::vector<ContentCheck>& contentChecks();

struct RegisterCheck {
    RegisterCheck(std::string name, int order, std::function<void(CheckContext&)> run) {
        contentChecks().push_back({std::move(name), order, std::move(run)});
    }
};

// A name the item lists can show: a collectable item of a scene of the pack.
struct FindableItem {
    std::string scenePath;  // content path of its Scene.xml
    std::string name;
};
// Every findable item of every scene folder, in folder order.
std::vector<FindableItem> findableItems(const CheckContext& context);

// The checks of one scene file whose pictures are named from imageFolder
// ("content/scenes/A01/"): its items and pictures, and its measures as a
// player meets it (themeFolder names its row of the themes; surfaces is the
// text of its Surfaces.txt, empty for none). The catalogue's scenes and the
// daily scenes (--daily) go through them alike.
void checkSceneFile(CheckContext& c, const std::string& scenePath, const SceneFileContents& scene,
                    const std::string& imageFolder);
void measureSceneFile(CheckContext& c, const std::string& scenePath, const SceneFileContents& scene,
                      const std::string& imageFolder, const std::string& themeFolder, const std::string& surfaces);
