#pragma once

#include "anim/AnimationPlayerListener.h"
#include "gui/DialogParams.h"
#include "gui/SimpleButtonListener.h"
#include "gui/Widget.h"

#include <memory>
#include <vector>

class AnimationPlayer;
class ContentResolver;
class MessageDialogSimpleListener;
class SimpleImageButton;
class Texture;
class TextureCache;

// A modal message with one OK button. It covers the whole window, so it takes
// every click that misses its buttons; it plays an opening animation, shows
// its buttons and text when that ends, and on OK plays a closing animation,
// then tells its listener and removes itself. A dialog whose animations
// cannot be loaded opens and closes without them.
class MessageDialogSimple : public Widget, public AnimationPlayerListener, public SimpleButtonListener {
public:
    static constexpr int OPEN_ANIMATION_ID = 790790;
    static constexpr int CLOSE_ANIMATION_ID = 790791;
    static constexpr int OK_BUTTON_ID = -10000;
    static constexpr int ICON_X = 15, ICON_Y = 6;

    // The creator adds it with addWidget and never deletes it.
    // The resolver reads the open and close animations, sharing their pictures through the cache.
    MessageDialogSimple(const ContentResolver& resolver, TextureCache& textures, const DialogParams& params,
                        MessageDialogSimpleListener* listener, int dialogId);
    ~MessageDialogSimple() override;

    void onAttached() override;
    void onDetached() override;
    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void drawOverlay(Graphics* /*g*/, ScreenBase* /*screen*/) override {}
    // False when there is nothing to play the closing animation with.
    virtual bool close();
    virtual void onOpened();

    void onAnimationFinished(int animationId) override;
    void onButtonEvent(int buttonId, int event) override;
    bool holdsFocus() const override { return true; }
    // OK; a question's No.
    Widget* escapeWidget() const override;

    bool isContentVisible() const { return contentVisible_; }
    int result() const { return result_; }
    int dialogId() const { return dialogId_; }
    const DialogParams& params() const { return params_; }
    SimpleImageButton* okButton() const { return okButton_.get(); }

    // The automatic layout, for a 1024 x 768 window (bw: the button width).
    static int autoOkX(int x, int bw);
    static int autoYesX(int x, int bw);
    static int autoNoX(int x, int bw);
    static int autoButtonY(int y);

protected:
    // The dialog's buttons, created by onOpened.
    virtual std::vector<SimpleImageButton*> buttons() const;
    virtual void createButtons();
    // After the closing animation (or without one): tell and go.
    virtual void notifyAndRemove();
    std::unique_ptr<SimpleImageButton> makeButton(int id, int x, int y, Texture* normal, Texture* hover, Texture* icon,
                                                  const std::string& text);
    int buttonWidth() const;
    void removeSelf();

    DialogParams params_;
    std::unique_ptr<AnimationPlayer> player_;
    ScreenBase* screen_ = nullptr;
    int result_ = -1;

    // The message's pages: one unless it is paged and taller than its box.
    const std::vector<std::string>& pages() const { return pages_; }
    int page() const { return page_; }

private:
    void finishClosing();
    void paginate();

    std::unique_ptr<SimpleImageButton> okButton_;
    bool contentVisible_ = false;
    MessageDialogSimpleListener* listener_;
    int dialogId_;
    bool openPending_ = false;
    bool opened_ = false;
    bool closing_ = false;
    bool finishPending_ = false;
    bool finished_ = false;
    std::vector<std::string> pages_;
    int page_ = 0;
};
