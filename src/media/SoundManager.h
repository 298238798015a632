#pragma once

#include <cstddef>
#include <map>
#include <string>

class ContentResolver;

namespace tinyxml2 {
class XMLElement;
}

// Maps scene music numbers to music identifiers, read from a definitions file
// whose elements below "Strings" carry the number first and the identifier last.
class SoundManager {
public:
    // A scene names one of a handful of themes.
    static constexpr std::size_t MAX_ENTRIES = 1000;
    // What lookup gives for a number without entry.
    static constexpr const char* NO_MUSIC = "ERROR";

    // A file that cannot be read leaves every lookup at "ERROR".
    void loadDefinitions(const ContentResolver& resolver, const std::string& path);
    // The same from the XML text itself; `name` is used in error lines.
    void parseDefinitions(const std::string& xml, const std::string& name);
    // The identifier, or NO_MUSIC for a number without entry.
    std::string lookup(int number) const;

private:
    void read(const tinyxml2::XMLElement& root, const std::string& name);

    std::map<int, std::string> music_;
};
