#include "support/E2e.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A plain picture as a BMP under whatever name the game asks for (pictures
// are recognised by their bytes, not their names).
void writePicture(const TempDir& data, const std::string& relative, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    const std::string path = data.write(relative, "");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

std::string panelAnimation(int lengthMs, int alphaAtEnd) {
    auto key = [](int t, int alpha) {
        return "<KeyFrame TimeStamp=\"" + std::to_string(t) +
               "\" TypeInterpolator=\"0\" Type=\"0\" x=\"0\" y=\"0\" "
               "z=\"1\" ScaleX=\"100\" ScaleY=\"100\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"" +
               std::to_string(alpha) + "\"/>";
    };
    return "<Scene name=\"panel\" loop=\"0\" length=\"" + std::to_string(lengthMs) +
           "\"><Object file=\"Panel.bmp\" type=\"0\">" + key(0, 255 - alphaAtEnd) + key(lengthMs, alphaAtEnd) +
           "</Object></Scene>";
}

// Configuration, two test fonts, the dialog's animations and the button
// pictures; no menu animations, so the page must name them as missing.
void writeWidgetContent(const TempDir& data) {
    data.write("content/config/config.xml",
               "<Config><Application><ScreenResolution width=\"1024\" height=\"768\" bitDepth=\"32\"/></Application>"
               "<Savegame folder=\"SeekwiseWidgetsTest\" filename=\"save.dat\"/></Config>");
    TestFont::write(data, "content/fonts/Message.fnt");
    TestFont::write(data, "content/fonts/ItemsFont.fnt");
    writePicture(data, "content/dialogs/UniversalDialog/Panel.bmp", 520, 300, 0, 128, 128);
    data.write("content/dialogs/UniversalDialog/MessageDialogStart.xml", panelAnimation(300, 255));
    data.write("content/dialogs/UniversalDialog/MessageDialogClose.xml", panelAnimation(200, 0));
    const struct {
        const char* name;
        Uint8 r, g, b;
    } buttons[] = {{"BtnOkNormal", 0, 200, 0},  {"BtnOkOver", 0, 200, 0},  {"BtnCancelNormal", 90, 90, 90},
                   {"BtnYesNormal", 220, 0, 0}, {"BtnYesOver", 220, 0, 0}, {"BtnNoNormal", 0, 0, 220},
                   {"BtnNoOver", 0, 0, 220}};
    for (const auto& b : buttons)
        writePicture(data, std::string("content/GUI/") + b.name + ".jpg", 100, 40, b.r, b.g, b.b);
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(GalleryWidgetsE2eTest, DialogsOpenAndAreAnsweredWithRealClicks) {
    TempDir data, appData, shots;
    writeWidgetContent(data);
    const std::string open = shots.path() + "/open.bmp";
    const std::string after = shots.path() + "/after.bmp";
    // Widgets page; the question dialog; a click on "yes" while it opens
    // (swallowed); "yes" once open; then the message dialog and its OK.
    const std::string script = "wait 100\nkey 6\nwait 200\nclick 374 360\nwait 60\nclick 340 440\nwait 900\n"
                               "screenshot " +
                               open + "\nframes 1\nclick 340 440\nwait 800\nscreenshot " + after +
                               "\nframes 1\nclick 134 360\nwait 900\nclick 453 440\nwait 800\nquit\n";
    const std::string scriptPath = shots.write("widgets.txt", script);
    const RunResult run = runSeekwise(
        {"--gallery", "--windowed", "--fixed-step", "20", "--seed", "1", "--data", data.path(), "--script", scriptPath},
        {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(count(run.out, "gallery: question dialog opened"), 1) << run.out;
    EXPECT_EQ(count(run.out, "gallery: question answered YES"), 1) << run.out;
    EXPECT_EQ(count(run.out, "gallery: question answered NO"), 0) << run.out;
    EXPECT_EQ(count(run.out, "gallery: message closed OK"), 1) << run.out;
    EXPECT_NE(run.out.find("gallery: missing animation content/GUI/Menus/Main/Logo/Scene.xml"), std::string::npos)
        << run.out;

    // Open: the panel at the dialog position, yes (red) and no (blue) where the game puts them.
    const Bitmap shot = loadBitmap(open);
    ASSERT_TRUE(shot.ok());
    const Color panel = shot.at(250, 250), yes = shot.at(380, 450), no = shot.at(650, 450);
    EXPECT_LT(panel.r, 40);
    EXPECT_GT(panel.g, 100);
    EXPECT_GT(panel.b, 100);
    EXPECT_GT(yes.r, 180);
    EXPECT_LT(yes.b, 40);
    EXPECT_GT(no.b, 180);
    EXPECT_LT(no.r, 40);
    // Answered: dialog, panel and buttons gone.
    const Bitmap closed = loadBitmap(after);
    ASSERT_TRUE(closed.ok());
    EXPECT_LT(closed.at(650, 465).b, 120);
    EXPECT_LT(closed.at(250, 250).g, 100);
}

}  // namespace
