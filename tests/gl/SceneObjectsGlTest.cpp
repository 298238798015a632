// The generated kitchen (A01) loaded with real textures: its targets take
// clicks where they are drawn and nowhere else, as their alpha companions
// say when read on their own; a sprite strip without frames still shows.
#include "gui/AnimationPlayer.h"
#include "gui/ScreenBase.h"
#include "media/GLTexture.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "platform/ContentResolver.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/AnimationPlayerSceneObject.h"
#include "scene/CollectableItem.h"
#include "scene/Scene.h"
#include "scene/SceneObjectDrawer.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/StandardScene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// A grey picture read straight from its file, apart from the game's textures.
class Grey {
public:
    // Loads the file the content path resolves to and converts it to 32-bit RGBA; if the path does
    // not resolve or the file fails to load, surface_ stays null and ok() is false.
    Grey(const ContentResolver& content, const std::string& contentPath) {
        if (auto resolved = content.resolve(contentPath)) {
            SDL_Surface* loaded = IMG_Load(resolved->c_str());
            // The loaded surface is freed whether or not the conversion worked, since only the
            // converted copy is kept.
            if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface does nothing with a null surface, so a failed load still destroys cleanly.
    ~Grey() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    // width, height and at read surface_ without a check, so callers test ok() first.
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // -1 outside the picture.
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return -1;
        // Four bytes per pixel after the RGBA32 conversion; the row offset uses pitch, which can
        // be wider than four times the width.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        // The grey level is the mean of red, green and blue, from 0 to 255, so a mask value of 250
        // or more is close to fully opaque.
        return (p[0] + p[1] + p[2]) / 3;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// A screen position found by the scan; -1 marks a position not found yet.
struct Point {
    int x = -1, y = -1;
    bool found() const { return x >= 0; }
};

class SceneObjectsGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        // Every test here starts with A01 loaded from the generated pack into a standard scene.
        ASSERT_TRUE(scene.load(pack.resolver(), "content/scenes/A01/", "Scene.xml"));
    }
    GlTestWindow window;
    GeneratedPack pack;
    StandardScene scene;
};

TEST_F(SceneObjectsGlTest, ATargetIsHitOnItsDrawnPixelsOnlyNotOnTheFringeOrTheBox) {
    int checked = 0, fringes = 0;
    for (SceneObject* object : scene.objects().objects()) {
        auto* item = dynamic_cast<CollectableItem*>(object);
        // Pieces and specials are left out; only the other collectable items are checked.
        if (!item || item->attributes().typeId == ItemKind::PIECE || item->attributes().typeId == ItemKind::SPECIAL)
            continue;
        ASSERT_NE(item->image(), nullptr) << item->name();
        ASSERT_NE(item->silhouette(), nullptr) << item->name();
        const Grey alpha(pack.resolver(),
                         GLTexture::alphaCompanionPath("content/scenes/A01/" + item->attributes().image));
        ASSERT_TRUE(alpha.ok()) << item->name();
        ASSERT_EQ(alpha.width(), item->image()->imageWidth());
        // An opaque pixel nothing covers, a fringe pixel right beside a clearly
        // drawn one, and a pixel of the box the picture leaves empty.
        Point opaque, fringe, empty;
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x) {
                const int sx = item->x() + x, sy = item->y() + y, grey = alpha.at(x, y);
                // Only the first opaque pixel where objectAt returns this item counts, so a pixel
                // covered by another object is never used as the hit.
                if (grey >= 250 && !opaque.found() && scene.objects().objectAt(sx, sy) == item) opaque = {sx, sy};
                if (grey == 0 && !empty.found()) empty = {sx, sy};
                // at returns -1 past the picture's edge, so neighbours outside the picture never
                // count as drawn.
                const bool besideDrawn = alpha.at(x - 1, y) >= 200 || alpha.at(x + 1, y) >= 200 ||
                                         alpha.at(x, y - 1) >= 200 || alpha.at(x, y + 1) >= 200;
                // A fringe pixel has a faint mask value from 1 to 100 and a neighbour of 200 or
                // more; for example a mask of 40 next to 230 qualifies.
                if (grey > 0 && grey <= 100 && besideDrawn && !fringe.found()) fringe = {sx, sy};
            }
        // An item fully covered by other objects has no opaque pixel to click and is skipped
        // without counting as checked.
        if (!opaque.found()) continue;
        ++checked;
        EXPECT_TRUE(item->hitTest(opaque.x, opaque.y)) << item->name();
        EXPECT_EQ(scene.objects().objectAt(opaque.x, opaque.y), item) << item->name();
        if (fringe.found()) {
            ++fringes;
            EXPECT_FALSE(item->hitTest(fringe.x, fringe.y)) << item->name() << " at " << fringe.x << "," << fringe.y;
            EXPECT_NE(scene.objects().objectAt(fringe.x, fringe.y), item) << item->name();
        }
        if (empty.found()) {
            EXPECT_FALSE(item->hitTest(empty.x, empty.y)) << item->name();
            EXPECT_NE(scene.objects().objectAt(empty.x, empty.y), item) << item->name();
            // A pixel of the item's box that the picture leaves empty is still inside the scene,
            // so some object, at least the background, answers objectAt there.
            EXPECT_NE(scene.objects().objectAt(empty.x, empty.y), nullptr) << "the background takes it";
        }
        // What the test calls drawn is drawn: the item alone on black shows there.
        window.begin();
        item->draw(&window.graphics());
        const Color shown = window.pixel(opaque.x, opaque.y);
        EXPECT_GT(shown.r + shown.g + shown.b, 0) << item->name();
        if (empty.found()) {
            const Color none = window.pixel(empty.x, empty.y);
            EXPECT_EQ(none.r + none.g + none.b, 0) << item->name();
        }
    }
    EXPECT_GE(checked, 20);
    // The companions' fringe is real: without a threshold these would be hits.
    EXPECT_GE(fringes, 10);
}

// Builds strips from the candle's picture with zero or a negative frame count given through
// majorGroupID and checks that a visible frame is still drawn.
TEST_F(SceneObjectsGlTest, ASpriteStripWithoutFramesDrawsItsOneFrame) {
    SceneObject* candle = nullptr;
    for (SceneObject* object : scene.objects().objects())
        if (object->type() == ClassKey::ANIMATED) candle = object;
    ASSERT_NE(candle, nullptr);
    // 0 and -2 are the two frame counts a strip must survive without dividing its picture into
    // frames.
    for (int frames : {0, -2}) {
        AnimatedSceneObject strip;
        strip.setResolver(&pack.resolver());
        strip.setAttribute("imgPath", "content/scenes/A01/");
        strip.setAttribute("majorGroupID", std::to_string(frames));
        strip.setAttribute("A", "255");
        strip.setAttribute("R", "255");
        strip.setAttribute("G", "255");
        strip.setAttribute("B", "255");
        strip.setAttribute("x", "100");
        strip.setAttribute("y", "100");
        strip.setAttribute("image", candle->attributes().image);
        strip.setDrawer(std::make_unique<SceneObjectDrawer>());
        window.begin();
        strip.draw(&window.graphics());
        int lit = 0;
        // Samples the strip's middle column from its top at y 100 down through the picture's
        // height.
        for (int y = 100; y < 100 + strip.image()->imageHeight(); ++y) {
            const Color c = window.pixel(100 + strip.image()->imageWidth() / 2, y);
            if (c.r + c.g + c.b > 0) ++lit;
        }
        // More than a quarter of that column must be lit; for a 200 px tall picture that is over
        // 50 pixels.
        EXPECT_GT(lit, strip.image()->imageHeight() / 4) << frames << " frames";
    }
}

// A screen with an empty name and no resources or content, used only to receive the scene's
// textures.
class BareScreen : public ScreenBase {
public:
    BareScreen() : ScreenBase("") {}
    void registerResources() override {}
    void createContent() override {}
};

// A kitchen shown on a screen, with the animation player a game scene has.
class ShownKitchen : public StandardScene {
public:
    // The player is built with a null argument; the scene's keyframed objects look up their
    // animations in it.
    ShownKitchen() : player(nullptr) {}
    AnimationPlayer* animationPlayer() override { return &player; }
    // The screen is never shown, so it has no application's cache to lend.
    TextureCache* textures() override { return &cache; }
    AnimationPlayer player;
    TextureCache cache;
};

// Loads A01 while attached to a screen and checks that each picture registers one texture with the
// screen's resource manager and that the keyframed object draws through the scene's animation
// player.
TEST(SceneObjectsOnAScreenGlTest, PicturesGoToTheScreenAndTheKeyframedObjectShowsItsAnimation) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok());
    GeneratedPack pack;
    BareScreen screen;
    {
        ShownKitchen scene;
        // The screen is attached before load, so the pictures loaded by load are counted by the
        // screen's resource manager.
        scene.attachScreen(&screen);
        ASSERT_TRUE(scene.load(pack.resolver(), "content/scenes/A01/", "Scene.xml"));
        int pictures = 0;
        AnimationPlayerSceneObject* pendulum = nullptr;
        for (SceneObject* object : scene.objects().objects()) {
            if (object->image()) ++pictures;
            // An item's silhouette is a second picture, so a collectable item with both adds two
            // to the count.
            if (auto* item = dynamic_cast<CollectableItem*>(object); item && item->silhouette()) ++pictures;
            if (auto* keyframed = dynamic_cast<AnimationPlayerSceneObject*>(object)) pendulum = keyframed;
        }
        EXPECT_GT(pictures, 40);
        // The resource manager holds exactly one texture per picture the objects hold.
        EXPECT_EQ(screen.resourceManager()->textureCount(), pictures);
        ASSERT_NE(pendulum, nullptr);
        EXPECT_EQ(pendulum->image(), nullptr);
        ASSERT_NE(pendulum->drawer(), nullptr);
        EXPECT_EQ(pendulum->drawer()->kind(), SceneObjectDrawer::KIND_ANIMATED);
        ASSERT_NE(pendulum->animation(), nullptr);
        // The object's animation is the one the scene's player holds under the object's id.
        EXPECT_EQ(pendulum->animation(), scene.player.find(pendulum->id()));
        EXPECT_EQ(pendulum->player(), &scene.player);
        window.begin();
        // The push and pop keep whatever transform the draw applies from staying on the graphics
        // stack.
        window.graphics().pushMatrix();
        pendulum->draw(&window.graphics());
        window.graphics().popMatrix();
        int lit = 0;
        // Samples every second pixel in a 180 by 200 box that starts 60 px left of the object's
        // position.
        for (int y = pendulum->y(); y < pendulum->y() + 200; y += 2)
            for (int x = pendulum->x() - 60; x < pendulum->x() + 120; x += 2) {
                const Color c = window.pixel(x, y);
                if (c.r + c.g + c.b > 0) ++lit;
            }
        EXPECT_GT(lit, 20) << "the pendulum is drawn at its object's place";
        // Detached before the block ends the scene; the screen, declared outside the block,
        // outlives it.
        scene.detachScreen();
    }
}

}  // namespace
