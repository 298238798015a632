#pragma once

#include "scene/ItemAttributes.h"

#include <string>
#include <string_view>
#include <vector>

class ContentResolver;

// One comic page file ("SceneOk.xml" finished, "SceneNotOk.xml" scattered):
// a <Scene> root whose <Item> children are the pieces, read into the scene
// file's item record. Each image is given relative to the page's folder.
struct ComicPage {
    // The pack's pages have 41 and 27 items; a file with far more is damaged.
    static constexpr int MAX_PIECES = 256;
    // Pieces lie on the 1024 x 768 screen; further out is kept to this bound.
    static constexpr int MAX_COORDINATE = 4096;

    // Every <Item>, in file order; `image` already starts with the folder.
    std::vector<ItemAttributes> pieces;

    // Reads folder + fileName through the content resolver. False when the
    // file is missing, does not parse or cannot be a page; `problem` then
    // says why (without the path). A piece without partner is warned about.
    static bool read(const ContentResolver& resolver, const std::string& folder, const std::string& fileName,
                     ComicPage& page, std::string& problem);
    // The same for a document in memory.
    static bool parse(std::string_view xml, const std::string& folder, ComicPage& page, std::string& problem);

    // Pairs of pieces the page holds: pickable pieces (both group ids above
    // zero) whose partner, the ids swapped, is on the page too.
    int pairCount() const;

    // The record of the finished page for a piece with these group ids; an
    // empty record (at 0, 0) when there is none.
    ItemAttributes placeOf(int majorGroupID, int minorGroupID) const;
};
