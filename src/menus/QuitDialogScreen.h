#pragma once

#include "gui/MessageQuestionDialogListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"

// "Do you really want to leave?" over whatever screen is showing. Yes ends
// the game (which saves on the way out); no closes the question and the
// screen below carries on. While it exists, `dialogOpen` is set, so further
// quit requests open no second one.
class QuitDialogScreen : public ScreenBase, public SimpleButtonListener, public MessageQuestionDialogListener {
public:
    static constexpr int QUESTION_ID = -1;
    static constexpr int CLOSED_ACTION = 0;
    // A darker veil than the menus'.
    static constexpr int VEIL_ALPHA = 170;

    QuitDialogScreen(GameApp& app, bool& dialogOpen);

    void registerResources() override {}
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void onHidden(int action) override;

    void onButtonEvent(int /*buttonId*/, int /*event*/) override {}
    void onQuestionAnswered(int dialogId, int answer) override;

private:
    GameApp& game_;
    bool& dialogOpen_;
};
