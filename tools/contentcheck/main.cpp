// contentcheck: proves that every file the code and the content name exists
// and parses. Lists each problem and exits 1 when there is any.
//   contentcheck --data BASE [--named DIR] [--src DIR]
#include "Check.h"

#include <algorithm>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string base = ".";
    std::string named;
    std::string source;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--named" && i + 1 < argc) {
            named = argv[++i];
        } else if (arg == "--src" && i + 1 < argc) {
            source = argv[++i];
        } else {
            std::fprintf(stderr, "usage: contentcheck --data BASE [--named DIR] [--src DIR]\n");
            return 2;
        }
    }
    auto& checks = contentChecks();
    std::sort(checks.begin(), checks.end(), [](const ContentCheck& a, const ContentCheck& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    CheckContext context(base, named);
    context.setSourceFolder(source);
    for (const ContentCheck& check : checks) check.run(context);
    if (context.problems() > 0) {
        std::fprintf(stderr, "contentcheck: %d problem(s) in %s/content\n", context.problems(), base.c_str());
        return 1;
    }
    std::printf("contentcheck: %zu checks passed on %s/content\n", checks.size(), base.c_str());
    return 0;
}
