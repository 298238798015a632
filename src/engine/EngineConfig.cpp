#include "engine/EngineConfig.h"

#include "engine/SDLGameApp.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <memory>
#include <tinyxml2.h>

namespace {

std::unique_ptr<EngineConfig> config;

std::string text(const tinyxml2::XMLElement* element, const char* name, const std::string& path) {
    const char* value = element->Attribute(name);
    if (!value) {
        Log::warning(path + ": <" + element->Name() + "> has no \"" + name + "\" attribute");
        return "";
    }
    return value;
}

int number(const tinyxml2::XMLElement* element, const char* name, int fallback, const std::string& path) {
    int value = fallback;
    if (element->QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS) {
        Log::warning(path + ": <" + element->Name() + "> has no whole number \"" + name + "\"");
        return fallback;
    }
    return value;
}

}  // namespace

EngineConfig& EngineConfig::instance() {
    if (!config) config = std::make_unique<EngineConfig>();
    return *config;
}

void EngineConfig::destroy() { config.reset(); }

bool EngineConfig::load(const std::string& path) {
    auto resolved = contentResolver().resolve(path);
    tinyxml2::XMLDocument document;
    if (!resolved) {
        Log::error(path + ": configuration file not found");
        return false;
    }
    if (document.LoadFile(resolved->c_str()) != tinyxml2::XML_SUCCESS) {
        Log::error(path + ": " + (document.ErrorStr() ? document.ErrorStr() : "cannot parse"));
        return false;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("Config");
    const tinyxml2::XMLElement* application = root ? root->FirstChildElement("Application") : nullptr;
    if (!application) {
        Log::error(path + ": needs <Config> with an <Application> element");
        return false;
    }
    if (auto* resolution = application->FirstChildElement("ScreenResolution")) {
        const int width = number(resolution, "width", width_, path);
        const int height = number(resolution, "height", height_, path);
        // Every screen is laid out for a real size: nonsense keeps the default.
        if (width > 0 && height > 0) {
            width_ = width;
            height_ = height;
        } else {
            Log::warning(path + ": screen size " + std::to_string(width) + "x" + std::to_string(height) +
                         " is not usable; " + std::to_string(width_) + "x" + std::to_string(height_) + " is used");
        }
        bitDepth_ = number(resolution, "bitDepth", bitDepth_, path);
    }
    if (auto* caption = application->FirstChildElement("WindowCaption")) windowCaption_ = text(caption, "name", path);
    if (auto* save = root->FirstChildElement("Savegame")) {
        saveFolder_ = text(save, "folder", path);
        saveFileName_ = text(save, "filename", path);
    }
    if (auto* language = root->FirstChildElement("Language")) {
        language_ = text(language, "active", path);
        labelsFile_ = text(language, "labels", path);
    }
    if (auto* logos = root->FirstChildElement("LogoScreens")) {
        for (auto* screen = logos->FirstChildElement("Screen"); screen; screen = screen->NextSiblingElement("Screen"))
            logoScreens_.push_back({text(screen, "type", path), text(screen, "folder", path),
                                    text(screen, "filename", path)});
    }
    if (auto* cursors = root->FirstChildElement("MouseCursors")) {
        cursorFolder_ = text(cursors, "folder", path);
        for (auto* cursor = cursors->FirstChildElement("Cursor"); cursor;
             cursor = cursor->NextSiblingElement("Cursor"))
            cursors_.push_back({number(cursor, "id", 0, path), text(cursor, "imageFile", path)});
    }
    currentCursor_ = -1;
    return true;
}

bool EngineConfig::setMouseCursor(SDLGameApp* app, int index) {
    if (!app || index < 0 || index >= static_cast<int>(cursors_.size())) return false;
    currentCursor_ = index;
    // The folder carries its own trailing "/".
    app->setCursorImage(std::make_unique<GLTexture>(cursorFolder_ + cursors_[index].imageFile, nullptr));
    return true;
}

void EngineConfig::reapplyMouseCursor(SDLGameApp* app) {
    if (currentCursor_ != -1) setMouseCursor(app, currentCursor_);
}
