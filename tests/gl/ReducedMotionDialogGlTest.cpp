/*
 * Checks, in a real GL window, that the reduced-motion choice turns a dialog's opening into a fade
 * in place that takes as many frames as the normal opening. SetUp loads the generated pack's
 * basics and gives the app a file-backed save store holding the game's setting entries, so
 * AccessChoices written there are read when a dialog is shown. The test opens each of two dialog
 * kinds twice, once per setting. For each run it steps frames until the content shows, compares
 * every animation element against its first recorded values, and then compares the two runs.
 */
#include "anim/AnimationElement2D.h"
#include "engine/AccessChoices.h"
#include "engine/FileSaveGame.h"
#include "game/MyGameApp.h"
#include "gui/Animation2D.h"
#include "gui/MessageDialogSimple.h"
#include "gui/StandardDialogs.h"
#include "gui/WidgetManager.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Reduced motion on the generated pack's dialogs: an opening that grows the
// panel or walks the doctor in is a fade of each picture where it rests, as
// long as before.
namespace {

class ReducedMotionDialogGl : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing else in SetUp runs when no GL window could be made.
        ASSERT_TRUE(window.ok());
        GeneratedPack::loadBasics(app);
        auto store = std::make_unique<FileSaveGame>(saves.path() + "/test.sav", nullptr);
        // The setting entries go into the store before it is handed to the app, so the store
        // already has them when the test writes AccessChoices to app.saveStore().
        MyGameApp::addSettingEntries(*store);
        app.setSaveStore(std::move(store));
    }
    // Returns the first Animation2D among the screen's widgets, or nullptr while none has been
    // added yet.
    Animation2D* opening(ScreenBase* screen) const {
        for (Widget* w : screen->widgetManager()->widgets())
            if (auto* animation = dynamic_cast<Animation2D*>(w)) return animation;
        return nullptr;
    }

    // Members are built in declaration order and destroyed in reverse, so the window is made
    // before the app and outlives it.
    GlTestWindow window;
    TempDir saves;
    GeneratedPack pack;
    TestApp app;
};

TEST_F(ReducedMotionDialogGl, TheDialogsOpeningIsAFadeAtItsOwnSizeWithReducedMotion) {
    struct Seen {
        bool moved = false;  // some picture changed its place, size or turn
        bool faded = false;  // half seen at some frame
        int framesToOpen = 0;
    };
    // Index 0 keeps the normal run and index 1 the reduced run, so both can be compared after the
    // inner loop.
    Seen seen[2];
    for (const DialogParams& params : {okMessage("A message"), doctorMessage("A tutorial")}) {
        SCOPED_TRACE(params.openAnimation);
        // The normal run comes first, and the reduced run overwrites only seen[1].
        for (bool reduced : {false, true}) {
            SCOPED_TRACE(reduced);
            AccessChoices choices;
            choices.reducedMotion = reduced;
            choices.writeTo(app.saveStore());
            auto* screen = app.show(std::make_unique<GuiTestScreen>());
            // Twenty milliseconds pass before the dialog is added; framesToOpen counts only the
            // frames after that.
            app.frame(20);
            auto* dialog =
                screen->add(std::make_unique<MessageDialogSimple>(app.resolver(), app.textures(), params, nullptr, 1));
            Seen& s = seen[reduced ? 1 : 0];
            s = Seen{};
            std::vector<AnimationElement2D::Values> first;
            // Each frame is 10 ms, and the loop stops after 200 frames (2 s of app time). A dialog
            // that never opens then fails the assert below instead of looping forever.
            while (!dialog->isContentVisible() && s.framesToOpen < 200) {
                app.frame(10);
                ++s.framesToOpen;
                const Animation2D* animation = opening(screen);
                // Frames before the animation widget exists still count toward the opening time.
                if (!animation) continue;
                for (int i = 0; i < animation->elementCount(); ++i) {
                    const auto& v = animation->element(i).values();
                    // Each element's first seen values become its baseline, including elements
                    // that first appear on a later frame.
                    if (static_cast<int>(first.size()) <= i) first.push_back(v);
                    const auto& f = first[static_cast<std::size_t>(i)];
                    // A change of more than half a unit in position, scale or angle counts as
                    // movement. For example, a scale going from 0.2 to 1.0 differs by 0.8 and sets
                    // moved.
                    for (float d : {v.x - f.x, v.y - f.y, v.scaleX - f.scaleX, v.scaleY - f.scaleY, v.angle - f.angle})
                        s.moved = s.moved || std::abs(d) > 0.5f;
                    // Only alpha strictly between 30 and 225 counts as half seen. A frame at 0 or
                    // 255 does not, but a frame at 128 does.
                    s.faded = s.faded || (v.alpha > 30 && v.alpha < 225);
                }
            }
            ASSERT_TRUE(dialog->isContentVisible()) << "the dialog never opened";
        }
        // Without movement in the normal run, the reduced run's lack of movement would prove
        // nothing.
        EXPECT_TRUE(seen[0].moved) << "the opening no longer moves: nothing to compare";
        EXPECT_FALSE(seen[1].moved) << "reduced motion still moves the dialog";
        EXPECT_TRUE(seen[1].faded) << "reduced motion shows the panel at once instead of fading it in";
        EXPECT_EQ(seen[0].framesToOpen, seen[1].framesToOpen) << "the opening takes another time";
    }
}

}  // namespace
