/*
 * Keeps one day's generated scene on disk and produces it on a worker thread. prepare finds the
 * pictures' folders on the calling thread, then starts make through std::async with copies of
 * those paths. take waits for that future, logs the outcome and keeps the Ready in ready_, so
 * later calls for the same day return it without new work. make reuses an existing Scene.xml when
 * usable accepts it; otherwise it reads each source folder and the kinds file, generates the
 * scene, deletes other days' folders and writes Surfaces.txt, then Scene.xml. sceneFile is set
 * only when a scene was accepted or written; every other return carries just a problem.
 */
#include "progress/DailySceneCache.h"

#include "platform/AppDataPaths.h"
#include "platform/ContentResolver.h"
#include "platform/FileBytes.h"
#include "platform/Log.h"
#include "platform/PlayDate.h"
#include "progress/DailyScene.h"
#include "scene/SceneFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The size limit passed to FileBytes::read for the scene file and the kinds file alike: 4 * 1024 *
// 1024 = 4,194,304 bytes.
constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;
constexpr const char* SURFACES_FILE = "Surfaces.txt";

bool readText(const std::string& path, std::string& text, std::string& problem) {
    std::vector<unsigned char> bytes;
    if (!FileBytes::read(path, MAX_BYTES, bytes, problem)) return false;
    // The bytes are copied unchanged, with no encoding conversion; on failure text is left
    // untouched.
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Through a temporary file: a crash never leaves half a scene.
bool writeText(const std::string& path, const std::string& text, std::string& problem) {
    // The temporary file sits beside the target, so the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, so the file is no longer open when
        // it is moved.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // A stream that failed to open or to write stays failed, so this one check covers both
        // cases.
        if (!out.flush()) {
            problem = temporary + ": cannot be written";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) problem = path + ": " + error.message();
    return !error;
}

}  // namespace

// Waits for a scene still being made, so the worker finishes before the cache is destroyed.
DailySceneCache::~DailySceneCache() {
    if (pending_.valid()) pending_.wait();
}

// Rejects the text if it does not parse, has no scene or items, names a picture that is not on
// disk, or has fewer than DailyScene::FEWEST_FINDABLES findable items.
bool DailySceneCache::usable(const std::string& sceneXml,
                             const std::vector<std::pair<std::string, std::string>>& diskFolders,
                             std::string& problem) {
    SceneFileContents scene;
    if (!SceneFile::parse(sceneXml, scene, problem)) return false;
    if (!scene.hasScene || scene.items.empty()) {
        problem = "has no scene";
        return false;
    }
    // Maps each catalogue folder name to its disk path; with a duplicate name, the map keeps the
    // first pair.
    const std::map<std::string, std::string> disk(diskFolders.begin(), diskFolders.end());
    int findables = 0;
    for (const SceneFileItem& item : scene.items) {
        const std::string& image = item.record.image;
        // Counted before the empty-image skip, so a findable item without a picture still counts.
        if (item.record.type == 1 && item.record.typeId == 0) ++findables;
        if (image.empty()) continue;
        const std::size_t slash = image.find('/');
        // For example, "Garden/rock.png" looks up "Garden" and checks that its disk path plus
        // "/rock.png" exists; an image with no slash finds no folder and is rejected.
        const auto folder = slash == std::string::npos ? disk.end() : disk.find(image.substr(0, slash));
        // Any ".." in the image is refused, so the path cannot climb out of the folder it names.
        if (folder == disk.end() || image.find("..") != std::string::npos ||
            !AppDataPaths::fileExists(folder->second + image.substr(slash))) {
            problem = "names a picture the pack does not have, \"" + image + "\"";
            return false;
        }
    }
    if (findables < DailyScene::FEWEST_FINDABLES) {
        problem = "has " + std::to_string(findables) + " things to find";
        return false;
    }
    return true;
}

DailySceneCache::Ready DailySceneCache::make(int day, const std::string& cacheFolder,
                                             const std::vector<std::pair<std::string, std::string>>& diskFolders,
                                             const std::string& kindsFile) {
    const auto started = std::chrono::steady_clock::now();
    Ready ready;
    ready.day = day;
    ready.mechanic = DailyScene::mechanicOf(day);
    const std::string folder = cacheFolder + "/" + PlayDate::format(day);
    const std::string sceneFile = folder + "/" + SceneFile::FILE_NAME;
    // Every return goes through finish, so milliseconds covers the whole run, including the
    // returns on failure.
    auto finish = [&] {
        ready.milliseconds = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
        return ready;
    };
    std::string cached, problem;
    if (AppDataPaths::fileExists(sceneFile)) {
        // A cached file that reads and passes usable is used as it is, with base "cached".
        if (readText(sceneFile, cached, problem) && usable(cached, diskFolders, problem)) {
            ready.sceneFile = sceneFile;
            ready.base = "cached";
            return finish();
        }
        // This problem is kept even if the scene is then made; take logs it as a diagnostic
        // because a scene file exists.
        ready.problem = sceneFile + ": " + problem + "; made again";
    }
    // There is one Source per disk folder, in the same order, so the index given to the callback
    // also picks the matching entry of diskFolders.
    std::vector<DailyScene::Source> sources(diskFolders.size());
    for (std::size_t i = 0; i < diskFolders.size(); ++i)
        if (!DailyScene::readSource(diskFolders[i].first, diskFolders[i].second, sources[i], problem)) {
            ready.problem = problem;
            return finish();
        }
    std::string kindsText;
    if (!readText(kindsFile, kindsText, problem)) {
        ready.problem = kindsFile + ": " + problem;
        return finish();
    }
    const auto result = DailyScene::generate(
        day, sources, SceneKinds::parse(kindsText),
        [&](std::size_t index, std::string& why) -> const DailyScene::Source* {
            // Pictures are read only when generate asks for this index and the source has no
            // alphas yet; null with why reports the failure to generate.
            DailyScene::Source& source = sources[index];
            if (source.alphas.empty() && !DailyScene::readPictures(diskFolders[index].second, source, why))
                return nullptr;
            return &source;
        },
        problem);
    if (!result) {
        ready.problem = "the daily scene of " + PlayDate::format(day) + " cannot be made: " + problem;
        return finish();
    }
    // Only the newest day is kept.
    std::error_code error;
    // Only entries whose names parse as a date are removed, so other files in the cache folder
    // stay; errors are collected in error and do not stop the make.
    if (std::filesystem::is_directory(cacheFolder, error))
        for (const auto& entry : std::filesystem::directory_iterator(cacheFolder, error))
            if (entry.path().filename() != PlayDate::format(day) && PlayDate::parse(entry.path().filename().string()))
                std::filesystem::remove_all(entry.path(), error);
    AppDataPaths::makeDirectories(folder);
    // Surfaces.txt is written first and Scene.xml last: a failure in between leaves no scene file,
    // so the next make generates the scene again instead of reusing a partial one.
    if (!writeText(folder + "/" + SURFACES_FILE, result->surfaces, problem) ||
        !writeText(sceneFile, result->sceneXml, problem)) {
        ready.problem = "the daily scene of " + PlayDate::format(day) + " cannot be kept: " + problem;
        return finish();
    }
    ready.sceneFile = sceneFile;
    ready.base = result->base;
    ready.made = true;
    return finish();
}

void DailySceneCache::prepare(int day, const std::vector<std::string>& folders) {
    // If the same day is already running or done, nothing is started.
    if (day_ == day && (pending_.valid() || ready_)) return;
    // An earlier day's worker is waited for before its future is replaced; its result is
    // discarded.
    if (pending_.valid()) pending_.wait();
    day_ = day;
    ready_.reset();
    // The resolver is not shared with the worker: the folders are found here.
    std::vector<std::pair<std::string, std::string>> disk;
    // Without a resolver no folder is found, and no scene can be made.
    if (resolver_)
        for (const std::string& folder : folders)
            if (auto found = resolver_->resolve(std::string(DailyScene::IMAGE_FOLDER) + folder))
                disk.emplace_back(folder, *found);
    // Without a resolver, the raw SceneKinds::PATH is used.
    const std::string kinds = resolver_ ? resolver_->pathFor(SceneKinds::PATH) : std::string(SceneKinds::PATH);
    // The lambda captures copies and never touches this, so the worker shares no members with the
    // calling thread.
    pending_ =
        std::async(std::launch::async, [day, cache = folder_, disk, kinds] { return make(day, cache, disk, kinds); });
}

DailySceneCache::Ready DailySceneCache::take(int day, const std::vector<std::string>& folders) {
    // prepare leaves a valid future unless ready_ already holds this day's result.
    prepare(day, folders);
    if (pending_.valid()) {
        // get consumes the future, so later calls for the day return ready_ without waiting.
        ready_ = pending_.get();
        if (!ready_->problem.empty()) {
            // With no scene file the problem is an error; otherwise it only says that a cached
            // file was rejected and replaced.
            if (ready_->sceneFile.empty()) Log::error(ready_->problem);
            else Log::diag() << "daily scene: " << ready_->problem;
        }
        Log::diag() << "event: daily-scene day=" << PlayDate::format(day) << " made=" << (ready_->made ? 1 : 0)
                    << " base=" << (ready_->sceneFile.empty() ? "-" : ready_->base);
        Log::diag() << "daily scene: ready after " << ready_->milliseconds << " ms on the worker";
    }
    Ready ready = *ready_;
    // A scene that could not be made is tried again next time.
    if (ready.sceneFile.empty()) ready_.reset(), day_ = -1;
    return ready;
}
