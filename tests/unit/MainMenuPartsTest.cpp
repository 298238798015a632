/*
 * Tests three main-menu parts. BranchWidget shows a leading share of its points in proportion to a
 * progress value. AnimatedGrass cuts a texture into strips and sways their corners with two wave
 * phases and an optional bend. BranchFile parses a Branch XML document into points, warns about
 * damaged attributes and rejects other documents. Each test builds the part from a SizedTexture or
 * an XML string and checks its counts, geometry or parse result.
 */
#include "menus/AnimatedGrass.h"
#include "menus/BranchFile.h"
#include "menus/BranchWidget.h"
#include "platform/ContentWarnings.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

std::vector<BranchPoint> points(int count) {
    std::vector<BranchPoint> list;
    // Point i is at (i, 2i), so the points are distinct and easy to recognize.
    for (int i = 0; i < count; ++i) list.push_back({i, 2 * i});
    return list;
}

TEST(BranchWidget, ShowsTheShareOfPointsTheProgressReaches) {
    SizedTexture leaf(8, 8);
    // Worked cases: 26 points at 0.5 show 13, while 25 at 0.5 give 12.5, shown as 12. 3199/6400 is
    // just under 0.5 and gives 12.99, shown as 12. Progress below 0 shows none and progress above
    // 1 shows all.
    const struct {
        int points;
        float progress;
        int visible;
    } cases[] = {
        {26, 0.0f, 0},  {26, 0.5f, 13}, {25, 0.5f, 12},  // rounded down
        {26, 1.0f, 26}, {26, 1.7f, 26},                  // a score past the top shows the whole branch
        {26, -0.3f, 0}, {0, 1.0f, 0},   {26, 3199.0f / 6400, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points at " + std::to_string(c.progress));
        BranchWidget branch({&leaf}, points(c.points), c.progress);
        EXPECT_EQ(branch.visibleCount(), c.visible);
        // Going to 0 and back checks that setProgress recomputes the count rather than keeping the
        // constructor's value.
        branch.setProgress(0);
        EXPECT_EQ(branch.visibleCount(), 0);
        branch.setProgress(c.progress);
        EXPECT_EQ(branch.visibleCount(), c.visible);
    }
}

TEST(BranchWidget, HasNoSizeSoClicksPassThrough) {
    SizedTexture leaf(8, 8);
    BranchWidget branch({&leaf}, points(10), 1);
    EXPECT_FALSE(branch.hitTest(3, 6));
}

TEST(AnimatedGrass, WavePhasesAdvanceOncePerFrameAndWrap) {
    SizedTexture tuft(40, 30);
    AnimatedGrass grass(&tuft, 10, 20, 1, false);
    // A 30-pixel-high texture cut into strips of height 1 gives 30 strips.
    EXPECT_EQ(grass.stripCount(), 30);
    EXPECT_EQ(grass.getRect().width, 0) << "the mouse never hits grass";
    grass.update(16, nullptr);
    grass.update(1000, nullptr);
    // Two updates of 16 and 1000 ms both add 0.0003, giving 0.0006, so the phase steps per update
    // and not per millisecond.
    EXPECT_FLOAT_EQ(grass.phaseA(), 0.0006f) << "not scaled by the frame's length";
    // After 30002 updates an unwrapped phase would be about 9.0, above two pi, so staying below
    // two pi shows it wrapped.
    for (int i = 0; i < 30000; ++i) grass.update(16, nullptr);
    EXPECT_GE(grass.phaseA(), 0.0f);
    EXPECT_LT(grass.phaseA(), 6.2831855f);
}

TEST(AnimatedGrass, WaveMovesTopAndBottomCornersSideways) {
    SizedTexture tuft(40, 30);
    AnimatedGrass grass(&tuft, 0, 0, 1, false);
    // Going by the expected values below, 6 scales phaseB for a strip's top corners and 3 scales
    // phaseA for its bottom corners.
    grass.setWaveFactors(3, 6);
    for (int i = 0; i < 500; ++i) grass.update(16, nullptr);
    const auto c = grass.movedCorners(10);
    // Strip 10 has its top edge at y 10 and its bottom edge at y 11, one pixel lower.
    EXPECT_FLOAT_EQ(c[0].y, 10);
    EXPECT_FLOAT_EQ(c[3].y, 11);
    EXPECT_FLOAT_EQ(c[1].x - c[0].x, 40) << "a strip keeps its width";
    // After 500 updates of 0.0003 each, both phases are 0.15; each corner's x is the sine of y/128
    // plus factor times phase times pi, scaled by 64.
    const float phaseB = 500 * 0.0003f, phaseA = 500 * 0.0003f;
    EXPECT_NEAR(c[0].x, std::sin(10.0f / 128 + 6 * phaseB * 3.1415927f) * 64, 0.05);
    EXPECT_NEAR(c[3].x, std::sin(11.0f / 128 + 3 * phaseA * 3.1415927f) * 64, 0.05);
}

TEST(AnimatedGrass, BendSwingsBetweenItsLimits) {
    SizedTexture tuft(40, 30);
    AnimatedGrass grass(&tuft, 0, 0, 1, true);
    grass.setBend(-0.00001f, 0.000006f, 0.00000005f);
    // It starts outside its limits and grows into them.
    for (int i = 0; i < 400; ++i) grass.update(16, nullptr);
    // Minimum and maximum bend are tracked over 2000 frames after 400 warm-up frames.
    float low = 1, high = -1;
    for (int i = 0; i < 2000; ++i) {
        grass.update(16, nullptr);
        low = std::min(low, grass.bend());
        high = std::max(high, grass.bend());
    }
    // Both limits come out as plus and minus the second setBend argument.
    EXPECT_NEAR(high, 0.000006f, 0.0000001f);
    EXPECT_NEAR(low, -0.000006f, 0.0000001f);
    // The foot (last strip) barely moves; the top sways most.
    const auto top = grass.movedCorners(0);
    const auto foot = grass.movedCorners(29);
    EXPECT_GT(std::abs(top[0].x), std::abs(foot[0].x));
}

TEST(AnimatedGrass, NoPictureOrAStripHeightBelowOneDrawsNothing) {
    SizedTexture tuft(40, 30);
    // A strip height of 0 or below, or no texture, yields no strips.
    EXPECT_EQ(AnimatedGrass(&tuft, 0, 0, 0, false).stripCount(), 0);
    EXPECT_EQ(AnimatedGrass(&tuft, 0, 0, -2, true).stripCount(), 0);
    EXPECT_EQ(AnimatedGrass(nullptr, 0, 0, 1, false).stripCount(), 0);
}

// The Other element is skipped, and the Coordinate without an x still gives a point, so three
// points are read in order.
TEST(BranchFile, ReadsCoordinatesInDocumentOrder) {
    std::vector<BranchPoint> read;
    std::string problem;
    ASSERT_TRUE(BranchFile::parse(R"(<Branch><Coordinate x="500" y="350"/><Other x="1" y="1"/>
        <Coordinate x="-4" y="12"/><Coordinate y="7"/></Branch>)",
                                  read, problem));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].x, 500);
    EXPECT_EQ(read[0].y, 350);
    EXPECT_EQ(read[1].x, -4);
    EXPECT_EQ(read[2].x, 0) << "a missing attribute reads as 0";
    EXPECT_EQ(read[2].y, 7);
}

TEST(BranchFile, DamagedCoordinatesAreNamedAndMadeSafe) {
    // Worked cases: a non-number x falls back to 0; a y of 2147483647 lies outside -768 to 1536
    // and is clamped to 1536; a missing x falls back to 0. Each warning names the file, the
    // Coordinate's index and the attribute.
    const struct {
        const char* point;
        int x, y;
        const char* warning;
    } cases[] = {
        {"x=\"abc\" y=\"5\"", 0, 5, "Coordinate 0 x=\"abc\": not a whole number; 0 is used"},
        {"x=\"3\" y=\"2147483647\"", 3, 1536, "Coordinate 0 y=\"2147483647\": outside -768 to 1536; 1536 is used"},
        {"y=\"9\"", 0, 9, "Coordinate 0 x=\"\": missing; 0 is used"},
    };
    for (const auto& c : cases) {
        // The record of shown warnings is cleared before each case so that case's warning reaches
        // stderr.
        ContentWarnings::forgetShown();
        std::vector<BranchPoint> read;
        std::string problem;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(BranchFile::parse(std::string("<Branch><Coordinate ") + c.point + "/></Branch>", read, problem,
                                      "content/GUI/Menus/Main/Red.xml"));
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].x, c.x) << c.point;
        EXPECT_EQ(read[0].y, c.y) << c.point;
        EXPECT_NE(err.find(std::string("warning: content/GUI/Menus/Main/Red.xml: ") + c.warning), std::string::npos)
            << err;
    }
}

TEST(BranchFile, RejectsWhatIsNotABranchFile) {
    const struct {
        const char* xml;
        const char* problem;
    } cases[] = {
        {"<Branch><Coordinate x=\"1\"", "Error"},
        {"<Tree><Coordinate x=\"1\" y=\"2\"/></Tree>", "no <Branch> root element"},
        {"", "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // read starts with one point so the test can see that a failed parse clears it.
        std::vector<BranchPoint> read{{1, 1}};
        std::string problem;
        EXPECT_FALSE(BranchFile::parse(c.xml, read, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_TRUE(read.empty());
    }
}

TEST(BranchFile, NamesAMissingFile) {
    ContentFixture content;
    std::vector<BranchPoint> read;
    std::string problem;
    EXPECT_FALSE(BranchFile::read(content.resolver(), "content/GUI/Menus/Main/Red.xml", read, problem));
    EXPECT_EQ(problem, "branch file not found");
    // The file is written under an all-lower-case path but looked up with mixed case, and is still
    // found.
    content.write("content/gui/menus/main/red.xml", "<Branch><Coordinate x=\"3\" y=\"4\"/></Branch>");
    EXPECT_TRUE(BranchFile::read(content.resolver(), "content/GUI/Menus/Main/Red.xml", read, problem))
        << "found whatever the case";
    EXPECT_EQ(read.size(), 1u);
}

}  // namespace
