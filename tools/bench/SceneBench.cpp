// Scene figures beside their physical limits, in one run: loading each scene
// against decoding its pictures once, the frame time of the busiest scene
// against a bare SDL2 + GL program drawing the same quads (barequads, beside
// this program), resident memory against the scene's texture bytes (and the
// bare program's own, holding the same textures), and how loading, drawing
// and the widget list grow: synthetic scenes of 100, 300 and 500 objects and
// widget lists of 100 and 1000 widgets.
// Each scene's load is followed by the same load with no worker threads
// decoding ahead, and where its time went: the file read alone,
// then each stage of making its textures, added up over the threads that did
// it ("wait": the loading thread waiting for a worker's picture).
// Prints min / median / max over several runs and appends rows to a CSV.
// Run by hand (tools/bench/run); ./check runs it once with --quick.
#include "BenchTable.h"
#include "anim/AnimationFile.h"
#include "engine/InputEvents.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageWidget.h"
#include "gui/WidgetManager.h"
#include "media/GLGraphics.h"
#include "media/GLTexture.h"
#include "media/LoadStages.h"
#include "media/PicturePrefetch.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "platform/Letterbox.h"
#include "platform/PlayDate.h"
#include "play/SceneLens.h"
#include "progress/DailySceneCache.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/ClassKeys.h"
#include "scene/CollectableItem.h"
#include "scene/Scene.h"
#include "scene/SceneFile.h"
#include "scene/SceneObject.h"
#include "scene/SceneObjectDrawer.h"
#include "scene/SceneRenderer.h"
#include "scenegen/SceneKinds.h"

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
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::msSince;
using bench::Row;
using bench::stats;

// A scene as the game builds it, without the game's rules.
class BenchScene : public Scene {
public:
    // Keeps a reference to the resolver, so the resolver must outlive the scene; the one in main
    // does. The animation player starts with no parent.
    BenchScene(const ContentResolver& content, std::string folder)
        : content_(content), folder_(std::move(folder)), player_(nullptr) {}
    void onKey(int, int, int) override {}
    // Loads content/scenes/<folder>/Scene.xml through the resolver and records whether that
    // succeeded in loaded; a failed load does not stop the renderer from being built.
    void initialise(ResourceManager*) override {
        loaded = load(content_, "content/scenes/" + folder_ + "/", "Scene.xml");
    }
    void onScreenClosed(int) override {}
    void onShown() override {}
    // Standard classes and the game's class keys, so each record becomes the same kind of object
    // it would be in the game.
    void registerObjectClasses() override { registerStandardClasses(); }
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override {
        return gameClassKey(type, typeId);
    }
    AnimationPlayer* animationPlayer() override { return &player_; }
    // Draws the lens only while lens is set; main sets it for one frame-time pass and clears it
    // again before the lens goes out of scope.
    void drawOverObjects(Graphics* g) override {
        if (lens) lens->draw(g);
    }
    // True once Scene.xml was loaded.
    bool loaded = false;
    // Set: the zoom lens is drawn over the objects, as in a game scene.
    const SceneLens* lens = nullptr;

private:
    // Borrowed, not owned.
    const ContentResolver& content_;
    std::string folder_;
    AnimationPlayer player_;
};

// Defaults for the run. After parsing, runs and frames are at least 1, and the first --size
// replaces the default sizes.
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

// Every picture file a scene names, its alpha companions and the pictures of
// its keyframed animations, as content paths.
std::vector<std::string> scenePictures(const ContentResolver& content, const std::string& folder) {
    // A set, so a picture named by several items is listed once, in sorted order.
    std::set<std::string> paths;
    const std::string base = "content/scenes/" + folder + "/";
    SceneFileContents contents;
    std::string problem;
    // An unreadable scene file gives no pictures, so its decode figure covers nothing.
    if (!SceneFile::read(content, base + "Scene.xml", contents, problem)) return {};
    for (const SceneFileItem& item : contents.items) {
        const ItemAttributes& record = item.record;
        const int key = gameClassKey(record.type, record.typeId);
        // Animation players name no picture directly: their pictures come from the animation file
        // in infoTip, relative to that file's folder.
        if (key == ClassKey::ANIMATION_PLAYER) {
            AnimationData animation;
            // An animation file that cannot be read adds nothing.
            if (!AnimationFile::read(content, record.infoTip, animation)) continue;
            for (const AnimationObjectData& object : animation.objects)
                if (!object.file.empty()) paths.insert(AnimationFile::folderOf(record.infoTip) + object.file);
        } else if (!record.image.empty()) {
            paths.insert(base + record.image);
        }
    }
    // Each picture is followed by its alpha companion, when the picture has one and it exists, so
    // the decode figure covers both.
    std::vector<std::string> all;
    for (const std::string& path : paths) {
        all.push_back(path);
        const std::string companion = GLTexture::alphaCompanionPath(path);
        // An empty companion path means this name has none.
        if (!companion.empty() && content.exists(companion)) all.push_back(companion);
    }
    return all;
}

class Window {
public:
    // Asks for a GL 2.1 compatibility context with a stencil buffer and double buffering. If the
    // window or the context cannot be made, context_ stays null, ok() is false and the graphics
    // are left uninitialised.
    Window(int w, int h) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("scene bench", 0, 0, w, h, SDL_WINDOW_OPENGL);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) return;
        // No waiting for the display, so frame times measure work rather than the refresh rate.
        SDL_GL_SetSwapInterval(0);
        graphics_.setWindow(window_);
        // The game's 1024x768 screen is letterboxed into the window, so every size draws the same
        // logical scene.
        graphics_.setViewport(Letterbox::fit(1024, 768, w, h));
        graphics_.initialize(1024, 768, 1000);
    }
    // The context is deleted before the window it was made for.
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

// Builds a renderer over a BenchScene; registerResources does the loading that callers time. The
// returned renderer owns the scene.
std::unique_ptr<SceneRenderer> loadScene(const ContentResolver& content, const std::string& folder) {
    auto renderer = std::make_unique<SceneRenderer>(std::make_unique<BenchScene>(content, folder));
    // Not shown by an application: the screen's resources are read with this resolver.
    renderer->resourceManager()->setResolver(&content);
    // Loading happens here, inside the caller's timing.
    renderer->registerResources();
    return renderer;
}

// Reading the scene's file alone.
double xmlMs(const ContentResolver& content, const std::string& folder) {
    const auto start = Clock::now();
    SceneFileContents contents;
    std::string problem;
    SceneFile::read(content, "content/scenes/" + folder + "/Scene.xml", contents, problem);
    return msSince(start);
}

// The quads a frame of the scene draws, for the bare program: position,
// drawn size and texture size.
int writeQuads(Scene& scene, const std::string& path) {
    // One quad per object that would be drawn: visible, with a drawer and an image. The source
    // rectangle starts at 0,0, and the last field is the quad's place in the list.
    std::vector<bench::Quad> quads;
    for (SceneObject* object : scene.objects().objects()) {
        Texture* image = object->image();
        if (!object->isVisible() || !object->drawer() || !image) continue;
        int h = image->imageHeight();
        // A strip of frames is drawn one frame at a time: an animated object with majorGroupID 4
        // and a 512-pixel-high image gives a quad 128 high.
        if (auto* strip = dynamic_cast<AnimatedSceneObject*>(object); strip && object->attributes().majorGroupID > 1)
            h /= object->attributes().majorGroupID;
        const float w = static_cast<float>(image->imageWidth());
        quads.push_back({static_cast<float>(object->x()), static_cast<float>(object->y()), w, static_cast<float>(h),
                         image->textureWidth(), image->textureHeight(), 0, 0, w, static_cast<float>(h),
                         static_cast<long>(quads.size())});
    }
    bench::writeQuads(path, quads);
    // The count is printed with the frame row.
    return static_cast<int>(quads.size());
}

// The bare program's figures for these quads.
std::map<std::string, std::vector<double>> runBare(const Options& options, const std::string& quads, int w, int h) {
    // With no --bare, every bare figure is empty.
    if (options.bare.empty()) return {};
    return bench::runProgram(bench::bareCommand(options.bare, quads, options.runs, options.frames, w, h));
}

// Counts 4 bytes a texel at texture size, which can exceed the picture's size: a 1024x1024 texture
// adds 4 MB. A texture reached through several objects is added once for each.
double textureMb(Scene& scene) {
    double mb = 0;
    auto add = [&](const Texture* texture) {
        if (texture) mb += 4.0 * texture->textureWidth() * texture->textureHeight() / (1024.0 * 1024.0);
    };
    for (SceneObject* object : scene.objects().objects()) {
        add(object->image());
        // Collectable items also hold a silhouette texture.
        if (auto* item = dynamic_cast<CollectableItem*>(object)) add(item->silhouette());
    }
    return mb;
}

// Mean milliseconds of a frame (update and draw), per run.
std::vector<double> frameTimes(const Options& options, GLGraphics& g, SceneRenderer& renderer) {
    // One frame: a fixed 16 ms update, then a full draw.
    auto frame = [&] {
        renderer.onUpdate(16);
        g.beginFrame();
        g.clear();
        renderer.draw(&g);
        g.endFrame();
    };
    // Five warm-up frames, then glFinish so their queued GL work is not counted in the first timed
    // run.
    for (int i = 0; i < 5; ++i) frame();
    glFinish();
    std::vector<double> times;
    for (int run = 0; run < options.runs; ++run) {
        const auto start = Clock::now();
        for (int i = 0; i < options.frames; ++i) frame();
        // Waits for the GL work of the run before stopping the clock, so drawing done later on the
        // GPU is counted.
        glFinish();
        // Mean per frame: 100 frames in 250 ms give 2.5.
        times.push_back(msSince(start) / options.frames);
    }
    return times;
}

// A scene of `count` objects made of the pictures of a real one, each
// object with its own copy of its picture files (so nothing is shared),
// written below `root`. Returns the pictures' paths on disk.
std::vector<std::string> writeSyntheticScene(const ContentResolver& content, const std::string& source, int count,
                                             const std::filesystem::path& root, const std::string& folder) {
    SceneFileContents contents;
    std::string problem;
    // Only ordinary pictured items of the source scene serve as models.
    if (!SceneFile::read(content, "content/scenes/" + source + "/Scene.xml", contents, problem)) return {};
    std::vector<ItemAttributes> models;
    for (const SceneFileItem& item : contents.items) {
        const ItemAttributes& record = item.record;
        const int key = gameClassKey(record.type, record.typeId);
        // Animation players and items without an image are skipped; each model must be a single
        // picture file.
        if (key != ClassKey::ANIMATION_PLAYER && !record.image.empty()) models.push_back(record);
    }
    // No model: an empty result, which ends the caller's growth loop.
    if (models.empty()) return {};
    const std::filesystem::path dir = root / "content" / "scenes" / folder;
    std::filesystem::create_directories(dir);
    std::vector<ItemAttributes> records;
    std::vector<std::string> disk;
    // Copies a resolved content file into the new scene's folder. A file that does not resolve is
    // skipped and left out of the returned list, so the decode figure covers only copied pictures.
    auto copy = [&](const std::string& from, const std::string& to) {
        if (auto resolved = content.resolve(from)) {
            std::filesystem::copy_file(*resolved, dir / to, std::filesystem::copy_options::overwrite_existing);
            disk.push_back((dir / to).string());
        }
    };
    for (int i = 0; i < count; ++i) {
        // Models are used in turn: with 7 models, object 100 uses model 2.
        ItemAttributes record = models[static_cast<std::size_t>(i) % models.size()];
        const std::string from = "content/scenes/" + source + "/" + record.image;
        const std::size_t dot = record.image.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : record.image.substr(dot);
        // A new name keeps the extension: "tree.png" for object 12 becomes "o12.png", so no two
        // objects share a file.
        record.image = "o" + std::to_string(i) + extension;
        copy(from, record.image);
        const std::string companion = GLTexture::alphaCompanionPath(from);
        if (!companion.empty() && content.exists(companion))
            copy(companion, GLTexture::alphaCompanionPath(record.image));
        records.push_back(record);
    }
    // Positions and other fields come from the models unchanged, so objects of the same model lie
    // on top of each other.
    std::ofstream(dir / "Scene.xml") << SceneFile::write(records);
    return disk;
}

// A plain widget list: insertion, a frame (update and draw) and routing the
// pointer over it.
struct WidgetFigures {
    // Insertion and frame in milliseconds, one pointer move in microseconds.
    double insertMs = 0, frameMs = 0, moveUs = 0;
};

// Times inserting count widgets, then frames, then pointer moves, in that order. The manager is
// declared before the widgets and so is destroyed after them; removing every widget first means it
// never holds one already gone.
WidgetFigures widgetFigures(GLGraphics& g, Texture* picture, int count, int frames) {
    WidgetFigures figures;
    WidgetManager manager(nullptr);
    std::vector<std::unique_ptr<ImageWidget>> widgets;
    for (int i = 0; i < count; ++i)
        widgets.push_back(std::make_unique<ImageWidget>(picture, (i * 37) % 1000, (i * 53) % 740));
    auto start = Clock::now();
    for (auto& widget : widgets) manager.add(widget.get());
    figures.insertMs = msSince(start);
    // Earlier GL work is finished before the frames are timed.
    glFinish();
    start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        manager.update(16, nullptr);
        g.beginFrame();
        g.clear();
        manager.draw(&g, nullptr);
        g.endFrame();
    }
    glFinish();
    figures.frameMs = msSince(start) / frames;
    start = Clock::now();
    constexpr int MOVES = 1000;
    // Pointer moves with no drawing between them, so only routing is timed; x steps by 7 within
    // 1024 and y by 13 within 768.
    for (int i = 0; i < MOVES; ++i) {
        MouseEvent move;
        move.type = MouseEvent::MOUSE_MOVE;
        move.x = (i * 7) % 1024;
        move.y = (i * 13) % 768;
        manager.onMouseEvent(&move);
    }
    // Milliseconds times 1000 over 1000 moves: microseconds a move.
    figures.moveUs = msSince(start) * 1000.0 / MOVES;
    for (auto& widget : widgets) manager.remove(widget.get());
    return figures;
}

// The daily scene as the game's worker makes it: every catalogue scene file
// read, two scenes' alpha companions decoded, the things placed, the file
// written. A fresh day each run, so nothing comes from the cache.
template <typename Add>
void dailyRows(const ContentResolver& content, const Options& options, Add add) {
    std::vector<SceneEntry> entries;
    // No catalogue, no row.
    if (!SceneCatalogueFile::read(content, SceneCatalogueFile::PATH, entries)) return;
    std::vector<std::pair<std::string, std::string>> disk;
    for (const std::string& folder : SceneCatalogue(entries).sceneFolders())
        if (auto found = content.resolve("content/scenes/" + folder)) disk.emplace_back(folder, *found);
    const std::string kinds = content.pathFor(SceneKinds::PATH);
    // A cache folder of this process alone, removed after the runs.
    const auto cache = std::filesystem::temp_directory_path() / ("scenebench-daily-" + std::to_string(::getpid()));
    std::vector<double> made, decode;
    // Each run adds one day to a fixed first day, so every make sees a new day and nothing is
    // reused. At least three runs, even with --quick.
    const int first = *PlayDate::parse("2027-01-01");
    for (int run = 0; run < std::max(options.runs, 3); ++run) {
        const auto start = Clock::now();
        const DailySceneCache::Ready ready = DailySceneCache::make(first + run, cache.string(), disk, kinds);
        made.push_back(msSince(start));
        // An empty scene file means the make failed: report and stop. made then has one entry more
        // than decode, and no row is added.
        if (ready.sceneFile.empty()) {
            std::fprintf(stderr, "error: %s\n", ready.problem.c_str());
            break;
        }
        std::vector<std::string> alphas;
        // The alpha companions of the scene the day was built from are found by "_." in their file
        // names.
        for (const auto& [folder, path] : disk)
            if (folder == ready.base)
                for (const auto& entry : std::filesystem::directory_iterator(path))
                    if (entry.path().filename().string().find("_.") != std::string::npos)
                        alphas.push_back(entry.path().string());
        // The limit: decoding those companions alone.
        decode.push_back(bench::decodeAlone(alphas));
    }
    std::filesystem::remove_all(cache);
    // A row only when every make was followed by its decode.
    if (made.size() == decode.size() && !made.empty())
        add({"daily scene made, a new day a run (limit: decoding its background scene's alpha companions)", stats(made),
             stats(decode), "ms"});
}

// Exit status 2 for bad arguments.
int usage() {
    std::fprintf(stderr,
                 "usage: scenebench [--data DIR] [--bare PROGRAM] [--csv FILE] [--label TEXT] [--runs N] [--frames N]\n"
                 "                  [--size WxH]... [--scene FOLDER]... [--threads N] [--quick]\n");
    return 2;
}

}  // namespace

// Order of work: scene loads, the daily scene, frames and memory at each size, growth with
// objects, growth with widgets, then the CSV.
int main(int argc, char** argv) {
    Options options;
    bool sizesGiven = false;
    // Every option but --quick takes the next argument; a missing value gives the usage message.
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
        else if (arg == "--threads") PicturePrefetch::setWorkers(std::atoi(value));
        else if (arg == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(value, "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return usage();
            // The first --size replaces the default sizes; later ones add to them.
            if (!sizesGiven) options.sizes.clear();
            sizesGiven = true;
            options.sizes.push_back({w, h});
        } else return usage();
    }
    // --quick: one run of three frames at one size unless sizes were given, at most two scenes and
    // one synthetic scene.
    if (options.quick) {
        options.runs = 1;
        options.frames = 3;
        if (!sizesGiven) options.sizes = {{1024, 768}};
    }
    ContentResolver content(options.data);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "error: no video: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::vector<std::string> folders;
    const auto scenesDir = content.resolve("content/scenes");
    if (!scenesDir) {
        std::fprintf(stderr, "error: %s/content/scenes: no scenes\n", options.data.c_str());
        return 1;
    }
    // Only folders holding a Scene.xml count; with --scene, only those named. A name with no
    // folder is ignored.
    for (const auto& entry : std::filesystem::directory_iterator(*scenesDir))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "Scene.xml")) {
            const std::string name = entry.path().filename().string();
            if (options.scenes.empty() ||
                std::find(options.scenes.begin(), options.scenes.end(), name) != options.scenes.end())
                folders.push_back(name);
        }
    // Sorted so runs are in a stable order and --quick takes the same two scenes each time.
    std::sort(folders.begin(), folders.end());
    if (options.quick && folders.size() > 2) folders.resize(2);

    std::vector<Row> rows;
    // Each row is printed as it is made and kept for the CSV.
    auto add = [&](Row row) {
        rows.push_back(std::move(row));
        bench::printRow(rows.back());
    };
    bench::printHeader();
    std::string busiest;
    std::size_t busiestObjects = 0;
    {
        Window window(1024, 768);
        if (!window.ok()) {
            std::fprintf(stderr, "error: no GL window: %s\n", SDL_GetError());
            return 1;
        }
        // Remembered so it can be restored after each one-thread load.
        const int workers = PicturePrefetch::workers();
        for (const std::string& folder : folders) {
            std::vector<std::string> disk;
            for (const std::string& path : scenePictures(content, folder))
                if (auto resolved = content.resolve(path)) disk.push_back(*resolved);
            std::vector<double> load, decode, xml, oneThread;
            std::vector<std::vector<double>> stages(LoadStages::COUNT);
            for (int run = 0; run < options.runs; ++run) {
                decode.push_back(bench::decodeAlone(disk));
                xml.push_back(xmlMs(content, folder));
                // The one-thread load runs only when there are workers to compare with; its
                // renderer is dropped at once.
                if (workers > 0) {
                    PicturePrefetch::setWorkers(0);
                    const auto alone = Clock::now();
                    loadScene(content, folder);
                    oneThread.push_back(msSince(alone));
                    PicturePrefetch::setWorkers(workers);
                }
                // Stage totals are reset each run and counted only during the threaded load.
                LoadStages::reset();
                LoadStages::setCounting(true);
                const auto start = Clock::now();
                std::unique_ptr<SceneRenderer> renderer = loadScene(content, folder);
                load.push_back(msSince(start));
                LoadStages::setCounting(false);
                for (int stage = 0; stage < LoadStages::COUNT; ++stage)
                    stages[stage].push_back(LoadStages::totalMs(static_cast<LoadStages::Stage>(stage)));
                // The busiest scene has the most objects; a tie keeps the earlier folder.
                const std::size_t objects = renderer->scene().objects().objects().size();
                if (objects > busiestObjects) {
                    busiestObjects = objects;
                    busiest = folder;
                }
            }
            add({"load " + folder + " (" + std::to_string(disk.size()) + " pictures)", stats(load), stats(decode),
                 "ms"});
            if (!oneThread.empty()) add({"  the same on one thread", stats(oneThread), stats(decode), "ms"});
            // Stage medians are printed only, not added as rows, so they are not in the CSV.
            std::printf("  stages, median ms:  xml %.2f", stats(xml).median);
            for (int stage = 0; stage < LoadStages::COUNT; ++stage)
                std::printf("  %s %.2f", LoadStages::name(static_cast<LoadStages::Stage>(stage)),
                            stats(stages[stage]).median);
            std::printf("\n");
        }
    }
    // No scene was loaded with any objects: nothing to draw, so exit before the other figures.
    if (busiest.empty()) return 1;
    dailyRows(content, options, add);

    // Scratch folder of this process, for the quads file and the synthetic scenes.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("scenebench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const std::string quads = (scratch / "frame.quads").string();
    for (const auto& [w, h] : options.sizes) {
        Window window(w, h);
        if (!window.ok()) {
            std::fprintf(stderr, "error: no %dx%d GL window: %s\n", w, h, SDL_GetError());
            return 1;
        }
        // Resident memory before the load, so the growth covers loading the busiest scene in this
        // window.
        const long before = bench::residentKb();
        std::unique_ptr<SceneRenderer> renderer = loadScene(content, busiest);
        // Quads are written from the scene as loaded, before any update has run.
        const int count = writeQuads(renderer->scene(), quads);
        const std::vector<double> times = frameTimes(options, window.graphics(), *renderer);
        const auto bare = runBare(options, quads, w, h);
        // A figure the bare program did not report gives an empty column.
        const auto figure = [&](const char* name) {
            const auto found = bare.find(name);
            return found == bare.end() ? std::vector<double>{} : found->second;
        };
        add({"frame " + busiest + " " + std::to_string(w) + "x" + std::to_string(h) + " (" + std::to_string(count) +
                 " quads)",
             stats(times), stats(figure("frame_ms")), "ms"});
        // The same frame with the zoom lens shown round a point of the scene.
        SceneLens lens;
        // The lens is placed round (400, 380) and switched on.
        MouseEvent pointer;
        pointer.x = 400;
        pointer.y = 380;
        lens.onMouse(pointer);
        lens.toggle();
        // loadScene always builds a BenchScene, so the cast holds.
        static_cast<BenchScene&>(renderer->scene()).lens = &lens;
        const std::vector<double> lensTimes = frameTimes(options, window.graphics(), *renderer);
        static_cast<BenchScene&>(renderer->scene()).lens = nullptr;
        // Compared with the same frame without the lens.
        add({"  the same with the zoom lens", stats(lensTimes), stats(times), "ms"});
        // Memory is measured only at the first size.
        if (w == options.sizes.front().first && h == options.sizes.front().second) {
            const double texturesMb = textureMb(renderer->scene());
            const double residentMb = bench::residentKb() / 1024.0;
            const double grownMb = (bench::residentKb() - before) / 1024.0;
            add({"resident " + busiest + " (all / textures)", bench::single(residentMb), bench::single(texturesMb),
                 "MB"});
            add({"grown by loading " + busiest, bench::single(grownMb), bench::single(texturesMb), "MB"});
            const auto bareResident = figure("resident_mb"), bareTextures = figure("texture_mb");
            if (!bareResident.empty() && !bareTextures.empty())
                add({"bare program resident (same textures)", stats(bareResident), stats(bareTextures), "MB"});
        }
    }

    // Growth with the number of objects: each object its own pictures.
    const std::vector<int> objectCounts = options.quick ? std::vector<int>{100} : std::vector<int>{100, 300, 500};
    // Kept so the base folder can be restored after each synthetic scene.
    const std::string data = options.data;
    for (int count : objectCounts) {
        const std::string folder = "SYN" + std::to_string(count);
        const std::vector<std::string> disk = writeSyntheticScene(content, busiest, count, scratch, folder);
        // Nothing written: stop the growth loop.
        if (disk.empty()) break;
        // The resolver reads from the scratch folder while the synthetic scene loads; its cache is
        // cleared so earlier lookups cannot answer.
        content.setBaseFolder(scratch.string());
        content.clearCache();
        Window window(1024, 768);
        std::vector<double> load, decode;
        std::unique_ptr<SceneRenderer> renderer;
        for (int run = 0; run < options.runs; ++run) {
            // The previous renderer is dropped before decoding and loading, so its textures are
            // gone; the last one is kept for the frame figures.
            renderer.reset();
            decode.push_back(bench::decodeAlone(disk));
            const auto start = Clock::now();
            renderer = loadScene(content, folder);
            load.push_back(msSince(start));
        }
        add({"load " + std::to_string(count) + " objects", stats(load), stats(decode), "ms"});
        const int quadCount = writeQuads(renderer->scene(), quads);
        const std::vector<double> times = frameTimes(options, window.graphics(), *renderer);
        const auto bare = runBare(options, quads, 1024, 768);
        const auto found = bare.find("frame_ms");
        add({"frame " + std::to_string(count) + " objects (" + std::to_string(quadCount) + " quads)", stats(times),
             stats(found == bare.end() ? std::vector<double>{} : found->second), "ms"});
        renderer.reset();
        // Back to the data folder, cache cleared again.
        content.setBaseFolder(data);
        content.clearCache();
    }

    // Growth with the number of widgets; the limit is the smallest list's
    // figure scaled by the count, so 1.00x is linear growth.
    {
        Window window(1024, 768);
        // A button-sized picture, as a screen of widgets has.
        GLTexture picture(content, "content/GUI/BtnOkNormal.jpg", nullptr);
        const std::vector<int> widgetCounts{100, 1000};
        std::vector<std::vector<WidgetFigures>> figures(widgetCounts.size());
        // Both list sizes are measured in each run.
        for (int run = 0; run < options.runs; ++run)
            for (std::size_t i = 0; i < widgetCounts.size(); ++i)
                figures[i].push_back(widgetFigures(window.graphics(), &picture, widgetCounts[i], options.frames));
        // Picks one figure of every run of list i and takes its min, median and max.
        auto column = [&](std::size_t i, double WidgetFigures::*field) {
            std::vector<double> values;
            for (const WidgetFigures& f : figures[i]) values.push_back(f.*field);
            return stats(values);
        };
        // The limit: the 100-widget figure times the ratio of counts; a 0.2 ms insert gives 2.0 ms
        // for 1000 widgets.
        auto scaled = [&](bench::Stats s, double factor) {
            return bench::Stats{s.min * factor, s.median * factor, s.max * factor};
        };
        // The three figures, with their units, each reported for both list sizes.
        const struct {
            const char* name;
            double WidgetFigures::*field;
            const char* unit;
        } kinds[] = {{"insert", &WidgetFigures::insertMs, "ms"},
                     {"frame", &WidgetFigures::frameMs, "ms"},
                     {"pointer move", &WidgetFigures::moveUs, "us"}};
        for (const auto& kind : kinds)
            for (std::size_t i = 0; i < widgetCounts.size(); ++i)
                add({std::string(kind.name) + " " + std::to_string(widgetCounts[i]) + " widgets (vs linear)",
                     column(i, kind.field),
                     scaled(column(0, kind.field), static_cast<double>(widgetCounts[i]) / widgetCounts[0]), kind.unit});
    }

    // The scratch folder is removed before the rows are appended to the CSV.
    std::filesystem::remove_all(scratch);
    bench::appendCsv(options.csv, options.label, rows);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
