/*
 * Tests that the texture cache shares one decoded texture among everyone holding a picture path,
 * forgets it once nobody holds it, and keeps separate caches apart. They also check that a GL
 * texture can drop its CPU pixels and decode them again, companion alpha included. The fixture
 * clears a per-file decode count and installs an observer on the picture decoder in SetUp, and
 * removes the observer in TearDown. Each test therefore reads decode counts that belong to it
 * alone.
 */
#include "gl/GlScreenTest.h"
#include "gui/AnimationPlayer.h"
#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/PictureDecoder.h"
#include "media/SDLSurfaceImage.h"
#include "media/TextureCache.h"
#include "platform/ContentResolver.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// A function-local static, so that the plain function handed to the decoder as its observer can
// reach the counts without a capture.
std::map<std::string, int>& decodes() {
    static std::map<std::string, int> counts;
    return counts;
}

// Counts by bare file name: a decode of ".../content/pics/Dot.bmp" adds one under "Dot.bmp", and a
// path with no slash is counted whole.
void countDecode(const std::string& diskPath) {
    const std::size_t slash = diskPath.find_last_of('/');
    ++decodes()[slash == std::string::npos ? diskPath : diskPath.substr(slash + 1)];
}

class TextureCacheGlTest : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        // The counts are cleared before the observer goes in, so no decode from an earlier test
        // shows up here.
        decodes().clear();
        PictureDecoder::setObserver(countDecode);
    }
    void TearDown() override {
        // Unset so that decodes after this test are not counted into a map the next test is about
        // to clear.
        PictureDecoder::setObserver(nullptr);
        GlScreenTest::TearDown();
    }
    // A JPEG with a grey companion: left half opaque red, right half clear.
    std::string jpegWithCompanion(const std::string& name) {
        auto picture = std::make_unique<SDLSurfaceImage>(32, 16);
        picture->getGraphics()->fillRect(0, 0, 32, 16, Color(255, 0, 0, 255));
        auto mask = std::make_unique<SDLSurfaceImage>(32, 16);
        mask->getGraphics()->fillRect(0, 0, 32, 16, Color(0, 0, 0, 255));
        // The mask is white over the left 16 columns and black over the right 16, giving the
        // halves named above.
        mask->getGraphics()->fillRect(0, 0, 16, 16, Color(255, 255, 255, 255));
        // Writing an empty file first gives the full disk path, and IMG_SaveJPG then writes the
        // real picture over it.
        const std::string path = data.write("content/pics/" + name + ".jpg", "");
        EXPECT_EQ(IMG_SaveJPG(picture->surface(), path.c_str(), 100), 0);
        // The companion sits beside the picture, named after it with "_" and an upper-case ".JPG".
        EXPECT_EQ(IMG_SaveJPG(mask->surface(), (data.path() + "/content/pics/" + name + "_.JPG").c_str(), 100), 0);
        // The resolver's cache is cleared so that the files just written are found.
        resolver().clearCache();
        return "content/pics/" + name + ".jpg";
    }
};

// Builds a 100-long scene with one object at 0,0, drawn at full scale, untinted and fully opaque
// from time 0.
std::string oneElement(const std::string& file) {
    return "<Scene name=\"one\" loop=\"0\" length=\"100\"><Object file=\"" + file +
           "\" type=\"0\"><KeyFrame TimeStamp=\"0\" TypeInterpolator=\"0\" Type=\"0\" x=\"0\" y=\"0\" z=\"1\" "
           "ScaleX=\"100\" ScaleY=\"100\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"/></Object>"
           "</Scene>";
}

TEST_F(TextureCacheGlTest, APictureIsDecodedOnceWhileAnyoneHoldsIt) {
    const std::string path = picture("content/pics/Dot.bmp", 8, 8, Color(0, 255, 0));
    std::shared_ptr<Texture> first = textures().load(resolver(), path);
    std::shared_ptr<Texture> second = textures().load(resolver(), path);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(decodes()["Dot.bmp"], 1);
    first.reset();
    second.reset();
    EXPECT_EQ(textures().aliveCount(), 0) << "nothing keeps a texture nobody holds";
    // Loading after both holders let go counts a second decode, because the cache kept nothing.
    std::shared_ptr<Texture> again = textures().load(resolver(), path);
    EXPECT_EQ(decodes()["Dot.bmp"], 2) << "a picture let go is loaded anew";
    EXPECT_FALSE(again->holdsPixels()) << "only the GPU copy is kept";
}

// Each owner keeps its own books: a cache made by a test or a tool never
// hands out the application's textures, nor counts them.
TEST_F(TextureCacheGlTest, EachCacheHoldsOnlyWhatItLoaded) {
    const std::string path = picture("content/pics/Dot.bmp", 8, 8, Color(0, 255, 0));
    std::shared_ptr<Texture> mine = textures().load(resolver(), path);
    TextureCache other;
    EXPECT_EQ(other.aliveCount(), 0);
    std::shared_ptr<Texture> theirs = other.load(resolver(), path);
    EXPECT_NE(mine.get(), theirs.get());
    // Two decodes in total: the second cache does not reuse the first one's texture and decodes
    // its own copy.
    EXPECT_EQ(decodes()["Dot.bmp"], 2);
    mine.reset();
    EXPECT_EQ(textures().aliveCount(), 0);
    EXPECT_EQ(other.aliveCount(), 1);
}

TEST_F(TextureCacheGlTest, AnimationsNamingOnePictureShareItsTexture) {
    picture("content/anim/Panel.bmp", 20, 10, Color(0, 0, 255));
    data.write("content/anim/Open.xml", oneElement("Panel.bmp"));
    data.write("content/anim/Close.xml", oneElement("Panel.bmp"));
    resolver().clearCache();
    // Slots 0 and 1 of one player both load from the same cache, so the second load finds the
    // first one's texture.
    AnimationPlayer player(nullptr);
    ASSERT_TRUE(player.load(resolver(), textures(), 0, "content/anim/Open.xml"));
    ASSERT_TRUE(player.load(resolver(), textures(), 1, "content/anim/Close.xml"));
    EXPECT_EQ(decodes()["Panel.bmp"], 1);
    // Slot 1 is shown at 50,60, so the pixel at 55,65 lies inside the 20×10 blue panel.
    player.show(1, 0, 50, 60, screen);
    drawScreen();
    EXPECT_EQ(window.pixel(55, 65).b, 255) << "the shared picture draws";
}

// Pixels let go come back as they were, companion alpha included, for
// hit tests and for a reload of the GPU copy.
TEST_F(TextureCacheGlTest, ReleasedPixelsAreDecodedAgainWhenAskedFor) {
    const struct {
        const char* name;
        bool jpeg;
    } cases[] = {{"bitmap", false}, {"jpeg with companion", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            c.jpeg ? jpegWithCompanion("Half") : picture("content/pics/Plain.bmp", 32, 16, Color(255, 0, 0));
        GLTexture texture(resolver(), path, nullptr);
        // (4,4) lies in the left half and (28,4) in the right half. The right half is opaque for
        // the bitmap and clear for the JPEG with its companion.
        const Color opaque = texture.getImage()->getPixel(4, 4), far = texture.getImage()->getPixel(28, 4);
        texture.releasePixels();
        EXPECT_FALSE(texture.holdsPixels());
        ASSERT_NE(texture.getImage(), nullptr);
        EXPECT_EQ(texture.getImage()->getPixel(4, 4).a, opaque.a);
        EXPECT_EQ(texture.getImage()->getPixel(28, 4).a, far.a);
        EXPECT_EQ(texture.getImage()->getPixel(4, 4).r, opaque.r);
        // Released again before reload, so the reload starts without CPU pixels.
        texture.releasePixels();
        texture.reload();
        window.begin();
        window.graphics().drawImage(0, 0, &texture, Color::white());
        EXPECT_GT(window.pixel(4, 4).r, 200) << "the reloaded GPU copy has the picture";
        // The right side draws red only where its alpha was above 128: true for the bitmap, false
        // for the JPEG with its companion.
        EXPECT_EQ(window.pixel(28, 4).r > 200, far.a > 128);
    }
}

TEST_F(TextureCacheGlTest, APlaceholderKeepsItsPixels) {
    // A missing file yields a placeholder, whose pixels stay, because no file exists to decode
    // them from again.
    GLTexture texture(resolver(), "content/pics/missing.bmp", nullptr);
    texture.releasePixels();
    EXPECT_TRUE(texture.holdsPixels());
}

}  // namespace
