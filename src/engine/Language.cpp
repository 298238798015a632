/*
 * Implements the language helpers over the fixed CODES table: lookups and cycling by linear
 * search, the desktop's language read through a passed-in getenv, and the choice as the first
 * known code among the candidates in priority order.
 */
#include "engine/Language.h"

#include <algorithm>
#include <iterator>

namespace Language {

bool known(std::string_view code) {
    return std::any_of(std::begin(CODES), std::end(CODES), [&](const char* c) { return code == c; });
}

std::string nativeName(std::string_view code) {
    if (code == "de") return "Deutsch";
    // The literal is split so the hex escape ends at \xE7; the "a" after it is itself a hex digit
    // and would otherwise be taken into the escape.
    if (code == "fr")
        return "Fran\xE7"
               "ais";
    return "English";
}

std::string next(std::string_view code) {
    const auto* at = std::find_if(std::begin(CODES), std::end(CODES), [&](const char* c) { return code == c; });
    // An unknown code and the last code both give the first, so after "fr" comes "en".
    if (at == std::end(CODES) || ++at == std::end(CODES)) return CODES[0];
    return *at;
}

std::optional<std::string> fromDesktop(const std::function<const char*(const char*)>& getenv) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // A neutral locale such as "C.UTF-8" ends the search with nothing, even if a later
        // variable names a language.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return std::nullopt;
        if (locale.starts_with("de")) return "de";
        if (locale.starts_with("fr")) return "fr";
        // Only the first non-empty variable counts: LC_ALL="en_US" gives "en" even when LANG is
        // German.
        return "en";
    }
    return std::nullopt;
}

std::string choose(std::string_view launch, std::string_view stored, const std::optional<std::string>& desktop,
                   std::string_view configured) {
    if (known(launch)) return std::string(launch);
    if (known(stored)) return std::string(stored);
    if (desktop && known(*desktop)) return *desktop;
    if (known(configured)) return std::string(configured);
    return DEFAULT;
}

std::string labelsPath(const std::string& configured, std::string_view code) {
    const std::size_t slash = configured.find_last_of('/');
    // Keeps everything up to and including the last slash; a path without one gives a bare name
    // like "labels_fr.xml".
    const std::string folder = slash == std::string::npos ? "" : configured.substr(0, slash + 1);
    return folder + "labels_" + std::string(code) + ".xml";
}

}  // namespace Language
