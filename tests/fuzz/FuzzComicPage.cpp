#include "FuzzTarget.h"
#include "minigames/ComicPage.h"

// The comic pages read on top of the scene file reader: folder, bounds, limits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ComicPage page;
    std::string problem;
    if (ComicPage::parse(fuzz::text(data, size), "content/minigames/06/S01/", page, problem))
        page.placeOf(page.pieces.empty() ? 0 : page.pieces.front().majorGroupID, 1);
    return 0;
}
