/*
 * Turns a parsed scene file into a ComicPage. fill checks the root and the piece count, rejects an
 * image path that leaves the content folder, prefixes the folder to each image and bounds every
 * coordinate. read loads the file through the resolver and then warns about each pickable piece
 * that has no partner; parse does the same for a document in memory but warns about nothing.
 * pairCount and placeOf answer questions about the pieces once they are loaded.
 */
#include "minigames/ComicPage.h"

#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "scene/SceneFile.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN or infinity becomes 0 and anything else is clamped to plus or minus MAX_COORDINATE, so 10000
// becomes 4096 and -5000 becomes -4096.
float bounded(float value) {
    if (!std::isfinite(value)) return 0;
    return std::clamp(value, static_cast<float>(-ComicPage::MAX_COORDINATE),
                      static_cast<float>(ComicPage::MAX_COORDINATE));
}

// On a failure, page keeps the pieces already pushed before the failing one, and problem says why.
bool fill(const SceneFileContents& contents, const std::string& folder, ComicPage& page, std::string& problem) {
    if (!contents.hasScene) {
        problem = "no <Scene> element";
        return false;
    }
    // The count is checked before any piece is copied, so an oversized file fails with an empty
    // page.
    if (contents.items.size() > static_cast<std::size_t>(ComicPage::MAX_PIECES)) {
        problem = std::to_string(contents.items.size()) + " pieces, more than the " +
                  std::to_string(ComicPage::MAX_PIECES) + " a page may have";
        return false;
    }
    for (const SceneFileItem& item : contents.items) {
        ItemAttributes piece = item.record;
        // An empty image stays empty, with no check and no prefix; pieceTexture turns it into no
        // texture.
        if (!piece.image.empty()) {
            if (ContentResolver::leavesBase(piece.image)) {
                problem = "piece \"" + piece.name + "\": image \"" + piece.image + "\" leaves the content folder";
                return false;
            }
            piece.image = folder + piece.image;
        }
        piece.x = bounded(piece.x);
        piece.y = bounded(piece.y);
        page.pieces.push_back(std::move(piece));
    }
    return true;
}

bool pickable(const ItemAttributes& piece) { return piece.majorGroupID > 0 && piece.minorGroupID > 0; }

// A partner has the ids swapped: (3, 7) pairs with (7, 3). The address test keeps a piece with
// equal ids, such as (4, 4), from pairing with itself, so it needs a second (4, 4).
bool hasPartner(const ComicPage& page, const ItemAttributes& piece) {
    return std::any_of(page.pieces.begin(), page.pieces.end(), [&](const ItemAttributes& other) {
        return &other != &piece && pickable(other) && other.majorGroupID == piece.minorGroupID &&
               other.minorGroupID == piece.majorGroupID;
    });
}

void warnUnpaired(const std::string& path, const ComicPage& page) {
    for (std::size_t i = 0; i < page.pieces.size(); ++i) {
        const ItemAttributes& piece = page.pieces[i];
        // Scenery, with an id of 0 or less, is never warned about.
        if (!pickable(piece) || hasPartner(page, piece)) continue;
        ContentWarnings::warn(path, "Item " + std::to_string(i), "minorGroupID", std::to_string(piece.minorGroupID),
                              "no piece has the partner groups (" + std::to_string(piece.minorGroupID) + ", " +
                                  std::to_string(piece.majorGroupID) + "); this piece pairs with none");
    }
}

}  // namespace

// Each pair has two halves with swapped ids, and only the half whose major id is smaller is
// counted, so (3, 7) with (7, 3) gives 1. Equal ids are never counted. Two (3, 7) pieces with one
// (7, 3) give 2.
int ComicPage::pairCount() const {
    int halves = 0;
    for (const ItemAttributes& piece : pieces)
        if (pickable(piece) && piece.majorGroupID < piece.minorGroupID && hasPartner(*this, piece)) ++halves;
    return halves;
}

bool ComicPage::read(const ContentResolver& resolver, const std::string& folder, const std::string& fileName,
                     ComicPage& page, std::string& problem) {
    // Reset first so that no pieces from an earlier read remain.
    page = ComicPage();
    SceneFileContents contents;
    if (!SceneFile::read(resolver, folder + fileName, contents, problem)) return false;
    if (!fill(contents, folder, page, problem)) return false;
    warnUnpaired(folder + fileName, page);
    return true;
}

bool ComicPage::parse(std::string_view xml, const std::string& folder, ComicPage& page, std::string& problem) {
    page = ComicPage();
    SceneFileContents contents;
    if (!SceneFile::parse(xml, contents, problem)) return false;
    return fill(contents, folder, page, problem);
}

// This returns the first match in file order, so two pieces with the same ids both glide to that
// one place.
ItemAttributes ComicPage::placeOf(int majorGroupID, int minorGroupID) const {
    for (const ItemAttributes& piece : pieces)
        if (piece.majorGroupID == majorGroupID && piece.minorGroupID == minorGroupID) return piece;
    return ItemAttributes();
}
