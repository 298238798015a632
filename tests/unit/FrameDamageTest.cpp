/*
 * Checks that frameDamage compares two frames, each given as byte ranges with a hash and a box per
 * call, and reports either a partial redraw with rectangles or false for "nothing changed or draw
 * it whole". Frame packs a list of named calls into one byte buffer with offsets, and view hands
 * both to frameDamage. For every partial result, overlapping rejects rectangles that share a
 * pixel, and covers checks that each damaged box lies inside them and each spared probe does not.
 */
#include "media/FrameDamage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A frame written as calls: each a name (its bytes) drawn at a box.
struct Call {
    std::string bytes;
    PixelBox box;
};

struct Frame {
    // Each call's bytes are appended to one buffer and the call keeps its half-open [begin, end)
    // offsets. For example, "sky" then "fly" give [0, 3) and [3, 6).
    explicit Frame(const std::vector<Call>& calls) {
        for (const Call& c : calls) {
            DrawnCall drawn;
            drawn.begin = bytes.size();
            bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
            drawn.end = bytes.size();
            // Equal bytes must hash equal; a weak hash shows that unequal bytes are still compared.
            drawn.hash = c.bytes.size();
            drawn.box = c.box;
            this->calls.push_back(drawn);
        }
    }
    DrawnFrame view() const { return {bytes, calls}; }
    std::vector<unsigned char> bytes;
    std::vector<DrawnCall> calls;
};

// The bounds handed to frameDamage: a 1000 by 1000 window, which every box in these tests fits
// inside.
const PixelBox WINDOW{0, 0, 1000, 1000};

// Boxes are half-open, so x1 and y1 are outside. The check samples every third pixel from the
// box's corner, so the one-pixel probe {500, 100, 501, 101} tests only (500, 100). Any uncovered
// sample makes it false.
bool covers(const std::vector<PixelBox>& rects, const PixelBox& b) {
    for (int y = b.y0; y < b.y1; y += 3)
        for (int x = b.x0; x < b.x1; x += 3) {
            bool in = false;
            for (const PixelBox& r : rects) in = in || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
            if (!in) return false;
        }
    return true;
}

// Strict comparisons on half-open boxes, so two rectangles that only share an edge, such as x1 ==
// x0, are not counted as overlapping.
bool overlapping(const std::vector<PixelBox>& rects) {
    for (std::size_t a = 0; a < rects.size(); ++a)
        for (std::size_t b = a + 1; b < rects.size(); ++b)
            if (rects[a].x0 < rects[b].x1 && rects[b].x0 < rects[a].x1 && rects[a].y0 < rects[b].y1 &&
                rects[b].y0 < rects[a].y1)
                return true;
    return false;
}

struct DamageCase {
    const char* what;
    std::vector<Call> was, now;
    bool partial;                   // false: nothing changed, or best drawn whole
    std::vector<PixelBox> damaged;  // must lie inside the rectangles
    std::vector<PixelBox> spared;   // a pixel of each must lie outside them
};

TEST(FrameDamage, RectanglesCoverWhatChangedAndSpareTheRest) {
    // a and b are 40 by 40 and 10 pixels apart in x, so they share x 110 to 140. far sits near the
    // bottom-right corner. Every spared probe lies in the unchanged sky or in untouched ground, so
    // rectangles that swallow it would redraw more than changed.
    const PixelBox sky{0, 0, 1000, 400}, a{100, 500, 140, 540}, b{110, 500, 150, 540}, far{850, 900, 890, 940};
    // hill covers 700 of the 1000 rows; changing it is expected to give false (drawn whole), not a
    // rectangle list.
    const PixelBox hill{0, 0, 1000, 700};
    const DamageCase cases[] = {
        {"the same frame", {{"sky", sky}, {"fly", a}}, {{"sky", sky}, {"fly", a}}, false, {}, {}},
        {"a moved call: where it was and where it is",
         {{"sky", sky}, {"fly@100", a}},
         {{"sky", sky}, {"fly@110", b}},
         true,
         {a, b},
         {{500, 100, 501, 101}}},
        {"bytes that differ under an equal hash are still a change",
         {{"sky", sky}, {"flyA", a}},
         {{"sky", sky}, {"flyB", a}},
         true,
         {a},
         {{500, 100, 501, 101}}},
        {"two changes far apart stay two places",
         {{"sky", sky}, {"one1", a}, {"two1", far}},
         {{"sky", sky}, {"one2", a}, {"two2", far}},
         true,
         {a, far},
         {{500, 700, 501, 701}}},
        {"a call that appears", {{"sky", sky}}, {{"sky", sky}, {"fly", a}}, true, {a}, {{500, 100, 501, 101}}},
        {"a call that goes", {{"sky", sky}, {"fly", a}}, {{"sky", sky}}, true, {a}, {{500, 100, 501, 101}}},
        {"calls that overlap drawn in the other order: where they overlap changed",
         {{"sky", sky}, {"one", a}, {"two", b}},
         {{"sky", sky}, {"two", b}, {"one", a}},
         true,
         {{110, 500, 140, 540}},
         {{500, 100, 501, 101}}},
        {"most of the window changed: drawn whole",
         {{"hill1", hill}, {"fly", a}},
         {{"hill2", hill}, {"fly", a}},
         false,
         {},
         {}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both frames are built fresh for each case, so each view refers to that case's own
        // buffers.
        const Frame was(c.was), now(c.now);
        std::vector<PixelBox> rects;
        ASSERT_EQ(frameDamage(was.view(), now.view(), WINDOW, rects), c.partial);
        // A false answer means no rectangles are to be used, so their shape is not checked.
        if (!c.partial) continue;
        EXPECT_FALSE(overlapping(rects)) << "a pixel in two rectangles is drawn twice";
        for (const PixelBox& d : c.damaged) EXPECT_TRUE(covers(rects, d));
        for (const PixelBox& s : c.spared) EXPECT_FALSE(covers(rects, s));
    }
}

// Twelve 20 by 20 boxes on a 4 by 3 grid, 240 apart in x and 300 in y. For example, i = 5 gives
// {250, 310, 270, 330}. At most four rectangles may come back, so nearby changes must be merged,
// yet every box stays covered and no pixel falls in two rectangles.
TEST(FrameDamage, ManySmallChangesBecomeAFewRectanglesThatStillCoverThemAll) {
    std::vector<Call> was, now;
    std::vector<PixelBox> moved;
    for (int i = 0; i < 12; ++i) {
        const PixelBox at{(i % 4) * 240 + 10, (i / 4) * 300 + 10, (i % 4) * 240 + 30, (i / 4) * 300 + 30};
        // The two names differ only in the last letter and have the same length, so each pair
        // hashes equal and only the byte comparison can see the change.
        was.push_back({"fly" + std::to_string(i) + "a", at});
        now.push_back({"fly" + std::to_string(i) + "b", at});
        moved.push_back(at);
    }
    std::vector<PixelBox> rects;
    ASSERT_TRUE(frameDamage(Frame(was).view(), Frame(now).view(), WINDOW, rects));
    EXPECT_LE(rects.size(), 4u);
    EXPECT_FALSE(overlapping(rects));
    for (const PixelBox& m : moved) EXPECT_TRUE(covers(rects, m));
}

}  // namespace
