#pragma once

#include "engine/InputScript.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
struct LaunchOptions {
    std::string dataDir;             // base folder holding content/; empty: find it
    std::optional<bool> fullScreen;  // --windowed / --fullscreen override the saved setting
    std::optional<unsigned> seed;
    int fixedStepMs = 0;  // > 0: every frame advances the clock by exactly this
    int frames = 0;       // > 0: quit after this many frames
    std::string scriptPath;
    std::vector<ScriptCommand> script;         // read from scriptPath while parsing
    std::string recordPath;                    // --record: what the player does, written as a script
    static constexpr int RECORD_STEP_MS = 16;  // a recording's fixed step unless --fixed-step says
    bool verbose = false;
    bool gallery = false;
    bool sandbox = false;   // the input test screen instead of the game
    int minigameType = -1;  // >= 0: play this minigame straight away (--minigame TYPE[:VARIANT])
    int minigameVariant = 0;
    std::string scene;     // one scene folder of content/scenes/ played on its own
    int mechanic = 0;      // 2..9 for that scene; 0: the catalogue's (or the stacked list)
    bool relax = false;    // that scene without a countdown
    std::string language;  // --lang: en, de or fr over the player's and the desktop's choice
    bool showHelp = false;
    bool showVersion = false;
};

// Parses argv. On a bad option or value returns false with a message in
// `error`; the caller prints usage and exits with status 2.
bool parseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error);

std::string launchUsage(const char* program);
