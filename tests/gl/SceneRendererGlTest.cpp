// The generated kitchen (A01) on its own screen: the screen fades in and out,
// a click finds a target whose pick-up effect shrinks it, turns its white
// silhouette while it grows and fades, and ends; a mirrored scene draws every
// pixel at its mirrored place, where clicks find it.
#include "engine/InputEvents.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "media/ResourceManager.h"
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/CollectableItem.h"
#include "scene/CollectedItemDrawer.h"
#include "scene/GoalIds.h"
#include "scene/GoalPlan.h"
#include "scene/ParallelGoal.h"
#include "scene/Scene.h"
#include "scene/SceneRenderer.h"
#include "scene/SceneryItem.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Milliseconds per frame in the timed loops.
constexpr int STEP_MS = 20;
const char* const HIT_EFFECT = "content/GUI/InGame/Clicks/SceneHit.xml";

// The kitchen with what a game scene does on a find: the item goes on top,
// is disabled and shows its pick-up effect.
class Kitchen : public Scene {
public:
    Kitchen() : player(nullptr) {}
    void onKey(int, int, int) override {}
    void initialise(ResourceManager* resources) override {
        // loaded records whether the scene file was read, so SetUp can stop early if it was not.
        loaded = load(*resources->resolver(), "content/scenes/A01/", "Scene.xml");
    }
    void onScreenClosed(int code) override { closed.push_back(code); }
    void onShown() override { ++shown; }
    void registerObjectClasses() override { registerStandardClasses(); }
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override {
        return gameClassKey(type, typeId);
    }
    AnimationPlayer* animationPlayer() override { return &player; }
    void onGoalCompleted(std::int32_t goalId) override {
        heard.push_back(goalId);
        if (!GoalIds::isFoundGoal(goalId)) return;
        // A found goal's id is the item's id plus 1000: item 7 completes goal 1007.
        SceneObject* item = objects().findById(goalId - 1000);
        item->setLayer(300);
        // Layer 300 and a re-sort put the item last in the list, drawn above the rest.
        objects().sortByLayer();
        item->setEnabled(false);
        // The drawer gets the effect pointer, which stays null unless a test loads one.
        item->setDrawer(std::make_unique<CollectedItemDrawer>(effect));
    }

    // Asks for one item: its pick-up goal under the root.
    void target(CollectableItem* item) {
        // The lookup gives null for an id that is not a collectable item; the scene itself is
        // passed as the goals' listener, which is how onGoalCompleted hears them.
        auto root =
            GoalPlan::forTargets({item->id()}, {})
                .buildTree(
                    [this](int id) -> PickUpTarget* { return dynamic_cast<CollectableItem*>(objects().findById(id)); },
                    this);
        goals().addGoal(std::move(root));
        // Enabled after its goal is added, so a click on it counts as a find.
        item->setEnabled(true);
    }

    AnimationPlayer player;
    Animation2D* effect = nullptr;
    bool loaded = false;
    int shown = 0;
    std::vector<int> heard;
    std::vector<int> closed;
};

struct Frame {
    std::vector<Color> pixels;
    // Reads a pixel from a frame 1024 pixels wide, row after row, without a bounds check.
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 1024 + x]; }
};

int brightness(const Color& c) { return c.r + c.g + c.b; }

// What was drawn inside a box: lit pixels, the white ones among them, their bounds.
struct Lit {
    // A pixel is lit when its brightness, the sum of its channels, is above 30, and white when
    // each channel is at least 200; brightest keeps the largest sum.
    int count = 0, white = 0, brightest = 0;
    int minX = INT_MAX, maxX = -1, minY = INT_MAX, maxY = -1;
    // An empty box has zero width and height rather than values from the unset bounds.
    int width() const { return count ? maxX - minX + 1 : 0; }
    int height() const { return count ? maxY - minY + 1 : 0; }
};

Lit litIn(const Frame& frame, int x0, int y0, int x1, int y1) {
    Lit lit;
    // The box is half-open and clamped to the 1024 by 768 screen, so part of a box off screen is
    // ignored.
    for (int y = std::max(0, y0); y < std::min(768, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(1024, x1); ++x) {
            const Color& c = frame.at(x, y);
            const int b = brightness(c);
            if (b <= 30) continue;
            ++lit.count;
            lit.brightest = std::max(lit.brightest, b);
            if (c.r >= 200 && c.g >= 200 && c.b >= 200) ++lit.white;
            lit.minX = std::min(lit.minX, x);
            lit.maxX = std::max(lit.maxX, x);
            lit.minY = std::min(lit.minY, y);
            lit.maxY = std::max(lit.maxY, y);
        }
    return lit;
}

bool isTarget(const SceneObject* object) {
    const auto* item = dynamic_cast<const CollectableItem*>(object);
    // A target is a collectable item with a picture that is neither a piece nor a special.
    return item && item->image() && item->attributes().typeId != ItemKind::PIECE &&
           item->attributes().typeId != ItemKind::SPECIAL;
}

// A pixel of the item that nothing covers: the click that finds it.
bool openPixel(Scene& scene, CollectableItem* item, int& x, int& y) {
    // The search starts a quarter of the way into the picture, so the click lands away from the
    // top and left edges; it returns the first such pixel row by row, or false when others cover
    // the whole rest.
    const int w = item->image()->imageWidth(), h = item->image()->imageHeight();
    for (int dy = h / 4; dy < h; ++dy)
        for (int dx = w / 4; dx < w; ++dx)
            if (scene.objects().objectAt(item->x() + dx, item->y() + dy) == item) {
                x = item->x() + dx;
                y = item->y() + dy;
                return true;
            }
    return false;
}

class SceneRendererGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        // The app resolves content from the generated pack.
        app.resolver().setBaseFolder(pack.resolver().baseFolder());
        auto owned = std::make_unique<Kitchen>();
        kitchen = owned.get();
        // The renderer takes ownership of the kitchen and the test keeps a raw pointer; show leads
        // to initialise, which sets loaded.
        screen = app.show(std::make_unique<SceneRenderer>(std::move(owned)));
        ASSERT_TRUE(kitchen->loaded);
    }
    Frame drawScreen() {
        window.begin();
        screen->draw(&window.graphics());
        return Frame{window.pixels()};
    }
    // The scene's objects alone, without veil or widgets.
    Frame drawObjects() {
        window.begin();
        // Only the background pass, so objects can be measured without the fade veil or widgets
        // over them.
        screen->drawBackground(&window.graphics());
        return Frame{window.pixels()};
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app.frame(STEP_MS);
    }
    void click(int x, int y) {
        // A left-button press and release at the same point, the press first.
        MouseEvent down;
        down.type = MouseEvent::MOUSE_BUTTON_DOWN;
        down.x = x;
        down.y = y;
        down.buttons = MouseEvent::BUTTON_LEFT;
        app.mouse(&down);
        MouseEvent up = down;
        up.type = MouseEvent::MOUSE_BUTTON_UP;
        app.mouse(&up);
    }
    // The findable item least like a square, so a quarter turn shows.
    CollectableItem* longestTarget() {
        // For example a 120 by 40 picture has ratio 3 and wins over a 60 by 50 one with ratio 1.2;
        // items without an open pixel are skipped.
        CollectableItem* best = nullptr;
        double bestRatio = 0;
        for (SceneObject* object : kitchen->objects().objects()) {
            if (!isTarget(object)) continue;
            auto* item = static_cast<CollectableItem*>(object);
            int x, y;
            if (!openPixel(*kitchen, item, x, y)) continue;
            const double w = item->image()->imageWidth(), h = item->image()->imageHeight();
            const double ratio = std::max(w, h) / std::min(w, h);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = item;
            }
        }
        return best;
    }
    // Without what moves by itself (sprite strips, keyframed objects).
    void stillLife() {
        // Animated strips and keyframed objects change between frames, so they are hidden where
        // frames are compared.
        for (SceneObject* object : kitchen->objects().objects())
            if (object->type() == ClassKey::ANIMATED || object->type() == ClassKey::ANIMATION_PLAYER)
                object->setVisible(false);
    }
    void hideAllBut(SceneObject* kept) {
        for (SceneObject* object : kitchen->objects().objects()) object->setVisible(object == kept);
    }

    GlTestWindow window;
    GeneratedPack pack;
    // Members are destroyed in reverse order, so the app goes before the pack and the GL window.
    TestApp app;
    Kitchen* kitchen = nullptr;
    SceneRenderer* screen = nullptr;
};

// Mean brightness over a grid of the screen.
double meanBrightness(const Frame& frame) {
    // Samples every 16th pixel from 4, giving 64 columns by 48 rows, 3072 samples.
    long long sum = 0, n = 0;
    for (int y = 4; y < 768; y += 16)
        for (int x = 4; x < 1024; x += 16) {
            sum += brightness(frame.at(x, y));
            ++n;
        }
    return static_cast<double>(sum) / static_cast<double>(n);
}

TEST_F(SceneRendererGlTest, TheSceneFadesInFromBlackAndOutToBlackThenCloses) {
    stillLife();
    // The scene without the veil is the brightness a finished fade-in should reach.
    const double full = meanBrightness(drawObjects());
    ASSERT_GT(full, 100) << "the kitchen is painted";
    // The first value is taken before any frame, while the veil is still fully over the scene.
    std::vector<double> in{meanBrightness(drawScreen())};
    for (int i = 0; i < 30; ++i) {
        app.frame(STEP_MS);
        in.push_back(meanBrightness(drawScreen()));
    }
    EXPECT_LT(in.front(), full * 0.02) << "the veil starts opaque";
    // 240 ms of 500: about half the light.
    EXPECT_GT(in[12], full * 0.35);
    EXPECT_LT(in[12], full * 0.65);
    // The fade never darkens on the way in.
    EXPECT_TRUE(std::is_sorted(in.begin(), in.end()));
    EXPECT_NEAR(in.back(), full, full * 0.01);
    EXPECT_EQ(kitchen->shown, 1);

    // The close code 1000 is the one the scene must hear at the end.
    screen->startClosing(1000, true);
    std::vector<double> out{meanBrightness(drawScreen())};
    // The loop stops once the scene hears the close, so at most 30 frames are drawn.
    for (int i = 0; i < 30 && kitchen->closed.empty(); ++i) {
        app.frame(STEP_MS);
        out.push_back(meanBrightness(drawScreen()));
        // After the twelfth frame, 240 ms into the close.
        if (i == 11) {
            EXPECT_NEAR(out.back(), full * 0.5, full * 0.15) << "half way out";
        }
    }
    EXPECT_EQ(kitchen->closed, (std::vector<int>{1000}));
    // The frame in which the scene heard it is the first without the veil.
    out.pop_back();
    EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
    EXPECT_LT(out.back(), full * 0.02) << "the veil ends opaque";
    // Over 500 ms of 20 ms frames, not at once.
    EXPECT_GE(out.size(), 25u);
}

// Pixels whose three channels agree: white, or white faded over black.
int neutral(const Frame& frame, const Lit& lit) {
    // A pixel counts when it is lit and its highest and lowest channels differ by 3 or less; a box
    // with nothing lit scans no rows and gives 0.
    int n = 0;
    for (int y = lit.minY; y <= lit.maxY; ++y)
        for (int x = lit.minX; x <= lit.maxX; ++x) {
            const Color& c = frame.at(x, y);
            if (brightness(c) > 30 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 3) ++n;
        }
    return n;
}

TEST_F(SceneRendererGlTest, AFoundItemShrinksTurnsAsAGrowingWhiteSilhouetteFadesAndEnds) {
    // 30 frames of 20 ms, 600 ms, let the fade-in finish before anything is measured.
    frames(30);
    CollectableItem* item = longestTarget();
    ASSERT_NE(item, nullptr);
    const int w = item->image()->imageWidth(), h = item->image()->imageHeight();
    // The long side must be at least 5/4 of the short one, so swapped width and height can be told
    // apart.
    ASSERT_GE(std::max(w, h), std::min(w, h) * 5 / 4) << item->name() << " is too square to show a turn";
    int cx = 0, cy = 0;
    ASSERT_TRUE(openPixel(*kitchen, item, cx, cy));
    kitchen->target(item);
    hideAllBut(item);
    const int midX = item->x() + w / 2, midY = item->y() + h / 2;
    // A box four times the picture's size around its centre holds the item when doubled and
    // turned.
    auto around = [&](const Frame& f) { return litIn(f, midX - 2 * w, midY - 2 * h, midX + 2 * w, midY + 2 * h); };
    const Lit before = around(drawObjects());
    ASSERT_GT(before.count, w * h / 4);
    // The silhouette at the item's own size and place.
    window.begin();
    window.graphics().drawImage(item->x(), item->y(), item->silhouette(), Color::white());
    const Lit outline = around(Frame{window.pixels()});
    // The silhouette has at least as many lit pixels as the picture, since it fills holes the
    // picture leaves.
    ASSERT_GE(outline.count, before.count);

    click(cx, cy);
    auto* drawer = dynamic_cast<CollectedItemDrawer*>(item->drawer());
    ASSERT_NE(drawer, nullptr) << "the find starts the effect";
    EXPECT_EQ(kitchen->heard, (std::vector<int>{GoalIds::foundGoal(item->id())}));
    EXPECT_EQ(item->attributes().layer, 0) << "the effect drops the layer; the list keeps its order";
    // The item stays last in the list, where the re-sort at layer 300 put it.
    EXPECT_EQ(kitchen->objects().objects().back(), item);
    const Lit start = around(drawObjects());
    // At the start of the effect the item looks as before, within 2 percent of its lit pixels.
    EXPECT_NEAR(start.count, before.count, before.count / 50);
    int elapsed = 0;
    auto step = [&](int ms) {
        app.frame(ms);
        elapsed += ms;
    };

    // Shrunk to half: a quarter of the pixels, in a box half as wide and high.
    while (drawer->scale() > 0.5f + 1e-4f && elapsed < 1000) step(STEP_MS);
    ASSERT_EQ(drawer->alpha(), 255);
    const Lit shrunk = around(drawObjects());
    EXPECT_NEAR(shrunk.width(), before.width() / 2.0, 3);
    EXPECT_NEAR(shrunk.height(), before.height() / 2.0, 3);
    // Half the width and height leave about a quarter of the pixels; a third allows for rounding
    // at the edges.
    EXPECT_LT(shrunk.count, before.count / 3);
    EXPECT_GE(elapsed, CollectedItemDrawer::SHRINK_MS);

    // Turning and growing: the picture has given way to its silhouette,
    // turned a quarter at about 90 degrees.
    while (drawer->angle() < 90 && elapsed < 2000) step(5);
    const Frame quarterFrame = drawObjects();
    const Lit quarter = around(quarterFrame);
    const float s = drawer->scale();
    EXPECT_EQ(drawer->alpha(), 0);
    // At scale s a quarter turn makes the drawn width the outline's height times s; for a 40 px
    // tall outline at scale 1.5 that is 60 px, within 4.
    EXPECT_NEAR(quarter.width(), outline.height() * s, 4) << "a quarter turn swaps width and height";
    EXPECT_NEAR(quarter.height(), outline.width() * s, 4);
    EXPECT_GT(neutral(quarterFrame, quarter), quarter.count * 3 / 4) << "only the white silhouette shows";

    // Twice the size, white, at the end of the turn.
    while (drawer->angle() < 360 && elapsed < 3000) step(STEP_MS);
    EXPECT_FLOAT_EQ(drawer->scale(), 2.0f);
    // For the saved picture everything but the keyframed objects is shown again.
    for (SceneObject* object : kitchen->objects().objects())
        object->setVisible(object->type() != ClassKey::ANIMATION_PLAYER);
    drawObjects();
    std::filesystem::create_directories(std::string(SEEKWISE_BUILD_DIR) + "/screenshots");
    EXPECT_TRUE(window.savePng(std::string(SEEKWISE_BUILD_DIR) + "/screenshots/scene-pick-up.png"));
    hideAllBut(item);
    const Lit grown = around(drawObjects());
    EXPECT_NEAR(grown.width(), outline.width() * 2, 6);
    EXPECT_NEAR(grown.height(), outline.height() * 2, 6);
    // More than three quarters of the grown pixels are white.
    EXPECT_GT(grown.white, grown.count * 3 / 4);

    // Fading: the silhouette dims.
    for (int i = 0; i < 13; ++i) step(STEP_MS);
    const Lit fading = around(drawObjects());
    EXPECT_GT(fading.count, 0);
    EXPECT_LT(fading.brightest, grown.brightest * 3 / 4);

    // Done after about 1500 ms (a frame or so per step): hidden, off the screen, collected.
    while (item->drawer() && elapsed < 3000) step(STEP_MS);
    EXPECT_EQ(item->drawer(), nullptr);
    EXPECT_GE(elapsed, 1500);
    // The effect must end within eight frames after 1500 ms, so by 1660 ms.
    EXPECT_LE(elapsed, 1500 + 8 * STEP_MS);
    EXPECT_FALSE(item->isVisible());
    // 1025 and 769 are one pixel past the 1024 by 768 screen, so the item cannot be clicked or
    // seen.
    EXPECT_EQ(item->x(), 1025);
    EXPECT_EQ(item->y(), 769);
    EXPECT_EQ(kitchen->heard, (std::vector<int>{GoalIds::foundGoal(item->id()), GoalIds::collectedGoal(item->id()),
                                                GoalIds::FIRST_PICK_UP, GoalIds::ROOT}))
        << "the only target: its pick-up completes the root";
    EXPECT_EQ(around(drawObjects()).count, 0);
    step(STEP_MS);  // the retired drawer goes at the next update
    // The item no longer answers a click at the point where it was found.
    EXPECT_NE(kitchen->objects().objectAt(cx, cy), item);
}

TEST_F(SceneRendererGlTest, TheHitEffectPlaysOverTheItemUntilALaterFindTakesIt) {
    frames(30);
    CollectableItem* item = longestTarget();
    ASSERT_NE(item, nullptr);
    // 543 is the id under which the player loads, shows and finds the effect.
    ASSERT_TRUE(kitchen->player.load(app.resolver(), app.textures(), 543, HIT_EFFECT));
    kitchen->player.show(543, 400, 1024, 768, screen);
    kitchen->effect = kitchen->player.find(543);
    ASSERT_NE(kitchen->effect, nullptr);
    int cx = 0, cy = 0;
    ASSERT_TRUE(openPixel(*kitchen, item, cx, cy));
    kitchen->target(item);
    hideAllBut(item);
    click(cx, cy);
    auto* drawer = dynamic_cast<CollectedItemDrawer*>(item->drawer());
    ASSERT_NE(drawer, nullptr);
    // Five frames, 100 ms, start the effect before it is measured.
    frames(5);
    const int w = item->image()->imageWidth(), h = item->image()->imageHeight();
    const int midX = item->x() + w / 2, midY = item->y() + h / 2;
    // The ring of the effect reaches past the shrinking item, up to 100 px from its centre.
    auto ring = [&](const Frame& f) {
        Lit outside;
        const Lit all = litIn(f, midX - 100, midY - 100, midX + 100, midY + 100);
        const Lit inside = litIn(f, item->x() - 2, item->y() - 2, item->x() + w + 2, item->y() + h + 2);
        // Lit pixels in a 200 px square around the centre, less those within 2 px of the item's
        // own box, are what the effect draws beyond the item.
        outside.count = all.count - inside.count;
        return outside;
    };
    EXPECT_GT(ring(drawObjects()).count, 200);
    drawer->setShowEffect(false);
    // With the effect turned off the drawer draws nothing outside the item's box.
    EXPECT_EQ(ring(drawObjects()).count, 0);
}

// Its holes filled: the silhouette shows the item as a click finds it.
TEST_F(SceneRendererGlTest, ASilhouetteIsItsPictureInWhiteWithThePicturesAlphaAndItsHolesFilled) {
    int items = 0;
    for (SceneObject* object : kitchen->objects().objects()) {
        auto* item = dynamic_cast<CollectableItem*>(object);
        if (!item || !item->image()) continue;
        ++items;
        const Texture* picture = item->image();
        const Texture* silhouette = item->silhouette();
        ASSERT_NE(silhouette, nullptr) << item->name();
        ASSERT_EQ(silhouette->imageWidth(), picture->imageWidth()) << item->name();
        ASSERT_EQ(silhouette->imageHeight(), picture->imageHeight()) << item->name();
        ASSERT_EQ(silhouette->textureWidth(), picture->textureWidth()) << item->name();
        int differ = 0, partly = 0;
        for (int y = 0; y < picture->imageHeight(); ++y)
            for (int x = 0; x < picture->imageWidth(); ++x) {
                // Compares picture and silhouette pixel by pixel; both are the same size, so the
                // coordinates match.
                const Color p = picture->getImage()->getPixel(x, y), s = silhouette->getImage()->getPixel(x, y);
                if (p.a > 0 && p.a < 255) ++partly;
                // A hole is a pixel below the hit alpha that the item's reach marks as filled; the
                // silhouette makes it fully opaque.
                const bool hole = p.a < SceneObject::HIT_ALPHA && item->reach().filled(x, y);
                const int alpha = hole ? 255 : p.a;
                // Every other pixel keeps the picture's alpha, and any pixel with alpha must be
                // pure white.
                if (s.a != alpha || (s.a > 0 && (s.r != 255 || s.g != 255 || s.b != 255))) ++differ;
            }
        EXPECT_EQ(differ, 0) << item->name();
        // At least one pixel with partial alpha shows the soft edge was not rounded to fully on or
        // off.
        EXPECT_GT(partly, 0) << item->name() << ": the soft edge of its alpha is kept";
    }
    EXPECT_GT(items, 40);
}

// Every collectable and scenery item mirrored, as the distraction flips them.
void mirrorScene(Scene& scene, bool mirrorX, bool mirrorY) {
    for (SceneObject* object : scene.objects().objects()) {
        // Only collectable and scenery items are mirrored; other objects stay as they are.
        if (auto* item = dynamic_cast<CollectableItem*>(object)) item->setMirror(mirrorX, mirrorY);
        if (auto* scenery = dynamic_cast<SceneryItem*>(object)) scenery->setMirror(mirrorX, mirrorY);
    }
}

TEST_F(SceneRendererGlTest, AMirroredSceneDrawsEachPixelAtItsMirroredPlaceWhereClicksFindIt) {
    frames(30);
    // What moves by itself is not mirrored.
    stillLife();
    // Each target is kept with its open pixel in the unmirrored scene.
    std::vector<std::pair<CollectableItem*, std::pair<int, int>>> targets;
    for (SceneObject* object : kitchen->objects().objects()) {
        int x, y;
        if (isTarget(object) && openPixel(*kitchen, static_cast<CollectableItem*>(object), x, y))
            targets.push_back({static_cast<CollectableItem*>(object), {x, y}});
    }
    ASSERT_GE(targets.size(), 10u);
    const Frame plain = drawObjects();
    struct Case {
        bool mx, my;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        mirrorScene(*kitchen, c.mx, c.my);
        const Frame mirrored = drawObjects();
        if (c.mx && !c.my) {
            std::filesystem::create_directories(std::string(SEEKWISE_BUILD_DIR) + "/screenshots");
            EXPECT_TRUE(window.savePng(std::string(SEEKWISE_BUILD_DIR) + "/screenshots/scene-mirrored.png"));
        }
        // Maps a point to its mirror on a 1024 by 768 screen: x 100 becomes 923 and y 0 becomes
        // 767.
        auto place = [&](int x, int y) { return std::pair<int, int>{c.mx ? 1023 - x : x, c.my ? 767 - y : y}; };
        long compared = 0, differ = 0;
        // Every third pixel in both directions gives 342 by 256, 87552 pixels compared.
        for (int y = 0; y < 768; y += 3)
            for (int x = 0; x < 1024; x += 3) {
                const auto [mx, my] = place(x, y);
                ++compared;
                const Color a = plain.at(x, y), b = mirrored.at(mx, my);
                // Channels may differ by up to 2 between the plain and mirrored drawings.
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) {
                    ++differ;
                }
            }
        EXPECT_GT(compared, 70000);
        EXPECT_EQ(differ, 0) << c.mx << c.my;
        for (const auto& [item, at] : targets) {
            const auto [mx, my] = place(at.first, at.second);
            // Each target answers a click at the mirror of its open pixel.
            EXPECT_EQ(kitchen->objects().objectAt(mx, my), item) << item->name() << " mirrored " << c.mx << c.my;
        }
        // The pick-up effect starts where the mirrored item is drawn.
        CollectableItem* item = targets.front().first;
        const int w = item->image()->imageWidth(), h = item->image()->imageHeight();
        hideAllBut(item);
        const Frame still = drawObjects();
        const int layer = item->attributes().layer;
        // A drawer without an effect, attached by hand, draws only its first frame of the item.
        CollectedItemDrawer effect(nullptr);
        effect.attach(item);
        window.begin();
        effect.draw(&window.graphics());
        const Frame picked{window.pixels()};
        const auto [ex, ey] = place(item->x(), item->y());
        // Mirroring maps the box's left edge to its right, so the box starts w before the mapped
        // point: an item at x 100 and 50 wide gives ex 923 and x0 873.
        const int x0 = c.mx ? ex - w : ex, y0 = c.my ? ey - h : ey;
        long lit = 0, apart = 0;
        // The box is widened by 4 or 5 px on each side to absorb a pixel of rounding.
        for (int y = y0 - 4; y < y0 + h + 5; ++y)
            for (int x = x0 - 4; x < x0 + w + 5; ++x) {
                if (brightness(still.at(x, y)) > 30) ++lit;
                if (std::abs(brightness(still.at(x, y)) - brightness(picked.at(x, y))) > 6) ++apart;
            }
        EXPECT_GT(lit, w * h / 4) << "the mirrored item is drawn in its mirrored box";
        // The effect's first frame may differ from the plain drawing by up to 6 in brightness per
        // pixel.
        EXPECT_EQ(apart, 0) << "the effect's first frame is the item as drawn";
        for (SceneObject* object : kitchen->objects().objects()) object->setVisible(true);
        stillLife();
        // The layer is restored and the list re-sorted, since attaching the effect can change the
        // layer, so the next case starts with the original order.
        item->setLayer(layer);
        kitchen->objects().sortByLayer();
    }
}

}  // namespace
