/*
 * Reads engine settings from a <Config> root, loaded from a content file or from text, and applies
 * the chosen mouse cursor through the application. Absent optional elements leave earlier or
 * default values, and unusable numbers keep the previous value with a content warning. Only a
 * missing <Application> element fails the read. The chosen cursor's index is remembered so it can
 * be applied again.
 */
#include "engine/EngineConfig.h"

#include "engine/SDLGameApp.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <memory>
#include <tinyxml2.h>

namespace {

// A missing attribute notes a content warning and gives an empty string, so reading goes on.
std::string text(const tinyxml2::XMLElement* element, const char* name, const std::string& path) {
    const char* value = element->Attribute(name);
    if (!value) {
        ContentWarnings::note(path, std::string("<") + element->Name() + "> has no \"" + name + "\" attribute");
        return "";
    }
    return value;
}

// Gives fallback, with a warning, when the attribute is absent or not a whole number.
int number(const tinyxml2::XMLElement* element, const char* name, int fallback, const std::string& path) {
    int value = fallback;
    if (element->QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS) {
        ContentWarnings::note(path, std::string("<") + element->Name() + "> has no whole number \"" + name + "\"");
        return fallback;
    }
    return value;
}

}  // namespace

bool EngineConfig::load(const ContentResolver& resolver, const std::string& path) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = ContentXml::load(resolver, path, document, "Config", "configuration file");
    return root && read(*root, path);
}

bool EngineConfig::parse(const std::string& xml, const std::string& name) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = ContentXml::parse(xml, name, document, "Config");
    return root && read(*root, name);
}

bool EngineConfig::read(const tinyxml2::XMLElement& root, const std::string& path) {
    // Set before any check so later cursor messages name this file.
    source_ = path;
    const tinyxml2::XMLElement* application = root.FirstChildElement("Application");
    if (!application) {
        Log::error(path + ": needs <Config> with an <Application> element");
        return false;
    }
    if (auto* resolution = application->FirstChildElement("ScreenResolution")) {
        // The current size is the fallback, so an absent width or height keeps its current value.
        const int width = number(resolution, "width", width_, path);
        const int height = number(resolution, "height", height_, path);
        // Every screen is laid out for a real size: nonsense keeps the default.
        if (width > 0 && height > 0 && width <= MAX_SCREEN_SIDE && height <= MAX_SCREEN_SIDE) {
            width_ = width;
            height_ = height;
        } else {
            ContentWarnings::note(path, "screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                            " is not usable; " + std::to_string(width_) + "x" +
                                            std::to_string(height_) + " is used");
        }
        const int depth = number(resolution, "bitDepth", bitDepth_, path);
        // Any other depth, such as 8, keeps the previous one.
        if (depth == 16 || depth == 24 || depth == 32) bitDepth_ = depth;
        else
            ContentWarnings::warn(path, "ScreenResolution", "bitDepth", std::to_string(depth),
                                  "not 16, 24 or 32; " + std::to_string(bitDepth_) + " is used");
    }
    if (auto* caption = application->FirstChildElement("WindowCaption")) {
        windowCaption_ = text(caption, "name", path);
        // A 250-byte name is warned about and cut to its first 200 bytes.
        if (windowCaption_.size() > MAX_CAPTION_BYTES) {
            ContentWarnings::warn(path, "WindowCaption", "name", windowCaption_,
                                  "longer than " + std::to_string(MAX_CAPTION_BYTES) + " bytes; cut there");
            windowCaption_.resize(MAX_CAPTION_BYTES);
        }
    }
    // Savegame, Language, LogoScreens and MouseCursors sit directly under the root, not under
    // Application.
    if (auto* save = root.FirstChildElement("Savegame")) {
        saveFolder_ = text(save, "folder", path);
        saveFileName_ = text(save, "filename", path);
    }
    if (auto* language = root.FirstChildElement("Language")) {
        language_ = text(language, "active", path);
        labelsFile_ = text(language, "labels", path);
    }
    if (auto* logos = root.FirstChildElement("LogoScreens")) {
        // Entries keep file order; a missing attribute becomes an empty string rather than
        // skipping the entry.
        for (auto* screen = logos->FirstChildElement("Screen"); screen; screen = screen->NextSiblingElement("Screen")) {
            if (logoScreens_.size() >= MAX_LIST_ENTRIES) {
                ContentWarnings::note(
                    path, "more than " + std::to_string(MAX_LIST_ENTRIES) + " logo screens; the rest are ignored");
                break;
            }
            logoScreens_.push_back(
                {text(screen, "type", path), text(screen, "folder", path), text(screen, "filename", path)});
        }
    }
    if (auto* cursors = root.FirstChildElement("MouseCursors")) {
        cursorFolder_ = text(cursors, "folder", path);
        for (auto* cursor = cursors->FirstChildElement("Cursor"); cursor;
             cursor = cursor->NextSiblingElement("Cursor")) {
            if (cursors_.size() >= MAX_LIST_ENTRIES) {
                ContentWarnings::note(
                    path, "more than " + std::to_string(MAX_LIST_ENTRIES) + " cursors; the rest are ignored");
                break;
            }
            // An id that is absent or not whole becomes 0; repeated ids are kept, since cursors
            // are chosen by position.
            cursors_.push_back({number(cursor, "id", 0, path), text(cursor, "imageFile", path)});
        }
    }
    // Reset on each successful read, so no earlier cursor choice is reapplied.
    currentCursor_ = -1;
    return true;
}

bool EngineConfig::setMouseCursor(SDLGameApp* app, int index) {
    // A null application or an index outside the list returns false and leaves the current cursor
    // unchanged.
    if (!app || index < 0 || index >= static_cast<int>(cursors_.size())) return false;
    // Stored before the checks below, so a cursor whose picture is missing is still retried by
    // reapplyMouseCursor.
    currentCursor_ = index;
    // The folder carries its own trailing "/".
    const std::string picture = cursorFolder_ + cursors_[index].imageFile;
    // A cursor that cannot be shown leaves the system's: never a placeholder
    // square as the pointer.
    if (!app->resolver().exists(picture)) {
        Log::error(source_ + ": cursor " + picture + ": " + ContentResolver::missingReason(picture, "picture"));
        return false;
    }
    auto texture = std::make_unique<GLTexture>(app->resolver(), picture, nullptr);
    // A placeholder texture means loading failed; it is dropped and the system pointer stays.
    if (texture->isPlaceholder()) return false;
    app->setCursorImage(std::move(texture));
    return true;
}

void EngineConfig::reapplyMouseCursor(SDLGameApp* app) {
    // Does nothing until a cursor has been chosen since the last read.
    if (currentCursor_ != -1) setMouseCursor(app, currentCursor_);
}
