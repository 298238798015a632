#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/MessageDialogSimpleListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleButtonListener.h"
#include "media/WidgetRect.h"

#include <array>
#include <memory>
#include <string>

class Font;
class MessageDialogSimple;
class OverlayMenu;
class PlayedScene;
class ScoreChart;
class SimpleImageButton;
class SimpleTextButton;
struct Statistics;

// The figures on a panel over the screen below: the current player's totals
// (each line a button that explains it), the results of a finished scene, or
// the focus mechanic's results turn by turn. Continue closes it; a scene
// that was finished then goes on (its afterStatistics).
class StatisticsMenu : public ScreenBase,
                       public SimpleButtonListener,
                       public AnimationPlayerListener,
                       public MessageDialogSimpleListener {
public:
    static constexpr int CONTINUE_ID = 0;
    // The info buttons are 1 to 9, in line order.
    static constexpr int INFO_COUNT = 9;
    static constexpr int EXPLANATION_ID = 666;
    static constexpr int CLOSED_ACTION = INFO_COUNT + 1;
    // Where the info buttons' texts end, and the top of each line.
    static constexpr int INFO_RIGHT = 522;
    static constexpr std::array<int, INFO_COUNT> INFO_Y = {213, 247, 281, 315, 349, 383, 417, 451, 485};
    // The results' labels in large text, right-aligned where the small ones end.
    static constexpr int LARGE_LABELS_WIDTH = 200;

    // mode: Navigator::PLAYER_TOTALS (record and scene unused, may be null),
    // SCENE_RESULTS or FOCUS_RESULTS. record and scene must outlive the screen.
    StatisticsMenu(const Statistics* record, PlayedScene* scene, int mode);
    ~StatisticsMenu() override;

    void registerResources() override;
    void createContent() override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onUpdate(int ms) override;
    void onHidden(int action) override;

    void onButtonEvent(int buttonId, int event) override;
    void onAnimationFinished(int /*animationId*/) override {}
    void onDialogClosed(int /*dialogId*/, int /*result*/) override {}

    int mode() const { return mode_; }
    const std::string& labelsText() const { return labelsText_; }
    const std::string& valuesText() const { return valuesText_; }
    SimpleImageButton* continueButton() const { return continue_; }
    // Line 1 to 9; null outside the totals or before the controls exist.
    SimpleTextButton* infoButton(int line) const;
    bool controlsShown() const;
    // The panel's corner and size in the 1024 x 768 layout.
    static WidgetRect panel();
    // The player's totals only: the brain-score chart's frame beside the
    // panel, and its plot inside it.
    static WidgetRect chartFrame();
    static WidgetRect chartPlot();
    // Null outside the totals or before the controls exist.
    const ScoreChart* chart() const { return chart_.get(); }

private:
    void buildControls();
    void explain(int line);
    void drawChart(Graphics* g);
    Font* figuresFont() const;

    const Statistics* record_;
    PlayedScene* scene_;
    int mode_;
    std::string labelsText_;
    std::string valuesText_;
    std::unique_ptr<OverlayMenu> menu_;
    SimpleImageButton* continue_ = nullptr;
    std::array<SimpleTextButton*, INFO_COUNT> info_{};
    std::unique_ptr<ScoreChart> chart_;
    bool large_ = false;
};
