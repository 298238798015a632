#pragma once

#include <string>

// What the options menu needs of the application to change the language:
// the one spoken now, and a switch that reloads the texts and keeps the
// choice in the save file.
class LanguageControl {
public:
    virtual ~LanguageControl() = default;
    virtual std::string language() const = 0;
    // Takes effect for every text looked up from now on.
    virtual void setLanguage(const std::string& code) = 0;
};
