#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Finds content files below one base folder. The code names the same folder
// with different letter case ("content/GUI", "content/gui") and with doubled
// separators, so lookup ignores case and empty path segments. Folder listings
// are cached. A path that would leave the base folder ("..", absolute paths)
// never resolves.
class ContentResolver {
public:
    explicit ContentResolver(std::string baseFolder = ".");

    void setBaseFolder(const std::string& folder);
    const std::string& baseFolder() const { return base_; }

    // The real path of an existing file or folder, or nothing.
    std::optional<std::string> resolve(const std::string& path) const;

    // The resolved path when the file exists, else the base joined with the
    // path as given (so error messages and writers still get a usable name).
    std::string pathFor(const std::string& path) const;

    bool exists(const std::string& path) const { return resolve(path).has_value(); }

    // Forget cached listings (after files were written below the base).
    void clearCache();

    // The language of painted captions: a picture "content/X" is read from
    // "content/lang/<code>/X" when the pack has one there. Empty or "en" for
    // the pictures as named.
    void setPictureLanguage(const std::string& code);
    const std::string& pictureLanguage() const { return pictureLanguage_; }
    // The path to read a picture from in the picture language; the path as
    // given when the language has no picture of its own.
    std::string localized(const std::string& path) const;
    // "content/X" in language "de" -> "content/lang/de/X"; the path as given
    // for English, an empty code or a path outside "content/".
    static std::string languageVariant(const std::string& path, const std::string& code);

    // True when the path is absolute or climbs with "..": such a path never
    // resolves, whatever lies below the base.
    static bool leavesBase(const std::string& path);
    // Why a path resolves to nothing, for error lines: "<what> not found", or
    // that the path leaves the content folder.
    static std::string missingReason(const std::string& path, const std::string& what);

    // Splits a relative path into its non-empty segments; false when the path
    // is absolute or has a ".." segment.
    static bool splitSafe(const std::string& path, std::vector<std::string>& segments);

private:
    // One folder's names, looked up by exact name first, then by name in
    // lower case (the first in sorted order wins when several fold alike).
    struct Listing {
        std::unordered_map<std::string, std::string> exact;
        std::unordered_map<std::string, std::string> folded;
        const std::string* find(const std::string& name) const;
    };
    const Listing* listing(const std::string& folder) const;

    std::string base_;
    std::string pictureLanguage_;
    mutable std::map<std::string, Listing> listings_;
};
