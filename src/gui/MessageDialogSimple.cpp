/*
 * Runs one message dialog. The constructor loads the open and close animations and splits the
 * message into pages. onAttached plays the opening, and its end, or the first update when none is
 * on the screen, creates and adds the OK button. OK turns the pages until the last one; then close
 * removes the button and plays the closing animation. Its end, or the next update, tells the
 * listener the result and removes the dialog. The opened_, closing_ and finished_ flags and the
 * two pending flags keep each step from running twice.
 */
#include "gui/MessageDialogSimple.h"

#include "engine/AccessChoices.h"
#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/MessageDialogSimpleListener.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleImageButton.h"
#include "gui/WidgetManager.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/TextLayout.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "platform/Log.h"

#include <algorithm>

MessageDialogSimple::MessageDialogSimple(const ContentResolver& resolver, TextureCache& textures,
                                         const DialogParams& params, MessageDialogSimpleListener* listener,
                                         int dialogId)
    : Widget(WidgetRect{0, 0, 0, Layout::WIDTH, Layout::HEIGHT}), params_(params),
      player_(std::make_unique<AnimationPlayer>(this)), listener_(listener), dialogId_(dialogId) {
    if (!params_.openAnimation.empty()) player_->load(resolver, textures, OPEN_ANIMATION_ID, params_.openAnimation);
    if (!params_.closeAnimation.empty()) player_->load(resolver, textures, CLOSE_ANIMATION_ID, params_.closeAnimation);
    paginate();
    if (Log::verbose()) {
        // What the player reads, whichever language it is in; blanks as "_".
        auto word = [](std::string text) {
            std::replace(text.begin(), text.end(), ' ', '_');
            std::replace(text.begin(), text.end(), '\n', '_');
            return text.empty() ? std::string("-") : text;
        };
        Log::diag() << "event: dialog-text id=" << dialogId_ << " title=" << word(params_.title)
                    << " text=" << word(params_.message);
    }
}

MessageDialogSimple::~MessageDialogSimple() = default;

void MessageDialogSimple::paginate() {
    // One page holding the whole message is the result whenever paging is off or not needed.
    pages_ = {params_.message};
    const WidgetRect& box = params_.messageRect;
    if (!params_.pagedMessage || !params_.font || box.width <= 0 || box.height <= 0) return;
    const int lineHeight = params_.font->getLineHeight();
    if (lineHeight <= 0) return;
    Font* font = params_.font;
    const auto measure = [font](const std::string& line) { return font->getTextWidth(line); };
    const std::vector<std::string> lines =
        TextLayout::splitText(TextLayout::wrapText(params_.message, box.width, measure), '\n');
    // Whole lines per page, at least one: a 120-pixel box with 28-pixel lines gives 4, and a
    // 20-pixel box still gives 1.
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, box.height / lineHeight));
    // The text fits one page, so the single unsplit page stands and draw wraps it itself.
    if (lines.size() <= perPage) return;
    pages_.clear();
    for (std::size_t first = 0; first < lines.size(); first += perPage) {
        std::string page;
        for (std::size_t i = first; i < std::min(lines.size(), first + perPage); ++i)
            page += (i == first ? "" : "\n") + lines[i];
        pages_.push_back(page);
    }
}

int MessageDialogSimple::autoOkX(int x, int bw) {
    // Equals WIDTH / 2 + 45 - bw / 2, so x cancels out: the button is centred 45 pixels right of
    // the screen's middle.
    return static_cast<int>((Layout::WIDTH - x) * 0.5 + 45 + (x - bw) * 0.5);
}

int MessageDialogSimple::autoYesX(int x, int bw) {
    // Equals WIDTH / 2 + 5 - bw, so the yes button's right edge sits 40 pixels left of the no
    // button.
    return static_cast<int>((Layout::WIDTH - x) * 0.5 + 45 + (x - bw) * 0.5 - bw * 0.5 - 40);
}

int MessageDialogSimple::autoNoX(int x, int bw) {
    // Equals WIDTH / 2 + 45: the no button's left edge.
    return static_cast<int>((Layout::WIDTH - x) * 0.5 + 45 + (x - bw) * 0.5 + bw * 0.5);
}

// Equals (HEIGHT + y) / 2 - 40, which is halfway between y and the screen bottom, raised by 40.
int MessageDialogSimple::autoButtonY(int y) { return static_cast<int>((Layout::HEIGHT - y) * 0.5 + y - 40); }

int MessageDialogSimple::buttonWidth() const {
    // Falls back to the yes picture; with neither picture the width is 0, and the automatic OK
    // place is then WIDTH / 2 + 45.
    Texture* reference = params_.buttonNormal ? params_.buttonNormal : params_.yesNormal;
    return reference ? reference->imageWidth() : 0;
}

void MessageDialogSimple::onAttached() {
    screen_ = getManager()->getOwner();
    GameApp* app = screen_ ? screen_->app() : nullptr;
    // Reduced motion from the saved choices makes the player still; with no screen or app it stays
    // animated.
    player_->setStill(app && AccessChoices::readFrom(app->saveStore()).reducedMotion);
    player_->show(OPEN_ANIMATION_ID, 0, params_.x, params_.y, screen_);
    bringToFront();
    // Without an opening animation on the screen the dialog opens at its first update.
    Animation2D* opening = player_->find(OPEN_ANIMATION_ID);
    if (!opening || !opening->getManager()) openPending_ = true;
}

void MessageDialogSimple::update(int /*ms*/, ScreenBase* /*screen*/) {
    // One deferred step per update: the pending open first, otherwise the pending finish.
    if (openPending_) {
        openPending_ = false;
        onOpened();
    } else if (finishPending_) {
        finishPending_ = false;
        finishClosing();
    }
}

void MessageDialogSimple::onAnimationFinished(int animationId) {
    // The closing_ checks ignore an opening that ends after close began, and a closing end that
    // arrives when not closing.
    if (animationId == OPEN_ANIMATION_ID && !closing_) onOpened();
    else if (animationId == CLOSE_ANIMATION_ID && closing_) finishClosing();
}

std::unique_ptr<SimpleImageButton> MessageDialogSimple::makeButton(int id, int x, int y, Texture* normal,
                                                                   Texture* hover, Texture* icon,
                                                                   const std::string& text) {
    const int w = normal ? normal->imageWidth() : 0, h = normal ? normal->imageHeight() : 0;
    std::unique_ptr<SimpleImageButton> button;
    // With a button font, the button shows its text with white normal text; otherwise it is a
    // picture-only button.
    if (params_.buttonFont) {
        button =
            std::make_unique<SimpleImageButton>(this, x, y, w, h, normal, hover, icon, id, params_.buttonFont, text, 0);
        button->setTextColours(Color::white(), button->hoverTextColour(), button->pressedTextColour());
    } else {
        button = std::make_unique<SimpleImageButton>(this, x, y, w, h, normal, hover, icon, id, 0);
    }
    return button;
}

void MessageDialogSimple::createButtons() {
    const int bw = buttonWidth();
    const int x = params_.firstButtonX < 0 ? autoOkX(params_.x, bw) : params_.firstButtonX;
    const int y = params_.firstButtonY < 0 ? autoButtonY(params_.y) : params_.firstButtonY;
    okButton_ = makeButton(OK_BUTTON_ID, x, y, params_.buttonNormal, params_.buttonHover, params_.firstButtonIcon,
                           params_.firstButtonText);
}

std::vector<SimpleImageButton*> MessageDialogSimple::buttons() const {
    if (!okButton_) return {};
    return {okButton_.get()};
}

Widget* MessageDialogSimple::escapeWidget() const {
    const std::vector<SimpleImageButton*> shown = buttons();
    // Escape goes to the last button, or to none while the content is hidden or before the buttons
    // exist.
    if (!contentVisible_ || shown.empty()) return nullptr;
    return shown.back();
}

void MessageDialogSimple::onOpened() {
    // Runs once, and only while attached, because the buttons go into the dialog's own manager.
    if (opened_ || !getManager()) return;
    opened_ = true;
    createButtons();
    // Added to the manager directly: the dialog owns its buttons and takes
    // them off the screen at once when it closes.
    for (SimpleImageButton* button : buttons()) {
        button->setSounds(params_.clickSound, params_.hoverSound);
        button->setIconPosition(ICON_X, ICON_Y);
        getManager()->add(button);
    }
    contentVisible_ = true;
}

void MessageDialogSimple::onButtonEvent(int buttonId, int event) {
    if (event != BTN_EVENT_UP || buttonId != OK_BUTTON_ID) return;
    // Pages before the last one turn in place: with 3 pages, the first two OK presses turn the
    // page and the third closes the dialog.
    if (page_ + 1 < static_cast<int>(pages_.size())) {
        ++page_;
        Log::diag() << "event: dialog-page id=" << dialogId_ << " page=" << page_ + 1 << " of=" << pages_.size();
        return;
    }
    result_ = 1;
    // If closing cannot start, with no player or no screen, the dialog is removed without telling
    // the listener.
    if (!close()) removeSelf();
}

bool MessageDialogSimple::close() {
    if (closing_) return true;
    if (!player_ || !screen_) return false;
    closing_ = true;
    // A pending open is cancelled, so no button is created once closing has begun.
    openPending_ = false;
    player_->hide(OPEN_ANIMATION_ID);
    for (SimpleImageButton* button : buttons())
        if (WidgetManager* manager = button->getManager()) manager->remove(button);
    contentVisible_ = false;
    player_->show(CLOSE_ANIMATION_ID, 0, params_.x, params_.y, screen_);
    Animation2D* closing = player_->find(CLOSE_ANIMATION_ID);
    // Without a closing animation on the screen, the finish runs at the next update.
    if (!closing || !closing->getManager()) finishPending_ = true;
    return true;
}

void MessageDialogSimple::finishClosing() {
    // Keeps the animation end and the pending update from both notifying.
    if (finished_) return;
    finished_ = true;
    notifyAndRemove();
}

void MessageDialogSimple::notifyAndRemove() {
    if (listener_) listener_->onDialogClosed(dialogId_, result_);
    removeSelf();
}

void MessageDialogSimple::removeSelf() {
    // Goes through the screen's removeWidgetSafely, and does nothing while not attached to a
    // manager.
    if (screen_ && getManager()) screen_->removeWidgetSafely(this);
}

void MessageDialogSimple::onDetached() {
    if (!screen_) return;
    // Any detach also hides every animation and takes the buttons off their manager.
    player_->hideAll();
    for (SimpleImageButton* button : buttons())
        if (WidgetManager* manager = button->getManager()) manager->remove(button);
}

void MessageDialogSimple::draw(Graphics* g, ScreenBase* /*screen*/) {
    // Nothing is drawn before the dialog opens, after closing starts, or without a font.
    if (!params_.font || !contentVisible_) return;
    const int x = params_.x, y = params_.y;
    if (params_.icon) g->drawImage(x + 354, y - 79, params_.icon, Color::white());
    if (!params_.title.empty())
        params_.font->drawText(g, x + params_.titleX, y + params_.titleY, params_.title, Color::white());
    // Width -1 means no box: the whole message is drawn at a fixed offset, and pages are never
    // used.
    if (params_.messageRect.width == -1) {
        params_.font->drawText(g, x + 100, y + 100, params_.message, Color::white());
        return;
    }
    WidgetRect box = params_.messageRect;
    box.x += x;
    box.y += y;
    const bool paged = pages_.size() > 1;
    // Pages are already split into wrapped lines, so wrapping is turned off for them.
    params_.font->drawTextInRect(g, box, paged ? pages_[static_cast<std::size_t>(page_)] : params_.message,
                                 Color::white(), params_.messageAlignment, Font::ALIGN_CENTER,
                                 params_.wrapMessage && !paged);
}
