// The daily scene made from the generated pack the way the game makes it:
// the same day gives the same bytes, another day another scene, and a
// damaged cached scene is made again.
#include "platform/PlayDate.h"
#include "progress/DailyScene.h"
#include "progress/DailySceneCache.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/SceneFile.h"
#include "scenegen/SceneKinds.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

const std::string PACK = std::string(SEEKWISE_BUILD_DIR) + "/content/";

// Reads the pack's scene catalogue and keeps each folder of an entry that has a scene once, in
// catalogue order, paired with its path inside the pack. EXPECT_TRUE is used rather than
// ASSERT_TRUE because gtest's fatal assertions only work in functions returning void; a failed
// parse is still reported, and whatever entries were read are used.
std::vector<std::pair<std::string, std::string>> packFolders() {
    std::vector<SceneEntry> entries;
    EXPECT_TRUE(SceneCatalogueFile::parse(readFile(PACK + "config/scenes.xml"), "scenes.xml", entries));
    std::vector<std::pair<std::string, std::string>> folders;
    std::set<std::string> seen;
    // The set's insert reports true only the first time a folder is seen, so a folder named by
    // several entries is listed once.
    for (const SceneEntry& entry : entries)
        if (entry.hasScene() && seen.insert(entry.folder).second)
            folders.emplace_back(entry.folder, PACK + "scenes/" + entry.folder);
    return folders;
}

const std::string KINDS = PACK + "scenes/Kinds.txt";

// Makes or finds the scene for the given day in the given cache folder, over every scene folder of
// the pack and the kinds list.
DailySceneCache::Ready make(const std::string& cache, const std::string& date) {
    return DailySceneCache::make(*PlayDate::parse(date), cache, packFolders(), KINDS);
}

TEST(DailyScene, TheSameDayGivesTheSameBytesAndAnotherDayAnotherScene) {
    // Two separate caches, so the second call cannot reuse the first call's file; equal bytes then
    // mean the scene follows from the date and the pack alone.
    TempDir first, second;
    const DailySceneCache::Ready a = make(first.path(), "2026-12-14");
    const DailySceneCache::Ready b = make(second.path(), "2026-12-14");
    ASSERT_FALSE(a.sceneFile.empty()) << a.problem;
    ASSERT_FALSE(b.sceneFile.empty()) << b.problem;
    // The first cache started empty, so the scene had to be made, not found.
    EXPECT_TRUE(a.made);
    const std::string bytes = readFile(a.sceneFile);
    EXPECT_EQ(bytes, readFile(b.sceneFile));
    EXPECT_EQ(a.mechanic, b.mechanic);

    // The scene the game will read: a background, things to find, every picture in the pack.
    SceneFileContents scene;
    std::string problem;
    ASSERT_TRUE(SceneFile::parse(bytes, scene, problem)) << problem;
    ASSERT_FALSE(scene.items.empty());
    // The background comes first: the first item's picture is the folder's scene.jpg.
    EXPECT_EQ(scene.items.front().record.image, a.base + "/scene.jpg");
    EXPECT_TRUE(DailySceneCache::usable(bytes, packFolders(), problem)) << problem;
    std::set<std::string> targets;
    for (const SceneFileItem& item : scene.items)
        if (item.record.type == 1 && item.record.typeId == 0) targets.insert(item.record.name);
    EXPECT_GE(static_cast<int>(targets.size()), DailyScene::FEWEST_FINDABLES);

    // Found in the cache the second time, not made again.
    const DailySceneCache::Ready again = make(first.path(), "2026-12-14");
    EXPECT_FALSE(again.made);
    EXPECT_EQ(readFile(again.sceneFile), bytes);

    // Other days: other scenes, and only the newest day is kept.
    std::set<std::string> scenes{bytes};
    // Each later day must give bytes not seen before, including a day months later.
    for (const char* date : {"2026-12-15", "2026-12-16", "2027-06-01"}) {
        const DailySceneCache::Ready other = make(first.path(), date);
        ASSERT_FALSE(other.sceneFile.empty()) << other.problem;
        EXPECT_TRUE(scenes.insert(readFile(other.sceneFile)).second) << date;
    }
    // Making later days removed the first day's file, and the cache folder holds exactly one
    // entry.
    EXPECT_FALSE(std::filesystem::exists(a.sceneFile));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(first.path()), std::filesystem::directory_iterator()),
              1);
}

TEST(DailyScene, ADamagedOrMissingCachedSceneIsMadeAgain) {
    TempDir cache;
    // The first good scene is the reference; every damaged copy below must be replaced by these
    // same bytes.
    const DailySceneCache::Ready fresh = make(cache.path(), "2027-03-03");
    ASSERT_FALSE(fresh.sceneFile.empty()) << fresh.problem;
    const std::string good = readFile(fresh.sceneFile);
    // The first thing's picture, renamed to one its folder lacks.
    std::string withMissingPicture = good;
    // Finds the second image attribute and then the next slash after it, so the prefix lands at
    // the start of a file name inside a folder rather than in the folder part.
    const std::size_t slash =
        withMissingPicture.find('/', withMissingPicture.find("image=\"", withMissingPicture.find("image=\"") + 1));
    ASSERT_NE(slash, std::string::npos);
    withMissingPicture.insert(slash + 1, "NOWHERE_");
    std::string outsidePack = good;
    // Seven skips past image=" so the relative prefix goes at the start of the first picture's
    // path.
    outsidePack.replace(outsidePack.find("image=\"") + 7, 0, "../../");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not a scene", "<Game/>"},
        {"a picture the pack lacks", withMissingPicture},
        {"a picture outside the pack", outsidePack},
        {"too few things to find", "<Scene><Item name=\"\" image=\"" + fresh.base + "/scene.jpg\"/></Scene>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the damaged bytes over the cached file, named relative to the cache folder by
        // cutting the folder and its slash.
        cache.write(fresh.sceneFile.substr(cache.path().size() + 1), c.bytes);
        const DailySceneCache::Ready again = make(cache.path(), "2027-03-03");
        EXPECT_TRUE(again.made);
        // The problem text must name the cached file that was rejected.
        EXPECT_NE(again.problem.find(fresh.sceneFile), std::string::npos) << again.problem;
        EXPECT_EQ(readFile(again.sceneFile), good);
    }
    std::filesystem::remove(fresh.sceneFile);
    const DailySceneCache::Ready missing = make(cache.path(), "2027-03-03");
    EXPECT_TRUE(missing.made);
    // A missing file is not a problem: the scene is just made, with no message.
    EXPECT_TRUE(missing.problem.empty()) << missing.problem;
    EXPECT_EQ(readFile(missing.sceneFile), good);
}

}  // namespace
