/*
 * Shows statistics on an animated overlay panel. The OverlayMenu loads its open and close
 * animations in registerResources, opens at the panel's corner in createContent, and is given a
 * callback that runs buildControls. buildControls adds the continue button and fills labelsText_
 * and valuesText_ according to mode_. For the player's totals it also adds nine text buttons that
 * open explanations and builds a ScoreChart, which drawForeground draws beside the panel. Continue
 * clears the texts and the chart and closes the menu; onHidden then pops this state and, after
 * that close, hands control back to the played scene.
 */
#include "menus/StatisticsMenu.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/StandardDialogs.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayDate.h"
#include "progress/Navigator.h"
#include "progress/PlayedScene.h"
#include "progress/ProfileContainer.h"
#include "progress/ScoreChart.h"
#include "progress/ScoreHistory.h"
#include "progress/Statistics.h"
#include "progress/StatisticsText.h"

#include <cmath>

namespace {
constexpr const char* OPEN_PATH = "content/dialogs/ResultsDialog/ResultsDialogStart.xml";
constexpr const char* CLOSE_PATH = "content/dialogs/ResultsDialog/ResultsDialogClose.xml";

// The main menu's branch colours, in the series' order; each series has its
// own marker too, so colour is never the only cue.
constexpr std::array<Color, ScoreHistory::BRANCHES> SERIES_COLOURS = {Color(219, 66, 56), Color(92, 189, 77),
                                                                      Color(71, 133, 235), Color(230, 117, 194)};
// Legend label keys, indexed by series like SERIES_COLOURS and SERIES_MARKERS.
constexpr std::array<const char*, ScoreHistory::BRANCHES> SERIES_LABELS = {
    "STATISTICS_LABEL_MEMORY", "STATISTICS_LABEL_SPEED", "STATISTICS_LABEL_ATTENTION",
    "STATISTICS_LABEL_PROBLEMSOLVING"};
enum class Marker { SQUARE, TRIANGLE, CIRCLE, DIAMOND };
constexpr std::array<Marker, ScoreHistory::BRANCHES> SERIES_MARKERS = {Marker::SQUARE, Marker::TRIANGLE, Marker::CIRCLE,
                                                                       Marker::DIAMOND};
// Base size in pixels; drawMarker scales it differently for each shape.
constexpr float MARKER_RADIUS = 3.2f;
// Used twice in chartFrame: as the gap between the panel's right edge and the frame, and as the
// gap between the frame and the layout's right edge.
constexpr int FRAME_GAP = 8;

// Each shape is centred on (x, y) and sized from r. The square is drawn with fillRect, and every
// other shape is built from filled triangles.
void drawMarker(Graphics* g, Marker marker, float x, float y, float r, Color colour) {
    switch (marker) {
    case Marker::SQUARE: {
        // The side is truncated to whole pixels: r = 3.2 gives 5.44, so the square is 5 pixels
        // wide.
        const int side = static_cast<int>(r * 1.7f);
        g->fillRect(static_cast<int>(x) - side / 2, static_cast<int>(y) - side / 2, side, side, colour);
        break;
    }
    case Marker::TRIANGLE:
        g->fillTriangle({x, y - r * 1.15f}, {x + r * 1.1f, y + r * 0.8f}, {x - r * 1.1f, y + r * 0.8f}, colour);
        break;
    case Marker::CIRCLE: {
        // The circle is a fan of 12 triangles from the centre, each spanning 30 degrees.
        constexpr int SEGMENTS = 12;
        for (int i = 0; i < SEGMENTS; ++i) {
            const float a = 6.2831853f * i / SEGMENTS, b = 6.2831853f * (i + 1) / SEGMENTS;
            g->fillTriangle({x, y}, {x + r * std::cos(a), y + r * std::sin(a)},
                            {x + r * std::cos(b), y + r * std::sin(b)}, colour);
        }
        break;
    }
    case Marker::DIAMOND:
        // Two triangles share the horizontal diagonal, reaching 1.3r up and down and 1.1r to each
        // side.
        g->fillTriangle({x, y - r * 1.3f}, {x + r * 1.1f, y}, {x - r * 1.1f, y}, colour);
        g->fillTriangle({x, y + r * 1.3f}, {x + r * 1.1f, y}, {x - r * 1.1f, y}, colour);
        break;
    }
}

// Small enough that the line shows between the markers of neighbouring days.
void drawSeriesMarker(Graphics* g, Marker marker, float x, float y, Color colour) {
    drawMarker(g, marker, x, y, MARKER_RADIUS, colour);
}
}  // namespace

// The overlay menu receives a callback that builds the controls. record and scene are kept as raw
// pointers, so they must outlive the screen.
StatisticsMenu::StatisticsMenu(const Statistics* record, PlayedScene* scene, int mode)
    : ScreenBase(""), record_(record), scene_(scene), mode_(mode), menu_(std::make_unique<OverlayMenu>(
                                                                       *this, [this] { buildControls(); }, this)) {}

StatisticsMenu::~StatisticsMenu() = default;

// Every other position on this screen, including the chart's frame and plot, is derived from this
// rectangle.
WidgetRect StatisticsMenu::panel() { return OverlayMenu::centredPanel(Res::STATS_BG, OverlayMenu::ANIMATION_RAISE); }

// Example: a panel at x 100 that is 500 wide puts the frame at x 608. In a 1024-wide layout the
// frame is then 1024 − 8 − 608 = 408 wide.
WidgetRect StatisticsMenu::chartFrame() {
    const WidgetRect at = panel();
    const int x = at.x + at.width + FRAME_GAP;
    // Below the welcome line, down to the panel's shown edge.
    return WidgetRect{x, at.y + 32, 0, Layout::WIDTH - FRAME_GAP - x, at.height - 12};
}

// The margins are 52 on the left for the value labels, 62 on top for the title, and 18 on the
// right. The 190 at the bottom holds the date labels, 8 below the plot, and the legend. The legend
// starts 44 below the plot and takes 30 per row, so its four rows reach 164 below.
WidgetRect StatisticsMenu::chartPlot() {
    const WidgetRect frame = chartFrame();
    return WidgetRect{frame.x + 52, frame.y + 62, 0, frame.width - 52 - 18, frame.height - 62 - 190};
}

void StatisticsMenu::registerResources() {
    resourceManager()->registerGroup(ResourceGroupId::STATS);
    menu_->load(OPEN_PATH, CLOSE_PATH);
}

void StatisticsMenu::createContent() {
    const WidgetRect at = panel();
    menu_->open(at.x, at.y);
}

void StatisticsMenu::drawBackground(Graphics* g) { OverlayMenu::drawVeil(g); }

void StatisticsMenu::onUpdate(int /*ms*/) { menu_->update(); }

// A continue button that exists but has no widget manager yet counts as not shown.
bool StatisticsMenu::controlsShown() const { return continue_ && continue_->getManager(); }

SimpleTextButton* StatisticsMenu::infoButton(int line) const {
    return line >= 1 && line <= INFO_COUNT ? info_[static_cast<std::size_t>(line - 1)] : nullptr;
}

// The continue button is added in every mode and becomes the back widget. A missing texture gives
// it a zero size instead of failing.
void StatisticsMenu::buildControls() {
    const WidgetRect at = panel();
    Texture* normal = Res::STATS_BTN_CONTINUE_NORMAL;
    auto button = std::make_unique<SimpleImageButton>(
        this, at.x + 170, OverlayMenu::centredTop(at.height, OverlayMenu::PANEL_RAISE) + 461,
        normal ? normal->imageWidth() : 0, normal ? normal->imageHeight() : 0, normal, Res::STATS_BTN_CONTINUE_OVER,
        nullptr, CONTINUE_ID, 0);
    button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    continue_ = menu_->addControl(std::move(button));
    widgetManager()->setBackWidget(continue_);

    const LabelManager* labels = app() ? app()->labelManager() : nullptr;
    // Without labels only the continue button exists. The texts stay empty, so drawForeground
    // draws nothing.
    if (!labels) return;
    // Large figures are used only when the player chose large text and the large font is loaded.
    large_ = AccessChoices::readFrom(app()->saveStore()).largeText && Res::FONT_FIGURES_LARGE.isSet();
    if (mode_ == Navigator::PLAYER_TOTALS) {
        const ProfileContainer* profiles = ProfileContainer::in(app()->saveStore());
        const Profile* profile = profiles ? profiles->currentProfile() : nullptr;
        // Without a current profile there are no info buttons, no values and no chart.
        if (!profile) return;
        Font* font = figuresFont();
        // Each button's id is its line number, which onButtonEvent checks before calling explain.
        for (int line = 1; line <= INFO_COUNT; ++line) {
            const std::string text =
                labels->getLabel(StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].labelKey) + ":";
            auto info = std::make_unique<SimpleTextButton>(this, font, text, line);
            // Texts are right-aligned at INFO_RIGHT: a text 150 wide starts at x 372.
            const int w = font ? font->getTextWidth(text) : 0;
            const int y = INFO_Y[static_cast<std::size_t>(line - 1)];
            // The larger letters hang lower: a taller button keeps its underline below them.
            if (large_) info->setBounds(INFO_RIGHT - w, y - 2, w, font ? font->getLineHeight() + 4 : 0);
            else info->setBounds(INFO_RIGHT - w, y, w, font ? font->getLineHeight() : 0);
            // Transparent backgrounds leave only the text and the lit underline visible.
            const Color clear(0, 0, 0, 0);
            info->setBackgroundColours(clear, clear, clear);
            info->setTextColours(Color::white(), Color(0, 0, 64, 128), Color(0, 255, 0, 255));
            info->setLitUnderline(Color(240, 236, 220, 230));
            info->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
            info_[static_cast<std::size_t>(line - 1)] = menu_->addControl(std::move(info));
        }
        valuesText_ = StatisticsText::totalsValues(profile->statistics());
        // The chart covers the current profile's days, ends at today, and is plotted into
        // chartPlot.
        chart_ = std::make_unique<ScoreChart>(ScoreHistory::in(app()->saveStore()).days(profiles->currentIndex()),
                                              PlayDate::today(), chartPlot());
        Log::diag() << chart_->eventLine();
    } else if (record_) {
        // FOCUS_RESULTS uses the focus columns; any other mode that has a record uses the scene
        // results. Without a record both texts stay empty.
        const StatisticsText::Columns columns = mode_ == Navigator::FOCUS_RESULTS
                                                    ? StatisticsText::focusResults(*record_, *labels)
                                                    : StatisticsText::sceneResults(*record_, *labels);
        labelsText_ = columns.labels;
        valuesText_ = columns.values;
    }
    Log::diag() << "event: statistics kind=" << mode_ << " values=" << StatisticsText::eventValues(valuesText_);
}

Font* StatisticsMenu::figuresFont() const {
    return large_ ? Res::FONT_FIGURES_LARGE.get() : Res::FONT_DIALOG_WINDOW.get();
}

// Nothing is drawn, not even the chart, when the font is missing or both texts are empty. This
// includes the moment after Continue clears them. In the totals labelsText_ stays empty, and the
// labels come from the info buttons instead.
void StatisticsMenu::drawForeground(Graphics* g) {
    Font* font = figuresFont();
    if (!font || (labelsText_.empty() && valuesText_.empty())) return;
    if (chart_) drawChart(g);
    const WidgetRect at = panel();
    // Example: a panel 500 wide and 600 tall gives text areas 220 wide and 400 tall.
    const int w = at.width - 280, h = at.height - 200;
    // Large labels reach further left from the same right edge.
    const WidgetRect labels = large_
                                  ? WidgetRect{at.x + 80 + w - LARGE_LABELS_WIDTH, at.y + 170, 0, LARGE_LABELS_WIDTH, h}
                                  : WidgetRect{at.x + 80, at.y + 170, 0, w, h};
    font->drawTextInRect(g, labels, labelsText_, Color::white(), Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    font->drawTextInRect(g, WidgetRect{at.x + 234, at.y + 170, 0, w, h}, valuesText_, Color::white(), Font::ALIGN_LEFT,
                         Font::ALIGN_TOP, false);
}

void StatisticsMenu::onButtonEvent(int buttonId, int event) {
    // Only button releases act.
    if (event != BTN_EVENT_UP) return;
    if (buttonId == CONTINUE_ID) {
        // Clearing these first makes drawForeground stop drawing the figures and the chart while
        // the closing animation plays.
        chart_.reset();
        labelsText_.clear();
        valuesText_.clear();
        menu_->close(CLOSED_ACTION);
    } else if (buttonId >= 1 && buttonId <= INFO_COUNT) {
        explain(buttonId);
    }
}

// Expects a line from 1 to 9, which onButtonEvent checks before calling. An empty explanation
// label opens no dialog. The dialog follows the same large-text choice as the figures.
void StatisticsMenu::explain(int line) {
    if (!app()) return;
    const std::string text =
        app()->labelManager()->getLabel(StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].explanationKey);
    if (text.empty()) return;
    Log::diag() << "event: explanation key="
                << StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].explanationKey;
    add(std::make_unique<MessageDialogSimple>(resolver(), textures(), inLargeText(doctorMessage(text), large_), this,
                                              EXPLANATION_ID));
}

void StatisticsMenu::onHidden(int action) {
    // Copied first: the scene may close its own screen, and this one is popped.
    PlayedScene* scene = scene_;
    if (app()) app()->popState();
    // Only a close through Continue moves the scene on; any other action just pops this state.
    if (action == CLOSED_ACTION && scene) scene->afterStatistics();
}

// Draws, in order: the frame and border, the title, the value gridlines and the weekly ticks, the
// date labels, the series lines, their markers, and the legend. A missing font skips only the text
// parts.
void StatisticsMenu::drawChart(Graphics* g) {
    Font* title = Res::FONT_DIALOG_WINDOW;
    Font* small = Res::FONT_ITEM_NORMAL_LIST;
    const LabelManager* labels = app() ? app()->labelManager() : nullptr;
    if (!labels) return;
    const WidgetRect frame = chartFrame(), plot = chartPlot();
    const Color edge(150, 160, 200, 200), grid(255, 255, 255, 40), text(230, 232, 240, 255);
    g->enableBlending(true);
    g->fillRect(frame.x, frame.y, frame.width, frame.height, Color(16, 20, 36, 225));
    const auto line = [g](float x1, float y1, float x2, float y2, float width, Color colour) {
        g->drawLine({x1, y1}, {x2, y2}, width, true, colour);
    };
    // The half-pixel offsets put the 1-pixel border on pixel centres. The right and bottom edges
    // use width − 1 and height − 1, so the border stays inside the frame.
    const float left = static_cast<float>(frame.x) + 0.5f, top = static_cast<float>(frame.y) + 0.5f;
    const float right = left + static_cast<float>(frame.width - 1), bottom = top + static_cast<float>(frame.height - 1);
    line(left, top, right, top, 1.0f, edge);
    line(right, top, right, bottom, 1.0f, edge);
    line(right, bottom, left, bottom, 1.0f, edge);
    line(left, bottom, left, top, 1.0f, edge);
    if (title)
        title->drawTextInRect(g, WidgetRect{frame.x + 6, frame.y + 14, 0, frame.width - 12, 36},
                              labels->getLabel("STATISTICS_CHART_TITLE"), text, Font::ALIGN_CENTER, Font::ALIGN_TOP,
                              true);

    // Quarter lines with their values; weeks back from today along the bottom.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        // The product is taken in 64 bits and then divided. With top 1000 the lines are 0, 250,
        // 500, 750 and 1000; with top 1002 the first line is 250, because the division truncates.
        // Quarter 0 is the baseline and takes the edge colour.
        const std::int32_t value = static_cast<std::int32_t>(static_cast<long long>(chart_->top()) * quarter / 4);
        const float y = static_cast<float>(chart_->yOf(value));
        line(static_cast<float>(plot.x), y, static_cast<float>(plot.x + plot.width), y, 1.0f,
             quarter == 0 ? edge : grid);
        if (small) {
            const std::string number = std::to_string(value);
            // Each number is right-aligned 8 pixels left of the plot and centred vertically on its
            // line.
            small->drawText(g, plot.x - 8 - small->getTextWidth(number),
                            static_cast<int>(y) - small->getLineHeight() / 2, number, text);
        }
    }
    // Ticks fall every 7 days going back from the last day, for offsets 0, 7, 14 and so on, while
    // they stay below ScoreChart::DAYS.
    for (int back = 0; back < ScoreChart::DAYS; back += 7) {
        const float x = static_cast<float>(chart_->xOf(chart_->lastDay() - back));
        line(x, static_cast<float>(plot.y), x, static_cast<float>(plot.y + plot.height), 1.0f, grid);
        line(x, static_cast<float>(plot.y + plot.height), x, static_cast<float>(plot.y + plot.height + 4), 1.0f, edge);
    }
    if (small) {
        // The first five characters of each formatted date are dropped.
        const std::string first = PlayDate::format(chart_->firstDay()).substr(5);
        const std::string last = chart_->endsToday() ? labels->getLabel("STATISTICS_CHART_TODAY")
                                                     : PlayDate::format(chart_->lastDay()).substr(5);
        const int y = plot.y + plot.height + 8;
        small->drawText(g, chart_->xOf(chart_->firstDay()) - small->getTextWidth(first) / 2, y, first, text);
        // The last label is centred on the last day but clamped so it ends 6 pixels inside the
        // frame's right edge.
        small->drawText(g,
                        std::min(chart_->xOf(chart_->lastDay()) - small->getTextWidth(last) / 2,
                                 frame.x + frame.width - 6 - small->getTextWidth(last)),
                        y, last, text);
    }
    // An empty chart still gets its grid and labels; this message is centred over the plot.
    if (chart_->empty() && small)
        small->drawTextInRect(g, WidgetRect{plot.x, plot.y + plot.height / 2 - 30, 0, plot.width, 60},
                              labels->getLabel("STATISTICS_CHART_NONE"), text, Font::ALIGN_CENTER, Font::ALIGN_CENTER,
                              true);

    // All lines are drawn before any marker, so the markers sit above every series' lines. Points
    // join only within a run, which leaves gaps between runs.
    for (int series = 0; series < ScoreHistory::BRANCHES; ++series) {
        const Color colour = SERIES_COLOURS[static_cast<std::size_t>(series)];
        for (const ScoreChart::Run& run : chart_->runs(series))
            for (std::size_t i = 1; i < run.size(); ++i)
                line(static_cast<float>(run[i - 1].x), static_cast<float>(run[i - 1].y), static_cast<float>(run[i].x),
                     static_cast<float>(run[i].y), 2.0f, colour);
    }
    for (int series = 0; series < ScoreHistory::BRANCHES; ++series)
        for (const ScoreChart::Run& run : chart_->runs(series))
            for (const ScoreChart::Point& p : run)
                drawSeriesMarker(g, SERIES_MARKERS[static_cast<std::size_t>(series)], static_cast<float>(p.x),
                                 static_cast<float>(p.y), SERIES_COLOURS[static_cast<std::size_t>(series)]);

    // The legend: a stretch of each line with its marker, and the branch's name.
    const int legendTop = plot.y + plot.height + 44;
    // Legend rows are 30 apart. Each row has a 38-pixel line from frame.x + 20 to + 58, a marker
    // at its middle (+ 39), and the name at + 70.
    for (int series = 0; series < ScoreHistory::BRANCHES; ++series) {
        const Color colour = SERIES_COLOURS[static_cast<std::size_t>(series)];
        const int rowY = legendTop + series * 30;
        const float mid = static_cast<float>(rowY + 11);
        line(static_cast<float>(frame.x + 20), mid, static_cast<float>(frame.x + 58), mid, 2.5f, colour);
        drawSeriesMarker(g, SERIES_MARKERS[static_cast<std::size_t>(series)], static_cast<float>(frame.x + 39), mid,
                         colour);
        if (small)
            small->drawText(g, frame.x + 70, rowY + 11 - small->getLineHeight() / 2,
                            labels->getLabel(SERIES_LABELS[static_cast<std::size_t>(series)]), text);
    }
}
