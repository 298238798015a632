#include "menus/StatisticsMenu.h"

#include "engine/GameApp.h"
#include "gui/StandardDialogs.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"
#include "platform/Log.h"
#include "progress/Navigator.h"
#include "progress/PlayedScene.h"
#include "progress/ProfileContainer.h"
#include "progress/Statistics.h"
#include "progress/StatisticsText.h"

namespace {
constexpr const char* OPEN_PATH = "content/dialogs/ResultsDialog/ResultsDialogStart.xml";
constexpr const char* CLOSE_PATH = "content/dialogs/ResultsDialog/ResultsDialogClose.xml";
}  // namespace

StatisticsMenu::StatisticsMenu(const Statistics* record, PlayedScene* scene, int mode)
    : ScreenBase(""), record_(record), scene_(scene), mode_(mode),
      menu_(std::make_unique<OverlayMenu>(*this, [this] { buildControls(); }, this)) {}

StatisticsMenu::~StatisticsMenu() = default;

WidgetRect StatisticsMenu::panel() { return OverlayMenu::centredPanel(Res::STATS_BG, OverlayMenu::ANIMATION_RAISE); }

void StatisticsMenu::registerResources() {
    resourceManager()->registerGroup(ResourceGroupId::STATS);
    menu_->load(OPEN_PATH, CLOSE_PATH);
}

void StatisticsMenu::createContent() {
    const WidgetRect at = panel();
    menu_->open(at.x, at.y);
}

void StatisticsMenu::drawBackground(Graphics* g) {
    OverlayMenu::drawVeil(g);
}

void StatisticsMenu::onUpdate(int /*ms*/) { menu_->update(); }

bool StatisticsMenu::controlsShown() const { return continue_ && continue_->getManager(); }

SimpleTextButton* StatisticsMenu::infoButton(int line) const {
    return line >= 1 && line <= INFO_COUNT ? info_[static_cast<std::size_t>(line - 1)] : nullptr;
}

void StatisticsMenu::buildControls() {
    const WidgetRect at = panel();
    Texture* normal = Res::STATS_BTN_CONTINUE_NORMAL;
    auto button = std::make_unique<SimpleImageButton>(this, at.x + 170, OverlayMenu::centredTop(at.height, OverlayMenu::PANEL_RAISE) + 461,
                                                      normal ? normal->imageWidth() : 0,
                                                      normal ? normal->imageHeight() : 0, normal,
                                                      Res::STATS_BTN_CONTINUE_OVER, nullptr, CONTINUE_ID, 0);
    button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    continue_ = menu_->addControl(std::move(button));

    const LabelManager* labels = app() ? app()->labelManager() : nullptr;
    if (!labels) return;
    if (mode_ == Navigator::PLAYER_TOTALS) {
        const ProfileContainer* profiles = ProfileContainer::in(app()->saveStore());
        const Profile* profile = profiles ? profiles->currentProfile() : nullptr;
        if (!profile) return;
        Font* font = Res::FONT_DIALOG_WINDOW;
        for (int line = 1; line <= INFO_COUNT; ++line) {
            const std::string text = labels->getLabel(StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].labelKey) + ":";
            auto info = std::make_unique<SimpleTextButton>(this, font, text, line);
            const int w = font ? font->getTextWidth(text) : 0;
            info->setBounds(INFO_RIGHT - w, INFO_Y[static_cast<std::size_t>(line - 1)], w, font ? font->getLineHeight() : 0);
            const Color clear(0, 0, 0, 0);
            info->setBackgroundColours(clear, clear, clear);
            info->setTextColours(Color::white(), Color(0, 0, 64, 128), Color(0, 255, 0, 255));
            info->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
            info_[static_cast<std::size_t>(line - 1)] = menu_->addControl(std::move(info));
        }
        valuesText_ = StatisticsText::totalsValues(profile->statistics());
    } else if (record_) {
        const StatisticsText::Columns columns = mode_ == Navigator::FOCUS_RESULTS
                                                    ? StatisticsText::focusResults(*record_, *labels)
                                                    : StatisticsText::sceneResults(*record_, *labels);
        labelsText_ = columns.labels;
        valuesText_ = columns.values;
    }
    Log::diag() << "event: statistics kind=" << mode_ << " values=" << StatisticsText::eventValues(valuesText_);
}

void StatisticsMenu::drawForeground(Graphics* g) {
    Font* font = Res::FONT_DIALOG_WINDOW;
    if (!font || (labelsText_.empty() && valuesText_.empty())) return;
    const WidgetRect at = panel();
    const int w = at.width - 280, h = at.height - 200;
    font->drawTextInRect(g, WidgetRect{at.x + 80, at.y + 170, 0, w, h}, labelsText_, Color::white(), Font::ALIGN_RIGHT,
                         Font::ALIGN_TOP, false);
    font->drawTextInRect(g, WidgetRect{at.x + 234, at.y + 170, 0, w, h}, valuesText_, Color::white(), Font::ALIGN_LEFT,
                         Font::ALIGN_TOP, false);
}

void StatisticsMenu::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP) return;
    if (buttonId == CONTINUE_ID) {
        labelsText_.clear();
        valuesText_.clear();
        menu_->close(CLOSED_ACTION);
    } else if (buttonId >= 1 && buttonId <= INFO_COUNT) {
        explain(buttonId);
    }
}

void StatisticsMenu::explain(int line) {
    if (!app()) return;
    const std::string text =
        app()->labelManager()->getLabel(StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].explanationKey);
    if (text.empty()) return;
    Log::diag() << "event: explanation key=" << StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)].explanationKey;
    add(std::make_unique<MessageDialogSimple>(doctorMessage(text), this, EXPLANATION_ID));
}

void StatisticsMenu::onHidden(int action) {
    // Copied first: the scene may close its own screen, and this one is popped.
    PlayedScene* scene = scene_;
    if (app()) app()->popState();
    if (action == CLOSED_ACTION && scene) scene->afterStatistics();
}
