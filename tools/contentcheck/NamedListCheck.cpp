// Files the code names outside the resource groups, listed one per line in
// the named lists ("content/path/File.jpg [WxH]"), exist with the size given.
#include "Check.h"
#include "ContentProbe.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const RegisterCheck registration("named files", 20, [](CheckContext& context) {
    // With no named-lists folder configured, the check does nothing and reports nothing.
    if (context.namedListsFolder().empty()) return;
    namespace fs = std::filesystem;
    std::vector<fs::path> lists;
    std::error_code error;
    // Only the `.txt` files directly in the folder are read. The error_code form makes a listing
    // failure a reported problem instead of an exception.
    for (const auto& entry : fs::directory_iterator(context.namedListsFolder(), error))
        if (entry.path().extension() == ".txt") lists.push_back(entry.path());
    if (error) {
        context.problem(context.namedListsFolder(), "cannot list the named files: " + error.message());
        return;
    }
    // Sorting by path makes the lists, and so their reports, come in a fixed order.
    std::sort(lists.begin(), lists.end());
    for (const fs::path& list : lists) {
        std::ifstream in(list);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // `number` counts every physical line, blank and comment lines too, so the reported
            // line matches the file.
            ++number;
            const std::size_t hash = line.find('#');
            // Everything from '#' on is dropped; a line left without a path is skipped.
            if (hash != std::string::npos) line.resize(hash);
            std::istringstream fields(line);
            std::string path, size;
            if (!(fields >> path)) continue;
            // The size is optional and any further fields are ignored; with no size, existence is
            // all that is checked.
            fields >> size;
            const std::string where = " (named in " + list.filename().string() + ":" + std::to_string(number) + ")";
            const std::string disk = context.find(path);
            if (disk.empty()) {
                context.problem(path, "missing" + where);
                continue;
            }
            if (size.empty()) continue;
            int wantW = 0, wantH = 0;
            // "1024x768" gives 1024 and 768; anything that does not yield two numbers is reported
            // against the list itself.
            if (std::sscanf(size.c_str(), "%dx%d", &wantW, &wantH) != 2) {
                context.problem(list.string(), "line " + std::to_string(number) + ": size \"" + size + "\" is not WxH");
                continue;
            }
            int w = 0, h = 0;
            // An empty string means the picture was read and `w`, `h` hold its size; otherwise the
            // string is the problem.
            const std::string problem = ContentProbe::picture(disk, &w, &h);
            if (!problem.empty()) context.problem(path, problem + where);
            else if (w != wantW || h != wantH)
                context.problem(path,
                                "is " + std::to_string(w) + "x" + std::to_string(h) + ", must be " + size + where);
        }
    }
});

}  // namespace
