/*
 * Checks GLTexture's deferred upload. Textures made while a DeferUploads object lives are queued
 * instead of sent to GL, and stay not ready. Each call to GLTexture::uploadSome(bytes) uploads
 * queued work in creation order until its byte budget is spent. A texture counts in uploadedBytes
 * only once it is whole. Drawing a texture that is not ready must leave the screen black, not show
 * whatever texture was bound before; bindRed arranges for red to be that texture. The fixture
 * gives each test a GL window, a temporary content folder with a resolver, and a red texture.
 * TearDown empties the queue.
 */
#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <SDL_image.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Alpha is 255, but expectColour compares only r, g and b.
const Color RED(255, 0, 0, 255);
const Color GREEN(0, 255, 0, 255);
const Color BLACK(0, 0, 0, 255);

std::unique_ptr<SDLSurfaceImage> filledImage(int w, int h, Color color) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, color);
    return image;
}

// Allows 3 per channel for rounding between the written colour and the pixel read back.
void expectColour(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 3) << where;
    EXPECT_NEAR(actual.g, expected.g, 3) << where;
    EXPECT_NEAR(actual.b, expected.b, 3) << where;
}

class DeferredUploadTest : public ::testing::Test {
protected:
    // The red member texture is built before SetUp runs, outside any DeferUploads, so the
    // empty-queue check also shows that it was not queued.
    void SetUp() override {
        ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
        window.begin();
        ASSERT_EQ(GLTexture::uploadsWaiting(), 0);
    }
    void TearDown() override {
        // Nothing a test left behind may reach the next one.
        GLTexture::uploadSome(1LL << 40);
    }
    // A green 64 x 64 picture on disk (16 KB as a texture).
    std::string greenFile() {
        // The cache is cleared after saving so the resolver reads the PNG just written, not an
        // earlier state of the file.
        dir.write("content/green.png", "");
        std::unique_ptr<SDLSurfaceImage> picture = filledImage(64, 64, GREEN);
        EXPECT_EQ(IMG_SavePNG(picture->surface(), (dir.path() + "/content/green.png").c_str()), 0);
        content.clearCache();
        return "content/green.png";
    }
    // The red texture stays bound: a quad drawn without binding its own shows red.
    void bindRed() {
        // Draws red far from (130,130) and reads a pixel there, then starts a fresh frame. Red is
        // left as the last texture drawn, so a later draw that binds nothing of its own would show
        // red where black is expected.
        window.graphics().drawImage(900, 700, red.get(), Color::white());
        window.pixel(910, 710);
        window.begin();
    }

    GlTestWindow window;
    TempDir dir;
    ContentResolver content{dir.path()};
    std::unique_ptr<GLTexture> red = std::make_unique<GLTexture>(filledImage(64, 64, RED), nullptr);
};

// Every way of drawing a picture, at (100, 100) and 64 x 64 in size.
struct DrawCase {
    // Used only in failure messages.
    const char* name;
    std::function<void(Graphics&, Texture*)> draw;
};

// Built once and shared. Each of the five lambdas covers 100..164 in both axes, so (130,130) falls
// inside every one.
const std::vector<DrawCase>& drawCases() {
    static const std::vector<DrawCase> cases{
        {"drawImage", [](Graphics& g, Texture* t) { g.drawImage(100, 100, t, Color::white()); }},
        {"drawImageStretched",
         [](Graphics& g, Texture* t) {
             g.drawImageStretched(100, 100, 64, 64, t, Rect(0, 0, 64, 64), Color::white());
         }},
        {"drawImageFrameH", [](Graphics& g, Texture* t) { g.drawImageFrameH(100, 100, 1, 0, t, Color::white()); }},
        {"drawImageQuad",
         [](Graphics& g, Texture* t) {
             g.drawImageQuad(t, {100, 100}, {164, 100}, {164, 164}, {100, 164}, Rect(0, 0, 64, 64), Color::white());
         }},
        {"drawImageMesh",
         [](Graphics& g, Texture* t) {
             g.drawImageMesh(t, {{{100, 100}, {164, 100}, 0}, {{100, 164}, {164, 164}, 64}}, 0, 64, Color::white());
         }},
    };
    return cases;
}

// Each texture is made inside a block, so DeferUploads has ended before the draw. Its ending alone
// uploads nothing, as the isReady check right after shows. The draw ways are checked both for
// textures loaded from a file and for textures made in memory.
TEST_F(DeferredUploadTest, ATextureNotYetUploadedDrawsNothingThenItsPicture) {
    const std::string path = greenFile();
    for (const DrawCase& draw : drawCases()) {
        for (bool fromFile : {true, false}) {
            const std::string where = std::string(draw.name) + (fromFile ? " (file)" : " (memory)");
            std::unique_ptr<GLTexture> texture;
            {
                GLTexture::DeferUploads later;
                texture = fromFile ? std::make_unique<GLTexture>(content, path, nullptr)
                                   : std::make_unique<GLTexture>(filledImage(64, 64, GREEN), nullptr);
            }
            EXPECT_FALSE(texture->isReady()) << where;
            bindRed();
            draw.draw(window.graphics(), texture.get());
            expectColour(window.pixel(130, 130), BLACK, where + ": nothing before the upload, not another picture");
            GLTexture::uploadSome(1LL << 30);
            EXPECT_TRUE(texture->isReady()) << where;
            window.begin();
            draw.draw(window.graphics(), texture.get());
            expectColour(window.pixel(130, 130), GREEN, where + ": its picture once up");
        }
    }
}

// 64 rows of 256 bytes: a budget of 16 rows a frame needs four frames, whatever the clock.
TEST_F(DeferredUploadTest, TheUploadIsSpreadOverFramesByBytes) {
    // 64 x 64 x 4 is 16384 bytes, or 256 bytes a row. A budget of 16 x 256 = 4096 uploads 16 rows,
    // so the fourth call finishes the texture. Until then uploadedBytes stays unchanged.
    std::unique_ptr<GLTexture> texture;
    {
        GLTexture::DeferUploads later;
        texture = std::make_unique<GLTexture>(content, greenFile(), nullptr);
    }
    EXPECT_EQ(texture->imageWidth(), 64) << "its size is there when asked";
    const long long before = GLTexture::uploadedBytes();
    for (int frame = 1; frame <= 3; ++frame) {
        GLTexture::uploadSome(16 * 256);
        EXPECT_FALSE(texture->isReady()) << "frame " << frame;
        bindRed();
        window.graphics().drawImage(100, 100, texture.get(), Color::white());
        expectColour(window.pixel(110, 110), BLACK, "a part uploaded is not drawn, frame " + std::to_string(frame));
    }
    EXPECT_EQ(GLTexture::uploadedBytes(), before) << "counted once whole";
    GLTexture::uploadSome(16 * 256);
    EXPECT_TRUE(texture->isReady());
    EXPECT_EQ(GLTexture::uploadedBytes(), before + 64 * 64 * 4);
    EXPECT_EQ(GLTexture::uploadsWaiting(), 0);
    window.begin();
    window.graphics().drawImage(100, 100, texture.get(), Color::white());
    for (int y : {101, 120, 140, 162}) expectColour(window.pixel(130, y), GREEN, "row " + std::to_string(y));
}

// Four 16384-byte textures against a budget of 32768: the first two made are uploaded whole, and
// the other two wait.
TEST_F(DeferredUploadTest, OneFrameUploadsInTheOrderMadeUpToItsBudget) {
    std::vector<std::unique_ptr<GLTexture>> textures;
    {
        GLTexture::DeferUploads later;
        for (int i = 0; i < 4; ++i)
            textures.push_back(std::make_unique<GLTexture>(filledImage(64, 64, GREEN), nullptr));
    }
    GLTexture::uploadSome(2 * 64 * 64 * 4);
    EXPECT_TRUE(textures[0]->isReady());
    EXPECT_TRUE(textures[1]->isReady());
    EXPECT_FALSE(textures[2]->isReady());
    EXPECT_FALSE(textures[3]->isReady());
    EXPECT_EQ(GLTexture::uploadsWaiting(), 2);
}

// Both textures are destroyed at the block's end, which must take them off the queue. The
// uploadSome afterward then finds nothing to touch.
TEST_F(DeferredUploadTest, ATextureGoneBeforeItsUploadLeavesTheQueue) {
    {
        GLTexture::DeferUploads later;
        GLTexture dropped(content, greenFile(), nullptr);
        GLTexture kept(filledImage(8, 8, GREEN), nullptr);
        EXPECT_EQ(GLTexture::uploadsWaiting(), 2);
    }
    EXPECT_EQ(GLTexture::uploadsWaiting(), 0);
    GLTexture::uploadSome(1LL << 30);
}

// A file that cannot be found gives a ready placeholder straight away, with nothing queued even
// under DeferUploads.
TEST_F(DeferredUploadTest, AMissingPictureIsItsPlaceholderAtOnce) {
    GLTexture::DeferUploads later;
    GLTexture texture(content, "content/nowhere/missing.jpg", nullptr);
    EXPECT_TRUE(texture.isReady());
    EXPECT_TRUE(texture.isPlaceholder());
    EXPECT_EQ(GLTexture::uploadsWaiting(), 0);
}

// Its pixels are asked for (a hit test) before the upload: they are the picture's, and the upload still comes.
TEST_F(DeferredUploadTest, PixelsAskedBeforeTheUploadAreThePicture) {
    // releasePixels is asked for before the upload. getImage must still give the picture's pixels
    // (green at 255). Once the upload is done, the pixels are let go.
    std::unique_ptr<GLTexture> texture;
    {
        GLTexture::DeferUploads later;
        texture = std::make_unique<GLTexture>(content, greenFile(), nullptr);
        texture->releasePixels();
    }
    ASSERT_NE(texture->getImage(), nullptr);
    const Color pixel = texture->getImage()->getPixel(10, 10);
    EXPECT_EQ(pixel.g, 255);
    EXPECT_FALSE(texture->isReady());
    GLTexture::uploadSome(1LL << 30);
    EXPECT_TRUE(texture->isReady());
    EXPECT_FALSE(texture->holdsPixels()) << "let go once up, as asked";
}

}  // namespace
