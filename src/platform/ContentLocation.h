#pragma once

#include <string>

// Where the game finds the folder that holds its content/ tree.
namespace ContentLocation {

// The configuration file every content pack carries; a folder counts as a
// game folder only when it has one, so a stray "content" folder in the
// player's working folder is not taken for the game's.
inline constexpr const char* MARKER = "content/config/config.xml";

// True when the folder holds a content/ folder at all.
bool hasContent(const std::string& folder);

// The base folder: `dataFolder` when given (--data), else the working
// folder, else the folder of the binary (a build tree), else the share
// folder of the prefix the binary is installed in (<prefix>/bin/seekwise
// reads <prefix>/share/seekwise). When none holds a pack, the working
// folder, so the missing configuration is reported there.
std::string find(const std::string& dataFolder, const std::string& workingFolder, const std::string& binaryFolder);

// The folder of the running binary, or "." when the system does not say.
std::string binaryFolder();

}  // namespace ContentLocation
