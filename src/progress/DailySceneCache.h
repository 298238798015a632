#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

class ContentResolver;

// Today's daily scene in the player's data folder ("<folder>/YYYY-MM-DD/Scene.xml"
// with its Surfaces.txt): checked, or made again when it is missing or
// damaged, on a worker thread, so a menu's fade never waits for it. Only the
// newest day is kept.
class DailySceneCache {
public:
    struct Ready {
        int day = -1;
        int mechanic = 0;
        std::string sceneFile;  // on disk; empty when none could be made
        std::string problem;    // why not, or what was wrong with the cached one
        std::string base;       // the folder whose background it shows; "cached" when found
        bool made = false;      // generated now rather than found
        int milliseconds = 0;   // how long the worker took
    };

    DailySceneCache() = default;
    ~DailySceneCache();
    DailySceneCache(const DailySceneCache&) = delete;
    DailySceneCache& operator=(const DailySceneCache&) = delete;

    // Where the day's scene is kept, and the resolver its pictures' folders are found with.
    void setFolder(std::string folder, const ContentResolver& resolver) {
        folder_ = std::move(folder);
        resolver_ = &resolver;
    }
    const std::string& folder() const { return folder_; }
    // Starts the day's scene on the worker unless it is under way or done.
    // folders: the catalogue's scene folders, in catalogue order. Call from
    // the thread that owns the content resolver: it finds their folders on disk.
    void prepare(int day, const std::vector<std::string>& folders);
    // The day's scene, waiting for the worker only if it has not finished.
    Ready take(int day, const std::vector<std::string>& folders);

    // The whole of it on the calling thread, for tests and the benchmark:
    // diskFolders pairs each folder with where it is on disk.
    static Ready make(int day, const std::string& cacheFolder,
                      const std::vector<std::pair<std::string, std::string>>& diskFolders,
                      const std::string& kindsFile);
    // Whether a cached scene file is one the game can play; false with the problem.
    static bool usable(const std::string& sceneXml, const std::vector<std::pair<std::string, std::string>>& diskFolders,
                       std::string& problem);

private:
    std::string folder_;
    const ContentResolver* resolver_ = nullptr;
    int day_ = -1;
    std::future<Ready> pending_;
    std::optional<Ready> ready_;
};
