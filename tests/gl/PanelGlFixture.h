#pragma once

// A goal panel drawn over a scene picture of the generated pack, as the game
// scene shows it; each drawing is kept in build/screenshots/ for people to
// look at.
#include "gui/ImageWidget.h"
#include "gui/ScreenBase.h"
#include "media/GLTexture.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PackScreen : public ScreenBase {
public:
    PackScreen() : ScreenBase("pack") {}
    void registerResources() override {}
    void createContent() override {}
};

class PanelGlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        app = std::make_unique<TestApp>();
        app->resolver().setBaseFolder(pack.resolver().baseFolder());
        screen = app->show(std::make_unique<PackScreen>());
    }
    void TearDown() override { app.reset(); }

    Texture* tex(const std::string& path) {
        textures.push_back(std::make_unique<GLTexture>(pack.resolver(), path, nullptr));
        EXPECT_FALSE(textures.back()->isPlaceholder()) << path;
        return textures.back().get();
    }
    // The scene's picture with the panel strip's backdrop on its right.
    void showScenePicture(const std::string& folder) {
        screen->add(std::make_unique<ImageWidget>(tex("content/scenes/" + folder + "/scene.jpg"), 0, 0));
        Texture* listBg = tex("content/GUI/InGame/ItemListBg.jpg");
        screen->add(std::make_unique<ImageWidget>(listBg, 1024 - listBg->imageWidth(), 228));
    }
    void draw(const std::string& shot) {
        window.begin();
        screen->draw(&window.graphics());
        const std::string folder = std::string(SEEKWISE_BUILD_DIR) + "/screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window.savePng(folder + "/" + shot + ".png"));
    }

    GlTestWindow window;
    GeneratedPack pack;
    std::unique_ptr<TestApp> app;
    PackScreen* screen = nullptr;
    std::vector<std::unique_ptr<GLTexture>> textures;
};
