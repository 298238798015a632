// The bare limit of a scene's frame: a plain SDL2 + OpenGL program that draws
// the same textured quads, at the same sizes from textures of the same sizes,
// with nothing of the game in between. Reads the quads from a file (one
// "x y w h textureW textureH" per line, drawing order) and prints the frame
// times of each run in milliseconds. --taller-than H leaves out the quads H
// layout pixels high or less, to show what thin strips cost on their own.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of the quad file. sx, sy, sw and sh are the source rectangle in texels, and key picks a
// shared texture; main fills all five when a line gives only the first six fields.
struct Quad {
    float x, y, w, h;
    int textureW, textureH;
    float sx, sy, sw, sh;
    long key;
    GLuint texture = 0;
};

// The number after "VmRSS:" in /proc/self/status, in kB. It returns 0 when that line is missing or
// the file cannot be read.
long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Pixels with some of everything a scene picture has: colour, holes, soft edges.
std::vector<unsigned char> pattern(int w, int h, int seed) {
    // Row-major RGBA, four bytes a pixel.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The colour channels wrap within a byte and shift with seed, so each texture differs.
            p[0] = static_cast<unsigned char>(x * 3 + seed);
            p[1] = static_cast<unsigned char>(y * 5 + seed * 7);
            p[2] = static_cast<unsigned char>((x ^ y) + seed);
            // Alpha in 8x8 blocks cycles through 0, 127 and 254. For example, x=8, y=0 gives
            // (1+0)%3=1, so 127; x=16 gives 2, so 254.
            p[3] = static_cast<unsigned char>(((x / 8 + y / 8) % 3) * 127);
        }
    return rgba;
}

// Exit status 2 marks a usage error.
int usage() {
    std::fprintf(stderr, "usage: barequads QUADFILE [--runs N] [--frames N] [--size WxH] [--taller-than H]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so first_frame_ms covers SDL start-up, the window, texture
    // uploads and the first drawn frame.
    const auto started = std::chrono::steady_clock::now();
    if (argc < 2) return usage();
    const std::string quadFile = argv[1];
    int runs = 5, frames = 100, windowW = 1024, windowH = 768;
    float tallerThan = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an option given last is a usage error.
        if (i + 1 >= argc) return usage();
        // atoi gives 0 for text that is not a number; max raises that to 1.
        if (arg == "--runs") runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--frames") frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--taller-than") tallerThan = static_cast<float>(std::atof(argv[++i]));
        else if (arg == "--size") {
            if (std::sscanf(argv[++i], "%dx%d", &windowW, &windowH) != 2) return usage();
        } else return usage();
    }
    std::vector<Quad> quads;
    std::ifstream in(quadFile);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Quad q{};
        // Lines without six readable fields, or with a texture side below 1, are skipped silently.
        if (!(fields >> q.x >> q.y >> q.w >> q.h >> q.textureW >> q.textureH) || q.textureW < 1 || q.textureH < 1)
            continue;
        // For a six-field line the source is the drawn size taken as texels, and the key is
        // negative and different for each quad kept, so no texture is shared.
        if (!(fields >> q.sx >> q.sy >> q.sw >> q.sh >> q.key)) {
            q.sx = q.sy = 0;
            q.sw = q.w;
            q.sh = q.h;
            q.key = -static_cast<long>(quads.size()) - 1;
        }
        // With the default of 0, every quad with a positive height is kept.
        if (q.h > tallerThan) quads.push_back(q);
    }
    if (quads.empty()) {
        std::fprintf(stderr, "error: %s: no quads\n", quadFile.c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "error: no video: %s\n", SDL_GetError());
        return 1;
    }
    // A 2.1 compatibility context, which the glBegin/glEnd drawing and fixed-function matrices
    // below need.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare quads", 0, 0, windowW, windowH, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "error: no GL window: %s\n", SDL_GetError());
        return 1;
    }
    // No vsync, so swaps do not wait for the display and frame times measure only the drawing.
    SDL_GL_SetSwapInterval(0);
    // The 1024 x 768 layout scaled into the window, bars at the sides.
    const double scale = std::min(windowW / 1024.0, windowH / 768.0);
    // At 1920 x 1080 the scale is min(1.875, 1.40625) = 1.40625, giving a 1440 x 1080 view placed
    // at x = 240.
    const int viewW = static_cast<int>(1024 * scale), viewH = static_cast<int>(768 * scale);
    glViewport((windowW - viewW) / 2, (windowH - viewH) / 2, viewW, viewH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Layout units with the origin at the top left and y pointing down, matching the quad file's
    // coordinates.
    glOrtho(0, 1024, 768, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    int seed = 0;
    double textureBytes = 0;
    // Maps each key to its texture, so a key is uploaded and counted in textureBytes only once.
    std::map<long, GLuint> shared;
    for (Quad& q : quads) {
        if (auto known = shared.find(q.key); known != shared.end()) {
            q.texture = known->second;
            continue;
        }
        textureBytes += 4.0 * q.textureW * q.textureH;
        glGenTextures(1, &q.texture);
        glBindTexture(GL_TEXTURE_2D, q.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<unsigned char> pixels = pattern(q.textureW, q.textureH, ++seed);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, q.textureW, q.textureH, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        shared[q.key] = q.texture;
    }
    auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4ub(255, 255, 255, 255);
        for (const Quad& q : quads) {
            glBindTexture(GL_TEXTURE_2D, q.texture);
            // Texel coordinates divided by the texture size give normalised texture coordinates.
            const float u1 = q.sx / q.textureW, v1 = q.sy / q.textureH;
            const float u2 = (q.sx + q.sw) / q.textureW, v2 = (q.sy + q.sh) / q.textureH;
            glBegin(GL_QUADS);
            glTexCoord2f(u1, v1);
            glVertex2f(q.x, q.y);
            glTexCoord2f(u2, v1);
            glVertex2f(q.x + q.w, q.y);
            glTexCoord2f(u2, v2);
            glVertex2f(q.x + q.w, q.y + q.h);
            glTexCoord2f(u1, v2);
            glVertex2f(q.x, q.y + q.h);
            glEnd();
        }
        SDL_GL_SwapWindow(window);
    };
    frame();
    // glFinish waits for the GPU to finish, so the first frame counts until it is really drawn.
    glFinish();
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - started;
    // Four warm-up frames that are not timed.
    for (int i = 0; i < 4; ++i) frame();
    glFinish();
    std::printf("quads %zu\n", quads.size());
    std::printf("first_frame_ms %.3f\n", first.count());
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) frame();
        glFinish();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The average time per frame over this run.
        std::printf("frame_ms %.3f\n", spent.count() / frames);
        std::fflush(stdout);
    }
    std::printf("resident_mb %.3f\n", residentKb() / 1024.0);
    std::printf("texture_mb %.3f\n", textureBytes / (1024.0 * 1024.0));
    // Deletes each texture once through the map, even when several quads share it.
    for (const auto& [key, texture] : shared) glDeleteTextures(1, &texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
