// A scene whose pictures are decoded on worker threads is the scene decoded
// one picture at a time: every object's pixels and silhouette, and on a
// damaged copy the same error lines naming the same files in the same order.
#include "media/PicturePrefetch.h"
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "scene/CollectableItem.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/PackCopy.h"
#include "support/StandardScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// Copies a texture's pixels row by row into one byte vector, four bytes per pixel, for exact
// comparison; null textures, images or surfaces give an empty vector.
std::vector<unsigned char> bytesOf(const Texture* texture) {
    std::vector<unsigned char> bytes;
    const SDLSurfaceImage* image = texture ? texture->getImage() : nullptr;
    if (!image || !image->surface()) return bytes;
    const SDL_Surface* s = image->surface();
    const auto* pixels = static_cast<const unsigned char*>(s->pixels);
    // Only the first w*4 bytes of each row are copied, so padding between rows, which can differ
    // between surfaces, never takes part in a comparison.
    for (int y = 0; y < s->h; ++y) bytes.insert(bytes.end(), pixels + y * s->pitch, pixels + y * s->pitch + s->w * 4);
    return bytes;
}

// Everything a load leaves that depends on its pictures.
struct Loaded {
    bool ok = false;
    std::string lines;
    std::vector<std::int32_t> ids;
    std::vector<std::vector<unsigned char>> pictures, silhouettes;
    // The defaulted comparison checks every field, so two loads are equal only with the same
    // result, error text, ids in the same order and identical pixels.
    bool operator==(const Loaded&) const = default;
};

// Loads a scene with the given number of decoding workers, capturing everything written to stderr
// during load, and records each object's id, picture bytes and silhouette bytes.
Loaded loadWith(const ContentResolver& content, int workers, const std::string& folder) {
    PicturePrefetch::setWorkers(workers);
    Loaded loaded;
    StandardScene scene;
    testing::internal::CaptureStderr();
    loaded.ok = scene.load(content, folder, "Scene.xml");
    loaded.lines = testing::internal::GetCapturedStderr();
    for (SceneObject* object : scene.objects().objects()) {
        loaded.ids.push_back(object->id());
        loaded.pictures.push_back(bytesOf(object->image()));
        auto* item = dynamic_cast<CollectableItem*>(object);
        // Objects that are not collectable items record an empty silhouette, keeping the three
        // vectors the same length and in the same order.
        loaded.silhouettes.push_back(bytesOf(item ? item->silhouette() : nullptr));
    }
    // Leaves the worker count at 2 for whatever runs next; an early exit from the function would
    // skip this.
    PicturePrefetch::setWorkers(2);
    return loaded;
}

// Counts objects whose picture produced pixels.
int withPixels(const Loaded& loaded) {
    int count = 0;
    for (const auto& picture : loaded.pictures) count += !picture.empty();
    return count;
}

TEST(ScenePrefetchGlTest, ASceneDecodedAheadIsTheSceneDecodedInTurn) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok());
    GeneratedPack pack;
    // Zero workers gives the reference load, decoded one picture at a time.
    const Loaded inTurn = loadWith(pack.resolver(), 0, "content/scenes/C01/");
    ASSERT_TRUE(inTurn.ok);
    ASSERT_GT(withPixels(inTurn), 20);
    // Three rounds with two workers, each compared with the reference, since the threads' timing
    // can differ from round to round.
    for (int round = 0; round < 3; ++round) EXPECT_TRUE(loadWith(pack.resolver(), 2, "content/scenes/C01/") == inTurn);
}

TEST(ScenePrefetchGlTest, ADamagedSceneNamesTheSameFilesInTheSameOrder) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok());
    TempDir dir;
    // The damage is done on a linked copy of the pack, not on the generated pack the other tests
    // read.
    const std::string base = linkedPackCopy(dir);
    ContentResolver content(base);
    // A picture cut to garbage, another gone, and an alpha mask of garbage:
    // the scene's first three item pictures, whatever the pack holds.
    std::vector<std::string> items;
    const std::string sceneXml = readFile(packFile(base, "content/scenes/A01/Scene.xml"));
    // Matches image attributes whose name starts with an upper-case letter; the check before
    // push_back keeps names distinct, so the same picture used twice is taken once.
    const std::regex image(R"re(image="([A-Z][A-Z_0-9]*)\.jpg")re");
    for (auto it = std::sregex_iterator(sceneXml.begin(), sceneXml.end(), image);
         it != std::sregex_iterator() && items.size() < 3; ++it)
        if (std::find(items.begin(), items.end(), (*it)[1].str()) == items.end()) items.push_back((*it)[1].str());
    ASSERT_EQ(items.size(), 3u);
    const std::string folder = "content/scenes/A01/";
    const std::string cut = folder + items[0] + ".jpg", gone = folder + items[1] + ".jpg",
                      mask = folder + items[2] + "_.JPG";
    // All three files must exist before they are damaged, or the error lines would not be the ones
    // the test expects.
    for (const std::string& file : {cut, gone, mask}) ASSERT_FALSE(packFile(base, file).empty()) << file;
    replacePackFile(packFile(base, cut), "not a picture");
    std::remove(packFile(base, gone).c_str());
    replacePackFile(packFile(base, mask), std::string("\xff\xd8\xff", 3));
    // Cleared after the files change, so the loads that follow look at the pack as it now is.
    content.clearCache();

    const Loaded inTurn = loadWith(content, 0, folder);
    ASSERT_TRUE(inTurn.ok);
    // Each error line begins with the file's path and a colon.
    const std::size_t milk = inTurn.lines.find(cut + ": ");
    const std::size_t cheese = inTurn.lines.find(gone + ": ");
    const std::size_t candy = inTurn.lines.find(mask + ": ");
    ASSERT_NE(milk, std::string::npos) << inTurn.lines;
    ASSERT_NE(cheese, std::string::npos) << inTurn.lines;
    ASSERT_NE(candy, std::string::npos) << inTurn.lines;
    for (int round = 0; round < 3; ++round) {
        const Loaded ahead = loadWith(content, 2, folder);
        // The whole captured text must match, so the workers report the same errors for the same
        // files in the same order as the one-at-a-time load.
        EXPECT_EQ(ahead.lines, inTurn.lines);
        EXPECT_TRUE(ahead == inTurn);
    }
}

}  // namespace
