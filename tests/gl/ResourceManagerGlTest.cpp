/*
 * Checks the ResourceManager with real GL textures. It covers how textures get indexes, what
 * registering the global resource group loads and reports, how the Res handles follow the manager
 * that set them, and which kinds unloadAll and reloadAll touch. SetUp writes two pictures and two
 * font files under content/. Any other path in the group's table that does not exist is reported
 * and loaded as a placeholder or empty resource. Standard error is captured around registrations,
 * either to check the error lines or to keep them out of the test output.
 */
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "platform/ContentResolver.h"
#include "support/GlTestWindow.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A picture written as PNG bytes under a .jpg name: the loader goes by content.
void writePicture(const TempDir& dir, const std::string& relative, int width, int height) {
    // The parent folders are created first, because IMG_SavePNG does not create them.
    const std::filesystem::path full = std::filesystem::path(dir.path()) / relative;
    std::filesystem::create_directories(full.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    // The picture is one opaque colour, since these tests only look at sizes and GPU state.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 90, 160, 255));
    IMG_SavePNG(surface, full.string().c_str());
    SDL_FreeSurface(surface);
}

// True only for a GLTexture whose GL name glIsTexture accepts. Any other Texture type gives false.
bool onGpu(Texture* texture) {
    auto* gl = dynamic_cast<GLTexture*>(texture);
    return gl && glIsTexture(gl->glName()) == GL_TRUE;
}

class ResourceManagerGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        writePicture(dir, "content/GUI/DialogMainBg.jpg", 300, 200);
        writePicture(dir, "content/GUI/BtnOkNormal.jpg", 64, 32);
        TestFont::write(dir, "content/fonts/Message.fnt");
        TestFont::write(dir, "content/fonts/DialogWindow.fnt");
    }

    GlTestWindow window;
    TempDir dir;
    ContentResolver content{dir.path()};
};

TEST_F(ResourceManagerGlTest, AnonymousTexturesTakeTheNextIndexAndKnownIdsKeepTheirSlot) {
    ResourceManager manager(&content);
    // Textures added without an id take the next index in turn: 0, then 1.
    EXPECT_EQ(manager.addTexture(std::make_unique<GLTexture>(content, "content/GUI/DialogMainBg.jpg", nullptr)), 0);
    EXPECT_EQ(manager.addTexture(std::make_unique<GLTexture>(content, "content/GUI/DialogMainBg.jpg", nullptr)), 1);
    manager.addTexture("X", std::make_unique<GLTexture>(content, "content/GUI/BtnOkNormal.jpg", nullptr));
    EXPECT_EQ(manager.textureIndex("X"), 2);
    auto second = std::make_unique<GLTexture>(content, "content/GUI/BtnOkNormal.jpg", nullptr);
    const Texture* secondTexture = second.get();
    // Adding again under "X" replaces the object but keeps index 2. The count stays 3, and lookups
    // return the newer texture.
    manager.addTexture("X", std::move(second));
    EXPECT_EQ(manager.textureIndex("X"), 2);
    EXPECT_EQ(manager.textureCount(), 3);
    EXPECT_EQ(manager.getTexture("X"), secondTexture);
    // Unknown ids give nullptr rather than a placeholder.
    EXPECT_EQ(manager.getTexture("never added"), nullptr);
    EXPECT_EQ(manager.getFont("never added"), nullptr);
}

TEST_F(ResourceManagerGlTest, RegisteringTheGlobalGroupTwiceKeepsOneObjectPerIdAndTheSameIndexes) {
    // The table rows are read before registering; the per-kind counts from them must match the
    // manager's counts.
    const auto rows = resourceRows(ResourceGroupId::GLOBAL);
    ResourceManager manager(&content);
    testing::internal::CaptureStderr();
    manager.registerGroup(ResourceGroupId::GLOBAL);
    const std::string err = testing::internal::GetCapturedStderr();

    int textures = 0, fonts = 0, sounds = 0, music = 0;
    for (const ResourceRow& row : rows) {
        textures += row.kind == ResourceKind::TEXTURE;
        fonts += row.kind == ResourceKind::FONT;
        sounds += row.kind == ResourceKind::SOUND;
        music += row.kind == ResourceKind::MUSIC;
        // Every missing file named once; files that exist not at all.
        const std::string line = "error: " + std::string(row.path) + ": ";
        const std::size_t at = err.find(line);
        const bool missing = !content.exists(row.path);
        if (missing) {
            EXPECT_NE(at, std::string::npos) << row.path;
        } else {
            EXPECT_EQ(at, std::string::npos) << row.path;
        }
    }
    EXPECT_EQ(manager.textureCount(), textures);
    EXPECT_EQ(manager.fontCount(), fonts);
    EXPECT_EQ(manager.soundCount(), sounds);
    EXPECT_EQ(manager.musicCount(), music);

    // Handles point at what the manager holds; a missing picture is a placeholder.
    EXPECT_EQ(Res::DIALOG_MAIN_BG, manager.getTexture("DIALOG_MAIN_BG"));
    EXPECT_EQ(Res::DIALOG_MAIN_BG->imageWidth(), 300);
    // No file was written for this button picture, so its texture is a placeholder.
    EXPECT_TRUE(dynamic_cast<GLTexture*>(Res::DIALOG_BTN_YES_NORMAL.get())->isPlaceholder());
    EXPECT_EQ(Res::FONT_MESSAGE, manager.getFont("FONT_MESSAGE"));
    EXPECT_EQ(Res::FONT_MESSAGE->getTextWidth("AB"), 20);
    // FONT_NUMBERS_BIG has no font file written, so it loads empty.
    EXPECT_TRUE(Res::FONT_NUMBERS_BIG->isEmpty());
    EXPECT_EQ(Res::SFX_TYPING, manager.getSound("SFX_TYPING"));
    EXPECT_EQ(Res::MUSIC_THEME_03, manager.getMusic("MUSIC_THEME_03"));
    // The same file under two identifiers is two fonts.
    EXPECT_NE(Res::FONT_DIALOG_WINDOW.get(), Res::FONT_PLAYER_PROFILE_LIST.get());

    const int background = manager.textureIndex("DIALOG_MAIN_BG");
    const Texture* oldBackground = Res::DIALOG_MAIN_BG;
    // The live GLTexture count is taken before registering again. After the second registration it
    // must be unchanged, because each replaced texture is deleted as its new one is made.
    const int liveTextures = GLTexture::textureCount();
    testing::internal::CaptureStderr();
    manager.registerGroup(ResourceGroupId::GLOBAL);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(manager.textureCount(), textures);
    EXPECT_EQ(manager.fontCount(), fonts);
    EXPECT_EQ(manager.soundCount(), sounds);
    EXPECT_EQ(manager.musicCount(), music);
    EXPECT_EQ(manager.textureIndex("DIALOG_MAIN_BG"), background);
    // The handle now points at the new object, which sits at the old index.
    EXPECT_NE(Res::DIALOG_MAIN_BG, oldBackground);
    EXPECT_EQ(Res::DIALOG_MAIN_BG, manager.textureAt(background));
    EXPECT_EQ(GLTexture::textureCount(), liveTextures);  // the older textures were deleted
}

// Records reads of unset handles instead of printing them.
std::vector<std::string> unsetReads;
// The handler records only the id. The vector is global so this free function can reach it, and
// each test that uses it clears it first.
void recordUnsetRead(const char* id) { unsetReads.push_back(id); }

TEST_F(ResourceManagerGlTest, HandlesAreClearedWithTheirGroupAndAReadAfterwardsIsReported) {
    unsetReads.clear();
    // The previous handler is kept so it can be restored at the end of the test.
    const Res::UnsetReadHandler previous = Res::setUnsetReadHandler(recordUnsetRead);
    testing::internal::CaptureStderr();
    auto older = std::make_unique<ResourceManager>(&content);
    older->registerGroup(ResourceGroupId::GLOBAL);
    auto newer = std::make_unique<ResourceManager>(&content);
    newer->registerGroup(ResourceGroupId::GLOBAL);
    testing::internal::GetCapturedStderr();
    // With two managers registered, the handle follows the one that registered last.
    ASSERT_EQ(Res::DIALOG_MAIN_BG.get(), newer->getTexture("DIALOG_MAIN_BG"));

    // The older manager leaving does not touch handles another one set since.
    older.reset();
    EXPECT_EQ(Res::DIALOG_MAIN_BG.get(), newer->getTexture("DIALOG_MAIN_BG"));
    EXPECT_EQ(Res::FONT_MESSAGE.get(), newer->getFont("FONT_MESSAGE"));
    EXPECT_TRUE(unsetReads.empty());

    // Unregistering the group clears its handles (and only its own).
    ResourceManager other(&content);
    // Another manager holds a texture under the same id while newer unregisters. The loop below
    // still finds every slot of the group unset.
    other.addTexture("DIALOG_MAIN_BG", std::make_unique<GLTexture>(content, "content/GUI/DialogMainBg.jpg", nullptr));
    newer->unregisterGroup(ResourceGroupId::GLOBAL);
    EXPECT_EQ(newer->getTexture("DIALOG_MAIN_BG"), nullptr);
    EXPECT_EQ(newer->getSound("SFX_TYPING"), nullptr);
    for (const ResourceRow& row : resourceRows(ResourceGroupId::GLOBAL)) {
        const ResourceHandleSlot& slot = Res::slot(row.index);
        // A slot counts as set if any of its four handle kinds is set; isSet checks do not go to
        // the unset-read handler.
        const bool set = (slot.texture && slot.texture->isSet()) || (slot.font && slot.font->isSet()) ||
                         (slot.sound && slot.sound->isSet()) || (slot.music && slot.music->isSet());
        EXPECT_FALSE(set) << row.id;
    }
    EXPECT_EQ(Res::DIALOG_MAIN_BG.get(), nullptr);
    EXPECT_EQ(static_cast<Font*>(Res::FONT_MESSAGE), nullptr);
    // Only the two reads above reach the handler, in that order. The isSet checks in the loop add
    // nothing.
    EXPECT_EQ(unsetReads, (std::vector<std::string>{"DIALOG_MAIN_BG", "FONT_MESSAGE"}));

    // Registered again, the handles work again; the manager's end clears them too.
    unsetReads.clear();
    testing::internal::CaptureStderr();
    newer->registerGroup(ResourceGroupId::GLOBAL);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Res::DIALOG_MAIN_BG->imageWidth(), 300);
    // Destroying the manager clears the handles as unregistering does. isSet checks afterward
    // record no reads.
    newer.reset();
    EXPECT_FALSE(Res::DIALOG_MAIN_BG.isSet());
    EXPECT_FALSE(Res::SFX_TYPING.isSet());
    EXPECT_TRUE(unsetReads.empty());
    Res::setUnsetReadHandler(previous);
}

TEST_F(ResourceManagerGlTest, ReadingAnUnsetHandleNamesItOnStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Res::MENUGUI_LOGO.get(), nullptr);
    // With the default handler, a read of an unset handle prints exactly this one line and gives
    // nullptr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: resource MENUGUI_LOGO read while its group is not registered\n");
}

TEST_F(ResourceManagerGlTest, UnloadingTexturesKeepsFontPagesUntilFontsAreUnloaded) {
    ResourceManager manager(&content);
    auto pictureMade = std::make_unique<GLTexture>(content, "content/GUI/DialogMainBg.jpg", nullptr);
    auto* picture = pictureMade.get();
    manager.addTexture("PICTURE", std::move(pictureMade));
    auto fontMade = std::make_unique<AngelFont>(content, "content/fonts/Message.fnt");
    auto* font = fontMade.get();
    manager.addFont("FONT", std::move(fontMade));
    ASSERT_EQ(font->pageCount(), 1);
    ASSERT_TRUE(onGpu(picture));
    ASSERT_TRUE(onGpu(font->page(0)));

    // Unloading textures leaves the font's page texture on the GPU.
    manager.unloadAll(ResourceManager::KIND_TEXTURES);
    EXPECT_FALSE(onGpu(picture));
    EXPECT_TRUE(onGpu(font->page(0)));
    manager.reloadAll(ResourceManager::KIND_TEXTURES);
    EXPECT_TRUE(onGpu(picture));

    // Unloading fonts leaves the picture on the GPU, and KIND_ALL then reloads both.
    manager.unloadAll(ResourceManager::KIND_FONTS);
    EXPECT_FALSE(onGpu(font->page(0)));
    EXPECT_TRUE(onGpu(picture));
    manager.reloadAll(ResourceManager::KIND_ALL);
    EXPECT_TRUE(onGpu(font->page(0)));
    EXPECT_TRUE(onGpu(picture));
}

}  // namespace
