/*
 * Shows a test page of the gallery screen with sample buttons, two dialogs and a cycling
 * animation. It reports on standard output, and on the page, which pictures, fonts and animations
 * are missing. build probes the resources and registers three tiles on the gallery screen.
 * setShown then creates the buttons and starts the animation when the page appears, and removes
 * both when it goes. Button, dialog and animation callbacks come back to this object and update
 * the last-event, last-answer and replay fields that draw prints; open dialogs are counted, and
 * draw prints nothing while any is open.
 */
#include "menus/GalleryWidgetsPage.h"

#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageTextButton.h"
#include "gui/MessageDialogSimple.h"
#include "gui/MessageQuestionDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextButton.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ResourceManager.h"
#include "menus/GalleryScreen.h"
#include "platform/ContentResolver.h"

#include <algorithm>
#include <cstdio>

namespace {

// Top of the sample button row.
constexpr int ROW_Y = 176;
// The one animation slot the page plays, reused by every entry of ANIMATIONS.
constexpr int ANIMATION_ID = 1;
const Color MUTED(150, 162, 186);
const Color ALERT(236, 112, 100);
const Color GOLD(240, 196, 92);

const char* const OPEN = "content/dialogs/UniversalDialog/MessageDialogStart.xml";
const char* const CLOSE = "content/dialogs/UniversalDialog/MessageDialogClose.xml";

// Scenery loops by itself; one-shot effects are replayed when they end.
const char* const ANIMATIONS[] = {
    "content/GUI/Menus/Main/Logo/Scene.xml",  "content/GUI/Menus/Main/Tree/Scene.xml",
    "content/GUI/InGame/Clicks/SceneHit.xml", "content//GUI//InGame//Anims//Ready//Countdown.xml",
    "content//GUI//Credits//CreditsStart.xml", OPEN,
    CLOSE,
};

// Ids start at 1 and follow in order, so BUTTON_IMAGE_TEXT is 5. buttonName maps them back to
// words.
enum ButtonId { BUTTON_NORMAL = 1, BUTTON_DISABLED, BUTTON_DELAYED, BUTTON_TEXT, BUTTON_IMAGE_TEXT };

const char* buttonName(int id) {
    switch (id) {
        case BUTTON_NORMAL: return "OK picture button";
        case BUTTON_DISABLED: return "disabled button";
        case BUTTON_DELAYED: return "delayed button";
        case BUTTON_TEXT: return "text button";
        case BUTTON_IMAGE_TEXT: return "picture text button";
        default: return "button";
    }
}

const char* eventName(int event) {
    switch (event) {
        case SimpleButtonListener::BTN_EVENT_DOWN: return "down";
        case SimpleButtonListener::BTN_EVENT_UP: return "up (a click)";
        case SimpleButtonListener::BTN_EVENT_ENTER: return "enter";
        // Any event other than the three named ones is printed as leave.
        default: return "leave";
    }
}

}  // namespace

GalleryWidgetsPage::GalleryWidgetsPage(GalleryScreen& screen, Font* ui, Sound* hover, Sound* click)
    : screen_(screen), ui_(ui), hoverSound_(hover), clickSound_(click),
      player_(std::make_unique<AnimationPlayer>(this)) {}

GalleryWidgetsPage::~GalleryWidgetsPage() = default;

void GalleryWidgetsPage::note(const std::string& line) {
    std::printf("gallery: %s\n", line.c_str());
    // Flushed at once, so each line appears without waiting for the output buffer.
    std::fflush(stdout);
}

Texture* GalleryWidgetsPage::texture(const char* id) {
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    Texture* found = global ? global->getTexture(id) : nullptr;
    auto* gl = dynamic_cast<GLTexture*>(found);
    // A placeholder texture counts as missing too, but it is still returned, so its button can
    // draw it.
    if (!found || (gl && gl->isPlaceholder())) {
        const std::string line = std::string("missing picture ") + id;
        // Each missing line is listed once, however often the same id is asked for.
        if (std::find(missing_.begin(), missing_.end(), line) == missing_.end()) missing_.push_back(line);
    }
    return found;
}

Font* GalleryWidgetsPage::font(const char* id) {
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    Font* found = global ? global->getFont(id) : nullptr;
    auto* angel = dynamic_cast<AngelFont*>(found);
    if (!found || (angel && angel->isEmpty())) {
        const std::string line = std::string("missing font ") + id;
        if (std::find(missing_.begin(), missing_.end(), line) == missing_.end()) missing_.push_back(line);
        // A missing or empty font falls back to the page's own ui_ font.
        return ui_;
    }
    return found;
}

void GalleryWidgetsPage::build() {
    // Checks that the dialog animation files exist before any dialog tries to open them.
    for (const char* path : {OPEN, CLOSE})
        if (!contentResolver().exists(path)) missing_.push_back(std::string("missing animation ") + path);
    // Every picture and the font the page uses are looked up here only to fill missing_, so the
    // whole list prints once, before the page is first shown.
    for (const char* id : {"DIALOG_BTN_OK_NORMAL", "DIALOG_BTN_OK_OVER", "DIALOG_BTN_CANCEL_NORMAL",
                           "DIALOG_BTN_YES_NORMAL", "DIALOG_BTN_YES_OVER", "DIALOG_BTN_NO_NORMAL", "DIALOG_BTN_NO_OVER"})
        texture(id);
    font("FONT_ITEM_NORMAL_LIST");
    for (const std::string& line : missing_) note(line);
    // The three callbacks capture this page, so it has to outlive the tiles it registers.
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {MESSAGE_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Message dialog", [this] { openMessage(); });
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {QUESTION_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Question dialog", [this] { openQuestion(); });
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {ANIMATION_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Next animation", [this] { nextAnimation(); });
}

void GalleryWidgetsPage::setShown(bool shown) {
    // A call with the current value does nothing, so showing twice cannot make a second set of
    // buttons.
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        createButtons();
        startAnimation();
    } else {
        removeButtons();
        stopAnimation();
    }
}

void GalleryWidgetsPage::createButtons() {
    Texture* okNormal = texture("DIALOG_BTN_OK_NORMAL");
    Texture* okOver = texture("DIALOG_BTN_OK_OVER");
    Texture* cancel = texture("DIALOG_BTN_CANCEL_NORMAL");
    Texture* yesNormal = texture("DIALOG_BTN_YES_NORMAL");
    Texture* yesOver = texture("DIALOG_BTN_YES_OVER");
    Texture* noNormal = texture("DIALOG_BTN_NO_NORMAL");
    Texture* noOver = texture("DIALOG_BTN_NO_OVER");
    // A button without a texture falls back to 120 by 40.
    auto width = [](Texture* t) { return t ? t->imageWidth() : 120; };
    auto height = [](Texture* t) { return t ? t->imageHeight() : 40; };
    int x = 24;
    // Each button goes to the screen and to buttons_, then moves x on by its width (at least 150)
    // plus a 40 gap. A 100-wide OK button at 24 puts the next one at 214.
    auto place = [&](SimpleTextButton* button, int w) {
        button->setSounds(clickSound_, hoverSound_);
        screen_.addWidget(button);
        buttons_.push_back(button);
        x += std::max(w, 150) + 40;
    };
    place(new SimpleImageButton(this, x, ROW_Y, width(okNormal), height(okNormal), okNormal, okOver, nullptr,
                                BUTTON_NORMAL, 0),
          width(okNormal));
    auto* disabled = new SimpleImageButton(this, x, ROW_Y, width(cancel), height(cancel), cancel, cancel, nullptr,
                                           BUTTON_DISABLED, 0);
    place(disabled, width(cancel));
    // Disabled after placing. Its status label in draw then reads disabled, in the alert colour.
    disabled->setEnabled(false);
    // Made again each time the page shows, so the fade-in can be watched.
    place(new SimpleImageButton(this, x, ROW_Y, width(yesNormal), height(yesNormal), yesNormal, yesOver, nullptr,
                                BUTTON_DELAYED, 1000),
          width(yesNormal));
    // This is ui_ when the list font is missing.
    Font* buttonFont = font("FONT_ITEM_NORMAL_LIST");
    auto* text = new SimpleTextButton(this, buttonFont, "Text", BUTTON_TEXT);
    // The text button gets an explicit 150 by 44 box, the same width that place advances by.
    text->setRect({x, ROW_Y, 0, 150, 44});
    place(text, 150);
    // The pictures carry their own words: this button's text sits beside them.
    auto* imageText = new ImageTextButton(this, buttonFont, "+ text", BUTTON_IMAGE_TEXT, noNormal, noOver, yesOver);
    imageText->setRect({x, ROW_Y, 0, width(noNormal), height(noNormal)});
    // The text starts 8 px right of the picture and is centred on its height: a 40-high picture
    // and a 20-high line give a vertical offset of 10.
    imageText->setTextOffset(width(noNormal) + 8, (height(noNormal) - buttonFont->getLineHeight()) / 2);
    place(imageText, width(noNormal) + 80);
}

void GalleryWidgetsPage::removeButtons() {
    // buttons_ holds only pointers to widgets the screen has been given. Clearing it after removal
    // keeps draw from reading removed buttons.
    for (Widget* button : buttons_) screen_.removeWidgetSafely(button);
    buttons_.clear();
}

void GalleryWidgetsPage::startAnimation() {
    const char* path = ANIMATIONS[animation_];
    // A failed load leaves the page shown with a missing note and no animation.
    animationMissing_ = !player_->load(ANIMATION_ID, path);
    if (animationMissing_) {
        note(std::string("missing animation ") + path);
        return;
    }
    // Underneath every control of the page.
    if (Animation2D* animation = player_->find(ANIMATION_ID)) {
        WidgetRect rect = animation->getRect();
        // A z of 1 puts the animation under the page's controls.
        rect.z = 1;
        animation->setRect(rect);
    }
    player_->show(ANIMATION_ID, 0, 0, 0, &screen_);
}

void GalleryWidgetsPage::stopAnimation() {
    player_->reset(ANIMATION_ID);
    // Reset, then detached from the screen, so a later start shows it from its first frame.
    player_->detach(ANIMATION_ID, &screen_);
}

void GalleryWidgetsPage::nextAnimation() {
    stopAnimation();
    // After the seventh entry, the index wraps back to the first.
    animation_ = (animation_ + 1) % std::size(ANIMATIONS);
    replays_ = 0;
    // While the page is hidden only the index moves; setShown starts the new entry later.
    if (shown_) startAnimation();
}

void GalleryWidgetsPage::onAnimationFinished(int animationId) {
    if (animationId != ANIMATION_ID) return;
    ++replays_;
    // Every end restarts the same animation, so one-shot effects repeat; replays_ counts the ends.
    player_->reset(ANIMATION_ID);
    player_->play(ANIMATION_ID, 0);
}

void GalleryWidgetsPage::onButtonEvent(int buttonId, int event) {
    // The event is kept for draw, and only a release also prints a clicked line.
    lastEvent_ = std::string(buttonName(buttonId)) + ": " + eventName(event);
    if (event == BTN_EVENT_UP) note(std::string("clicked ") + buttonName(buttonId));
}

// The game's own message layout: panel at (216, 219), text box below the title.
DialogParams GalleryWidgetsPage::dialogParams(const std::string& title, const std::string& message) {
    // Fields shared by both dialogs; each caller adds its own buttons and their positions.
    DialogParams params;
    params.openAnimation = OPEN;
    params.closeAnimation = CLOSE;
    params.font = font("FONT_ITEM_NORMAL_LIST");
    params.title = title;
    params.message = message;
    // The message text goes into a 500 by 50 box at (120, 120).
    params.messageRect = {120, 120, 0, 500, 50};
    params.x = DIALOG_X;
    params.y = DIALOG_Y;
    params.firstButtonY = ANSWER_Y;
    params.clickSound = clickSound_;
    params.hoverSound = hoverSound_;
    return params;
}

void GalleryWidgetsPage::openMessage() {
    DialogParams params = dialogParams("Message", "A message dialog: it opens with its animation, then shows its OK button.");
    params.firstButtonX = OK_X;
    params.buttonNormal = texture("DIALOG_BTN_OK_NORMAL");
    params.buttonHover = texture("DIALOG_BTN_OK_OVER");
    // Counted before the dialog is added, and decremented again when it closes. While the count is
    // above zero, draw prints nothing.
    ++dialogsOpen_;
    // Id 1 is the message and 2 the question, though the close handlers ignore the id.
    screen_.addWidget(new MessageDialogSimple(params, this, 1));
    note("message dialog opened");
}

void GalleryWidgetsPage::openQuestion() {
    DialogParams params = dialogParams("Question", "A question dialog: yes or no?");
    params.firstButtonX = YES_X;
    // Both answers share the first button's row.
    params.secondButtonX = NO_X;
    params.secondButtonY = ANSWER_Y;
    params.yesNormal = texture("DIALOG_BTN_YES_NORMAL");
    params.yesHover = texture("DIALOG_BTN_YES_OVER");
    params.noNormal = texture("DIALOG_BTN_NO_NORMAL");
    params.noHover = texture("DIALOG_BTN_NO_OVER");
    ++dialogsOpen_;
    screen_.addWidget(new MessageQuestionDialogSimple(params, this, 2));
    note("question dialog opened");
}

void GalleryWidgetsPage::onDialogClosed(int /*dialogId*/, int result) {
    --dialogsOpen_;
    // A result of 1 counts as OK; any other result is a plain close.
    lastAnswer_ = result == 1 ? "message closed with OK" : "message closed";
    note(result == 1 ? "message closed OK" : "message closed");
}

void GalleryWidgetsPage::onQuestionAnswered(int /*dialogId*/, int answer) {
    --dialogsOpen_;
    // 1 is yes and 0 is no; any other value is reported as nothing.
    lastAnswer_ = std::string("question answered ") + (answer == 1 ? "YES" : answer == 0 ? "NO" : "nothing");
    note(lastAnswer_);
}

void GalleryWidgetsPage::draw(Graphics* g) {
    // While any dialog is open, none of the page's labels are drawn.
    if (dialogsOpen_ > 0) return;
    constexpr int LEFT = 24;
    screen_.drawLabel(g, LEFT, 130, "Buttons: hover, press and click them. The second is disabled; the third fades in "
                                    "after a second.", MUTED, 18);
    int x = LEFT;
    for (Widget* button : buttons_) {
        const WidgetRect r = button->getRect();
        // Each status label sits 8 px below its own button.
        x = r.x;
        screen_.drawLabel(g, x, r.y + r.height + 8, button->isEnabled() ? "enabled" : "disabled",
                          button->isEnabled() ? MUTED : ALERT, 16);
    }
    screen_.drawLabel(g, LEFT, 270, "Last button event: " + lastEvent_, GOLD, 20);
    screen_.drawLabel(g, LEFT, 300, "Dialogs and animations (the animation plays under the page, over and over):",
                      MUTED, 18);
    screen_.drawLabel(g, LEFT, 410, "Last dialog answer: " + lastAnswer_, GOLD, 20);
    // The play count is replays plus one, so the first run reads 1x.
    const std::string animation = std::string(ANIMATIONS[animation_]) +
                                  (animationMissing_ ? "  (missing)" : "  (played " + std::to_string(replays_ + 1) + "x)");
    screen_.drawLabel(g, LEFT, 440, "Animation: " + animation, animationMissing_ ? ALERT : MUTED, 18);
    int y = 476;
    // Missing resources are listed from y 476, one line every 22 px.
    for (const std::string& line : missing_) {
        screen_.drawLabel(g, LEFT, y, line, ALERT, 18);
        y += 22;
    }
}
