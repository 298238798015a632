// The comic-book minigame's pages pair up exactly: every piece that can be
// picked has one partner (its group ids mirrored), one place in the finished
// page, a picture, and each page has the number of pairs the minigame counts on.
#include "Check.h"
#include "scene/SceneFile.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// One Item of a page file. Major and minor default to -1, and a piece is pickable only when both
// are positive. Group ids of 0 or below therefore mark a piece that is shown but takes no part in
// pairing.
struct PieceRecord {
    std::string name;
    std::string image;
    int major = -1;
    int minor = -1;
    bool pickable() const { return major > 0 && minor > 0; }
};

// Reads the Items of a page file; false (with the problem reported) when it cannot.
bool readPage(CheckContext& context, const std::string& path, std::vector<PieceRecord>& pieces) {
    SceneFileContents page;
    if (!context.loadScene(path, page)) return false;
    for (const SceneFileItem& item : page.items)
        pieces.push_back({item.record.name, item.record.image, item.record.majorGroupID, item.record.minorGroupID});
    return true;
}

std::string describe(const PieceRecord& piece) {
    return "piece \"" + piece.name + "\" (" + std::to_string(piece.major) + ", " + std::to_string(piece.minor) + ")";
}

// Checks the scattered page (SceneNotOk.xml) against the finished one (SceneOk.xml). If either
// fails to load, loadScene has already reported it and the page is skipped. Keys are counted per
// page first so that each piece can then be checked against the whole set. Piece (3, 7) needs one
// partner keyed (7, 3) among the scattered pieces, and exactly one place keyed (3, 7) in the
// finished page.
void checkPage(CheckContext& context, const std::string& folder, int expectedPairs) {
    const std::string okPath = folder + "SceneOk.xml";
    const std::string scatteredPath = folder + "SceneNotOk.xml";
    std::vector<PieceRecord> finished, scattered;
    if (!readPage(context, okPath, finished) || !readPage(context, scatteredPath, scattered)) return;

    std::map<std::pair<int, int>, int> scatteredKeys, finishedKeys;
    // Every scattered piece needs its picture in the page's folder, whether it is pickable or not.
    for (const PieceRecord& piece : scattered) {
        if (context.find(folder + piece.image).empty())
            context.problem(scatteredPath, describe(piece) + ": picture " + folder + piece.image + " is missing");
        if (piece.pickable()) ++scatteredKeys[{piece.major, piece.minor}];
    }
    for (const PieceRecord& piece : finished)
        if (piece.pickable()) ++finishedKeys[{piece.major, piece.minor}];

    int pickable = 0;
    for (const PieceRecord& piece : scattered) {
        if (!piece.pickable()) continue;
        ++pickable;
        const std::pair<int, int> key{piece.major, piece.minor};
        // A duplicated key is reported once for each piece that carries it.
        if (scatteredKeys[key] > 1)
            context.problem(scatteredPath, describe(piece) + ": group ids used by more than one piece");
        if (piece.major == piece.minor) context.problem(scatteredPath, describe(piece) + ": pairs with itself");
        const auto partner = scatteredKeys.find({piece.minor, piece.major});
        if (partner == scatteredKeys.end())
            context.problem(scatteredPath, describe(piece) + ": no partner piece (" + std::to_string(piece.minor) +
                                               ", " + std::to_string(piece.major) + ")");
        const auto place = finishedKeys.find(key);
        if (place == finishedKeys.end()) context.problem(okPath, describe(piece) + ": no place in the finished page");
        else if (place->second > 1)
            context.problem(okPath, describe(piece) + ": more than one place in the finished page");
    }
    // The reverse direction: a finished place whose key no scattered piece carries.
    for (const auto& [key, count] : finishedKeys)
        if (!scatteredKeys.count(key))
            context.problem(okPath, "place (" + std::to_string(key.first) + ", " + std::to_string(key.second) +
                                        ") has no piece in " + scatteredPath);
    // Each pair is two pickable pieces, so S01's 20 pairs need exactly 40 of them.
    if (pickable != 2 * expectedPairs)
        context.problem(scatteredPath, std::to_string(pickable) + " pieces to pair, the minigame counts " +
                                           std::to_string(expectedPairs) + " pairs (" +
                                           std::to_string(2 * expectedPairs) + " pieces)");
}

// Runs both comic pages, each against its own pair count.
const RegisterCheck registration("comic pages", 50, [](CheckContext& context) {
    checkPage(context, "content/minigames/06/S01/", 20);
    checkPage(context, "content/minigames/06/S02/", 13);
});

}  // namespace
