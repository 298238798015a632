#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The languages the game speaks and how one is picked: the player's choice in
// the options menu, else the desktop's language, else the configuration's.
namespace Language {
// The two-letter codes, in the order the options menu offers them.
constexpr const char* CODES[] = {"en", "de", "fr"};
constexpr const char* DEFAULT = "en";

bool known(std::string_view code);
// The language's own name ("Deutsch"), as Latin-1 bytes for the fonts.
std::string nativeName(std::string_view code);
// The next language in the options menu's order, wrapping around.
std::string next(std::string_view code);

// The desktop's language from LC_ALL, LC_MESSAGES and LANG (the first one
// set wins): "de" or "fr" for those, "en" for any other; nothing when none
// is set or it is the neutral "C"/"POSIX" locale.
std::optional<std::string> fromDesktop(const std::function<const char*(const char*)>& getenv);

// The language to speak: the launch option, else the stored choice, else
// the desktop's, else the configuration's active language (unknown codes
// are passed over).
std::string choose(std::string_view launch, std::string_view stored, const std::optional<std::string>& desktop,
                   std::string_view configured);

// The labels file of a language beside the configured one:
// "content/config/labels_en.xml" becomes ".../labels_de.xml".
std::string labelsPath(const std::string& configured, std::string_view code);
}  // namespace Language
