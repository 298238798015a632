/*
 * Resolves relative paths below a base folder one segment at a time. Each segment is matched
 * against a cached, sorted listing of its parent, by exact name first and then lower-cased.
 * Absolute or ".." paths are refused before the disk is touched. The cache is keyed by folder path
 * and is cleared when the base changes or clearCache is called. Picture paths under "content/" are
 * redirected to a language folder when that variant exists.
 */
#include "platform/ContentResolver.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ContentResolver::ContentResolver(std::string baseFolder) { setBaseFolder(baseFolder); }

void ContentResolver::setBaseFolder(const std::string& folder) {
    // Trailing slashes are trimmed so "data/" and "data" share cache keys; a lone "/" is kept.
    base_ = folder.empty() ? "." : folder;
    while (base_.size() > 1 && base_.back() == '/') base_.pop_back();
    listings_.clear();
}

void ContentResolver::clearCache() { listings_.clear(); }

bool ContentResolver::splitSafe(const std::string& path, std::vector<std::string>& segments) {
    segments.clear();
    // Both slash kinds separate segments, and empty and "." segments are dropped, so
    // "content//gui/./a" gives three segments.
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    std::string part;
    auto flush = [&]() {
        if (part == "..") return false;
        if (!part.empty() && part != ".") segments.push_back(part);
        part.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    // The final part still needs flushing; a path made only of "." or empty segments, such as
    // "./", is refused.
    return flush() && !segments.empty();
}

bool ContentResolver::leavesBase(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    std::size_t start = 0;
    // start may equal the size so that a trailing segment is checked: "a/.." and ".." are caught,
    // "a..b" is not.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

std::string ContentResolver::missingReason(const std::string& path, const std::string& what) {
    if (leavesBase(path)) return "\"" + path + "\" leaves the content folder";
    return what + " not found";
}

const std::string* ContentResolver::Listing::find(const std::string& name) const {
    if (auto found = exact.find(name); found != exact.end()) return &found->second;
    // folded keeps only the first original name for each lower-cased key, since emplace ignores
    // later duplicates among the sorted names.
    if (auto found = folded.find(lowerCase(name)); found != folded.end()) return &found->second;
    return nullptr;
}

const ContentResolver::Listing* ContentResolver::listing(const std::string& folder) const {
    auto found = listings_.find(folder);
    if (found != listings_.end()) return &found->second;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return nullptr;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    // Sorted so that the name a case-blind lookup finds is independent of directory order.
    std::sort(names.begin(), names.end());
    Listing listing;
    for (const std::string& name : names) {
        listing.exact.emplace(name, name);
        listing.folded.emplace(lowerCase(name), name);
    }
    // A folder that fails to open is not cached, so it is tried again next time. std::map keeps
    // element addresses stable, so the returned pointer survives later insertions.
    return &listings_.emplace(folder, std::move(listing)).first->second;
}

std::optional<std::string> ContentResolver::resolve(const std::string& path) const {
    std::vector<std::string> segments;
    if (!splitSafe(path, segments)) return std::nullopt;
    std::string current = base_;
    for (const std::string& segment : segments) {
        const Listing* names = listing(current);
        if (!names) return std::nullopt;
        const std::string* match = names->find(segment);
        if (!match) return std::nullopt;
        current += "/" + *match;
    }
    struct stat info {};
    // Cached listings may be out of date, so stat checks that the final path still exists.
    if (stat(current.c_str(), &info) != 0) return std::nullopt;
    return current;
}

std::string ContentResolver::pathFor(const std::string& path) const {
    if (auto resolved = resolve(path)) return *resolved;
    return base_ + "/" + path;
}

void ContentResolver::setPictureLanguage(const std::string& code) { pictureLanguage_ = code; }

std::string ContentResolver::languageVariant(const std::string& path, const std::string& code) {
    constexpr std::string_view ROOT = "content/";
    // The prefix check ignores case, like lookup does: "Content/gui/x" in "de" gives
    // "content/lang/de/gui/x". A path that is just "content/" is kept as given.
    if (code.empty() || code == "en" || path.size() <= ROOT.size()) return path;
    for (std::size_t i = 0; i < ROOT.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[i])) != ROOT[i]) return path;
    return "content/lang/" + code + "/" + path.substr(ROOT.size());
}

std::string ContentResolver::localized(const std::string& path) const {
    const std::string variant = languageVariant(path, pictureLanguage_);
    return variant != path && exists(variant) ? variant : path;
}
