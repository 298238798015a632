#pragma once

#include <string>

namespace AppDataPaths {

// The user's application-data folder: $APPDATA when set, else
// $XDG_DATA_HOME, else ~/.local/share.
std::string root();

// Creates a folder with every missing parent; failures are ignored, the
// result says whether the folder exists afterwards.
bool makeDirectories(const std::string& path);

bool fileExists(const std::string& path);

}  // namespace AppDataPaths
