#pragma once

// What the benchmark programs share: timing, the table of figures beside
// their limits, the CSV, resident memory and the bare program's figures.
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);

struct Stats {
    double min = 0, median = 0, max = 0;
};

Stats stats(std::vector<double> values);
Stats single(double value);

// One figure beside its limit.
struct Row {
    std::string figure;
    Stats value, limit;
    std::string unit;
};

void printHeader();
void printRow(const Row& row);
// Appends the rows, labelled, to the CSV (with a header when the file is new).
void appendCsv(const std::string& path, const std::string& label, const std::vector<Row>& rows);

// Resident memory of this process.
long residentKb();

// The quads of one frame for the bare program, one per line:
// "x y w h textureW textureH sx sy sw sh key" (drawn rectangle in the layout,
// texture size, source rectangle in texels, texture key: quads with the same
// key share a texture).
struct Quad {
    float x = 0, y = 0, w = 0, h = 0;
    int textureW = 0, textureH = 0;
    float sx = 0, sy = 0, sw = 0, sh = 0;
    long key = 0;
};
void writeQuads(const std::string& path, const std::vector<Quad>& quads);

// Runs the bare program on a quad file in a window of w x h and collects
// every "name value" line it prints, by name, in order.
std::map<std::string, std::vector<double>> runProgram(const std::string& command);
std::string bareCommand(const std::string& bare, const std::string& quads, int runs, int frames, int w, int h);

}  // namespace bench

namespace bench {
// Decodes each picture file once into RGBA, as a texture needs it; milliseconds.
double decodeAlone(const std::vector<std::string>& diskPaths);
}  // namespace bench
