// Scene figures beside their physical limits, in one run: loading each scene
// against decoding its pictures once, the frame time of the busiest scene
// against a bare SDL2 + GL program drawing the same quads (barequads, beside
// this program), and resident memory against the scene's texture bytes.
// Prints min / median / max over several runs and appends rows to a CSV.
// Run by hand (tools/bench/run); ./check runs it once with --quick.
#include "anim/AnimationFile.h"
#include "gui/AnimationPlayer.h"
#include "media/GLGraphics.h"
#include "media/GLTexture.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "platform/Letterbox.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/ClassKeys.h"
#include "scene/CollectableItem.h"
#include "scene/Scene.h"
#include "scene/SceneFile.h"
#include "scene/SceneObject.h"
#include "scene/SceneObjectDrawer.h"
#include "scene/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A scene as the game builds it, without the game's rules.
class BenchScene : public Scene {
public:
    explicit BenchScene(std::string folder) : folder_(std::move(folder)), player_(nullptr) {}
    void onKey(int, int) override {}
    void initialise(ResourceManager*) override { loaded = load("content/scenes/" + folder_ + "/", "Scene.xml"); }
    void onScreenClosed(int) override {}
    void onShown() override {}
    void registerObjectClasses() override { registerStandardClasses(); }
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override { return gameClassKey(type, typeId); }
    AnimationPlayer* animationPlayer() override { return &player_; }
    bool loaded = false;

private:
    std::string folder_;
    AnimationPlayer player_;
};

struct Stats {
    double min = 0, median = 0, max = 0;
};

Stats stats(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

struct Options {
    std::string data = ".";
    std::string bare;  // the barequads program
    std::string csv;
    std::string label;
    int runs = 5;
    int frames = 100;
    std::vector<std::pair<int, int>> sizes{{1024, 768}, {1920, 1080}};
    std::vector<std::string> scenes;  // empty: every scene of the pack
    bool quick = false;
};

// One figure beside its limit.
struct Row {
    std::string figure;
    Stats value, limit;
    std::string unit;
};

void printRow(const Row& row) {
    const double ratio = row.limit.median > 0 ? row.value.median / row.limit.median : 0;
    std::printf("%-34s %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f   %6.2fx  %s\n", row.figure.c_str(), row.value.min,
                row.value.median, row.value.max, row.limit.min, row.limit.median, row.limit.max, ratio, row.unit.c_str());
    std::fflush(stdout);
}

void appendCsv(const Options& options, const std::vector<Row>& rows) {
    if (options.csv.empty()) return;
    const bool fresh = !std::filesystem::exists(options.csv);
    std::ofstream out(options.csv, std::ios::app);
    if (fresh) out << "label,figure,unit,min,median,max,limit_min,limit_median,limit_max,ratio\n";
    for (const Row& r : rows) {
        const double ratio = r.limit.median > 0 ? r.value.median / r.limit.median : 0;
        out << options.label << ',' << r.figure << ',' << r.unit << ',' << r.value.min << ',' << r.value.median << ','
            << r.value.max << ',' << r.limit.min << ',' << r.limit.median << ',' << r.limit.max << ',' << ratio << '\n';
    }
}

// Every picture file a scene names, its alpha companions and the pictures of
// its keyframed animations, as content paths.
std::vector<std::string> scenePictures(const std::string& folder) {
    std::set<std::string> paths;
    const std::string base = "content/scenes/" + folder + "/";
    SceneFileContents contents;
    std::string problem;
    if (!SceneFile::read(base + "Scene.xml", contents, problem)) return {};
    for (const SceneFileItem& item : contents.items) {
        const ItemAttributes& record = item.record;
        const int key = gameClassKey(record.type, record.typeId);
        if (key == ClassKey::ANIMATION_PLAYER) {
            AnimationData animation;
            if (!AnimationFile::read(record.infoTip, animation)) continue;
            for (const AnimationObjectData& object : animation.objects)
                if (!object.file.empty()) paths.insert(AnimationFile::folderOf(record.infoTip) + object.file);
        } else if (!record.image.empty()) {
            paths.insert(base + record.image);
        }
    }
    std::vector<std::string> all;
    for (const std::string& path : paths) {
        all.push_back(path);
        const std::string companion = GLTexture::alphaCompanionPath(path);
        if (!companion.empty() && contentResolver().exists(companion)) all.push_back(companion);
    }
    return all;
}

// Decodes each picture once, into RGBA as a texture needs it.
double decodeAlone(const std::vector<std::string>& disk) {
    const auto start = Clock::now();
    for (const std::string& path : disk) {
        SDL_Surface* picture = IMG_Load(path.c_str());
        if (!picture) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(picture);
        SDL_FreeSurface(rgba);
    }
    return msSince(start);
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class Window {
public:
    Window(int w, int h) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("scene bench", 0, 0, w, h, SDL_WINDOW_OPENGL);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) return;
        SDL_GL_SetSwapInterval(0);
        graphics_.setWindow(window_);
        graphics_.setViewport(Letterbox::fit(1024, 768, w, h));
        graphics_.initialize(1024, 768, 1000);
    }
    ~Window() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool ok() const { return context_ != nullptr; }
    GLGraphics& graphics() { return graphics_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLGraphics graphics_;
};

std::unique_ptr<SceneRenderer> loadScene(const std::string& folder) {
    auto renderer = std::make_unique<SceneRenderer>(std::make_unique<BenchScene>(folder));
    renderer->registerResources();
    return renderer;
}

// The quads a frame of the scene draws, for the bare program: position,
// drawn size and texture size.
int writeQuads(Scene& scene, const std::string& path) {
    std::ofstream out(path);
    out << "# x y w h textureW textureH\n";
    int count = 0;
    for (SceneObject* object : scene.objects().objects()) {
        Texture* image = object->image();
        if (!object->isVisible() || !object->drawer() || !image) continue;
        int h = image->imageHeight();
        if (auto* strip = dynamic_cast<AnimatedSceneObject*>(object); strip && object->attributes().majorGroupID > 1)
            h /= object->attributes().majorGroupID;
        out << object->x() << ' ' << object->y() << ' ' << image->imageWidth() << ' ' << h << ' '
            << image->textureWidth() << ' ' << image->textureHeight() << '\n';
        ++count;
    }
    return count;
}

std::vector<double> runBare(const Options& options, const std::string& quads, int w, int h) {
    std::vector<double> times;
    if (options.bare.empty()) return times;
    const std::string command = "'" + options.bare + "' '" + quads + "' --runs " + std::to_string(options.runs) +
                                " --frames " + std::to_string(options.frames) + " --size " + std::to_string(w) + "x" +
                                std::to_string(h);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return times;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        double ms = 0;
        if (std::sscanf(line, "frame_ms %lf", &ms) == 1) times.push_back(ms);
    }
    pclose(pipe);
    return times;
}

int usage() {
    std::fprintf(stderr,
                 "usage: scenebench [--data DIR] [--bare PROGRAM] [--csv FILE] [--label TEXT] [--runs N] [--frames N]\n"
                 "                  [--size WxH]... [--scene FOLDER]... [--quick]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool sizesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            options.quick = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--data") options.data = value;
        else if (arg == "--bare") options.bare = value;
        else if (arg == "--csv") options.csv = value;
        else if (arg == "--label") options.label = value;
        else if (arg == "--scene") options.scenes.push_back(value);
        else if (arg == "--runs") options.runs = std::max(1, std::atoi(value));
        else if (arg == "--frames") options.frames = std::max(1, std::atoi(value));
        else if (arg == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(value, "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return usage();
            if (!sizesGiven) options.sizes.clear();
            sizesGiven = true;
            options.sizes.push_back({w, h});
        } else return usage();
    }
    if (options.quick) {
        options.runs = 1;
        options.frames = 3;
        if (!sizesGiven) options.sizes = {{1024, 768}};
    }
    contentResolver().setBaseFolder(options.data);
    contentResolver().clearCache();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "error: no video: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::vector<std::string> folders;
    const auto scenesDir = contentResolver().resolve("content/scenes");
    if (!scenesDir) {
        std::fprintf(stderr, "error: %s/content/scenes: no scenes\n", options.data.c_str());
        return 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*scenesDir))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "Scene.xml")) {
            const std::string name = entry.path().filename().string();
            if (options.scenes.empty() ||
                std::find(options.scenes.begin(), options.scenes.end(), name) != options.scenes.end())
                folders.push_back(name);
        }
    std::sort(folders.begin(), folders.end());
    if (options.quick && folders.size() > 2) folders.resize(2);

    std::vector<Row> rows;
    std::printf("%-34s %9s %9s %9s   %9s %9s %9s   %7s\n", "figure", "min", "median", "max", "limit min", "median",
                "max", "ratio");
    std::string busiest;
    std::size_t busiestObjects = 0;
    {
        Window window(1024, 768);
        if (!window.ok()) {
            std::fprintf(stderr, "error: no GL window: %s\n", SDL_GetError());
            return 1;
        }
        for (const std::string& folder : folders) {
            std::vector<std::string> disk;
            for (const std::string& path : scenePictures(folder))
                if (auto resolved = contentResolver().resolve(path)) disk.push_back(*resolved);
            std::vector<double> load, decode;
            for (int run = 0; run < options.runs; ++run) {
                decode.push_back(decodeAlone(disk));
                const auto start = Clock::now();
                std::unique_ptr<SceneRenderer> renderer = loadScene(folder);
                load.push_back(msSince(start));
                const std::size_t objects = renderer->scene().objects().objects().size();
                if (objects > busiestObjects) {
                    busiestObjects = objects;
                    busiest = folder;
                }
            }
            rows.push_back({"load " + folder + " (" + std::to_string(disk.size()) + " pictures)", stats(load), stats(decode), "ms"});
            printRow(rows.back());
        }
    }
    if (busiest.empty()) return 1;

    const std::string quads = (std::filesystem::temp_directory_path() / ("scenebench-" + std::to_string(getpid()) + ".quads")).string();
    for (const auto& [w, h] : options.sizes) {
        Window window(w, h);
        if (!window.ok()) {
            std::fprintf(stderr, "error: no %dx%d GL window: %s\n", w, h, SDL_GetError());
            return 1;
        }
        const long before = residentKb();
        std::unique_ptr<SceneRenderer> renderer = loadScene(busiest);
        const int count = writeQuads(renderer->scene(), quads);
        GLGraphics& g = window.graphics();
        auto frame = [&] {
            renderer->onUpdate(16);
            g.beginFrame();
            g.clear();
            renderer->draw(&g);
            g.endFrame();
        };
        for (int i = 0; i < 5; ++i) frame();
        glFinish();
        std::vector<double> times;
        for (int run = 0; run < options.runs; ++run) {
            const auto start = Clock::now();
            for (int i = 0; i < options.frames; ++i) frame();
            glFinish();
            times.push_back(msSince(start) / options.frames);
        }
        const std::vector<double> bare = runBare(options, quads, w, h);
        rows.push_back({"frame " + busiest + " " + std::to_string(w) + "x" + std::to_string(h) + " (" +
                            std::to_string(count) + " quads)",
                        stats(times), stats(bare), "ms"});
        printRow(rows.back());
        if (w == options.sizes.front().first && h == options.sizes.front().second) {
            double textureMb = 0;
            auto add = [&](const Texture* texture) {
                if (texture) textureMb += 4.0 * texture->textureWidth() * texture->textureHeight() / (1024.0 * 1024.0);
            };
            for (SceneObject* object : renderer->scene().objects().objects()) {
                add(object->image());
                if (auto* item = dynamic_cast<CollectableItem*>(object)) add(item->silhouette());
            }
            const double residentMb = residentKb() / 1024.0, grownMb = (residentKb() - before) / 1024.0;
            rows.push_back({"resident " + busiest + " (MB, all / textures)", {residentMb, residentMb, residentMb},
                            {textureMb, textureMb, textureMb}, "MB"});
            printRow(rows.back());
            rows.push_back({"grown by loading " + busiest + " (MB)", {grownMb, grownMb, grownMb},
                            {textureMb, textureMb, textureMb}, "MB"});
            printRow(rows.back());
        }
    }
    std::filesystem::remove(quads);
    appendCsv(options, rows);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
