#include "engine/LaunchOptions.h"
#include "game/MyGameApp.h"
#include "game/SandboxState.h"
#include "menus/GalleryScreen.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasContent(const std::string& folder) {
    struct stat info {};
    return stat((folder + "/content").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string executableFolder() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return ".";
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// --data, else the working directory, else the installed share folder or the
// folder of the binary (a build tree).
std::string findBaseFolder(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (hasContent(".")) return ".";
    const std::string exe = executableFolder();
    for (const std::string& candidate : {exe + "/../share/seekwise", exe})
        if (hasContent(candidate)) return candidate;
    return ".";
}

void showFirstScreen(MyGameApp& game, const LaunchOptions& options) {
    if (options.sandbox) {
        game.showScreen(new SandboxState());
        return;
    }
    if (options.gallery) {
        game.showScreen(new GalleryScreen());
        return;
    }
    // Until the menus exist the game opens on the input test screen.
    game.showScreen(new SandboxState());
}

}  // namespace

int main(int argc, char** argv) {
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
    const std::string base = findBaseFolder(options);
    if (!options.dataDir.empty() && !hasContent(base)) {
        std::fprintf(stderr, "seekwise: %s holds no content/ folder\n\n%s", base.c_str(), launchUsage("seekwise").c_str());
        return 2;
    }
    contentResolver().setBaseFolder(base);

    MyGameApp app(options, [&options](MyGameApp& game) { showFirstScreen(game, options); });
    if (!app.init()) return 1;
    app.run();
    return 0;
}
