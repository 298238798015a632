// The game's start-up and main menu beside their limits, in one run: start-up
// to the first drawn frame of the main menu against decoding every picture
// start-up decodes (and against a bare SDL2 + GL program's first frame with
// the menu's quads), the main menu's frame at 1024 x 768 and 1920 x 1080
// against that bare program (barequads) drawing the same quads, and resident
// memory against the RGBA bytes of the textures, for the game and for the bare
// program holding the same textures; then a walk through the screens a player
// meets, every frame timed, against twice the median of its screen.
// Each run is a fresh process (this program with --once) playing the real
// game: the logo sequence on a fast clock, then the main menu of a returning
// player. Each run is paired with one that decodes nothing ahead of use (one
// thread), and start-up is split into its stages. Run by hand (tools/bench/run); ./check runs it once with --quick.
#include "BenchTable.h"
#include "engine/LaunchOptions.h"
#include "engine/SaveGame.h"
#include "game/MyGameApp.h"
#include "game/ScreenBuilder.h"
#include "media/GLGraphics.h"
#include "media/GLTexture.h"
#include "media/PictureDecoder.h"
#include "media/PicturePrefetch.h"
#include "media/Texture.h"
#include "menus/MainMenu.h"
#include "platform/Log.h"
#include "platform/TickSource.h"
#include "play/GameScene.h"
#include "progress/Navigator.h"
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::msSince;

const Clock::time_point programStart = Clock::now();

std::set<std::string>& decodedPictures() {
    static std::set<std::string> paths;
    return paths;
}

void noteDecoded(const std::string& diskPath) { decodedPictures().insert(diskPath); }

// Draws as the game does and notes every textured quad: its bounding box in
// the layout (through the current matrix), source rectangle and texture.
class RecordingGraphics : public GLGraphics {
public:
    void drawImageStretched(int x, int y, int w, int h, Texture* texture, const Rect& source, Color color) override {
        const float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
        note(texture, source, {{x1, y1}, {x1 + w, y1}, {x1 + w, y1 + h}, {x1, y1 + h}});
        GLGraphics::drawImageStretched(x, y, w, h, texture, source, color);
    }
    void drawImageQuad(Texture* texture, PointF p1, PointF p2, PointF p3, PointF p4, const Rect& source,
                       Color color) override {
        note(texture, source, {p1, p2, p3, p4});
        GLGraphics::drawImageQuad(texture, p1, p2, p3, p4, source, color);
    }
    // Each band of the mesh as the quad it fills.
    void drawImageMesh(Texture* texture, const std::vector<MeshRow>& rows, float sourceX1, float sourceX2,
                       Color color) override {
        for (std::size_t k = 0; k + 1 < rows.size(); ++k)
            note(texture, Rect(sourceX1, rows[k].sourceY, sourceX2, rows[k + 1].sourceY),
                 {rows[k].left, rows[k].right, rows[k + 1].right, rows[k + 1].left});
        GLGraphics::drawImageMesh(texture, rows, sourceX1, sourceX2, color);
    }
    std::vector<bench::Quad> quads;

private:
    void note(Texture* texture, const Rect& source, const std::vector<PointF>& corners) {
        if (!texture || texture->textureWidth() <= 0) return;
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const PointF& p : corners) {
            const float x = m[0] * p.x + m[4] * p.y + m[12], y = m[1] * p.x + m[5] * p.y + m[13];
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        quads.push_back({left, top, right - left, bottom - top, texture->textureWidth(), texture->textureHeight(),
                         static_cast<float>(source.x1), static_cast<float>(source.y1),
                         static_cast<float>(source.x2 - source.x1), static_cast<float>(source.y2 - source.y1),
                         static_cast<long>(reinterpret_cast<std::uintptr_t>(texture))});
    }
};

// The game, stepped frame by frame by the benchmark.
class BenchApp : public MyGameApp {
public:
    using MyGameApp::MyGameApp;

    // Every frame timed is drawn whole, still or not, through the queue the
    // game draws through (which leaves out what an opaque picture hides).
    void begin() {
        graphics()->setPartialFrames(false);
        startFrames();
    }
    void frame(int ms) {
        graphics()->redrawNextFrame();
        pollEvents();
        if (auto* manual = dynamic_cast<ManualTickSource*>(ticks_.get())) manual->advance(static_cast<unsigned>(ms));
        updateFrame();
        renderFrame();
    }
    bool mainMenuOnTop() const { return dynamic_cast<MainMenu*>(topState()) != nullptr; }
    // The real main loop, left alone for `seconds` once the screen to measure
    // is up: the main menu, or for a scene a second after its first frame.
    void idle(bool scene, double seconds) {
        idleScene_ = scene;
        idleSeconds_ = seconds;
        run();
    }
    double idleCpuSeconds = 0, idleWallSeconds = 0;
    int idleFrames = 0;
    std::vector<bench::Quad> recordFrame() {
        RecordingGraphics recorder;
        recorder.setViewport(graphics()->viewport());
        recorder.beginFrame();
        recorder.clear();
        drawStates(&recorder);
        return recorder.quads;
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(window(), w, h);
        for (int i = 0; i < 20; ++i) {
            pollEvents();
            int drawnW = 0, drawnH = 0;
            SDL_GL_GetDrawableSize(window(), &drawnW, &drawnH);
            if (drawnW == w && drawnH == h && graphics()->viewport().windowHeight == h) return;
            SDL_Delay(10);
        }
    }

protected:
    void onFrameTime(int& ms) override {
        MyGameApp::onFrameTime(ms);
        if (idleSeconds_ <= 0) return;
        const auto now = Clock::now();
        if (!started_) {
            if (!idleScene_ && !mainMenuOnTop()) return;
            if (firstFrame_ == Clock::time_point{}) firstFrame_ = now;
            if (std::chrono::duration<double>(now - firstFrame_).count() < 1.0) return;
            started_ = true;
            from_ = now;
            cpuFrom_ = cpuSeconds();
            idleFrames = 0;
            return;
        }
        ++idleFrames;
        idleWallSeconds = std::chrono::duration<double>(now - from_).count();
        if (idleWallSeconds < idleSeconds_) return;
        idleCpuSeconds = cpuSeconds() - cpuFrom_;
        requestExit(true);
    }

private:
    static double cpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    bool idleScene_ = false, started_ = false;
    double idleSeconds_ = 0, cpuFrom_ = 0;
    Clock::time_point firstFrame_{}, from_{};
};

LaunchOptions gameOptions(const std::string& data) {
    LaunchOptions options;
    options.dataDir = data;
    options.fullScreen = false;
    options.seed = 1;
    options.fixedStepMs = 16;
    return options;
}

// A returning player, so the main menu opens without the name question.
int prepare(const std::string& data) {
    Log::setSilent(true);
    BenchApp app(gameOptions(data), data);
    ProfileContainer* profiles = app.profiles();
    if (!profiles || !app.catalogue()) return 1;
    if (!profiles->currentProfile()) ProgressFlow(*profiles, *app.catalogue()).createProfile("Bench");
    app.saveStore()->save();
    return 0;
}

double frameMs(BenchApp& app, int frames) {
    glFinish();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) app.frame(16);
    glFinish();
    return msSince(start) / frames;
}

// One run: prints "name value" lines for the parent.
int once(const std::string& data, const std::string& quadsPrefix, int runs, int frames,
         const std::vector<std::pair<int, int>>& sizes) {
    PictureDecoder::setObserver(noteDecoded);
    BenchApp app(gameOptions(data), data);
    if (!app.init()) return 1;
    const double initialised = msSince(programStart);
    app.begin();
    // The logo on a fast clock: its pictures load, its length does not count.
    constexpr int LOGO_STEP_MS = 2000, MAX_FRAMES = 500;
    // The first frame a player sees: the logo's (or the main menu's when there is none).
    app.frame(LOGO_STEP_MS);
    glFinish();
    const double firstFrame = msSince(programStart);
    int count = 0;
    while (!app.mainMenuOnTop() && count++ < MAX_FRAMES) app.frame(LOGO_STEP_MS);
    if (!app.mainMenuOnTop()) {
        std::fprintf(stderr, "error: the main menu never came\n");
        return 1;
    }
    const double menuBuilt = msSince(programStart);
    app.frame(16);
    glFinish();
    const double startup = msSince(programStart);
    PictureDecoder::setObserver(nullptr);
    const std::vector<std::string> pictures(decodedPictures().begin(), decodedPictures().end());
    std::printf("startup_ms %.3f\n", startup);
    std::printf("first_frame_ms %.3f\n", firstFrame);
    std::printf("stage_init_ms %.3f\n", initialised);
    std::printf("stage_logo_ms %.3f\n", menuBuilt - initialised);
    std::printf("stage_first_frame_ms %.3f\n", startup - menuBuilt);
    std::printf("pictures %zu\n", pictures.size());
    std::printf("decode_ms %.3f\n", bench::decodeAlone(pictures));
    // Past the fade in, then as it stands.
    for (int i = 0; i < 100; ++i) app.frame(16);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const auto [w, h] = sizes[s];
        app.resize(w, h);
        for (int i = 0; i < 5; ++i) app.frame(16);
        const std::vector<bench::Quad> quads = app.recordFrame();
        bench::writeQuads(quadsPrefix + std::to_string(s), quads);
        std::printf("quads_%zu %zu\n", s, quads.size());
        for (int run = 0; run < runs; ++run) std::printf("frame_ms_%zu %.3f\n", s, frameMs(app, frames));
        if (s == 0) {
            std::printf("resident_mb %.3f\n", bench::residentKb() / 1024.0);
            std::printf("texture_mb %.3f\n", GLTexture::uploadedBytes() / (1024.0 * 1024.0));
        }
    }
    std::fflush(stdout);
    return 0;
}

// A player's walk, every frame timed as drawn (the clock steps 16 ms a frame):
// the main menu, a quick-play scene from its load and fade in, a miss and the
// pause of a dialog-like results panel, a brain game from its start, and the
// next scene. Each screen is opened inside its first timed frame, as a click
// opens it in the game. Prints "walk_<screen> ms" a frame, and how much of
// the first went into opening it ("walk_opening_<screen>").
int walkOnce(const std::string& data, int framesPerScreen) {
    BenchApp app(gameOptions(data), data);
    // The clock steps for the same walk every run, but a player's game runs on
    // the real one, where a frame never waits for a picture still decoding.
    GLTexture::setUploadsWaitForPictures(false);
    if (!app.init()) return 1;
    app.begin();
    for (int count = 0; !app.mainMenuOnTop() && count < 500; ++count) app.frame(2000);
    SceneCatalogue* catalogue = app.catalogue();
    if (!app.mainMenuOnTop() || !catalogue) return 1;
    // `opening` runs in the first frame timed, as a click would run it there.
    bool opened = true;
    auto timed = [&](const char* screen, int frames, const std::function<bool()>& opening, int clickAt = -1) {
        for (int i = 0; i < frames; ++i) {
            if (i == clickAt) {
                // A press and a release in the middle of the layout, as the mouse sends them.
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event event{};
                    event.type = type;
                    event.button.button = SDL_BUTTON_LEFT;
                    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                    event.button.x = 520;
                    event.button.y = 380;
                    event.button.windowID = SDL_GetWindowID(app.window());
                    SDL_PushEvent(&event);
                }
            }
            const auto start = Clock::now();
            if (i == 0 && opening) opened = opening();
            if (i == 0 && opening) std::printf("walk_opening_%s %.3f\n", screen, msSince(start));
            if (!opened) return false;
            app.frame(16);
            glFinish();
            std::printf("walk_%s %.3f\n", screen, msSince(start));
        }
        return true;
    };
    if (!timed("main_menu", framesPerScreen, nullptr)) return 1;
    catalogue->setQuickPlay(true);
    catalogue->setMinigameDue(false);
    if (!timed(
            "scene", 2 * framesPerScreen, [&] { return app.screens().startNextStep(); }, framesPerScreen))
        return 1;
    GameScene* scene = app.currentGameScene();
    if (!scene) return 1;
    auto results = [&] {
        app.screens().showResults(scene->statistics(), Navigator::SCENE_RESULTS, scene);
        return true;
    };
    if (!timed("results", framesPerScreen, results)) return 1;
    if (!timed("brain_game", 2 * framesPerScreen, [&] { return app.screens().openMinigame(0, 0); })) return 1;
    auto nextScene = [&] {
        catalogue->setMinigameDue(false);
        return app.screens().startNextStep(true);
    };
    if (!timed("next_scene", 2 * framesPerScreen, nextScene)) return 1;
    std::fflush(stdout);
    return 0;
}

// An idle screen on the real main loop and a real clock: CPU seconds per wall
// second and frames a second, as a player thinking leaves it.
int idleOnce(const std::string& data, const std::string& scene, double seconds) {
    LaunchOptions options = gameOptions(data);
    options.fixedStepMs = 0;
    // "minigame:N" idles in brain game N, waiting on its opening words.
    if (scene.rfind("minigame:", 0) == 0) {
        options.minigameType = std::atoi(scene.c_str() + 9);
        options.minigameVariant = 0;
    } else {
        options.scene = scene;
    }
    options.relax = true;
    BenchApp app(options, data);
    if (!app.init()) return 1;
    app.idle(!scene.empty(), seconds);
    if (app.idleWallSeconds <= 0) return 1;
    std::printf("idle_cpu %.4f\n", app.idleCpuSeconds / app.idleWallSeconds);
    std::printf("idle_fps %.2f\n", app.idleFrames / app.idleWallSeconds);
    std::fflush(stdout);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: menubench [--data DIR] [--bare PROGRAM] [--csv FILE] [--label TEXT] [--runs N] [--frames N]\n"
                 "                 [--size WxH]... [--threads N] [--idle SECONDS] [--idle-scene FOLDER] [--quick]\n");
    return 2;
}

std::vector<double> figure(const std::map<std::string, std::vector<double>>& figures, const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? std::vector<double>{} : found->second;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = ".", bare, csv, label, mode, quadsPrefix, idleScene = "A01", idleOnlyScene;
    double idleSeconds = 10;
    int runs = 5, frames = 100, threads = -1;
    bool quick = false, sizesGiven = false;
    std::vector<std::pair<int, int>> sizes{{1024, 768}, {1920, 1080}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick" || arg == "--once" || arg == "--prepare" || arg == "--idle-once" || arg == "--walk-once") {
            if (arg == "--quick") quick = true;
            else mode = arg;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--data") data = value;
        else if (arg == "--bare") bare = value;
        else if (arg == "--csv") csv = value;
        else if (arg == "--label") label = value;
        else if (arg == "--quads") quadsPrefix = value;
        else if (arg == "--threads") threads = std::atoi(value);
        else if (arg == "--idle") idleSeconds = std::max(1.0, std::atof(value));
        else if (arg == "--idle-scene") idleScene = value;
        else if (arg == "--idle-only-scene") idleOnlyScene = value;
        else if (arg == "--runs") runs = std::max(1, std::atoi(value));
        else if (arg == "--frames") frames = std::max(1, std::atoi(value));
        else if (arg == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(value, "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return usage();
            if (!sizesGiven) sizes.clear();
            sizesGiven = true;
            sizes.push_back({w, h});
        } else return usage();
    }
    if (quick) {
        runs = 1;
        frames = 3;
        idleSeconds = 2;
        if (!sizesGiven) sizes = {{1024, 768}};
    }
    data = std::filesystem::absolute(data).string();
    if (mode == "--prepare") return prepare(data);
    if (threads >= 0) PicturePrefetch::setWorkers(threads);
    if (mode == "--once") return once(data, quadsPrefix, 1, frames, sizes);
    if (mode == "--idle-once") return idleOnce(data, idleOnlyScene, idleSeconds);
    if (mode == "--walk-once") return walkOnce(data, frames);

    // Each run a fresh game in a fresh process, with its own settings folder.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("menubench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "appdata");
    setenv("APPDATA", (scratch / "appdata").c_str(), 1);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string common = "'" + self + "' --data '" + data + "'";
    if (std::system((common + " --prepare").c_str()) != 0) {
        std::fprintf(stderr, "error: %s: cannot prepare a player\n", (scratch / "appdata").c_str());
        return 1;
    }
    std::string sizeArgs;
    for (const auto& [w, h] : sizes) sizeArgs += " --size " + std::to_string(w) + "x" + std::to_string(h);
    const std::string prefix = (scratch / "menu.quads").string();
    std::map<std::string, std::vector<double>> game, oneThread;
    for (int run = 0; run < runs; ++run) {
        auto figures = bench::runProgram(common + " --once --quads '" + prefix + "' --frames " +
                                         std::to_string(frames) + sizeArgs);
        for (auto& [name, values] : figures) game[name].insert(game[name].end(), values.begin(), values.end());
        // Paired: the same start-up with no pictures decoded ahead.
        if (threads != 0) {
            auto alone =
                bench::runProgram(common + " --once --threads 0 --quads '" + prefix + "' --frames 1 --size 1024x768");
            for (auto& [name, values] : alone)
                oneThread[name].insert(oneThread[name].end(), values.begin(), values.end());
        }
    }
    if (figure(game, "startup_ms").empty()) {
        std::fprintf(stderr, "error: the game did not reach its main menu\n");
        return 1;
    }

    std::vector<bench::Row> rows;
    auto add = [&](bench::Row row) {
        rows.push_back(std::move(row));
        bench::printRow(rows.back());
    };
    bench::printHeader();
    const int pictures = static_cast<int>(figure(game, "pictures").front());
    add({"start-up to main menu (" + std::to_string(pictures) + " pictures)", bench::stats(figure(game, "startup_ms")),
         bench::stats(figure(game, "decode_ms")), "ms"});
    if (!figure(oneThread, "startup_ms").empty())
        add({"  the same on one thread", bench::stats(figure(oneThread, "startup_ms")),
             bench::stats(figure(game, "decode_ms")), "ms"});
    std::printf("  stages, median ms:  window, GL, sound and global pictures %.2f  logo to main menu built %.2f"
                "  first frame %.2f\n",
                bench::stats(figure(game, "stage_init_ms")).median, bench::stats(figure(game, "stage_logo_ms")).median,
                bench::stats(figure(game, "stage_first_frame_ms")).median);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const auto [w, h] = sizes[s];
        const std::string quads = prefix + std::to_string(s);
        std::map<std::string, std::vector<double>> limit;
        if (!bare.empty()) limit = bench::runProgram(bench::bareCommand(bare, quads, runs, frames, w, h));
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        if (s == 0) {
            add({"start-up vs bare program's first frame", bench::stats(figure(game, "startup_ms")),
                 bench::stats(figure(limit, "first_frame_ms")), "ms"});
            // What a player waits for: the window's first picture (the logo), the
            // main menu being built behind the logo's seconds.
            add({"first frame (the logo's) vs bare program's", bench::stats(figure(game, "first_frame_ms")),
                 bench::stats(figure(limit, "first_frame_ms")), "ms"});
        }
        const auto quadCount = figure(game, "quads_" + std::to_string(s));
        add({"frame main menu " + size + " (" +
                 std::to_string(quadCount.empty() ? 0 : static_cast<int>(quadCount.front())) + " quads)",
             bench::stats(figure(game, "frame_ms_" + std::to_string(s))), bench::stats(figure(limit, "frame_ms")),
             "ms"});
        if (s == 0) {
            // The goal: the display's 60 frames a second under the software renderer.
            std::vector<double> rates;
            for (double ms : figure(game, "frame_ms_0")) rates.push_back(1000.0 / ms);
            add({"  main menu frames a second / goal", bench::stats(rates), bench::single(60), "fps"});
            if (!bare.empty()) {
                // What the thinnest quads cost the bare program (a software renderer
                // shades blocks of four rows, so one-pixel strips cost as four).
                auto thick =
                    bench::runProgram(bench::bareCommand(bare, quads, runs, frames, w, h) + " --taller-than 2");
                const auto all = figure(limit, "quads"), kept = figure(thick, "quads");
                const int thin = all.empty() || kept.empty() ? 0 : static_cast<int>(all.front() - kept.front());
                add({"  bare program, all quads / without its " + std::to_string(thin) + " thinnest",
                     bench::stats(figure(limit, "frame_ms")), bench::stats(figure(thick, "frame_ms")), "ms"});
            }
            add({"resident main menu (all / textures)", bench::stats(figure(game, "resident_mb")),
                 bench::stats(figure(game, "texture_mb")), "MB"});
            add({"bare program resident (same quads)", bench::stats(figure(limit, "resident_mb")),
                 bench::stats(figure(limit, "texture_mb")), "MB"});
        }
    }
    // Idle: the real main loop on a real clock, the player thinking.
    const int idleRuns = std::min(runs, 3);
    const std::string idleArgs = " --idle-once --idle " + std::to_string(idleSeconds);
    for (const std::string& scene : {std::string(), idleScene, std::string("minigame:0")}) {
        std::vector<double> cpu, fps;
        for (int run = 0; run < idleRuns; ++run) {
            auto figures = bench::runProgram(common + idleArgs + (scene.empty() ? "" : " --idle-only-scene " + scene));
            const auto c = figure(figures, "idle_cpu"), f = figure(figures, "idle_fps");
            cpu.insert(cpu.end(), c.begin(), c.end());
            fps.insert(fps.end(), f.begin(), f.end());
        }
        if (cpu.empty()) continue;
        const std::string what = scene.empty()                      ? "main menu"
                                 : scene.rfind("minigame:", 0) == 0 ? "brain game " + scene.substr(9)
                                                                    : "scene " + scene;
        add({"idle " + what + ", CPU s per s / goal", bench::stats(cpu), bench::single(0.25), "core"});
        add({"  its frames a second / display rate", bench::stats(fps), bench::single(60), "fps"});
    }
    // The walk: no frame of a screen over twice that screen's median.
    std::map<std::string, std::vector<double>> walk;
    for (int run = 0; run < idleRuns; ++run)
        for (auto& [name, values] :
             bench::runProgram(common + " --walk-once --frames " + std::to_string(quick ? 20 : 120)))
            walk[name].insert(walk[name].end(), values.begin(), values.end());
    if (!walk.empty())
        std::printf("\nwalk (%d run%s), frame ms:      p50       p99       max   max/p50 (goal 2.00x)\n", idleRuns,
                    idleRuns == 1 ? "" : "s");
    for (const char* screen : {"main_menu", "scene", "results", "brain_game", "next_scene"}) {
        std::vector<double> times = figure(walk, std::string("walk_") + screen);
        if (times.empty()) continue;
        std::sort(times.begin(), times.end());
        const auto at = [&](double share) {
            return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
        };
        const double p50 = at(0.5), p99 = at(0.99), worst = times.back();
        std::string name = screen;
        std::replace(name.begin(), name.end(), '_', ' ');
        const std::vector<double> opening = figure(walk, std::string("walk_opening_") + screen);
        std::printf("  %-28s %9.2f %9.2f %9.2f %8.2fx", name.c_str(), p50, p99, worst, worst / p50);
        if (!opening.empty()) std::printf("   opening it %.2f", bench::stats(opening).median);
        std::printf("\n");
        rows.push_back({"walk " + name + " (p50 / p99 / max)", {p50, p99, worst}, bench::single(2 * p50), "ms"});
    }
    std::filesystem::remove_all(scratch);
    bench::appendCsv(csv, label, rows);
    return 0;
}
