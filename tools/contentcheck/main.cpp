// contentcheck: proves that every file the code and the content name exists
// and parses. Lists each problem and exits 1 when there is any.
//   contentcheck --data BASE [--named DIR] [--src DIR] [--only CHECK]...
//   contentcheck --data BASE --src DIR --daily YYYY-MM-DD DAYS
// --only runs just the named checks, so a fixture needs only what they read;
// --daily generates the daily scenes of DAYS days from that date, as the game
// does, and runs the scene checks on each instead.
#include "Check.h"
#include "DailyCheck.h"
#include "platform/PlayDate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::string names;
    for (const ContentCheck& check : contentChecks()) names += "\n  " + check.name;
    std::fprintf(stderr,
                 "usage: contentcheck --data BASE [--named DIR] [--src DIR] [--only CHECK]...\n"
                 "       contentcheck --data BASE --src DIR --daily YYYY-MM-DD DAYS\nchecks:%s\n",
                 names.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    auto& checks = contentChecks();
    std::sort(checks.begin(), checks.end(), [](const ContentCheck& a, const ContentCheck& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    std::string base = ".";
    std::string named;
    std::string source;
    std::vector<std::string> only;
    std::optional<int> dailyFrom;
    int dailyDays = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--named" && i + 1 < argc) {
            named = argv[++i];
        } else if (arg == "--src" && i + 1 < argc) {
            source = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only.push_back(argv[++i]);
            const auto known = [&](const ContentCheck& check) { return check.name == only.back(); };
            if (std::none_of(checks.begin(), checks.end(), known)) {
                std::fprintf(stderr, "contentcheck: no check is called \"%s\"\n", only.back().c_str());
                return usage();
            }
        } else if (arg == "--daily" && i + 2 < argc) {
            dailyFrom = PlayDate::parse(argv[++i]);
            dailyDays = std::atoi(argv[++i]);
            if (!dailyFrom || dailyDays < 1) return usage();
        } else {
            return usage();
        }
    }
    CheckContext context(base, named);
    context.setSourceFolder(source);
    if (dailyFrom) {
        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        if (checkDailyScenes(context, *dailyFrom, dailyDays, threads) > 0) {
            std::fprintf(stderr, "contentcheck: %d problem(s) in %d daily scenes\n", context.problems(), dailyDays);
            return 1;
        }
        std::printf("contentcheck: %d daily scenes from %s passed the scene checks\n", dailyDays,
                    PlayDate::format(*dailyFrom).c_str());
        return 0;
    }
    std::size_t run = 0;
    for (const ContentCheck& check : checks) {
        if (!only.empty() && std::find(only.begin(), only.end(), check.name) == only.end()) continue;
        check.run(context);
        ++run;
    }
    if (context.problems() > 0) {
        std::fprintf(stderr, "contentcheck: %d problem(s) in %s/content\n", context.problems(), base.c_str());
        return 1;
    }
    std::printf("contentcheck: %zu checks passed on %s/content\n", run, base.c_str());
    return 0;
}
