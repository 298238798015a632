/*
 * Parses the command line and answers help and version requests. It then sets log verbosity, finds
 * the content folder and hands it to the content resolver. Finally it builds the game app with two
 * callbacks, one that opens the first screen and one that opens the quit dialog, and then
 * initialises and runs it.
 */
#include "engine/LaunchOptions.h"
#include "game/MyGameApp.h"
#include "game/SandboxState.h"
#include "menus/GalleryScreen.h"
#include "menus/QuitDialogScreen.h"
#include "platform/ContentLocation.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

void showFirstScreen(MyGameApp& game, const LaunchOptions& options) {
    if (options.sandbox) {
        game.showScreen(std::make_unique<SandboxState>());
        return;
    }
    if (options.gallery) {
        game.showScreen(std::make_unique<GalleryScreen>());
        return;
    }
    // Until the menus exist the game opens on the input test screen.
    game.showScreen(std::make_unique<SandboxState>());
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!parseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "seekwise: %s\n\n%s", error.c_str(), launchUsage("seekwise").c_str());
        // Exit code 2 is used for command-line and data-folder errors, and 1 for a failed init.
        return 2;
    }
    if (options.showHelp) {
        std::fputs(launchUsage("seekwise").c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("Seekwise %s\n", SEEKWISE_VERSION);
        return 0;
    }
    Log::setVerbose(options.verbose);
    const std::string base = ContentLocation::find(options.dataDir, ".", ContentLocation::binaryFolder());
    // Only a folder given explicitly is checked for content; the default search is not rejected
    // here.
    if (!options.dataDir.empty() && !ContentLocation::hasContent(base)) {
        std::fprintf(stderr, "seekwise: %s holds no content/ folder\n\n%s", base.c_str(), launchUsage("seekwise").c_str());
        return 2;
    }
    contentResolver().setBaseFolder(base);

    // The first screen is chosen inside a callback the app is given, not opened here directly.
    MyGameApp app(options, [&options](MyGameApp& game) { showFirstScreen(game, options); });
    // The quit dialog gets the app's dialogOpen flag by reference.
    app.setQuitQuestion([](MyGameApp& game, bool& dialogOpen) { game.showScreen(std::make_unique<QuitDialogScreen>(game, dialogOpen)); });
    if (!app.init()) return 1;
    app.run();
    return 0;
}
