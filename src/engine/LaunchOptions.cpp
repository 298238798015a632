/*
 * Fills LaunchOptions from argv in one left-to-right pass, checking each value as it is read and
 * stopping at the first problem with a message in error. Switches just set fields, so a later
 * --windowed or --fullscreen overrides an earlier one, while options taking a value consume the
 * argument after them. --script is read and parsed on the spot, and after the pass a recording is
 * given a fixed step. launchUsage returns the help text for these options.
 */
#include "engine/LaunchOptions.h"

#include "engine/Language.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Accepts only a whole decimal number within [minimum, maximum]; errno catches values beyond
// long's range and the end check rejects trailing text, so "12x" and "" both fail and leave value
// untouched.
bool parseInt(const char* text, long minimum, long maximum, long& value) {
    if (!text || !*text) return false;
    // errno is cleared first because strtol only sets it on failure, so a value left over from
    // earlier would reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum) return false;
    value = parsed;
    return true;
}

}  // namespace

bool parseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option by advancing the loop index, so it is not read as an
        // option itself; at the end of argv it sets the error and returns null, which every caller
        // turns into return false.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        long number = 0;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--windowed") {
            options.fullScreen = false;
        } else if (arg == "--fullscreen") {
            options.fullScreen = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--sandbox") {
            options.sandbox = true;
        } else if (arg == "--relax") {
            options.relax = true;
        } else if (arg == "--scene") {
            const char* folder = value("a scene folder");
            if (!folder) return false;
            // The folder must be a single name: empty, anything with a slash or backslash, and
            // ".." are refused, keeping the path to one entry of content/scenes/.
            if (!*folder || std::strchr(folder, '/') || std::strchr(folder, '\\') || std::strcmp(folder, "..") == 0) {
                error = std::string("--scene takes a folder name of content/scenes/, not '") + folder + "'";
                return false;
            }
            options.scene = folder;
        } else if (arg == "--mechanic") {
            const char* text = value("a number");
            if (!text) return false;
            if (!parseInt(text, 2, 9, number)) {
                error = std::string("--mechanic takes a search mechanic from 2 to 9, not '") + text + "'";
                return false;
            }
            options.mechanic = static_cast<int>(number);
        } else if (arg == "--lang") {
            const char* code = value("a language code");
            if (!code) return false;
            // Language::known checks the CODES table, so the message's list of en, de and fr has
            // to follow that table.
            if (!Language::known(code)) {
                error = std::string("--lang takes en, de or fr, not '") + code + "'";
                return false;
            }
            options.language = code;
        } else if (arg == "--data") {
            const char* dir = value("a folder");
            if (!dir) return false;
            if (!*dir) {
                error = "--data needs a folder";
                return false;
            }
            options.dataDir = dir;
        } else if (arg == "--script") {
            const char* path = value("a file");
            if (!path) return false;
            // scriptPath is set before loading, so it holds the path even when the load fails and
            // parsing returns false.
            options.scriptPath = path;
            std::string problem;
            // The file is read and parsed here, while options are parsed, and its error gets the
            // path in front, giving messages such as "run.txt: 12: unknown command 'jump'".
            if (!InputScript::load(path, options.script, problem)) {
                error = std::string(path) + ": " + problem;
                return false;
            }
        } else if (arg == "--record") {
            const char* path = value("a file");
            if (!path) return false;
            if (!*path) {
                error = "--record needs a file";
                return false;
            }
            options.recordPath = path;
        } else if (arg == "--seed") {
            const char* text = value("a number");
            if (!text) return false;
            if (!parseInt(text, 0, UINT_MAX, number)) {
                error = "--seed takes a whole number from 0 to " + std::to_string(UINT_MAX) + ", not '" + text + "'";
                return false;
            }
            options.seed = static_cast<unsigned>(number);
        } else if (arg == "--fixed-step") {
            const char* text = value("milliseconds");
            if (!text) return false;
            if (!parseInt(text, 1, 1000, number)) {
                error = std::string("--fixed-step takes milliseconds from 1 to 1000, not '") + text + "'";
                return false;
            }
            options.fixedStepMs = static_cast<int>(number);
        } else if (arg == "--minigame") {
            const char* text = value("a type");
            if (!text) return false;
            const std::string given = text;
            // TYPE[:VARIANT]: "5" gives type 5 and variant 0, "5:2" gives 5 and 2, while "5:" and
            // "5:3" fail because the part after the colon must itself be 0 to 2; without a colon
            // substr(0, npos) is the whole text.
            const std::size_t colon = given.find(':');
            long variant = 0;
            if (!parseInt(given.substr(0, colon).c_str(), 0, 7, number) ||
                (colon != std::string::npos && !parseInt(given.substr(colon + 1).c_str(), 0, 2, variant))) {
                error = "--minigame takes a type from 0 to 7 and an optional :VARIANT from 0 to 2, not '" + given + "'";
                return false;
            }
            options.minigameType = static_cast<int>(number);
            options.minigameVariant = static_cast<int>(variant);
        } else if (arg == "--frames") {
            const char* text = value("a count");
            if (!text) return false;
            // At least 1, because 0 in LaunchOptions::frames means no frame limit.
            if (!parseInt(text, 1, INT_MAX, number)) {
                error = std::string("--frames takes a positive count, not '") + text + "'";
                return false;
            }
            options.frames = static_cast<int>(number);
        } else {
            // Anything else, a stray bare argument included, is refused.
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // A replay needs every frame to move the clock as it did here.
    if (!options.recordPath.empty() && options.fixedStepMs == 0) options.fixedStepMs = LaunchOptions::RECORD_STEP_MS;
    return true;
}

// The program name goes first; the option lines here are kept in step with what parseLaunchOptions
// accepts only by hand.
std::string launchUsage(const char* program) {
    return std::string("Usage: ") + program +
           " [options]\n"
           "\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --data DIR         read content/ from DIR\n"
           "  --windowed         start in a window\n"
           "  --lang CODE        speak en, de or fr, whatever the options or the desktop say\n"
           "  --fullscreen       start in full screen\n"
           "  --seed N           fixed random seed\n"
           "  --fixed-step MS    every frame advances the game clock by exactly MS\n"
           "  --frames N         quit after N frames\n"
           "  --script FILE      play timed input from FILE (see README)\n"
           "  --record FILE      write what you do to FILE as a script that --script replays\n"
           "  --scene FOLDER     play the scene content/scenes/FOLDER on its own (no profile)\n"
           "  --mechanic N       with --scene: search mechanic 2-9\n"
           "  --relax            with --scene: no countdown\n"
           "  --gallery          open the content gallery instead of the game\n"
           "  --sandbox          open the input test screen instead of the game\n"
           "  --minigame TYPE[:VARIANT]  play one minigame (0-7), then the main menu\n"
           "  --verbose          print diagnostic lines (events, widgets, frame rate)\n";
}
