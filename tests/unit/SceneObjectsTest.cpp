// Scene objects without a window: records, pixel-exact hits on pictures made
// in memory, layer order, mouse dispatch, the clicks of items, sprite strips
// and the loader on files without pictures.
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/AnimatedSceneObjectDrawer.h"
#include "scene/AnimationPlayerSceneObject.h"
#include "scene/CollectableItem.h"
#include "scene/MirrorObjectDrawer.h"
#include "scene/Scene.h"
#include "scene/SceneFile.h"
#include "scene/SceneryItem.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A picture held in memory only: what hit testing reads, without a GPU copy.
class MemoryTexture : public Texture {
public:
    // Alpha per pixel, row by row.
    MemoryTexture(int width, const std::vector<int>& alphas) {
        imageWidth_ = width;
        // Integer division gives the row count: 8 alphas at width 4 make 2 rows.
        imageHeight_ = static_cast<int>(alphas.size()) / width;
        // The backing image is 3 px wider and taller than the stated size, so a hit test that read
        // past imageWidth_ or imageHeight_ would land on opaque pixels and the box-edge cases
        // would wrongly hit.
        image_ = std::make_unique<SDLSurfaceImage>(imageWidth_ + 3, imageHeight_ + 3);
        // Alphas go in row-major order: index i lands at column i % width, row i / width, so index
        // 5 at width 4 is (1, 1). Only alpha varies; the colour channels are fixed.
        for (std::size_t i = 0; i < alphas.size(); ++i)
            image_->setPixel(static_cast<int>(i) % width, static_cast<int>(i) / width,
                             Color(200, 100, 50, static_cast<std::uint8_t>(alphas[i])));
        // The padding is opaque: only the picture's own size may count.
        for (int y = 0; y < imageHeight_ + 3; ++y)
            for (int x = 0; x < imageWidth_ + 3; ++x)
                if (x >= imageWidth_ || y >= imageHeight_) image_->setPixel(x, y, Color(0, 0, 0, 255));
    }
    // With no GPU copy there is nothing to bind, reload or unload; hit testing reads image_ alone.
    void bind() override {}
    void reload() override {}
    void unload() override {}
};

// Everywhere opaque.
std::unique_ptr<Texture> solid(int width, int height) {
    // The alpha count is width * height, computed in int before the cast, with every entry 255.
    return std::make_unique<MemoryTexture>(width, std::vector<int>(static_cast<std::size_t>(width * height), 255));
}

// What a scene's recordClick received: whether the click counted as a hit, and the screen point.
struct Click {
    bool hit;
    int x, y;
};

// A scene that records what its objects report and holds two goals.
class RecordingScene : public Scene {
public:
    // These overrides are required by Scene, but nothing in these tests depends on them.
    void onKey(int, int, int) override {}
    void initialise(ResourceManager*) override {}
    void onScreenClosed(int) override {}
    void onShown() override {}
    // Forwards to gameClassKey, so loading builds the game's classes: the loader test shows type 1
    // with typeId 50 becoming an AnimatedSceneObject, and type 7 making no object.
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override {
        return gameClassKey(type, typeId);
    }
    void registerObjectClasses() override { registerStandardClasses(); }
    // Records every goal asked for but accepts only 1012 and 2012. Tests use 1013 to see what a
    // refused find does.
    bool completeGoal(std::int32_t goalId) override {
        completed.push_back(goalId);
        return goalId == 1012 || goalId == 2012;
    }
    void recordClick(bool hit, int x, int y) override { clicks.push_back({hit, x, y}); }
    void onObjectClicked(SceneObject* object) override { clicked.push_back(object); }
    void afterLoad() override { ++afterLoads; }

    // Counts afterLoad calls: the loader tests expect 1 after a good load and 0 after a failed
    // one.
    int afterLoads = 0;
    // Every goal id passed to completeGoal, in call order, whether or not it was accepted.
    std::vector<std::int32_t> completed;
    // One entry per recordClick call; an empty list means no click was reported at all.
    std::vector<Click> clicks;
    // Objects passed to onObjectClicked, in order; grows on any button.
    std::vector<SceneObject*> clicked;
};

// Sets the scene, id, layer and position before add. With a null picture, setImage is skipped and
// the object has no image. Objects are added in call order, which sortByLayer keeps among equal
// layers. The result is null when add refuses the object.
template <typename T>
T* place(RecordingScene& scene, std::int32_t id, int layer, int x, int y, std::unique_ptr<Texture> picture) {
    auto object = std::make_unique<T>();
    object->setScene(&scene);
    object->setId(id);
    object->setLayer(layer);
    object->setPosition(x, y);
    if (picture) object->setImage(std::move(picture));
    return static_cast<T*>(scene.objects().add(std::move(object)));
}

// x and y truncate toward zero for position: 12.9 gives 12 and -0.5 gives 0. The record keeps the
// float. An unknown attribute such as "colour" is taken without error.
TEST(SceneObject, AttributesFillTheRecordNamePositionAndImagePath) {
    SceneObject object;
    object.setAttribute("imgPath", "content/scenes/A01/");
    object.setAttribute("name", "ALARM CLOCK");
    object.setAttribute("x", "12.9");
    object.setAttribute("y", "-0.5");
    object.setAttribute("layer", "3");
    object.setAttribute("colour", "red");
    EXPECT_EQ(object.name(), "ALARM CLOCK");
    EXPECT_EQ(object.attributes().name, "ALARM CLOCK");
    EXPECT_EQ(object.x(), 12);
    EXPECT_EQ(object.y(), 0);
    EXPECT_FLOAT_EQ(object.attributes().x, 12.9f);
    EXPECT_EQ(object.attributes().layer, 3);
    EXPECT_EQ(object.imagePath(), "content/scenes/A01/");
    object.setAttribute("imgPath", "other/");
    EXPECT_EQ(object.imagePath(), "other/");
    // Only the low 8 bits of the tint are drawn.
    object.setAttribute("R", "511");
    // 511 keeps its low byte, 255; 256 keeps 0. So r reads 255 and a reads 0.
    object.setAttribute("A", "256");
    EXPECT_EQ(object.color().r, 255);
    EXPECT_EQ(object.color().a, 0);
}

// A plain SceneObject reports type -1. A CollectableItem starts disabled, with both goal ids at
// -1, until assignGoal and setEnabled are called.
TEST(SceneObject, EachClassStartsAsItsCodeSays) {
    EXPECT_EQ(SceneObject().type(), -1);
    EXPECT_EQ(SceneryItem().type(), 0);
    EXPECT_EQ(CollectableItem().type(), 1);
    EXPECT_EQ(AnimatedSceneObject().type(), 50);
    EXPECT_EQ(AnimationPlayerSceneObject().type(), 51);
    EXPECT_TRUE(SceneryItem().isEnabled());
    EXPECT_FALSE(CollectableItem().isEnabled());
    EXPECT_EQ(CollectableItem().foundGoalId(), -1);
    EXPECT_EQ(CollectableItem().collectedGoalId(), -1);
}

// Even at its own position (0, 0), an object without an image is neither in its box nor hit.
// objectAt then finds nothing, and mouseDown reports no click to the scene.
TEST(SceneObject, AnObjectWithoutAPictureIsNeverHit) {
    RecordingScene scene;
    SceneObject* plain = place<SceneObject>(scene, 0, 0, 0, 0, nullptr);
    SceneryItem* scenery = place<SceneryItem>(scene, 1, 0, 0, 0, nullptr);
    CollectableItem* item = place<CollectableItem>(scene, 2, 0, 0, 0, nullptr);
    item->setEnabled(true);
    for (SceneObject* object : std::vector<SceneObject*>{plain, scenery, item})
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {-1, 0}, {1024, 768}}) {
            EXPECT_FALSE(object->containsPoint(x, y)) << object->type();
            EXPECT_FALSE(object->hitTest(x, y)) << object->type();
        }
    EXPECT_EQ(scene.objects().objectAt(0, 0), nullptr);
    scene.objects().mouseDown(0, 0, 1);
    EXPECT_TRUE(scene.clicks.empty());
}

// The box is [100, 104) x [50, 52). Inside it, a pixel counts as a hit only when its alpha is at
// least 128: the 128 at (103, 50) hits, and the 127 beside it does not.
TEST(SceneObject, HitsAreTheBoxAndThePixelsOfHalfCoverageOrMore) {
    SceneObject object;
    // 4 x 2 at (100, 50): alphas 0, 1, 127, 128 / 255, 200, 64, 0.
    object.setImage(std::make_unique<MemoryTexture>(4, std::vector<int>{0, 1, 127, 128, 255, 200, 64, 0}));
    object.setPosition(100, 50);
    struct Case {
        int x, y;
        bool inBox, hit;
    };
    const std::vector<Case> cases = {
        {100, 50, true, false},
        {101, 50, true, false},
        {102, 50, true, false},
        {103, 50, true, true},
        {100, 51, true, true},
        {101, 51, true, true},
        {102, 51, true, false},
        {103, 51, true, false},
        // The box ends before position + size, even where the padding is opaque.
        {104, 50, false, false},
        {100, 52, false, false},
        {99, 51, false, false},
        {100, 49, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object.containsPoint(c.x, c.y), c.inBox) << c.x << "," << c.y;
        EXPECT_EQ(object.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

// A mirrored item tests its unmirrored pixel at (1023 - x) across and (767 - y) down. Its column
// 10 is therefore hit at 1013, and 1014 maps back to 9, outside the box.
TEST(SceneObject, MirroredItemsTestTheirUnmirroredPixel) {
    RecordingScene scene;
    // Opaque only in its first column, at x 10.
    auto picture = std::make_unique<MemoryTexture>(3, std::vector<int>{255, 0, 0, 255, 0, 0});
    CollectableItem* item = place<CollectableItem>(scene, 0, 0, 10, 100, std::move(picture));
    EXPECT_TRUE(item->hitTest(10, 100));
    EXPECT_FALSE(item->hitTest(1024 - 10, 100));
    // Mirroring swaps in a MirrorObjectDrawer. Turning it off later restores an ordinary drawer,
    // never a null one.
    item->setMirror(true, false);
    EXPECT_NE(dynamic_cast<MirrorObjectDrawer*>(item->drawer()), nullptr);
    // Drawn mirrored, column 10 shows at 1023 - 10; one pixel beside it is outside.
    EXPECT_TRUE(item->hitTest(1023 - 10, 100));
    EXPECT_FALSE(item->hitTest(1024 - 10, 100));
    EXPECT_FALSE(item->hitTest(10, 100));
    // Rows 100 and 101 map to 667 and 666 when both axes are mirrored, so 666 hits and 668, which
    // maps back to row 99, does not.
    item->setMirror(true, true);
    EXPECT_TRUE(item->hitTest(1023 - 10, 767 - 101));
    EXPECT_FALSE(item->hitTest(1023 - 10, 768 - 100)) << "the row above the mirrored item";
    item->setMirror(false, false);
    EXPECT_EQ(dynamic_cast<MirrorObjectDrawer*>(item->drawer()), nullptr);
    EXPECT_NE(item->drawer(), nullptr);
    // Scenery follows the same mapping: its 1x1 picture at x 20 is hit only at 1003.
    SceneryItem* scenery = place<SceneryItem>(scene, 1, 0, 20, 100, solid(1, 1));
    scenery->setMirror(true, false);
    EXPECT_TRUE(scenery->hitTest(1023 - 20, 100));
    EXPECT_FALSE(scenery->hitTest(1024 - 20, 100));
    // A picture as wide as the scene takes a mirrored click on its first and last columns.
    SceneryItem* back = place<SceneryItem>(scene, 2, 0, 0, 0, solid(1024, 768));
    back->setMirror(true, true);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1023, 767}, {0, 767}, {1023, 0}})
        EXPECT_TRUE(back->hitTest(x, y)) << x << "," << y;
}

// sortByLayer orders by layer and keeps add order within a layer. objectAt searches from the top
// for the first pixel hit.
TEST(SceneObjectList, DrawsByLayerThenFileOrderAndTheTopmostPixelWins) {
    RecordingScene scene;
    SceneObject* back = place<SceneryItem>(scene, 0, 0, 0, 0, solid(1024, 768));
    // Equal layers: the later item covers the earlier.
    SceneObject* first = place<CollectableItem>(scene, 5, 1, 100, 100, solid(10, 10));
    SceneObject* later = place<CollectableItem>(scene, 7, 1, 105, 100, solid(10, 10));
    // Transparent on its left half, on top of both.
    SceneObject* top =
        place<SceneObject>(scene, 2, 4, 100, 100, std::make_unique<MemoryTexture>(2, std::vector<int>{0, 255}));
    SceneObject* strip = place<AnimatedSceneObject>(scene, 3, 9, 0, 0, solid(1024, 768));
    SceneObject* keyframed = place<AnimationPlayerSceneObject>(scene, 4, 9, 0, 0, solid(1024, 768));
    scene.objects().sortByLayer();
    const std::vector<SceneObject*> order = {back, first, later, top, strip, keyframed};
    EXPECT_EQ(scene.objects().objects(), order);
    // top's right pixel is opaque and takes the click. At (100, 100) its left pixel is
    // transparent, so the click falls to first; later begins only at x 105.
    EXPECT_EQ(scene.objects().objectAt(101, 100), top);
    EXPECT_EQ(scene.objects().objectAt(100, 100), first);
    EXPECT_EQ(scene.objects().objectAt(107, 100), later);
    EXPECT_EQ(scene.objects().objectAt(104, 100), first);
    // The layer-9 strip and keyframed object cover every point but are passed over, so (500, 500)
    // reaches back.
    EXPECT_EQ(scene.objects().objectAt(500, 500), back);
    EXPECT_EQ(scene.objects().findById(7), later);
    EXPECT_EQ(scene.objects().findById(6), nullptr);
    // Raising an item puts it on top.
    first->setLayer(300);
    scene.objects().sortByLayer();
    EXPECT_EQ(scene.objects().objects().back(), first);
    EXPECT_EQ(scene.objects().objectAt(107, 100), first);
}

// add returns null both for a null object and for an id already in the list, and the list keeps
// its one object.
TEST(SceneObjectList, RefusesNullAndTakenIds) {
    RecordingScene scene;
    place<SceneObject>(scene, 3, 0, 0, 0, nullptr);
    EXPECT_EQ(scene.objects().add(nullptr), nullptr);
    auto twin = std::make_unique<SceneObject>();
    twin->setId(3);
    EXPECT_EQ(scene.objects().add(std::move(twin)), nullptr);
    EXPECT_EQ(scene.objects().size(), 1u);
}

// mouseDown goes to the topmost object hit. Scenery reports its click to the scene as not a hit.
TEST(SceneObjectList, MouseGoesToTheObjectUnderItOnlyWhileActive) {
    RecordingScene scene;
    SceneryItem* wall = place<SceneryItem>(scene, 0, 0, 0, 0, solid(100, 100));
    SceneryItem* shelf = place<SceneryItem>(scene, 1, 1, 50, 50, solid(10, 10));
    scene.objects().sortByLayer();
    scene.objects().mouseDown(55, 55, 1);
    ASSERT_EQ(scene.clicked.size(), 1u);
    EXPECT_EQ(scene.clicked[0], shelf);
    EXPECT_EQ(shelf->clickCount(), 1);
    ASSERT_EQ(scene.clicks.size(), 1u);
    EXPECT_FALSE(scene.clicks[0].hit);
    EXPECT_EQ(scene.clicks[0].x, 55);
    // Only the left button alone counts as a click on scenery; the scene hears of the object still.
    scene.objects().mouseDown(55, 55, 4);
    scene.objects().mouseDown(55, 55, 3);
    EXPECT_EQ(shelf->clickCount(), 1);
    EXPECT_EQ(scene.clicked.size(), 3u);
    // (500, 500) lies outside the 100 x 100 wall, so no object hears of it.
    scene.objects().mouseDown(500, 500, 1);
    EXPECT_EQ(scene.clicked.size(), 3u);
    // While inactive, both mouseDown and mouseMove are ignored, and hovered stays null.
    scene.objects().setActive(false);
    scene.objects().mouseDown(5, 5, 1);
    scene.objects().mouseMove(5, 5);
    EXPECT_EQ(scene.clicked.size(), 3u);
    EXPECT_EQ(scene.objects().hovered(), nullptr);
    scene.objects().setActive(true);
    // hovered follows the topmost object hit and returns to null where nothing is hit.
    scene.objects().mouseMove(5, 5);
    EXPECT_EQ(scene.objects().hovered(), wall);
    scene.objects().mouseMove(55, 55);
    EXPECT_EQ(scene.objects().hovered(), shelf);
    scene.objects().mouseMove(500, 500);
    EXPECT_EQ(scene.objects().hovered(), nullptr);
}

// A ring 20 x 20 with a 12 x 12 hole: the shape of a pair of glasses' lens.
std::unique_ptr<Texture> ring() {
    // The paint is the 4-px frame at columns and rows 0-3 and 16-19. Columns and rows 4-15 are the
    // transparent hole.
    std::vector<int> alphas;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) alphas.push_back(x < 4 || x >= 16 || y < 4 || y >= 16 ? 255 : 0);
    return std::make_unique<MemoryTexture>(20, alphas);
}

// A target takes clicks in its holes and within 4 px of its paint, unless
// another object's paint above it is there; everything else keeps the
// pixel-exact test.
TEST(SceneObjectList, ATargetTakesItsHolesAndItsSurroundingsUnlessPaintAboveCoversThem) {
    // Only target is both enabled and assigned a found goal. other has built its reach but takes
    // clicks on its paint alone. buildReach is called after sortByLayer, and the cases show reach
    // giving way to paint on higher layers.
    RecordingScene scene;
    SceneObject* back = place<SceneryItem>(scene, 0, 0, 0, 0, solid(1024, 768));
    auto* target = place<CollectableItem>(scene, 1, 1, 100, 100, ring());
    auto* other = place<CollectableItem>(scene, 2, 1, 300, 100, ring());
    SceneObject* cup = place<CollectableItem>(scene, 3, 2, 121, 100, solid(5, 5));
    SceneObject* wall = place<SceneryItem>(scene, 4, 2, 100, 130, solid(20, 5));
    scene.objects().sortByLayer();
    for (CollectableItem* item : {target, other}) item->buildReach();
    target->setEnabled(true);
    target->assignGoal(0, 1012);
    const struct Case {
        const char* what;
        int x, y;
        SceneObject* takes;
    } cases[] = {
        {"the hole", 110, 110, target},
        {"the paint", 101, 110, target},
        {"2 px left of the paint", 98, 110, target},
        {"4 px left of the paint", 96, 110, target},
        {"5 px left of the paint", 95, 110, back},
        {"3,3 off the corner: 4.2 px", 97, 97, back},
        {"the hole of an item not asked for", 310, 110, back},
        {"2 px beside an item not asked for", 298, 110, back},
        {"the paint of an item not asked for", 301, 110, other},
        {"paint above, within the target's reach", 122, 102, cup},
        {"beside the paint above, within the target's reach", 121, 110, target},
        {"scenery above, 2 px below the target", 110, 131, wall},
        {"scenery beside, 6 px below the target", 110, 125, back},
    };
    // Reach is measured as a straight-line distance: (97, 97) is 3 across and 3 down from the
    // corner at (100, 100), about 4.24 px, past the 4 px limit.
    for (const Case& c : cases) EXPECT_EQ(scene.objects().objectAt(c.x, c.y), c.takes) << c.what;
    // A found item (its pick-up under way) keeps only its paint.
    scene.objects().mouseDown(110, 110, 1);
    ASSERT_EQ(scene.clicks.size(), 1u);
    EXPECT_TRUE(scene.clicks[0].hit) << "the hole finds the item";
    EXPECT_EQ(scene.objects().objectAt(110, 110), back);
    EXPECT_EQ(scene.objects().objectAt(101, 110), target);
}

// Two targets side by side: each keeps what is painted of it, whatever the reach of the one above.
TEST(SceneObjectList, ATargetsPaintIsItsOwnBesideAnotherTargetAbove) {
    // below covers columns 100-119 and above covers 122-141. Each lies within 4 px of the other's
    // paint.
    RecordingScene scene;
    place<SceneryItem>(scene, 0, 0, 0, 0, solid(1024, 768));
    auto* below = place<CollectableItem>(scene, 1, 1, 100, 100, solid(20, 20));
    auto* above = place<CollectableItem>(scene, 2, 2, 122, 100, solid(20, 20));
    scene.objects().sortByLayer();
    for (CollectableItem* item : {below, above}) {
        item->buildReach();
        item->setEnabled(true);
    }
    // At 119 a pixel of below's own paint beats above's reach. At 121 neither is painted, both
    // reach, and the higher layer wins.
    EXPECT_EQ(scene.objects().objectAt(119, 110), below) << "its own paint, 3 px from the other";
    EXPECT_EQ(scene.objects().objectAt(121, 110), above) << "between them, on neither: the one above";
    EXPECT_EQ(scene.objects().objectAt(123, 110), above);
}

// nearestPointTaking reads x and y as the starting point and, on success, writes back the nearest
// point where objectAt gives the target.
TEST(SceneObjectList, TheHintMarksThePointNearestTheMiddleThatTakesTheTarget) {
    RecordingScene scene;
    place<SceneryItem>(scene, 0, 0, 0, 0, solid(1024, 768));
    auto* target = place<CollectableItem>(scene, 1, 1, 100, 100, ring());
    scene.objects().sortByLayer();
    target->buildReach();
    target->setEnabled(true);
    int x = 110, y = 110;
    ASSERT_TRUE(scene.objects().nearestPointTaking(target, x, y, 50));
    EXPECT_EQ(x, 110) << "the middle of a hole is the target's";
    EXPECT_EQ(y, 110);
    // Paint above covers the middle: the mark moves to the nearest point a click still takes.
    place<SceneryItem>(scene, 2, 2, 105, 105, solid(10, 10));
    scene.objects().sortByLayer();
    // The search starts from the x and y left by the previous call, still (110, 110).
    ASSERT_TRUE(scene.objects().nearestPointTaking(target, x, y, 50));
    EXPECT_EQ(x, 115);
    EXPECT_EQ(y, 110);
    EXPECT_EQ(scene.objects().objectAt(x, y), target);
    // Nothing within reach of the search: false, the point unchanged.
    x = 600, y = 600;
    // From (600, 600), a radius of 20 cannot reach the ring at 100-119.
    EXPECT_FALSE(scene.objects().nearestPointTaking(target, x, y, 20));
    EXPECT_EQ(x, 600);
}

// Goal slot 0 sets foundGoalId and slot 1 sets collectedGoalId. Slot 2's 9999 reaches neither.
TEST(CollectableItem, AnItemAskedForIsFoundOnceAndOthersAreMisses) {
    RecordingScene scene;
    CollectableItem* item = place<CollectableItem>(scene, 12, 1, 100, 100, solid(10, 10));
    item->assignGoal(0, 1012);
    item->assignGoal(1, 2012);
    item->assignGoal(2, 9999);
    EXPECT_EQ(item->foundGoalId(), 1012);
    EXPECT_EQ(item->collectedGoalId(), 2012);
    // Not asked for: a miss, and the item stays.
    scene.objects().mouseDown(105, 105, 1);
    EXPECT_EQ(item->missCount(), 1);
    ASSERT_EQ(scene.clicks.size(), 1u);
    EXPECT_FALSE(scene.clicks[0].hit);
    EXPECT_TRUE(scene.completed.empty());
    item->setEnabled(true);
    // Button 2 is ignored outright: no click is recorded.
    scene.objects().mouseDown(105, 105, 2);
    EXPECT_EQ(scene.clicks.size(), 1u);
    scene.objects().mouseDown(106, 107, 1);
    ASSERT_EQ(scene.clicks.size(), 2u);
    EXPECT_TRUE(scene.clicks[1].hit);
    EXPECT_EQ(scene.clicks[1].x, 106);
    EXPECT_EQ(scene.completed, std::vector<std::int32_t>{1012});
    EXPECT_EQ(item->hitCount(), 1);
    EXPECT_TRUE(item->isClicked());
    EXPECT_TRUE(item->isPickUpPending());
    // After the find, another click on the item records nothing and leaves hitCount at 1.
    scene.objects().mouseDown(106, 107, 1);
    EXPECT_EQ(scene.clicks.size(), 2u);
    EXPECT_EQ(item->hitCount(), 1);
}

// With goal -1, the scene is never asked and nothing is left pending. With 1013, the scene
// refuses, yet the pick-up still stays pending. Neither case records a click or a hit.
TEST(CollectableItem, AFindWithoutItsGoalEndsEarlyWithoutAHit) {
    struct Case {
        std::int32_t goal;
        bool pending;
        std::vector<std::int32_t> asked;
    };
    const std::vector<Case> cases = {{-1, false, {}}, {1013, true, {1013}}};
    for (const Case& c : cases) {
        RecordingScene scene;
        CollectableItem* item = place<CollectableItem>(scene, 13, 1, 0, 0, solid(5, 5));
        item->setEnabled(true);
        item->assignGoal(0, c.goal);
        scene.objects().mouseDown(1, 1, 1);
        EXPECT_TRUE(item->isClicked()) << c.goal;
        EXPECT_EQ(item->isPickUpPending(), c.pending) << c.goal;
        EXPECT_EQ(scene.completed, c.asked) << c.goal;
        EXPECT_TRUE(scene.clicks.empty()) << c.goal;
        EXPECT_EQ(item->hitCount(), 0);
    }
}

// onPickUpFinished(true) changes nothing. With false, the item hides, moves to (1025, 769), drops
// its drawer and completes its collected goal. After that objectAt no longer finds it.
TEST(CollectableItem, AFinishedPickUpHidesTheItemOutsideTheScreen) {
    RecordingScene scene;
    CollectableItem* item = place<CollectableItem>(scene, 12, 1, 100, 100, solid(10, 10));
    item->setDrawer(std::make_unique<SceneObjectDrawer>());
    item->assignGoal(1, 2012);
    item->onPickUpFinished(true);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->x(), 100);
    EXPECT_NE(item->drawer(), nullptr);
    item->onPickUpFinished(false);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->x(), 1025);
    EXPECT_EQ(item->y(), 769);
    EXPECT_EQ(item->drawer(), nullptr);
    EXPECT_EQ(scene.completed, std::vector<std::int32_t>{2012});
    EXPECT_EQ(scene.objects().objectAt(105, 105), nullptr);
}

// A drawer that takes itself off its object while drawing, as the pick-up effect does when it ends.
class SelfRemovingDrawer : public SceneObjectDrawer {
public:
    // alive counts the drawers not yet destroyed, so the test can tell when one actually dies.
    explicit SelfRemovingDrawer(int* alive) : alive_(alive) { ++*alive_; }
    ~SelfRemovingDrawer() override { --*alive_; }
    // Detaching itself inside draw must not destroy it mid-call. stillHere reads the count after
    // the detach.
    void draw(Graphics*) override {
        object()->setDrawer(nullptr);
        // Still here: the object keeps it until its next update.
        stillHere = *alive_;
    }
    int stillHere = 0;

private:
    int* alive_;
};

// The detached drawer stays alive, though drawer() already reads null, until the owner's next
// update destroys it.
TEST(SceneObject, ADrawerThatRemovesItselfLivesUntilItHasReturned) {
    int alive = 0;
    SceneObject object;
    auto drawer = std::make_unique<SelfRemovingDrawer>(&alive);
    SelfRemovingDrawer* raw = drawer.get();
    object.setDrawer(std::move(drawer));
    EXPECT_EQ(raw->object(), &object);
    object.draw(nullptr);
    EXPECT_EQ(raw->stillHere, 1);
    EXPECT_EQ(object.drawer(), nullptr);
    EXPECT_EQ(alive, 1);
    object.update();
    EXPECT_EQ(alive, 0);
}

// Any drawer given to an AnimatedSceneObject is replaced by its own strip drawer. Its frame count
// comes from majorGroupID, here 4. A later setDrawer(nullptr) keeps that drawer. Its box contains
// points, but it is never hit.
TEST(AnimatedSceneObject, MakesItsOwnStripDrawerOnceAndIsNeverHit) {
    AnimatedSceneObject strip;
    strip.setImage(solid(10, 40));
    strip.setAttribute("majorGroupID", "4");
    strip.setAttribute("minorGroupID", "100");
    strip.setDrawer(std::make_unique<SceneObjectDrawer>());
    auto* drawer = dynamic_cast<AnimatedSceneObjectDrawer*>(strip.drawer());
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->frameCount(), 4);
    EXPECT_EQ(drawer->kind(), SceneObjectDrawer::KIND_ANIMATED);
    strip.setDrawer(nullptr);
    EXPECT_EQ(strip.drawer(), drawer);
    EXPECT_FALSE(strip.hitTest(5, 5));
    EXPECT_TRUE(strip.containsPoint(5, 5));
}

// advance adds the integer part of dt. Once the sum exceeds the period, it shows the next frame,
// wrapping to 0, and resets the sum to zero.
TEST(AnimatedSceneObjectDrawer, StepsAFrameOncePastItsPeriodAndDropsTheRest) {
    struct Case {
        std::int32_t frames, period;
        float dt;
        std::vector<int> shown;  // frame after each advance
    };
    const std::vector<Case> cases = {
        // 40 ms steps: 40, 80, 120 > 100 gives the next frame on the third, the 20 ms left over dropped.
        {4, 100, 40, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0}},
        // 100 is not more than 100: a frame every second step.
        {2, 100, 100, {0, 1, 1, 0}},
        // Fractions never add up: the integer part is kept each time.
        {3, 0, 0.5f, {0, 0, 0}},
        {3, 0, 1, {1, 2, 0}},
        // Fewer than one frame: one frame, standing still.
        {0, 10, 50, {0, 0, 0}},
        {-3, 10, 50, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A frame count below 1 is raised to 1.
        AnimatedSceneObjectDrawer drawer(c.frames, c.period);
        EXPECT_GE(drawer.frameCount(), 1);
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            drawer.advance(c.dt);
            shown.push_back(drawer.frame());
        }
        EXPECT_EQ(shown, c.shown) << c.frames << " frames, " << c.period << " ms";
    }
}

// Without a screen, the image attribute is recorded but loads no picture, a given drawer is
// refused, and no animation exists.
TEST(AnimationPlayerSceneObject, WithoutAScreenItStaysWithoutDrawerOrPicture) {
    RecordingScene scene;
    AnimationPlayerSceneObject* keyframed = place<AnimationPlayerSceneObject>(scene, 0, 0, 0, 0, nullptr);
    keyframed->setAttribute("image", "Pendulum.jpg");
    keyframed->setAttribute("infoTip", "content/scenes/A01/Pendulum.xml");
    keyframed->setDrawer(std::make_unique<SceneObjectDrawer>());
    EXPECT_EQ(keyframed->attributes().image, "Pendulum.jpg");
    EXPECT_EQ(keyframed->image(), nullptr);
    EXPECT_EQ(keyframed->drawer(), nullptr);
    EXPECT_EQ(keyframed->animation(), nullptr);
}

// Each test gets a fresh temporary directory and a ContentResolver rooted there.
class SceneLoading : public ::testing::Test {
protected:
    TempDir dir;
    ContentResolver content{dir.path()};
};

// Ids are positions among Item elements alone: the Note is skipped, so PLAIN gets 5. UNKNOWN (type
// 7) takes position 2 but makes no object. Objects end in layer order, with equal layers in file
// order.
TEST_F(SceneLoading, MakesEachItemItsClassWithItsFilePositionAsIdInLayerOrder) {
    // No pictures: what the loader does with the record, not with images.
    dir.write("content/scenes/T01/Scene.xml",
              "<Scene>"
              "<Item name=\"BACK\" layer=\"0\" type=\"0\"/>"
              "<Item name=\"PIECE\" layer=\"2\" type=\"0\" typeId=\"13\" x=\"12.9\" y=\"-0.5\"/>"
              "<Item name=\"UNKNOWN\" type=\"7\"/>"
              "<Item name=\"STRIP\" layer=\"1\" type=\"1\" typeId=\"50\" majorGroupID=\"0\"/>"
              "<Item name=\"CLOCK\" layer=\"1\" type=\"1\" imgPath=\"elsewhere/\"/>"
              "<Note/><Item name=\"PLAIN\" layer=\"-1\" type=\"-1\"/>"
              "</Scene>");
    // Clears the cache so the resolver reads the files just written.
    content.clearCache();
    RecordingScene scene;
    ASSERT_TRUE(scene.load(content, "content/scenes/T01/", "Scene.xml"));
    EXPECT_EQ(scene.afterLoads, 1);
    EXPECT_EQ(scene.folder(), "content/scenes/T01/");
    std::vector<std::string> names;
    std::vector<std::int32_t> ids, types;
    for (const SceneObject* object : scene.objects().objects()) {
        names.push_back(object->name());
        ids.push_back(object->id());
        types.push_back(object->type());
        EXPECT_EQ(object->scene(), &scene);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PLAIN", "BACK", "STRIP", "CLOCK", "PIECE"}));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 0, 3, 4, 1}));
    EXPECT_EQ(types, (std::vector<std::int32_t>{-1, 0, 50, 1, 1}));
    const SceneObject* piece = scene.objects().findById(1);
    EXPECT_EQ(piece->x(), 12);
    EXPECT_EQ(piece->y(), 0);
    // Without imgPath, the image path is the scene's folder. CLOCK's own imgPath is kept.
    EXPECT_EQ(piece->imagePath(), "content/scenes/T01/");
    EXPECT_EQ(scene.objects().findById(4)->imagePath(), "elsewhere/");
    EXPECT_EQ(scene.objects().findById(2), nullptr);
    // Every object has a drawer; the strip of no frames draws one.
    for (const SceneObject* object : scene.objects().objects()) EXPECT_NE(object->drawer(), nullptr) << object->name();
    auto* strip = dynamic_cast<AnimatedSceneObjectDrawer*>(scene.objects().findById(3)->drawer());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->frameCount(), 1);
}

// The rules' after-load step (which starts or takes up the player's scene)
// never runs on a file that did not load.
TEST_F(SceneLoading, AFileItCannotReadIsOneErrorLineNamingIt) {
    dir.write("content/scenes/T02/Scene.xml", "<Scene><Item name=\"A\"></Scene>");
    content.clearCache();
    for (const std::string folder : {"content/scenes/T02/", "content/scenes/T03/"}) {
        RecordingScene scene;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(scene.load(content, folder, "Scene.xml"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("error: " + folder + "Scene.xml: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(scene.objects().size(), 0u);
        EXPECT_EQ(scene.afterLoads, 0);
    }
}

// Two items past MAX_ITEMS are written. The load still succeeds, warns, and keeps only ids 0 to
// MAX_ITEMS - 1.
TEST_F(SceneLoading, ReadsNoMoreItemsThanGoalIdsAllow) {
    std::string xml = "<Scene>";
    for (int i = 0; i < SceneFile::MAX_ITEMS + 2; ++i) xml += "<Item name=\"N" + std::to_string(i) + "\" type=\"0\"/>";
    dir.write("content/scenes/T04/Scene.xml", xml + "</Scene>");
    content.clearCache();
    RecordingScene scene;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(scene.load(content, "content/scenes/T04/", "Scene.xml"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("only the first 500"), std::string::npos) << err;
    EXPECT_EQ(scene.objects().size(), static_cast<std::size_t>(SceneFile::MAX_ITEMS));
    EXPECT_NE(scene.objects().findById(SceneFile::MAX_ITEMS - 1), nullptr);
    EXPECT_EQ(scene.objects().findById(SceneFile::MAX_ITEMS), nullptr);
}

}  // namespace
