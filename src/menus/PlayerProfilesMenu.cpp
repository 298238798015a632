/*
 * Lets the player pick, create, rename or delete profiles in an OverlayMenu panel over a dimmed
 * screen. Create and rename open a PlayerNameEntry on nameBuffer_ and record pendingEdit_. When
 * that screen closes, resume() applies the edit through ProgressFlow and then leaves the menu.
 * Delete asks a yes/no question first and forgets the profile's score history and daily bests by
 * index. Leaving makes the selected row current, saves the store and plays the closing animation,
 * and leaving_ then blocks every further press and answer.
 */
#include "menus/PlayerProfilesMenu.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "engine/SaveGame.h"
#include "gui/ImageWidget.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextListWidget.h"
#include "gui/StandardDialogs.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Texture.h"
#include "menus/OverlayMenu.h"
#include "menus/PlayerNameEntry.h"
#include "progress/DailyBests.h"
#include "progress/Profile.h"
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/ScoreHistory.h"

namespace {

int widthOf(const Texture* t) { return t ? t->imageWidth() : 0; }
int heightOf(const Texture* t) { return t ? t->imageHeight() : 0; }

}  // namespace

PlayerProfilesMenu::PlayerProfilesMenu(bool firstRun, ProfileContainer& profiles, SceneCatalogue& catalogue)
    : ScreenBase(""), profiles_(profiles), catalogue_(catalogue), menu_(std::make_unique<OverlayMenu>(
                                                                      *this, [this] { buildControls(); }, this)),
      firstRun_(firstRun) {}

PlayerProfilesMenu::~PlayerProfilesMenu() = default;

WidgetRect PlayerProfilesMenu::panel() { return OverlayMenu::centredPanel(Res::DIALOG_MAIN_BG); }

void PlayerProfilesMenu::registerResources() {
    resourceManager()->registerGroup(ResourceGroupId::PROFILE);
    menu_->load();
}

void PlayerProfilesMenu::createContent() { menu_->openOver(panel()); }

void PlayerProfilesMenu::onUpdate(int /*ms*/) { menu_->update(); }

// OverlayMenu's default veil alpha of 128 dims the main menu below rather than hiding it.
void PlayerProfilesMenu::drawBackground(Graphics* g) { OverlayMenu::drawVeil(g); }

void PlayerProfilesMenu::onAnimationFinished(int /*animationId*/) {}

void PlayerProfilesMenu::buildControls() {
    const WidgetRect at = panel();
    Texture* createNormal = Res::PROFILEGUI_BTN_CREATE_NORMAL;
    const int bw = widthOf(createNormal), bh = heightOf(createNormal);
    const int lw = widthOf(Res::PROFILEGUI_LIST_BG), lh = heightOf(Res::PROFILEGUI_LIST_BG);
    const int ah = heightOf(Res::PROFILEGUI_ARROW_DOWN);
    // c centres the large buttons in the panel: a 600 wide panel and a 200 wide create picture
    // give 200.
    const int c = static_cast<int>((at.width - bw) * 0.5);
    // The four large buttons share the create button's size.
    auto large = [&](int id, int x, int y, Texture* normal, Texture* hover) {
        auto button = std::make_unique<SimpleImageButton>(this, x, y, bw, bh, normal, hover, nullptr, id, 0);
        button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        return menu_->addControl(std::move(button));
    };

    menu_->addControl(std::make_unique<ImageWidget>(Res::DIALOG_MAIN_BG, at.x, at.y));
    menu_->addControl(std::make_unique<ImageWidget>(Res::PROFILEGUI_LABEL, at.x + 16, at.y - 15));
    menu_->addControl(std::make_unique<ImageWidget>(Res::PROFILEGUI_LIST_BG, at.x + 46, at.y + 44));
    // The large buttons stack 56 apart below the list background, in this order: create at lh +
    // 56, rename at lh + 112, delete at lh + 168.
    rename_ =
        large(RENAME_ID, at.x + c, at.y + lh + 112, Res::PROFILEGUI_BTN_RENAME_NORMAL, Res::PROFILEGUI_BTN_RENAME_OVER);
    create_ = large(CREATE_ID, at.x + c, at.y + lh + 56, createNormal, Res::PROFILEGUI_BTN_CREATE_OVER);
    delete_ =
        large(DELETE_ID, at.x + c, at.y + lh + 168, Res::PROFILEGUI_BTN_DELETE_NORMAL, Res::PROFILEGUI_BTN_DELETE_OVER);
    exit_ = large(EXIT_ID, at.x + 87, at.y + 352, Res::PROFILEGUI_BTN_EXIT_NORMAL, Res::PROFILEGUI_BTN_EXIT_OVER);
    widgetManager()->setBackWidget(exit_);
    // Rename and delete start disabled; onListSelectionChanged enables them once a row is
    // selected.
    rename_->setEnabled(false);
    delete_->setEnabled(false);
    // Large text lists the names in the larger item font: fewer, taller rows in the same box.
    const bool largeText =
        app() && AccessChoices::readFrom(app()->saveStore()).largeText && Res::FONT_ITEM_LARGE.isSet();
    auto names = std::make_unique<SimpleTextListWidget>(
        this, LIST_ID, largeText ? Res::FONT_ITEM_LARGE.get() : Res::FONT_PLAYER_PROFILE_LIST.get(), 200, 140);
    names->setHighlight(Color(174, 174, 174, 127));
    names->setPosition(at.x + 50, at.y + 48);
    list_ = menu_->addControl(std::move(names));
    arrowUp_ = menu_->addControl(
        menuButton(this, ARROW_UP_ID, at.x + lw + 40, at.y + 44, Res::PROFILEGUI_ARROW_UP, Res::PROFILEGUI_ARROW_UP));
    // The down arrow's top sits at 44 + lh - ah, so its bottom lines up with the list background's
    // bottom.
    arrowDown_ = menu_->addControl(menuButton(this, ARROW_DOWN_ID, at.x + lw + 40, at.y + 44 + lh - ah,
                                              Res::PROFILEGUI_ARROW_DOWN, Res::PROFILEGUI_ARROW_DOWN));

    // On first run the name entry opens before the list is filled; profiles_.count() decides
    // whether that entry can be cancelled.
    if (firstRun_) openNameEntry(EDIT_CREATE);
    for (int i = 0; i < profiles_.count(); ++i) list_->add(profiles_.profileAt(i)->name());
    if (profiles_.count() > 0) list_->select(profiles_.currentIndex());
}

SimpleImageButton* PlayerProfilesMenu::button(int id) const {
    switch (id) {
    case CREATE_ID: return create_;
    case RENAME_ID: return rename_;
    case DELETE_ID: return delete_;
    case EXIT_ID: return exit_;
    case ARROW_UP_ID: return arrowUp_;
    case ARROW_DOWN_ID: return arrowDown_;
    default: return nullptr;
    }
}

bool PlayerProfilesMenu::controlsShown() const { return exit_ && exit_->getManager(); }

void PlayerProfilesMenu::openNameEntry(int edit) {
    pendingEdit_ = edit;
    // Rename starts from the selected name and create from an empty one, which the name entry
    // shows as a prompt.
    nameBuffer_ = edit == EDIT_RENAME && list_ ? list_->selectedText() : std::string();
    // With no profiles the cancel button is disabled, so a name must be given.
    if (GameApp* owner = app())
        owner->showScreen(std::make_unique<PlayerNameEntry>(&nameBuffer_, profiles_.count() > 0));
}

void PlayerProfilesMenu::resume(GameApp* app) {
    ScreenBase::resume(app);
    finishEdit();
}

void PlayerProfilesMenu::finishEdit() {
    // Taken first: this screen resumes again when anything above it closes
    // (a quit dialog answered no, say), and an edit is applied once.
    const int edit = pendingEdit_;
    pendingEdit_ = EDIT_NONE;
    ProgressFlow flow(profiles_, catalogue_);
    if (edit == EDIT_CREATE) {
        // After a cancel the buffer is still empty, because create started it empty; a failed
        // createProfile adds nothing. In both cases the menu then leaves.
        if (!nameBuffer_.empty() && flow.createProfile(nameBuffer_) && list_) {
            list_->add(nameBuffer_);
            list_->select(list_->count() - 1);
        }
        onButtonEvent(EXIT_ID, BTN_EVENT_UP);
    } else if (edit == EDIT_RENAME) {
        // A cancelled rename leaves the old name in the buffer, so the same name is written back.
        // The list row and the profile are renamed by the same index.
        if (list_ && !nameBuffer_.empty()) {
            const int selected = list_->selectedIndex();
            list_->setItem(selected, nameBuffer_);
            flow.renameProfile(selected, nameBuffer_);
        }
        onButtonEvent(EXIT_ID, BTN_EVENT_UP);
    }
}

void PlayerProfilesMenu::onListSelectionChanged(int /*listId*/, int selected) {
    const bool any = selected >= 0;
    for (SimpleImageButton* button : {rename_, delete_}) {
        if (!button) continue;
        // With no selection (-1), both buttons are disabled and lose their hover look.
        button->setEnabledDeferred(any);
        if (!any) button->clearHover();
    }
}

void PlayerProfilesMenu::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP || leaving_) return;
    switch (buttonId) {
    case CREATE_ID: openNameEntry(EDIT_CREATE); break;
    case RENAME_ID:
        if (list_ && list_->selectedIndex() >= 0) openNameEntry(EDIT_RENAME);
        break;
    case DELETE_ID: askBeforeDeleting(); break;
    case EXIT_ID: leave(); break;
    case ARROW_UP_ID:
        // Up stops at row 0 and does nothing when there is no selection (-1).
        if (list_ && list_->selectedIndex() > 0) list_->select(list_->selectedIndex() - 1);
        break;
    case ARROW_DOWN_ID:
        // Down stops at the last row. With no selection (-1) and any rows, -1 < count - 1 holds,
        // so row 0 is selected.
        if (list_ && list_->selectedIndex() < list_->count() - 1) list_->select(list_->selectedIndex() + 1);
        break;
    default: break;
    }
}

void PlayerProfilesMenu::askBeforeDeleting() {
    if (!app()) return;
    const LabelManager& labels = *app()->labelManager();
    const int selected = list_ ? list_->selectedIndex() : -1;
    const Profile* profile = selected >= 0 ? profiles_.profileAt(selected) : nullptr;
    if (!profile) return;
    // Names the profile: the player sees whose progress goes.
    const std::string message = labels.getLabel("MESSAGE_DELETE_PROFILE_ASK") + " " + profile->name() + "?\n" +
                                labels.getLabel("MESSAGE_DELETE_PROFILE");
    // The question joins this screen directly rather than the OverlayMenu, in large text when that
    // choice is set; the answer returns to onQuestionAnswered under DELETE_QUESTION_ID.
    add(std::make_unique<MessageQuestionDialogSimple>(
        resolver(), textures(),
        inLargeText(yesNoQuestion(message, labels.getLabel("MESSAGE_DELETE_PROFILE_CAPTION")),
                    app() && AccessChoices::readFrom(app()->saveStore()).largeText),
        this, DELETE_QUESTION_ID));
}

void PlayerProfilesMenu::onQuestionAnswered(int dialogId, int answer) {
    // Only answer 1 to this question deletes, and not once leaving has begun.
    if (dialogId != DELETE_QUESTION_ID || answer != 1 || leaving_) return;
    const int selected = list_ ? list_->selectedIndex() : -1;
    if (selected < 0) return;
    // The list, both score records and the container are all cleared by the one index read above,
    // and then the store is saved.
    list_->remove(selected);
    if (GameApp* owner = app()) {
        ScoreHistory::forgetProfile(owner->saveStore(), selected);
        DailyBests::forgetProfile(owner->saveStore(), selected);
    }
    profiles_.remove(selected);
    saveStore();
    // Deleting the last profile reopens the name entry as a create that cannot be cancelled.
    if (profiles_.count() == 0) openNameEntry(EDIT_CREATE);
}

void PlayerProfilesMenu::leave() {
    if (leaving_) return;
    leaving_ = true;
    // The selected row becomes the current profile before saving, so the saved store holds that
    // choice.
    if (list_ && list_->selectedIndex() >= 0) ProgressFlow(profiles_, catalogue_).selectProfile(list_->selectedIndex());
    saveStore();
    // The screen's exit starts when the closing animation ends, or on the next update if the
    // animation cannot end.
    menu_->close(CLOSED_ACTION);
}

void PlayerProfilesMenu::saveStore() {
    if (GameApp* owner = app(); owner && owner->saveStore()) owner->saveStore()->save();
}

void PlayerProfilesMenu::onHidden(int /*action*/) {
    if (GameApp* owner = app()) owner->popState();
}
