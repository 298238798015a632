// The interface pictures whose sizes the screen layouts depend on: buttons
// and controls sized by the layouts, the hint marker strip cut into fixed
// frames, and the panels whose size places the menus' controls. A picture of
// another size, or a transparent one whose alpha companion is missing or of
// another size (the loader then ignores it), shows as a broken screen.
#include "Check.h"

#include <SDL_image.h>
#include <cctype>
#include <string>

namespace {

// The exact pixel size that one picture must have, and whether it must have a transparency
// companion.
struct ArtSize {
    const char* path;
    int width;
    int height;
    bool companion;
};

// The strip size is written as whole 128-pixel frames, 7 by 8, which makes 896 by 1024. The PNG
// button is the only entry that needs no companion.
const ArtSize ART_SIZES[] = {
    {"content/GUI/DialogMainBg.jpg", 314, 400, true},
    {"content/GUI/Dialogs/ResultsDialogBg.jpg", 420, 532, true},
    {"content/GUI/BtnOkNormal.jpg", 138, 28, true},
    {"content/GUI/BtnOkOver.jpg", 138, 28, true},
    {"content/GUI/BtnCancelNormal.jpg", 138, 28, true},
    {"content/GUI/BtnCancelOver.jpg", 138, 28, true},
    {"content/GUI/BtnYesNormal.jpg", 138, 28, true},
    {"content/GUI/BtnYesOver.jpg", 138, 28, true},
    {"content/GUI/BtnNoNormal.jpg", 138, 28, true},
    {"content/GUI/BtnNoOver.jpg", 138, 28, true},
    {"content/gui/InGame/HintButtonNormal.jpg", 65, 66, true},
    {"content/gui/InGame/HintButtonOver.jpg", 65, 66, true},
    {"content/gui/InGame/HintButtonClosed.jpg", 65, 66, true},
    {"content/gui/InGame/MenuButtonNormal.jpg", 153, 28, true},
    {"content/gui/InGame/MenuButtonOver.jpg", 153, 28, true},
    {"content/gui/InGame/BtnHelpNormal.jpg", 50, 31, true},
    {"content/gui/InGame/BtnHelpOver.jpg", 50, 31, true},
    {"content/gui/InGame/CrossStrip.jpg", 7 * 128, 8 * 128, true},
    {"content/minigames/01/Crosshair.jpg", 64, 64, true},
    {"content/GUI/Menus/Training/NewBtnN.jpg", 124, 24, true},
    {"content/GUI/Menus/Training/ContinueBtnN.jpg", 124, 24, true},
    {"content/GUI/Menus/Training/TFButtonNormal.jpg", 124, 24, true},
    {"content/GUI/Menus/GameMode/NmlButtonNormal.jpg", 78, 18, true},
    {"content/GUI/Menus/GameMode/RelaxButtonNormal.jpg", 78, 18, true},
    {"content/GUI/Menus/Options/CheckboxOff.jpg", 22, 22, true},
    {"content/GUI/Menus/Options/CheckboxOn.jpg", 22, 22, true},
    {"content/GUI/Menus/Options/SliderBg.jpg", 264, 22, true},
    {"content/GUI/Menus/Options/SliderEnd.jpg", 15, 22, true},
    {"content/gui/menus/main/ButtonNormal.png", 204, 30, false},
    {"content/gui/menus/main/ButtonOver.jpg", 204, 30, true},
    {"content/gui/menus/main/Training.jpg", 204, 30, true},
    {"content/gui/menus/main/Quick.jpg", 204, 30, true},
    {"content/gui/menus/main/Statistics.jpg", 204, 30, true},
    {"content/gui/menus/main/Options.jpg", 204, 30, true},
    {"content/gui/menus/main/Exit.jpg", 204, 30, true},
};

// The size of a picture, or (-1, -1) when it does not decode.
std::pair<int, int> pictureSize(const std::string& file) {
    // The whole picture is decoded only to read its size, and the surface is freed before
    // returning.
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return {-1, -1};
    const std::pair<int, int> size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

std::string sizeText(std::pair<int, int> size) {
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

void checkArtSizes(CheckContext& c) {
    for (const ArtSize& art : ART_SIZES) {
        const std::string file = c.find(art.path);
        // An empty result from find means the picture was not found; the problem is filed under
        // the table path.
        if (file.empty()) {
            c.problem(art.path, "missing");
            continue;
        }
        const std::pair<int, int> expected{art.width, art.height};
        const auto size = pictureSize(file);
        // A picture that does not decode skips both the size check and the companion check.
        if (size.first < 0) {
            c.problem(art.path, "does not decode");
            continue;
        }
        // A wrong size is reported but the loop goes on, and the companion is then compared with
        // the picture's actual size, not the expected one.
        if (size != expected) c.problem(art.path, "is " + sizeText(size) + ", the layout needs " + sizeText(expected));
        if (!art.companion) continue;
        std::string path = art.path;
        // The companion name is the stem plus "_." plus the extension in upper case; for example
        // "content/GUI/BtnOkOver.jpg" becomes "content/GUI/BtnOkOver_.JPG".
        const std::size_t dot = path.rfind('.');
        std::string extension = path.substr(dot + 1);
        for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const std::string companionPath = path.substr(0, dot) + "_." + extension;
        const std::string companion = c.find(companionPath);
        if (companion.empty()) {
            c.problem(companionPath, "missing: " + path + " needs its transparency");
        } else if (pictureSize(companion) != size) {
            c.problem(companionPath, "is " + sizeText(pictureSize(companion)) + ", its picture " + sizeText(size));
        }
    }
}

// Registers checkArtSizes under "art-layout", with the number 60 passed alongside.
RegisterCheck registration("art-layout", 60, checkArtSizes);

}  // namespace
