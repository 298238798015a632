#include "support/E2e.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A content tree of its own: a configuration and one test font as
// "content/fonts/Message.fnt"; every other file of the global group is missing.
void writeTinyContent(const TempDir& data) {
    data.write("content/config/config.xml",
               "<Config><Application><ScreenResolution width=\"1024\" height=\"768\" bitDepth=\"32\"/>"
               "<WindowCaption name=\"Gallery test\"/></Application>"
               "<Savegame folder=\"SeekwiseGalleryTest\" filename=\"save.dat\"/></Config>");
    TestFont::write(data, "content/fonts/Message.fnt");
}

int brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST(GalleryE2eTest, GalleryDrawsTextPushesAFadingScreenAndExits) {
    TempDir data, appData, shots;
    writeTinyContent(data);
    const std::string first = shots.path() + "/first.bmp";
    const std::string overlay = shots.path() + "/overlay.bmp";
    const std::string after = shots.path() + "/after.bmp";
    // The Screens tab, then the first tile there (a screen with 500 ms fades).
    // A screenshot is taken when the next frame is drawn: let it be drawn
    // before the next input.
    const std::string script = "wait 200\nscreenshot " + first +
                               "\nframes 1\nclick 758 86\nwait 100\nclick 140 280\nwait 1000\nscreenshot " + overlay +
                               "\nframes 1\nclick 600 700\nwait 1500\nscreenshot " + after + "\nframes 1\nquit\n";
    const std::string scriptPath = shots.write("gallery.txt", script);
    const RunResult run = runSeekwise(
        {"--gallery", "--windowed", "--fixed-step", "16", "--seed", "1", "--data", data.path(), "--script", scriptPath},
        {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("gallery: fonts 1 of 12"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("gallery: missing font FONT_DIALOG_WINDOW content/fonts/DialogWindow.fnt"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("error: content/fonts/DialogWindow.fnt: font file not found"), std::string::npos) << run.err;

    // The title, in the test font at (24, 12): solid 8 x 16 blocks every 10
    // pixels from y 14, on the dark header.
    const Bitmap shot = loadBitmap(first);
    ASSERT_TRUE(shot.ok()) << run.err;
    ASSERT_EQ(shot.width, 1024);
    for (int glyph = 0; glyph < 8; ++glyph) {  // "Seekwise"
        const int x = 24 + glyph * 10;
        EXPECT_GT(brightness(shot.at(x + 3, 22)), 200) << "glyph " << glyph;
        EXPECT_LT(brightness(shot.at(x + 9, 22)), 60) << "gap after glyph " << glyph;
    }
    EXPECT_LT(brightness(shot.at(27, 12)), 60);   // above the glyphs
    EXPECT_LT(brightness(shot.at(27, 31)), 60);   // below them
    EXPECT_LT(brightness(shot.at(600, 30)), 60);  // header background

    // Pushed screen: its card in the middle, the paused gallery still drawn
    // (darker) behind its veil.
    const Bitmap pushed = loadBitmap(overlay);
    ASSERT_TRUE(pushed.ok());
    EXPECT_NE(pushed.at(300, 400), shot.at(300, 400));
    const int dimmedGlyph = brightness(pushed.at(27, 22));
    EXPECT_GT(dimmedGlyph, brightness(pushed.at(33, 22)) + 40);
    EXPECT_LT(dimmedGlyph, 200);

    // Closed again: the gallery as it was.
    const Bitmap back = loadBitmap(after);
    ASSERT_TRUE(back.ok());
    EXPECT_GT(brightness(back.at(27, 22)), 200);
}

}  // namespace
