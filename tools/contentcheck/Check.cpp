#include "Check.h"

#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "scene/SceneFile.h"

#include <tinyxml2.h>

#include <cstdio>

CheckContext::CheckContext(std::string base, std::string namedListsFolder)
    : base_(std::move(base)), named_(std::move(namedListsFolder)) {
    contentResolver().setBaseFolder(base_);
    // What the game's loaders warn about is a problem of the pack.
    ContentWarnings::setListener([this](const std::string& file, const std::string& what) { problem(file, what); });
}

CheckContext::~CheckContext() { ContentWarnings::setListener(nullptr); }

std::string CheckContext::find(const std::string& contentPath) const {
    auto resolved = contentResolver().resolve(contentPath);
    return resolved ? *resolved : "";
}

void CheckContext::problem(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "contentcheck: %s: %s\n", path.c_str(), what.c_str());
    ++problems_;
}

std::vector<ContentCheck>& contentChecks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

bool CheckContext::loadXml(const std::string& contentPath, tinyxml2::XMLDocument& document) {
    // Any root: the callers say which they need.
    const std::string what = ContentXml::readProblem(contentPath, document);
    if (!what.empty()) problem(contentPath, what);
    return what.empty();
}

bool CheckContext::loadScene(const std::string& contentPath, SceneFileContents& contents) {
    std::string why;
    if (!SceneFile::read(contentPath, contents, why)) {
        problem(contentPath, why);
        return false;
    }
    if (!contents.hasScene) {
        problem(contentPath, "has no Scene element");
        return false;
    }
    return true;
}
