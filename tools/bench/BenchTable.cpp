/*
 * Shared helpers for the benchmark programs: millisecond timing on a steady clock, min/median/max
 * summaries, a fixed-width table that sets each measured figure beside its limit with their ratio,
 * and a CSV that gathers the same rows across runs. It also writes quad files in the eleven-field
 * form the bare drawing program reads, runs a command through the shell and collects every "name
 * value" line it prints, and times picture decoding on its own. runProgram keys its map by name,
 * with values in print order, and stats takes one of those lists and sorts its own copy.
 */
#include "BenchTable.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bench {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the values by copy and sorts them; an empty list gives all zeros. For an even count the
// median is the mean of the two middle values: {4,1,3,2} sorts to 1,2,3,4 and gives 2.5.
Stats stats(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

Stats single(double value) { return {value, value, value}; }

void printHeader() {
    std::printf("%-40s %9s %9s %9s   %9s %9s %9s   %7s\n", "figure", "min", "median", "max", "limit min", "median",
                "max", "ratio");
}

void printRow(const Row& row) {
    // The ratio is 0 when the limit's median is not positive, which avoids dividing by zero.
    const double ratio = row.limit.median > 0 ? row.value.median / row.limit.median : 0;
    std::printf("%-40s %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f   %6.2fx  %s\n", row.figure.c_str(), row.value.min,
                row.value.median, row.value.max, row.limit.min, row.limit.median, row.limit.max, ratio,
                row.unit.c_str());
    std::fflush(stdout);
}

void appendCsv(const std::string& path, const std::string& label, const std::vector<Row>& rows) {
    if (path.empty()) return;
    // Checked before opening, because opening for append creates the file.
    const bool fresh = !std::filesystem::exists(path);
    std::ofstream out(path, std::ios::app);
    if (fresh) out << "label,figure,unit,min,median,max,limit_min,limit_median,limit_max,ratio\n";
    for (const Row& r : rows) {
        const double ratio = r.limit.median > 0 ? r.value.median / r.limit.median : 0;
        out << label << ',' << r.figure << ',' << r.unit << ',' << r.value.min << ',' << r.value.median << ','
            << r.value.max << ',' << r.limit.min << ',' << r.limit.median << ',' << r.limit.max << ',' << ratio << '\n';
    }
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void writeQuads(const std::string& path, const std::vector<Quad>& quads) {
    std::ofstream out(path);
    out << "# x y w h textureW textureH sx sy sw sh key\n";
    for (const Quad& q : quads)
        out << q.x << ' ' << q.y << ' ' << q.w << ' ' << q.h << ' ' << q.textureW << ' ' << q.textureH << ' ' << q.sx
            << ' ' << q.sy << ' ' << q.sw << ' ' << q.sh << ' ' << q.key << '\n';
}

std::map<std::string, std::vector<double>> runProgram(const std::string& command) {
    std::map<std::string, std::vector<double>> figures;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return figures;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        char name[128];
        double value = 0;
        // Lines that do not begin with a word and a number are ignored; the name is cut at 127
        // characters.
        if (std::sscanf(line, "%127s %lf", name, &value) == 2) figures[name].push_back(value);
    }
    // A non-zero exit status only prints a warning; the figures read so far are still returned.
    if (pclose(pipe) != 0) std::fprintf(stderr, "warning: %s: did not end well\n", command.c_str());
    return figures;
}

std::string bareCommand(const std::string& bare, const std::string& quads, int runs, int frames, int w, int h) {
    // The paths are in single quotes so the shell keeps spaces in them.
    return "'" + bare + "' '" + quads + "' --runs " + std::to_string(runs) + " --frames " + std::to_string(frames) +
           " --size " + std::to_string(w) + "x" + std::to_string(h);
}

double decodeAlone(const std::vector<std::string>& diskPaths) {
    const auto start = Clock::now();
    for (const std::string& path : diskPaths) {
        SDL_Surface* picture = IMG_Load(path.c_str());
        // Pictures that fail to load are skipped. Each surface is freed right away, so only
        // decoding and the RGBA conversion are timed.
        if (!picture) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(picture);
        SDL_FreeSurface(rgba);
    }
    return msSince(start);
}

}  // namespace bench
