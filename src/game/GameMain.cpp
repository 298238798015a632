/*
 * Turns the command line into an exit status: a bad option prints the error and usage and returns
 * 2, help and version print and return 0, and otherwise logging is set, the content folder found
 * and the game built and run, returning 1 when its start-up fails.
 */
#include "game/GameMain.h"

#include "engine/LaunchOptions.h"
#include "game/MyGameApp.h"
#include "platform/ContentLocation.h"
#include "platform/Log.h"

#include <cstdio>
#include <string>

int runSeekwise(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!parseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "seekwise: %s\n\n%s", error.c_str(), launchUsage("seekwise").c_str());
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
    // Only a folder named with the data-dir option is checked here; when none was named, whatever
    // the search found is handed on unchecked.
    if (!options.dataDir.empty() && !ContentLocation::hasContent(base)) {
        std::fprintf(stderr, "seekwise: %s holds no content/ folder\n\n%s", base.c_str(),
                     launchUsage("seekwise").c_str());
        return 2;
    }
    MyGameApp app(options, base);
    if (!app.init()) return 1;
    app.run();
    return app.exitStatus();
}
