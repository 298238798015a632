// The silhouette and newspaper panels over real scenes of the generated pack:
// the grid shows the white shapes or the cuttings of the first items of each
// column, and finding the top-left item brings the next one up. The drawings
// are kept in build/screenshots/ for people to look at.
#include "PanelGlFixture.h"
#include "gui/ImageWidget.h"
#include "gui/ScreenBase.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "play/GoalPanelContext.h"
#include "play/NewspaperGoalRenderer.h"
#include "play/SilhuetteItemsGoalRenderer.h"
#include "scene/ClassKeys.h"
#include "scene/CollectableItem.h"
#include "scene/GoalIds.h"
#include "scene/GoalPlan.h"
#include "scene/ParallelGoal.h"
#include "scene/Scene.h"
#include "support/GlTestWindow.h"
#include "support/SlotPictures.h"
#include "support/StandardScene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PANEL_X = SilhuetteItemsGoalRenderer::X;
constexpr int PANEL_Y = SilhuetteItemsGoalRenderer::Y;

using slot_pictures::count;
using slot_pictures::differing;

class GridPanelsGl : public PanelGlFixture {
protected:
    void SetUp() override {
        PanelGlFixture::SetUp();
        if (HasFatalFailure()) return;
        numbers = std::make_unique<AngelFont>(pack.resolver(), "content/fonts/NumbersBig.fnt");
        context.look.slotBackground = tex("content/GUI/InGame/ItemSilBg.jpg");
        context.look.slotBackgroundHover = tex("content/GUI/InGame/ItemSilBgOver.jpg");
        context.look.count = numbers.get();
    }
    // Loads the scene and asks for its first n plain collectable items with a picture.
    void loadScene(const std::string& folder, int n) {
        ASSERT_TRUE(scene.load(pack.resolver(), "content/scenes/" + folder + "/", "Scene.xml"));
        std::vector<int> ids;
        for (SceneObject* object : scene.objects().objects()) {
            auto* item = dynamic_cast<CollectableItem*>(object);
            if (!item || !item->silhouette() || item->attributes().infoTip.empty()) continue;
            if (item->attributes().typeId == ItemKind::PIECE || item->attributes().typeId == ItemKind::SPECIAL)
                continue;
            ids.push_back(item->id());
        }
        std::sort(ids.begin(), ids.end());
        ASSERT_GE(static_cast<int>(ids.size()), n);
        ids.resize(static_cast<std::size_t>(n));
        targets = ids;
        scene.goals().addGoal(GoalPlan::forSaved(ids, {}).buildTree(
            [this](int id) -> PickUpTarget* { return dynamic_cast<CollectableItem*>(scene.objects().findById(id)); },
            &scene));
        context.goals = &scene.goals();
        context.gameScene = &scene;
        context.scene = &scene;
        context.screen = screen;
        showScenePicture(folder);
    }
    CollectableItem* item(int id) { return dynamic_cast<CollectableItem*>(scene.objects().findById(id)); }
    auto screenPixels() const {
        return [this](int x, int y) { return window.pixel(x, y); };
    }
    std::vector<bool> slotMask(const SilhuetteItemsGoalRenderer& panel, int slot) {
        const int w = panel.slotWidth(), h = panel.slotHeight();
        return slot_pictures::whiteMask(screenPixels(), PANEL_X + (slot / 2) * w + 3, PANEL_Y + (slot % 2) * h, w, h);
    }

    std::unique_ptr<AngelFont> numbers;
    StandardScene scene;
    std::vector<int> targets;
    GoalPanelContext context;
};

}  // namespace

TEST_F(GridPanelsGl, FourWhiteShapesAndTheNextComesUpWhenTheTopLeftIsFound) {
    loadScene("A03", 8);
    auto* panel = screen->add(std::make_unique<SilhuetteItemsGoalRenderer>(context));
    ASSERT_EQ(panel->slotWidth(), context.look.slotBackground->imageWidth());
    draw("panel-silhouettes");
    std::vector<std::vector<bool>> before;
    for (int k = 0; k < 4; ++k) {
        before.push_back(slotMask(*panel, k));
        EXPECT_GT(count(before.back()), 60) << "a white shape in slot " << k;
    }
    // Targets 0..3 on the left, 4..7 on the right: the top-left one is found.
    CollectableItem* topLeft = item(targets[0]);
    ASSERT_TRUE(topLeft->isEnabled());
    EXPECT_FALSE(item(targets[2])->isEnabled());
    topLeft->onMouseDown(topLeft->x(), topLeft->y(), 1);
    topLeft->onPickUpFinished(false);
    for (int t = 0; t < 12; ++t) panel->update(10, screen);
    draw("panel-silhouettes-after");
    const auto topAfter = slotMask(*panel, 0);
    // The second shape moved up to the top slot; the third came into the second.
    EXPECT_LT(differing(topAfter, before[1]), static_cast<int>(topAfter.size()) / 50);
    EXPECT_GT(differing(slotMask(*panel, 1), before[1]), 20);
    EXPECT_TRUE(item(targets[2])->isEnabled());
    EXPECT_EQ(slotMask(*panel, 2), before[2]) << "the right column stays";
}

TEST_F(GridPanelsGl, NewspaperSlotsShowTheItemsCuttings) {
    loadScene("A02", 6);
    // The fourth target has a cutting that does not exist: an error line and the placeholder.
    item(targets[1])->attributes().infoTip = "NO_SUCH_CUTTING";
    testing::internal::CaptureStderr();
    auto* panel = screen->add(std::make_unique<NewspaperGoalRenderer>(context));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("content/scenes/A02/Images/NO_SUCH_CUTTING.jpg"), std::string::npos) << errors;
    draw("panel-newspaper");
    const int w = panel->slotWidth(), h = panel->slotHeight();
    // How much of a picture, scaled and centred as the panel draws it, is on the screen at a slot.
    auto match = [&](Texture* picture, int slot) {
        const int pw = picture->imageWidth(), ph = picture->imageHeight();
        return slot_pictures::pictureMatch(
            screenPixels(), [picture](int u, int v) { return picture->getImage()->getPixel(u, v); }, pw, ph,
            PANEL_X + (slot / 2) * w + w / 2 + 3, PANEL_Y + (slot % 2) * h + h / 2, panel->fitFactor(pw, ph));
    };
    // Left column targets 0..2, right 3..5; slots 0, 1 left, 2, 3 right.
    const int shown[] = {0, 1, 3, 4};
    std::vector<Texture*> pictures;
    for (int target : shown) {
        pictures.push_back(panel->pictureFor(item(targets[static_cast<std::size_t>(target)])->attributes().name));
        ASSERT_NE(pictures.back(), nullptr) << target;
    }
    // Each slot shows its own cutting: it matches better than any other cutting would there.
    for (int slot = 0; slot < 4; ++slot) {
        const double own = match(pictures[static_cast<std::size_t>(slot)], slot);
        EXPECT_GT(own, 0.5) << "slot " << slot;
        for (int other = 0; other < 4; ++other)
            if (other != slot) {
                EXPECT_LT(match(pictures[static_cast<std::size_t>(other)], slot), own)
                    << "slot " << slot << " against " << other;
            }
    }
}
