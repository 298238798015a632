#pragma once

#include "platform/Layout.h"

#include <cstddef>
#include <string>
#include <vector>

class ContentResolver;

class SDLGameApp;
namespace tinyxml2 {
class XMLElement;
}

struct LogoScreenEntry {
    std::string type;
    std::string folder;
    std::string filename;
};

struct CursorEntry {
    int id = 0;
    std::string imageFile;
};

// The engine configuration read once from "content/config/config.xml":
// window, caption, save location, labels file, logo screens and cursors.
class EngineConfig {
public:
    // Reads the file; one error line and nothing set when it cannot be read.
    bool load(const ContentResolver& resolver, const std::string& path);
    // The same from the XML text itself; `name` is used in messages.
    bool parse(const std::string& xml, const std::string& name);

    // The file the values came from, for messages.
    const std::string& source() const { return source_; }

    // Larger screens than this cannot be opened on any desktop.
    static constexpr int MAX_SCREEN_SIDE = 16384;
    // A window title, not a paragraph.
    static constexpr std::size_t MAX_CAPTION_BYTES = 200;
    // Logo screens and cursors: a handful each.
    static constexpr std::size_t MAX_LIST_ENTRIES = 100;

    // 1024 x 768 when the file does not say: the size every screen is laid out for.
    int width() const { return width_; }
    int height() const { return height_; }
    int bitDepth() const { return bitDepth_; }
    const std::string& windowCaption() const { return windowCaption_; }
    const std::string& saveFolder() const { return saveFolder_; }
    const std::string& saveFileName() const { return saveFileName_; }
    const std::string& language() const { return language_; }
    const std::string& labelsFile() const { return labelsFile_; }
    const std::string& cursorFolder() const { return cursorFolder_; }
    int currentCursor() const { return currentCursor_; }
    const std::vector<LogoScreenEntry>& logoScreens() const { return logoScreens_; }
    const std::vector<CursorEntry>& cursors() const { return cursors_; }

    // Entries are chosen by position, not by id. False without an application.
    bool setMouseCursor(SDLGameApp* app, int index);
    void reapplyMouseCursor(SDLGameApp* app);

private:
    bool read(const tinyxml2::XMLElement& root, const std::string& path);

    std::string source_ = "content/config/config.xml";
    int width_ = Layout::WIDTH;
    int height_ = Layout::HEIGHT;
    int bitDepth_ = 32;
    std::string windowCaption_;
    std::string saveFolder_;
    std::string saveFileName_;
    std::string language_;
    std::string labelsFile_;
    std::string cursorFolder_;
    int currentCursor_ = -1;
    std::vector<LogoScreenEntry> logoScreens_;
    std::vector<CursorEntry> cursors_;
};
