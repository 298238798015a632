#pragma once

#include <map>
#include <string>

// Maps scene music numbers to music identifiers, read from a definitions file
// whose elements below "Strings" carry the number first and the identifier last.
class SoundManager {
public:
    // A file that cannot be read leaves every lookup at "ERROR".
    void loadDefinitions(const std::string& path);
    // The identifier, or "ERROR" for a number without entry.
    std::string lookup(int number) const;

private:
    std::map<int, std::string> music_;
};
