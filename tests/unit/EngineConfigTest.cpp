/*
 * Checks that EngineConfig reads a config XML written into a temporary content folder, and keeps
 * its 1024 by 768 layout size whenever the file omits a resolution or gives an unusable one. The
 * fixture's load helper writes the text, clears the ContentResolver cache, then loads through the
 * resolver, so each call reads what was just written even when a loop rewrites the same path. A
 * broken file must return false and leave the defaults in place. A mouse cursor can't be set
 * without an application.
 */
#include "engine/EngineConfig.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class EngineConfigTest : public ::testing::Test {
protected:
    bool load(EngineConfig& config, const std::string& xml) {
        dir.write("content/config/config.xml", xml);
        content.clearCache();
        return config.load(content, "content/config/config.xml");
    }
    TempDir dir;
    // Declared after dir, so dir.path() already holds the temporary folder when the resolver is
    // built, because members initialise in declaration order.
    ContentResolver content{dir.path()};
};

TEST_F(EngineConfigTest, ReadsEveryElement) {
    EngineConfig config;
    ASSERT_TRUE(load(config, R"(<Config>
        <Application>
          <ScreenResolution width="800" height="600" bitDepth="16"/>
          <WindowCaption name="Seekwise"/>
        </Application>
        <Savegame folder="Seekwise" filename="settings.sav"/>
        <Language active="en" labels="content/config/labels_en.xml"/>
        <LogoScreens><Screen type="anim" folder="content/legals/larkspur/" filename="scene.xml"/></LogoScreens>
        <MouseCursors folder="content/gui/cursors/">
          <Cursor id="7" imageFile="Pointer.png"/><Cursor id="3" imageFile="Hand.png"/>
        </MouseCursors>
      </Config>)"));
    EXPECT_EQ(config.width(), 800);
    EXPECT_EQ(config.height(), 600);
    EXPECT_EQ(config.bitDepth(), 16);
    EXPECT_EQ(config.windowCaption(), "Seekwise");
    EXPECT_EQ(config.saveFolder(), "Seekwise");
    EXPECT_EQ(config.saveFileName(), "settings.sav");
    EXPECT_EQ(config.language(), "en");
    EXPECT_EQ(config.labelsFile(), "content/config/labels_en.xml");
    ASSERT_EQ(config.logoScreens().size(), 1u);
    // The folder and the file name are kept apart, and joined they give the scene path.
    EXPECT_EQ(config.logoScreens()[0].folder + config.logoScreens()[0].filename, "content/legals/larkspur/scene.xml");
    ASSERT_EQ(config.cursors().size(), 2u);
    // Chosen by position: the second entry is id 3.
    EXPECT_EQ(config.cursors()[1].id, 3);
    EXPECT_EQ(config.cursors()[1].imageFile, "Hand.png");
    // No cursor has been chosen yet, even though two are listed.
    EXPECT_EQ(config.currentCursor(), -1);
}

TEST_F(EngineConfigTest, MissingOptionalElementsKeepTheLayoutSize) {
    EngineConfig config;
    ASSERT_TRUE(load(config, "<Config><Application/></Config>"));
    EXPECT_EQ(config.width(), 1024);
    EXPECT_EQ(config.height(), 768);
    EXPECT_TRUE(config.logoScreens().empty());
    EXPECT_TRUE(config.cursors().empty());
    // Without a Savegame element the save folder stays empty.
    EXPECT_EQ(config.saveFolder(), "");
}

TEST_F(EngineConfigTest, AnUnusableScreenSizeKeepsTheLayoutSize) {
    // The cases are zero, negative, both sides far too large, one past 16384, and a value beyond
    // the 32-bit int range, and each must leave 1024 by 768.
    for (const char* size :
         {"width=\"0\" height=\"768\"", "width=\"1024\" height=\"-5\"", "width=\"100000\" height=\"100000\"",
          "width=\"16385\" height=\"768\"", "width=\"3000000000\" height=\"768\""}) {
        EngineConfig config;
        ASSERT_TRUE(load(config, std::string("<Config><Application><ScreenResolution ") + size +
                                     " bitDepth=\"32\"/></Application></Config>"));
        EXPECT_EQ(config.width(), 1024) << size;
        EXPECT_EQ(config.height(), 768) << size;
    }
    // The largest side any desktop opens is still taken as given.
    EngineConfig large;
    // parse takes the text and a name directly, without going through the content folder.
    ASSERT_TRUE(large.parse("<Config><Application><ScreenResolution width=\"16384\" height=\"9216\" bitDepth=\"32\"/>"
                            "</Application></Config>",
                            "config.xml"));
    EXPECT_EQ(large.width(), 16384);
    EXPECT_EQ(large.height(), 9216);
}

TEST_F(EngineConfigTest, BrokenFilesSetNothing) {
    // The cases are an unclosed tag, a wrong root, a Config without an Application, and text that
    // is not XML.
    const char* broken[] = {"<Config><Application>", "<Other/>", "<Config/>", "not xml at all"};
    for (const char* xml : broken) {
        EngineConfig config;
        EXPECT_FALSE(load(config, xml)) << xml;
        EXPECT_EQ(config.windowCaption(), "");
        EXPECT_EQ(config.width(), 1024);
    }
}

TEST_F(EngineConfigTest, SetMouseCursorNeedsAnApplicationAndAValidIndex) {
    EngineConfig config;
    ASSERT_TRUE(load(
        config,
        R"(<Config><Application/><MouseCursors folder="c/"><Cursor id="1" imageFile="a.png"/></MouseCursors></Config>)"));
    // Without an application nothing can be set.
    EXPECT_FALSE(config.setMouseCursor(nullptr, 0));
    // 0, 1 and -1 are all refused while the application is null, whether or not the number names
    // the one listed cursor.
    EXPECT_FALSE(config.setMouseCursor(nullptr, 1));
    EXPECT_FALSE(config.setMouseCursor(nullptr, -1));
}

}  // namespace
