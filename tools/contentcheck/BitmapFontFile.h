#pragma once

#include "media/FontData.h"

#include <string>
#include <vector>

// A BMFont XML file as the checker reads it: stricter than the game, so that a
// broken font is reported with what is wrong. Its metrics are the game's own
// FontData, so measuring here is measuring as the game does.
class BitmapFontFile {
public:
    // Reads the file at `diskPath`; false with `error()` set when it is not a font.
    // packFolder: the folder holding content/, to name a file of the pack as the game does.
    bool load(const std::string& diskPath, const std::string& packFolder);
    const std::string& error() const { return error_; }

    const FontData& metrics() const { return metrics_; }
    // Page file names as written in the file, relative to the font's folder.
    const std::vector<std::string>& pages() const { return metrics_.pageFiles(); }

private:
    FontData metrics_;
    std::string error_;
};
