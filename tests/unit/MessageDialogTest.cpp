/*
 * Tests the OK dialog MessageDialogSimple and the yes/no MessageQuestionDialogSimple on a
 * GuiTestScreen. A dialog plays its open animation and only then creates its buttons and shows its
 * content. After a button click it plays the close animation, then tells its listener and removes
 * itself and its animations. Answers records each kind of callback separately, so a test can tell
 * what reached the dialog's listener from what reached widgets below it. frames() advances app
 * time in 100 ms steps.
 */
#include "gui/Animation2D.h"
#include "gui/MessageDialogSimple.h"
#include "gui/MessageDialogSimpleListener.h"
#include "gui/MessageQuestionDialogListener.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleButtonListener.h"
#include "gui/SimpleImageButton.h"
#include "gui/WidgetManager.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

struct Answers : MessageDialogSimpleListener, MessageQuestionDialogListener, SimpleButtonListener {
    void onDialogClosed(int id, int result) override { closed.push_back({id, result}); }
    void onQuestionAnswered(int id, int answer) override { answered.push_back({id, answer}); }
    // Packs the button id and event into one int, so id 5 with event 0 becomes 50.
    void onButtonEvent(int id, int event) override { below.push_back(id * 10 + event); }
    std::vector<std::pair<int, int>> closed, answered;
    std::vector<int> below;
};

class MessageDialogTest : public ::testing::Test {
protected:
    // The opening lasts 500 ms and the closing 400 ms, so frames(15), at 1500 ms, is always past
    // the opening. The 100 by 40 button picture and 20 by 20 icon set the sizes checked below.
    void SetUp() override {
        screen = app.show(std::make_unique<GuiTestScreen>());
        content.write("content/dialogs/Open.xml", movingAnimation(500));
        content.write("content/dialogs/Close.xml", movingAnimation(400));
        params.openAnimation = "content/dialogs/Open.xml";
        params.closeAnimation = "content/dialogs/Close.xml";
        params.x = 216;
        params.y = 219;
        params.buttonNormal = &buttonPicture;
        params.buttonHover = &buttonPicture;
        params.firstButtonIcon = &icon;
        params.secondButtonIcon = &icon;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app.frame(100);
    }
    std::size_t managed() const { return screen->widgetManager()->widgets().size(); }

    TestApp app;
    ContentFixture content{app};
    GuiTestScreen* screen = nullptr;
    Answers answers;
    DialogParams params;
    SizedTexture buttonPicture{100, 40}, icon{20, 20};
};

TEST_F(MessageDialogTest, ClicksBeforeTheOpeningEndsReachNothing) {
    // A button with id 5 sits under the dialog at x 400 to 500 and y 400 to 440, so (420, 410)
    // would hit it if input got through.
    screen->add(std::make_unique<SimpleImageButton>(&answers, 400, 400, 100, 40, &buttonPicture, &buttonPicture,
                                                    nullptr, 5, 0));
    auto* dialog =
        screen->add(std::make_unique<MessageDialogSimple>(content.resolver(), content.textures(), params, &answers, 9));
    // 200 ms is still inside the 500 ms opening, so no OK button exists yet. Anything recorded
    // earlier is cleared, so only the two clicks are checked.
    frames(2);
    EXPECT_EQ(dialog->okButton(), nullptr);
    answers.below.clear();
    click(app, 420, 410);
    click(app, 10, 10);
    EXPECT_TRUE(answers.below.empty());
    EXPECT_TRUE(answers.closed.empty());
    EXPECT_FALSE(dialog->isContentVisible());
}

TEST_F(MessageDialogTest, QuestionButtonsSitWhereAskedWithTheirIcons) {
    params.firstButtonX = 330;
    params.firstButtonY = 430;
    params.secondButtonX = 600;
    params.secondButtonY = 430;
    auto* dialog = screen->add(
        std::make_unique<MessageQuestionDialogSimple>(content.resolver(), content.textures(), params, &answers, 3));
    frames(15);
    ASSERT_NE(dialog->yesButton(), nullptr);
    ASSERT_NE(dialog->noButton(), nullptr);
    EXPECT_TRUE(dialog->isContentVisible());
    const WidgetRect yes = dialog->yesButton()->getRect(), no = dialog->noButton()->getRect();
    EXPECT_EQ(yes.x, 330);
    EXPECT_EQ(yes.y, 430);
    EXPECT_EQ(no.x, 600);
    EXPECT_EQ(no.y, 430);
    EXPECT_EQ(yes.width, 100);
    for (SimpleImageButton* button : {dialog->yesButton(), dialog->noButton()}) {
        // Both buttons put their icon at the same offset, whatever their position.
        EXPECT_EQ(button->iconX(), 15);
        EXPECT_EQ(button->iconY(), 6);
        EXPECT_EQ(button->icon(), &icon);
        EXPECT_GT(button->getRect().z, dialog->getRect().z) << "above the dialog";
    }
    // The opening animation stays on as the dialog's background, below it.
    int animations = 0;
    for (Widget* w : screen->widgetManager()->widgets())
        if (auto* animation = dynamic_cast<Animation2D*>(w)) {
            ++animations;
            EXPECT_LT(animation->getRect().z, dialog->getRect().z);
        }
    EXPECT_EQ(animations, 1);
}

TEST_F(MessageDialogTest, AutomaticLayout) {
    // bw 100 at (216, 219): OK 507, yes 417, no 557, all at y 453.
    EXPECT_EQ(MessageDialogSimple::autoOkX(216, 100), 507);
    EXPECT_EQ(MessageDialogSimple::autoYesX(216, 100), 417);
    EXPECT_EQ(MessageDialogSimple::autoNoX(216, 100), 557);
    EXPECT_EQ(MessageDialogSimple::autoButtonY(219), 453);
    // No button positions are set in params here, so the OK button gets the automatic place
    // checked above.
    auto* dialog =
        screen->add(std::make_unique<MessageDialogSimple>(content.resolver(), content.textures(), params, &answers, 1));
    frames(15);
    ASSERT_NE(dialog->okButton(), nullptr);
    EXPECT_EQ(dialog->okButton()->getRect().x, 507);
    EXPECT_EQ(dialog->okButton()->getRect().y, 453);
}

TEST_F(MessageDialogTest, OkTwiceQuicklyGivesOneResultAfterTheClosingAnimation) {
    const std::size_t before = screen->widgetCount();
    auto* dialog =
        screen->add(std::make_unique<MessageDialogSimple>(content.resolver(), content.textures(), params, &answers, 9));
    frames(15);
    ASSERT_NE(dialog->okButton(), nullptr);
    const WidgetRect ok = dialog->okButton()->getRect();
    // The first click removes the button at once. Later clicks at the same spot land on the dialog
    // and give no second result.
    click(app, ok.x + 5, ok.y + 5);
    // The button leaves at once: a second click meets the dialog, not the button.
    EXPECT_EQ(screen->widgetManager()->widgetAt(ok.x + 5, ok.y + 5), dialog);
    click(app, ok.x + 5, ok.y + 5);
    frames(1);
    click(app, ok.x + 5, ok.y + 5);
    // Three frames, 300 ms, are still short of the 400 ms closing, so no result has arrived yet.
    frames(2);
    EXPECT_TRUE(answers.closed.empty()) << "not before the closing animation has ended";
    frames(15);
    ASSERT_EQ(answers.closed.size(), 1u);
    EXPECT_EQ(answers.closed[0], std::make_pair(9, 1));
    frames(2);
    // After the result and two more frames, the widget count is back to its value before the
    // dialog was added.
    EXPECT_EQ(screen->widgetCount(), before) << "the dialog and its animations are gone";
}

TEST_F(MessageDialogTest, TheQuestionListenerHearsTheAnswerAfterTheClosingAnimation) {
    const struct {
        bool yes;
        int answer;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        answers.answered.clear();
        // The widget count is taken per case, so each dialog is checked to leave nothing behind.
        const std::size_t before = screen->widgetCount();
        auto* dialog = screen->add(
            std::make_unique<MessageQuestionDialogSimple>(content.resolver(), content.textures(), params, &answers, 4));
        frames(15);
        const WidgetRect r = (c.yes ? dialog->yesButton() : dialog->noButton())->getRect();
        click(app, r.x + 3, r.y + 3);
        frames(2);
        EXPECT_TRUE(answers.answered.empty());
        frames(15);
        ASSERT_EQ(answers.answered.size(), 1u);
        EXPECT_EQ(answers.answered[0], std::make_pair(4, c.answer));
        frames(2);
        EXPECT_EQ(screen->widgetCount(), before);
    }
}

TEST_F(MessageDialogTest, WithoutAnimationsADialogStillOpensAnswersAndGoes) {
    // The open animation file does not exist and the close path is empty, so both animations are
    // skipped. The buttons exist after one frame, and the answer arrives within 200 ms of the
    // click.
    params.openAnimation = "content/dialogs/NoSuchOpen.xml";
    params.closeAnimation = "";
    const std::size_t before = screen->widgetCount();
    testing::internal::CaptureStderr();
    auto* dialog = screen->add(
        std::make_unique<MessageQuestionDialogSimple>(content.resolver(), content.textures(), params, &answers, 8));
    testing::internal::GetCapturedStderr();
    frames(1);
    ASSERT_NE(dialog->yesButton(), nullptr);
    const WidgetRect r = dialog->yesButton()->getRect();
    click(app, r.x + 3, r.y + 3);
    frames(2);
    ASSERT_EQ(answers.answered.size(), 1u);
    EXPECT_EQ(answers.answered[0], std::make_pair(8, 1));
    frames(1);
    EXPECT_EQ(screen->widgetCount(), before);
}

}  // namespace
