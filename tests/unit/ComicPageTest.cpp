// Comic pages: the scene file's items, with each image below the page's
// folder, bounded, and a named reason for every page that cannot be used.
#include "minigames/ComicPage.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Ends with a slash, so an image name appends directly: FOLDER + "Desk.jpg".
const std::string FOLDER = "content/minigames/06/S01/";

std::string item(const std::string& attributes) { return "<Item " + attributes + "/>"; }
std::string page(const std::string& items) { return "<?xml version=\"1.0\"?><Scene>" + items + "</Scene>"; }

}  // namespace

// Three items stay in file order: group ids and fractional x are kept, the image gets the folder
// prefix, and an item without an image keeps an empty one.
TEST(ComicPageTest, ReadsEveryItemInOrderWithItsImageBelowTheFolder) {
    ComicPage read;
    std::string problem;
    ASSERT_TRUE(ComicPage::parse(page(item("name=\"Desk\" image=\"Desk.jpg\" majorGroupID=\"0\" minorGroupID=\"0\"") +
                                      item("name=\"P01a\" image=\"P01a.jpg\" majorGroupID=\"1\" minorGroupID=\"2\" "
                                           "x=\"512.7\" y=\"88\"") +
                                      item("name=\"Blank\"")),
                                 FOLDER, read, problem))
        << problem;
    ASSERT_EQ(read.pieces.size(), 3u);
    EXPECT_EQ(read.pieces[0].image, FOLDER + "Desk.jpg");
    EXPECT_EQ(read.pieces[1].name, "P01a");
    EXPECT_EQ(read.pieces[1].image, FOLDER + "P01a.jpg");
    EXPECT_EQ(read.pieces[1].majorGroupID, 1);
    EXPECT_EQ(read.pieces[1].minorGroupID, 2);
    EXPECT_FLOAT_EQ(read.pieces[1].x, 512.7f);
    EXPECT_FLOAT_EQ(read.pieces[1].y, 88.0f);
    EXPECT_EQ(read.pieces[2].image, "") << "no image stays no image, not the folder";
}

// x and y get the same text: huge values clamp to MAX_COORDINATE either way, nan and inf become 0,
// and 4000 stays as it is.
TEST(ComicPageTest, PiecesFarOffTheScreenAreKeptWithinBounds) {
    const struct {
        const char* x;
        float expected;
    } cases[] = {
        {"1e30", static_cast<float>(ComicPage::MAX_COORDINATE)},
        {"-99999999", static_cast<float>(-ComicPage::MAX_COORDINATE)},
        {"nan", 0.0f},
        {"inf", 0.0f},
        {"4000", 4000.0f},
    };
    for (const auto& c : cases) {
        ComicPage read;
        std::string problem;
        ASSERT_TRUE(ComicPage::parse(page(item(std::string("name=\"P\" x=\"") + c.x + "\" y=\"" + c.x + "\"")), FOLDER,
                                     read, problem));
        ASSERT_EQ(read.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(read.pieces[0].x, c.expected) << c.x;
        EXPECT_FLOAT_EQ(read.pieces[0].y, c.expected) << c.x;
    }
}

TEST(ComicPageTest, APageThatCannotBeUsedIsRefusedWithItsReason) {
    std::string many;
    // MAX_PIECES + 1 items, one over the limit.
    for (int i = 0; i <= ComicPage::MAX_PIECES; ++i) many += item("name=\"P\"");
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"broken markup", "<Scene><Item name=\"a\"></Scene>", "does not parse"},
        {"another root", "<Page><Item name=\"a\"/></Page>", "no <Scene> element"},
        {"too many pieces", page(many), "more than the 256"},
        {"image above the folder", page(item("name=\"P\" image=\"../../../config/config.xml\"")),
         "leaves the content folder"},
        {"absolute image", page(item("name=\"P\" image=\"/etc/passwd\"")), "leaves the content folder"},
    };
    for (const auto& c : cases) {
        ComicPage read;
        // Filled beforehand so the check below shows a refused parse clears it.
        read.pieces.resize(3);
        std::string problem;
        EXPECT_FALSE(ComicPage::parse(c.text, FOLDER, read, problem)) << c.name;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
        EXPECT_TRUE(read.pieces.empty()) << c.name << ": nothing of a refused page is kept";
    }
    ComicPage exactly;
    std::string problem;
    std::string full;
    // Exactly MAX_PIECES items are accepted.
    for (int i = 0; i < ComicPage::MAX_PIECES; ++i) full += item("name=\"P\"");
    EXPECT_TRUE(ComicPage::parse(page(full), FOLDER, exactly, problem)) << problem;
}

TEST(ComicPageTest, ReadsThroughTheResolverAndNamesAMissingFile) {
    TempDir dir;
    ContentResolver content(dir.path());
    // The files are written with capitals while FOLDER is lower case; the resolver still finds
    // them.
    std::filesystem::create_directories(dir.path() + "/Content/Minigames/06/S01");
    std::ofstream(dir.path() + "/Content/Minigames/06/S01/SceneOk.xml")
        << page(item("name=\"P01a\" image=\"P01a.jpg\" majorGroupID=\"1\" minorGroupID=\"2\" x=\"30\" y=\"60\""));
    ComicPage read;
    std::string problem;
    EXPECT_TRUE(ComicPage::read(content, FOLDER, "SceneOk.xml", read, problem))
        << "letter case does not matter: " << problem;
    EXPECT_EQ(read.pieces.size(), 1u);
    // A missing file returns false with the reason exactly "missing".
    EXPECT_FALSE(ComicPage::read(content, FOLDER, "SceneNotOk.xml", read, problem));
    EXPECT_EQ(problem, "missing");
}

// A place needs both ids to match, so (2, 1) and (1, 2) find different items, and (1, 3) finds
// none and gives empty attributes at (0, 0).
TEST(ComicPageTest, APieceFindsItsPlaceByBothGroupIds) {
    ComicPage finished;
    std::string problem;
    ASSERT_TRUE(ComicPage::parse(page(item("name=\"A\" majorGroupID=\"1\" minorGroupID=\"2\" x=\"30\" y=\"60\"") +
                                      item("name=\"B\" majorGroupID=\"2\" minorGroupID=\"1\" x=\"30\" y=\"120\"")),
                                 FOLDER, finished, problem));
    EXPECT_EQ(finished.placeOf(2, 1).name, "B");
    EXPECT_FLOAT_EQ(finished.placeOf(2, 1).y, 120.0f);
    EXPECT_EQ(finished.placeOf(1, 2).name, "A");
    const ItemAttributes none = finished.placeOf(1, 3);
    EXPECT_EQ(none.name, "");
    EXPECT_FLOAT_EQ(none.x, 0.0f);
    EXPECT_FLOAT_EQ(none.y, 0.0f);
}
