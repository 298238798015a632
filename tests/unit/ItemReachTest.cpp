/*
 * Builds ItemReach from character pictures and checks two queries: filled, meaning paint together
 * with any hole it fully encloses, and contains, meaning within 4 pixels of the filled area. The
 * cases also probe points outside the picture's box.
 */
#include "scene/ItemReach.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// '#' painted, anything else not.
ItemReach reachOf(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be as wide, and there must be at least
    // one row.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    // Row-major order, one byte per pixel, 1 for paint and 0 otherwise.
    std::vector<std::uint8_t> painted;
    for (const std::string& row : rows)
        for (char c : row) painted.push_back(c == '#');
    return ItemReach(painted, w, h);
}

struct Case {
    const char* what;
    int x, y;
    bool filled, reached;
};

}  // namespace

// A ring 20 x 20 with a hole 12 x 12, beside a bar 1 px wide and 20 long,
// and a U open at the top.
TEST(ItemReach, FillsHolesAndReachesFourPixelsAroundPaint) {
    // The canvas is 60 wide and 40 high.
    std::vector<std::string> rows(40, std::string(60, '.'));
    // A 4-pixel border leaves the hole at columns and rows 4 to 15.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 4 || x >= 16 || y < 4 || y >= 16) rows[y][x] = '#';
    for (int y = 0; y < 20; ++y) rows[y][40] = '#';
    // The U's sides are columns 2 and 22 and its bottom is row 39. Its inside joins the outside
    // through the open top, so it is not filled. (12, 30) is 10 pixels from a side, while (6, 30)
    // is 4 from column 2.
    for (int y = 25; y < 40; ++y) {
        rows[y][2] = '#';
        rows[y][22] = '#';
    }
    for (int x = 2; x <= 22; ++x) rows[39][x] = '#';
    const ItemReach reach = reachOf(rows);
    // The bar ends at (40, 19). (43, 22) lies sqrt(18) ≈ 4.24 away, beyond 4, while (42, 21) lies
    // sqrt(8) ≈ 2.83 away, so distance is measured straight, not per axis.
    const Case cases[] = {
        {"the ring's hole", 10, 10, true, true},
        {"on the ring's paint", 1, 1, true, true},
        {"the bar's paint", 40, 5, true, true},
        {"4 px beside the bar", 44, 5, false, true},
        {"5 px beside the bar", 45, 5, false, false},
        {"4 px above the bar, past the picture's box", 40, -4, false, true},
        {"3,3 diagonally off the bar's end: 4.2 px", 43, 22, false, false},
        {"2,2 diagonally off the bar's end", 42, 21, false, true},
        {"inside the open U, far from its sides", 12, 30, false, false},
        {"inside the open U, near a side", 6, 30, false, true},
        {"left of the ring, past the box", -4, 10, false, true},
        {"5 px left of the ring", -5, 10, false, false},
        {"far outside", 200, 200, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reach.filled(c.x, c.y), c.filled) << c.what;
        EXPECT_EQ(reach.contains(c.x, c.y), c.reached) << c.what;
    }
}

TEST(ItemReach, AnEmptyOrShortPictureReachesNothing) {
    EXPECT_TRUE(ItemReach().empty());
    EXPECT_FALSE(ItemReach().contains(0, 0));
    // 2 x 2 needs 4 bytes and only 3 are given, so the data is refused as a whole.
    const ItemReach shortData(std::vector<std::uint8_t>(3, 1), 2, 2);
    EXPECT_TRUE(shortData.empty());
    EXPECT_FALSE(shortData.contains(0, 0));
}
