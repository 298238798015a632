// The daily scenes: every day of a span generated the way the game makes
// it, each through the same checks as the catalogue's scenes.
#include "DailyCheck.h"

#include "platform/PlayDate.h"
#include "progress/DailyScene.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/SceneFile.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// Returns only the problems this call adds: the difference between the context's count before and
// after. An unreadable catalogue or a missing kinds file ends the check early, returning 0 after
// reporting it.
int checkDailyScenes(CheckContext& c, int firstDay, int days, int threads) {
    const int before = c.problems();
    std::vector<SceneEntry> entries;
    if (!SceneCatalogueFile::read(c.resolver(), SceneCatalogueFile::PATH, entries)) {
        c.problem(SceneCatalogueFile::PATH, "does not parse as a scene catalogue");
        return 0;
    }
    // What the game reads, read once: the threads share it and change nothing.
    std::vector<DailyScene::Source> sources;
    // `seen` lets each scene folder through once, so a folder that several catalogue entries share
    // is read, and reported, only once.
    std::set<std::string> seen;
    for (const SceneEntry& entry : entries) {
        if (!entry.hasScene() || !seen.insert(entry.folder).second) continue;
        const std::string disk = c.find(std::string(DailyScene::IMAGE_FOLDER) + entry.folder);
        DailyScene::Source source;
        std::string problem;
        // A folder that cannot be found is reported as "missing"; a failed source or picture read
        // is reported with the reader's own problem text, and that folder is left out of
        // `sources`.
        if (disk.empty() || !DailyScene::readSource(entry.folder, disk, source, problem) ||
            !DailyScene::readPictures(disk, source, problem)) {
            c.problem(std::string(DailyScene::IMAGE_FOLDER) + entry.folder, disk.empty() ? "missing" : problem);
            continue;
        }
        sources.push_back(std::move(source));
    }
    const std::string kindsPath = c.find(SceneKinds::PATH);
    if (kindsPath.empty()) {
        c.problem(SceneKinds::PATH, "missing");
        return 0;
    }
    std::ifstream kindsFile(kindsPath, std::ios::binary);
    const SceneKinds kinds = SceneKinds::parse(std::string(std::istreambuf_iterator<char>(kindsFile), {}));
    // The reader handed to generate only indexes into the shared `sources` vector; it never fails
    // and leaves its string argument untouched.
    const auto read = [&](std::size_t index, std::string&) { return &sources[index]; };
    std::atomic<int> next{0};
    std::mutex structure;  // the item checks read animation files through the one resolver
    auto work = [&] {
        // Each worker claims the next day offset from the atomic counter until it reaches `days`,
        // so each day is generated exactly once whatever the number of threads; with `days` at
        // zero or below no day is generated.
        for (int k = next++; k < days; k = next++) {
            const int day = firstDay + k;
            const std::string label = "daily scene " + PlayDate::format(day);
            std::string problem;
            const auto result = DailyScene::generate(day, sources, kinds, read, problem);
            if (!result) {
                c.problem(label, problem);
                continue;
            }
            SceneFileContents scene;
            // The generated XML is parsed back as the game would read it; a parse failure or a
            // document without a scene is reported under the day's label.
            if (!SceneFile::parse(result->sceneXml, scene, problem) || !scene.hasScene) {
                c.problem(label, "does not read back: " + problem);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(structure);
                checkSceneFile(c, label, scene, DailyScene::IMAGE_FOLDER);
            }
            // Runs outside the lock, alongside the other workers; the day's base is passed as the
            // theme folder and its surfaces text as the placements to check.
            measureSceneFile(c, label, scene, DailyScene::IMAGE_FOLDER, result->base, result->surfaces);
        }
    };
    std::vector<std::thread> pool;
    // A thread count below 1 still starts one worker, and every worker is joined before the
    // problem count is read.
    for (int i = 0; i < std::max(1, threads); ++i) pool.emplace_back(work);
    for (std::thread& thread : pool) thread.join();
    return c.problems() - before;
}
