/*
 * Runs the gallery's widgets page on its owning GalleryScreen: a row of engine buttons, two
 * dialogs, a preview box that cycles through the content's animations, and a controls panel. build
 * checks the dialog pictures, font and dialog animations once, prints what is missing and adds the
 * page's three tiles. setShown then creates the buttons and starts the current animation when the
 * page appears, and removes them and hides the animation when it leaves. texture and font record
 * each missing resource once in missing_, which sets both the text under the preview and how far
 * the preview box shrinks. dialogsOpen_ rises when a dialog opens and falls in the close
 * callbacks; while it is above zero, the page's text, preview and key handling stay quiet.
 */
#include "gallery/GalleryWidgetsPage.h"

#include "anim/AnimationElement2D.h"
#include "anim/KeyFrame.h"
#include "engine/GameApp.h"
#include "gallery/GalleryControlsPanel.h"
#include "gallery/GalleryScreen.h"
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
#include "platform/ContentResolver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr int ROW_Y = 176;
// Below the preview box; the box keeps most of its height.
constexpr std::size_t MISSING_LINES = 5;
// The single player id for whichever animation is current, so load, show, find, hide, reset and
// play all address the same slot.
constexpr int ANIMATION_ID = 1;
const Color MUTED(150, 162, 186);
const Color ALERT(236, 112, 100);
const Color GOLD(240, 196, 92);
const Color INK(236, 240, 248);
const Color FACE(38, 48, 72);
const Color FACE_HOVER(62, 78, 114);
const Color FACE_PRESSED(26, 32, 50);
const Color BACKDROP(10, 12, 20);
const Color FRAME(90, 104, 136);

const char* const OPEN = "content/dialogs/UniversalDialog/MessageDialogStart.xml";
const char* const CLOSE = "content/dialogs/UniversalDialog/MessageDialogClose.xml";

// Scenery loops by itself; one-shot effects are replayed when they end.
// clang-format off
const char* const ANIMATIONS[] = {
    "content/GUI/Menus/Main/Logo/Scene.xml",  "content/GUI/Menus/Main/Tree/Scene.xml",
    "content/GUI/InGame/Clicks/SceneHit.xml", "content//GUI//InGame//Anims//Ready//Countdown.xml",
    "content//GUI//Credits//CreditsStart.xml", OPEN,
    CLOSE,
};
// clang-format on

enum ButtonId { BUTTON_NORMAL = 1, BUTTON_DISABLED, BUTTON_DELAYED, BUTTON_TEXT, BUTTON_IMAGE_TEXT };

// Names a ButtonId for the last-event line and standard output; any other id reads as "button".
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

// Any event other than down, up or enter reads as "leave".
const char* eventName(int event) {
    switch (event) {
    case SimpleButtonListener::BTN_EVENT_DOWN: return "down";
    case SimpleButtonListener::BTN_EVENT_UP: return "up (a click)";
    case SimpleButtonListener::BTN_EVENT_ENTER: return "enter";
    default: return "leave";
    }
}

// "content//GUI//Credits//CreditsStart.xml" reads as "GUI/Credits/CreditsStart.xml".
std::string shortPath(std::string path) {
    // Each search resumes at the erase point, so a run such as "///" collapses fully to "/". The
    // leading "content/" (8 characters) is then dropped.
    for (std::size_t at = path.find("//"); at != std::string::npos; at = path.find("//", at)) path.erase(at, 1);
    if (path.rfind("content/", 0) == 0) path.erase(0, 8);
    return path;
}

}  // namespace

// The player is built with this page, and the controls panel with both the screen and this page.
GalleryWidgetsPage::GalleryWidgetsPage(GalleryScreen& screen, Font* ui, Sound* hover, Sound* click)
    : screen_(screen), ui_(ui), hoverSound_(hover), clickSound_(click),
      player_(std::make_unique<AnimationPlayer>(this)),
      controls_(std::make_unique<GalleryControlsPanel>(screen, *this)) {}

GalleryWidgetsPage::~GalleryWidgetsPage() = default;

// Flushed at once, so each line reaches standard output as it happens.
void GalleryWidgetsPage::note(const std::string& line) {
    std::printf("gallery: %s\n", line.c_str());
    std::fflush(stdout);
}

// Looks in the application's global manager first, then in the screen's own. A picture that is
// absent or a GL placeholder is recorded once, but a placeholder is still returned for drawing;
// null comes back only when neither manager has the id.
Texture* GalleryWidgetsPage::texture(const char* id) {
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    Texture* found = global ? global->getTexture(id) : nullptr;
    // A group the gallery loads for itself.
    if (!found && screen_.resourceManager()) found = screen_.resourceManager()->getTexture(id);
    auto* gl = dynamic_cast<GLTexture*>(found);
    if (!found || (gl && gl->isPlaceholder())) {
        const std::string line = std::string("missing picture ") + id;
        if (std::find(missing_.begin(), missing_.end(), line) == missing_.end()) missing_.push_back(line);
    }
    return found;
}

// Only the global manager is searched. An absent font, or an AngelFont that is empty, is recorded
// once and replaced by ui_, which may itself be null.
Font* GalleryWidgetsPage::font(const char* id) {
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    Font* found = global ? global->getFont(id) : nullptr;
    auto* angel = dynamic_cast<AngelFont*>(found);
    if (!found || (angel && angel->isEmpty())) {
        const std::string line = std::string("missing font ") + id;
        if (std::find(missing_.begin(), missing_.end(), line) == missing_.end()) missing_.push_back(line);
        return ui_;
    }
    return found;
}

// These lookups only fill missing_, which is printed once here, after the controls panel has added
// its own lines. Without an application, both dialog animations count as missing.
void GalleryWidgetsPage::build() {
    for (const char* path : {OPEN, CLOSE})
        if (!screen_.app() || !screen_.app()->resolver().exists(path))
            missing_.push_back(std::string("missing animation ") + path);
    for (const char* id :
         {"DIALOG_BTN_OK_NORMAL", "DIALOG_BTN_OK_OVER", "DIALOG_BTN_CANCEL_NORMAL", "DIALOG_BTN_YES_NORMAL",
          "DIALOG_BTN_YES_OVER", "DIALOG_BTN_NO_NORMAL", "DIALOG_BTN_NO_OVER"})
        texture(id);
    font("FONT_ITEM_NORMAL_LIST");
    controls_->build();
    for (const std::string& line : missing_) note(line);
    // The tiles belong to PAGE_WIDGETS, so the screen shows them only with this page.
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {MESSAGE_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Message dialog", [this] { openMessage(); });
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {QUESTION_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Question dialog", [this] { openQuestion(); });
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, {ANIMATION_TILE_X, TILES_Y, 0, TILE_WIDTH, TILE_HEIGHT},
                    "Next animation", [this] { nextAnimation(); });
}

// A repeated call with the same value does nothing, so the buttons are never created twice.
void GalleryWidgetsPage::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        createButtons();
        startAnimation();
    } else {
        removeButtons();
        stopAnimation();
    }
    controls_->setShown(shown);
}

// Pictures are looked up again on each show; already-recorded misses are not added twice. A
// missing picture lays out as 120 by 40.
void GalleryWidgetsPage::createButtons() {
    Texture* okNormal = texture("DIALOG_BTN_OK_NORMAL");
    Texture* okOver = texture("DIALOG_BTN_OK_OVER");
    Texture* cancel = texture("DIALOG_BTN_CANCEL_NORMAL");
    Texture* yesNormal = texture("DIALOG_BTN_YES_NORMAL");
    Texture* yesOver = texture("DIALOG_BTN_YES_OVER");
    Texture* noNormal = texture("DIALOG_BTN_NO_NORMAL");
    Texture* noOver = texture("DIALOG_BTN_NO_OVER");
    auto width = [](Texture* t) { return t ? t->imageWidth() : 120; };
    auto height = [](Texture* t) { return t ? t->imageHeight() : 40; };
    // Each button advances x by its width (at least 150) plus 40: a 100-wide OK picture puts the
    // next button at 24 + 150 + 40 = 214.
    int x = 24;
    auto place = [&](std::unique_ptr<SimpleTextButton> button, int w) {
        button->setSounds(clickSound_, hoverSound_);
        SimpleTextButton* placed = screen_.add(std::move(button));
        buttons_.push_back(placed);
        x += std::max(w, 150) + 40;
        return placed;
    };
    place(std::make_unique<SimpleImageButton>(this, x, ROW_Y, width(okNormal), height(okNormal), okNormal, okOver,
                                              nullptr, BUTTON_NORMAL, 0),
          width(okNormal));
    SimpleTextButton* disabled =
        place(std::make_unique<SimpleImageButton>(this, x, ROW_Y, width(cancel), height(cancel), cancel, cancel,
                                                  nullptr, BUTTON_DISABLED, 0),
              width(cancel));
    // The button is disabled after placement, so it is still added and laid out like the others.
    disabled->setEnabled(false);
    // Made again each time the page shows, so the fade-in can be watched.
    place(std::make_unique<SimpleImageButton>(this, x, ROW_Y, width(yesNormal), height(yesNormal), yesNormal, yesOver,
                                              nullptr, BUTTON_DELAYED, 1000),
          width(yesNormal));
    Font* buttonFont = font("FONT_ITEM_NORMAL_LIST");
    // With no font, lineHeight is 0; the text button is then 16 pixels tall unless the OK picture
    // is taller.
    const int lineHeight = buttonFont ? buttonFont->getLineHeight() : 0;  // no font at all: still laid out
    auto text = std::make_unique<SimpleTextButton>(this, buttonFont, "Text", BUTTON_TEXT);
    // The page's own tile colours, so it reads as one of the page's controls.
    text->setBackgroundColours(FACE, FACE_PRESSED, FACE_HOVER);
    text->setTextColours(INK, GOLD, GOLD);
    text->setRect({x, ROW_Y, 0, 150, std::max(height(okNormal), lineHeight + 16)});
    place(std::move(text), 150);
    // The pictures carry their own words: this button's text sits beside them.
    auto imageText =
        std::make_unique<ImageTextButton>(this, buttonFont, "+ text", BUTTON_IMAGE_TEXT, noNormal, noOver, yesOver);
    imageText->setRect({x, ROW_Y, 0, width(noNormal), height(noNormal)});
    // The text sits 8 pixels right of the picture and is centred vertically: a 40-pixel picture
    // with 20-pixel lines puts it at 10. The slot is widened by 80 to hold it.
    imageText->setTextOffset(width(noNormal) + 8, (height(noNormal) - lineHeight) / 2);
    place(std::move(imageText), width(noNormal) + 80);
}

// Pointers are dropped after removal, so the next show starts from an empty list.
void GalleryWidgetsPage::removeButtons() {
    for (Widget* button : buttons_) screen_.removeWidgetSafely(button);
    buttons_.clear();
}

// A failed load marks the animation missing and skips measuring and showing; drawPreview then
// draws only the alert.
void GalleryWidgetsPage::startAnimation() {
    const char* path = ANIMATIONS[animation_];
    animationMissing_ = !player_->load(screen_.resolver(), screen_.textures(), ANIMATION_ID, path);
    if (animationMissing_) {
        note(std::string("missing animation ") + path);
        return;
    }
    measureAnimation();
    player_->show(ANIMATION_ID, 0, 0, 0, &screen_);
    // Updated with the screen's widgets, drawn by the page inside its preview box.
    if (Animation2D* animation = player_->find(ANIMATION_ID)) animation->setVisible(false);
}

// The area the animation covers over its whole timeline: every keyframe's
// picture, scaled and turned about its centre as the element draws it.
void GalleryWidgetsPage::measureAnimation() {
    // Cleared first, so an animation with nothing measurable leaves an empty extent, and
    // drawPreview then skips drawing it.
    extent_ = {0, 0, 0, 0, 0};
    Animation2D* animation = player_->find(ANIMATION_ID);
    if (!animation) return;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int i = 0; i < animation->elementCount(); ++i) {
        const AnimationElement2D& element = animation->element(i);
        // Only type-0 elements with an image are measured.
        if (element.elementType() != 0 || !element.image()) continue;
        const float w = static_cast<float>(element.image()->imageWidth());
        const float h = static_cast<float>(element.image()->imageHeight());
        // Starting from INT_MIN visits every keyframe in timestamp order until none follows.
        for (KeyFrame* key = element.nextKeyFrame(INT_MIN); key; key = element.nextKeyFrame(key->timestamp)) {
            const KeyFramePropertiesImage* p = key->image();
            if (!p) continue;
            const float turn = p->angle * 3.14159265f / 180.0f;
            // Scales are percentages. The rotated bounding box is used: a 100 by 40 picture at
            // 100% turned 90 degrees gives halfW 20 and halfH 50, about a centre at the keyframe
            // position plus half the unscaled picture.
            const float sw = w * std::abs(p->scaleX) * 0.01f, sh = h * std::abs(p->scaleY) * 0.01f;
            const float halfW = (sw * std::abs(std::cos(turn)) + sh * std::abs(std::sin(turn))) / 2;
            const float halfH = (sw * std::abs(std::sin(turn)) + sh * std::abs(std::cos(turn))) / 2;
            const float cx = p->x + w / 2, cy = p->y + h / 2;
            left = std::min(left, cx - halfW);
            right = std::max(right, cx + halfW);
            top = std::min(top, cy - halfH);
            bottom = std::max(bottom, cy + halfH);
        }
    }
    // With no measured keyframe, left stays at 1e9 and right at -1e9, so extent_ stays empty.
    if (right <= left || bottom <= top) return;
    extent_ = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0,
               static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top))};
}

WidgetRect GalleryWidgetsPage::previewBox() const {
    // Each missing line shown, up to five, takes 22 pixels off the box, but the box keeps at least
    // 120 pixels of height; three lines cost 66 pixels.
    const int bottom = PREVIEW_BOTTOM - static_cast<int>(std::min(missing_.size(), MISSING_LINES)) * 22;
    return {PREVIEW_X, PREVIEW_Y, 0, PREVIEW_WIDTH, std::max(120, bottom - PREVIEW_Y)};
}

// Under the page's widgets: a frame, a dark backdrop and the animation
// scaled to fit, clipped to the box whatever it does.
void GalleryWidgetsPage::drawPreview(Graphics* g) {
    // The panel's backdrop goes down first, so the frame and box cover it.
    controls_->drawBackdrop(g);
    const WidgetRect box = previewBox();
    g->fillRect(box.x - 2, box.y - 2, box.width + 4, box.height + 4, FRAME);
    g->fillRect(box.x, box.y, box.width, box.height, BACKDROP);
    if (animationMissing_ && dialogsOpen_ == 0)
        screen_.drawLabel(g, box.x + 16, box.y + 16, "This animation is missing or unreadable.", ALERT, 20);
    Animation2D* animation = player_->find(ANIMATION_ID);
    // A dialog opens over the box: the page stays quiet under it.
    if (!animation || animationMissing_ || dialogsOpen_ > 0 || extent_.width <= 0 || extent_.height <= 0) return;
    constexpr int PAD = 8;
    // Never grown, with an 8-pixel margin: an 800-wide extent in a 600-wide box gives (600 - 16) /
    // 800 = 0.73.
    const float fit = std::min({1.0f, static_cast<float>(box.width - 2 * PAD) / extent_.width,
                                static_cast<float>(box.height - 2 * PAD) / extent_.height});
    const WidgetRect origin = animation->getRect();
    // The scissor keeps frames that move beyond the measured extent inside the box, and it is
    // turned off again after drawing.
    g->setScissor(box.x, box.y, box.width, box.height);
    g->enableScissor(true);
    g->enableBlending(true);
    g->pushMatrix();
    g->translate(box.x + (box.width - extent_.width * fit) / 2, box.y + (box.height - extent_.height * fit) / 2);
    g->scale(fit, fit);
    // Applied after scaling, in unscaled units: this moves the extent's corner, offset by the
    // animation's own rect origin, to the box's centred origin.
    g->translate(static_cast<float>(-extent_.x - origin.x), static_cast<float>(-extent_.y - origin.y));
    animation->drawElements(g);
    g->popMatrix();
    g->enableScissor(false);
}

void GalleryWidgetsPage::stopAnimation() { player_->hide(ANIMATION_ID); }

void GalleryWidgetsPage::nextAnimation() {
    stopAnimation();
    // Wraps to the first animation after the last one, and the replay count restarts.
    animation_ = (animation_ + 1) % std::size(ANIMATIONS);
    replays_ = 0;
    // While hidden, only the index advances, and the next show starts the new animation.
    if (shown_) startAnimation();
}

// Each finish is counted and the animation restarts from time 0, so one-shot effects loop.
void GalleryWidgetsPage::onAnimationFinished(int animationId) {
    if (animationId != ANIMATION_ID) return;
    ++replays_;
    player_->reset(ANIMATION_ID);
    player_->play(ANIMATION_ID, 0);
}

// Keys go to the controls only while the page is shown and no dialog is open.
bool GalleryWidgetsPage::takeKey(KeyEvent* event) { return shown_ && dialogsOpen_ == 0 && controls_->takeKey(event); }

// Every event updates the on-screen line, but only clicks (up) are printed.
void GalleryWidgetsPage::onButtonEvent(int buttonId, int event) {
    lastEvent_ = std::string(buttonName(buttonId)) + ": " + eventName(event);
    if (event == BTN_EVENT_UP) note(std::string("clicked ") + buttonName(buttonId));
}

// The game's own message layout: panel at (216, 219), text box below the title.
DialogParams GalleryWidgetsPage::dialogParams(const std::string& title, const std::string& message) {
    // The font comes through font(), so a missing list font falls back to the gallery's UI font.
    DialogParams params;
    params.openAnimation = OPEN;
    params.closeAnimation = CLOSE;
    params.font = font("FONT_ITEM_NORMAL_LIST");
    params.title = title;
    params.message = message;
    params.messageRect = MESSAGE_BOX;
    params.x = DIALOG_X;
    params.y = DIALOG_Y;
    params.firstButtonY = ANSWER_Y;
    params.clickSound = clickSound_;
    params.hoverSound = hoverSound_;
    return params;
}

void GalleryWidgetsPage::openMessage() {
    DialogParams params =
        dialogParams("Message", "A message dialog: it opens with its animation, then shows its OK button.");
    params.firstButtonX = OK_X;
    params.buttonNormal = texture("DIALOG_BTN_OK_NORMAL");
    params.buttonHover = texture("DIALOG_BTN_OK_OVER");
    // The count is raised before the dialog is added; onDialogClosed or onQuestionAnswered lowers
    // it.
    ++dialogsOpen_;
    screen_.addWidget(std::make_unique<MessageDialogSimple>(screen_.resolver(), screen_.textures(), params, this, 1));
    note("message dialog opened");
}

void GalleryWidgetsPage::openQuestion() {
    DialogParams params = dialogParams("Question", "A question dialog: yes or no?");
    params.firstButtonX = YES_X;
    params.secondButtonX = NO_X;
    params.secondButtonY = ANSWER_Y;
    params.yesNormal = texture("DIALOG_BTN_YES_NORMAL");
    params.yesHover = texture("DIALOG_BTN_YES_OVER");
    params.noNormal = texture("DIALOG_BTN_NO_NORMAL");
    params.noHover = texture("DIALOG_BTN_NO_OVER");
    ++dialogsOpen_;
    screen_.addWidget(
        std::make_unique<MessageQuestionDialogSimple>(screen_.resolver(), screen_.textures(), params, this, 2));
    note("question dialog opened");
}

void GalleryWidgetsPage::onDialogClosed(int /*dialogId*/, int result) {
    --dialogsOpen_;
    // A result of 1 means OK. The dialog ids 1 and 2 given at opening are not consulted.
    lastAnswer_ = result == 1 ? "message closed with OK" : "message closed";
    note(result == 1 ? "message closed OK" : "message closed");
}

void GalleryWidgetsPage::onQuestionAnswered(int /*dialogId*/, int answer) {
    --dialogsOpen_;
    // An answer of 1 reads as YES, 0 as NO, and any other value as nothing.
    lastAnswer_ = std::string("question answered ") + (answer == 1 ? "YES" : answer == 0 ? "NO" : "nothing");
    note(lastAnswer_);
}

void GalleryWidgetsPage::draw(Graphics* g) {
    // Nothing is drawn under an open dialog, and the preview box is likewise left empty.
    if (dialogsOpen_ > 0) return;
    constexpr int LEFT = 24;
    screen_.drawLabel(g, LEFT, 130,
                      "Buttons: hover, press and click them. The second is disabled; the third fades in "
                      "after a second.",
                      MUTED, 18);
    // One line of state labels under the row, below its tallest button.
    int labelY = ROW_Y;
    // The labels go 8 pixels below the bottom of the tallest button, and never above the row's
    // top.
    for (Widget* button : buttons_) labelY = std::max(labelY, button->getRect().y + button->getRect().height + 8);
    for (Widget* button : buttons_)
        screen_.drawLabel(g, button->getRect().x, labelY, button->isEnabled() ? "enabled" : "disabled",
                          button->isEnabled() ? MUTED : ALERT, 16);
    screen_.drawLabel(g, LEFT, 270, "Last button event: " + lastEvent_, GOLD, 20);
    screen_.drawLabel(g, LEFT, 300,
                      "Dialogs, and the content's animations played over and over in the box below:", MUTED, 18);
    screen_.drawLabel(g, LEFT, 400, "Last dialog answer: " + lastAnswer_, GOLD, 20);
    // replays_ + 1 shows "1x" during the first play.
    const std::string animation =
        "Animation " + std::to_string(animation_ + 1) + " of " + std::to_string(std::size(ANIMATIONS)) + ": " +
        shortPath(ANIMATIONS[animation_]) +
        (animationMissing_ ? "  (missing)" : "  (played " + std::to_string(replays_ + 1) + "x)");
    screen_.drawLabel(g, LEFT, PREVIEW_Y - 26, animation, animationMissing_ ? ALERT : MUTED, 18);
    controls_->draw(g);
    // The missing lines follow the box in 22-pixel steps, matching what previewBox took off.
    int y = previewBox().y + previewBox().height + 8;
    for (std::size_t i = 0; i < std::min(missing_.size(), MISSING_LINES); ++i) {
        // When there are more than five lines, the fifth slot becomes a count: with 8 missing,
        // four are shown, then "and 4 more".
        const bool last = i + 1 == MISSING_LINES && missing_.size() > MISSING_LINES;
        screen_.drawLabel(
            g, LEFT, y,
            last ? "and " + std::to_string(missing_.size() - i) + " more missing: see standard output" : missing_[i],
            ALERT, 18);
        y += 22;
    }
}
