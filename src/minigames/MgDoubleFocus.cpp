/*
 * Plays ten turns of a two-task attention game over a randomly chosen scene picture. Each turn
 * flashes a focus mark and a digit; the player clicks where the mark was and, on a hit, types the
 * digit on the keypad. deal picks the scene, the targets and the digits at once. nextTurn advances
 * turn_ and starts the presentation action, and onActionFinished then hides the mark and unlocks
 * input. inputLocked_, keypadEnabled_ and finished_ together decide which input counts, and the
 * crosshair widget follows the pointer but is parked off screen while input is locked.
 */
#include "minigames/MgDoubleFocus.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gui/ImageTextButton.h"
#include "gui/ImageWidget.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Box {
    int x, y, w, h;
    // Left and top edges inside, right and bottom outside.
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A target may not fall in the first two boxes; a pointer in the last three hides the crosshair.
constexpr Box KEYPAD_CORNER{0, 555, 166, 213};
constexpr Box DIGIT_BOX{438, 314, 145, 137};
constexpr Box KEYPAD_AREA{29, 585, 121, 160};
constexpr Box HELP_AREA{955, 0, 82, 68};
constexpr Box SKIP_AREA{955, 698, 84, 69};

struct KeyPlace {
    int digit, x, y;
};
// Three rows of three keys, 38 px apart across and 35 or 36 px apart down, with 7 8 9 at the top
// and 0 alone under 8.
constexpr KeyPlace KEYPAD[] = {{7, 35, 598},  {8, 73, 598}, {9, 111, 598}, {4, 35, 633},  {5, 73, 633},
                               {6, 111, 633}, {1, 35, 669}, {2, 73, 669},  {3, 111, 669}, {0, 73, 704}};

// The alpha is clamped, so a fade counter driven below 0 draws invisible instead of wrapping.
Color alpha(int value) { return Color(255, 255, 255, static_cast<unsigned char>(std::clamp(value, 0, 255))); }

}  // namespace

MgDoubleFocus::MgDoubleFocus(const MinigameSetup& setup) : MiniGameBase("MgDoubleFocus", TYPE, setup) {}

MgDoubleFocus::~MgDoubleFocus() = default;

// This tests the mark's top-left corner, not its centre.
bool MgDoubleFocus::targetAllowed(int x, int y) { return !KEYPAD_CORNER.contains(x, y) && !DIGIT_BOX.contains(x, y); }

// The distance must be strictly below HIT_DISTANCE: a click 3 px right and 4 px below the centre
// is exactly 5 away.
bool MgDoubleFocus::isHit(double x, double y, double centreX, double centreY) {
    return std::hypot(x - centreX, y - centreY) < HIT_DISTANCE;
}

void MgDoubleFocus::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_DOUBLEFOCUS);
}

MgDoubleFocus::Deal MgDoubleFocus::deal(const RandomSource& random) {
    Deal dealt;
    std::vector<const char*> scenes(std::begin(SCENES), std::end(SCENES));
    shuffleWithRandom(scenes, random);
    dealt.sceneName = scenes.front();
    // Rejection sampling: x runs over 0..965 and y over 84..649, and a point inside an excluded
    // box is drawn again.
    while (dealt.targets.size() < TURNS) {
        const int x = random() % 966;
        const int y = random() % 566 + 84;
        if (targetAllowed(x, y)) dealt.targets.push_back({x, y});
    }
    // Digits run from 0 to 9 and may repeat.
    for (int i = 0; i < TURNS; ++i) dealt.digits.push_back(random() % 10);
    return dealt;
}

void MgDoubleFocus::createContent() {
    MiniGameBase::createContent();
    // The flash is answered with the pointer: the arrows move it, Space clicks.
    setKeyboardPointer(true);
    Deal dealt = deal(standardRandom());
    sceneName_ = std::move(dealt.sceneName);
    targets_ = std::move(dealt.targets);
    digits_ = std::move(dealt.digits);
    auto picture = std::make_unique<GLTexture>(resolver(), "content/scenes/" + sceneName_ + "/scene.jpg", nullptr);
    scenePicture_ = picture.get();
    resourceManager()->addTexture(std::move(picture));

    for (const KeyPlace& key : KEYPAD) {
        auto button = std::make_unique<ImageTextButton>(
            this, Res::MG_DOUBLEFOCUS_FNT_CALCULATOR, std::to_string(key.digit), key.digit,
            Res::MG_DOUBLEFOCUS_BTN_NORMAL, Res::MG_DOUBLEFOCUS_BTN_OVER, Res::MG_DOUBLEFOCUS_BTN_PRESSED);
        button->setRect(WidgetRect{key.x, key.y, 0, 32, 32});
        button->setTextOffset(8, 2);
        button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        // Each button's id is its digit, so onButtonEvent reads the digit straight from buttonId.
        keypad_[static_cast<std::size_t>(key.digit)] = add(std::move(button));
    }
    // The crosshair starts parked off screen.
    crosshair_ = add(std::make_unique<ImageWidget>(Res::MG_DOUBLEFOCUS_CROSSHAIR, OFF_SCREEN_X, OFF_SCREEN_Y));
    // It sits under the pointer: taking the mouse, it would swallow every click on the picture.
    crosshair_->setEnabled(false);
    // With the tutorial first, onDialogClosed starts the first turn instead.
    if (!beginWithTutorial()) nextTurn();
}

void MgDoubleFocus::showTutorial() {
    showDoctorMessage(label("MG_DOUBLEFOCUS_TUTORIAL_CAPTION"), label("MG_DOUBLEFOCUS_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

// At the end, turn_ is pinned to TURNS - 1, so targets_ and digits_ indexes stay valid and the
// counter shows the last turn.
void MgDoubleFocus::nextTurn() {
    ++turn_;
    shownDigit_ = -1;
    if (turn_ >= TURNS) {
        turn_ = TURNS - 1;
        finished_ = true;
        keypadEnabled_ = false;
        inputLocked_ = true;
        // Nothing left to click: no prompt, no crosshair over the finished message.
        message_.clear();
        moveCrosshair(OFF_SCREEN_X, OFF_SCREEN_Y);
        commitScore();
        return;
    }
    inputLocked_ = true;
    keypadEnabled_ = false;
    // After a miss the button's release finds the input locked: the
    // crosshair would stay where the click was through the presentation.
    moveCrosshair(OFF_SCREEN_X, OFF_SCREEN_Y);
    startPresentation();
}

// The mark is hidden while the prompt shows for 2 seconds; then the digit and the mark appear
// together.
void MgDoubleFocus::startPresentation() {
    const std::size_t at = static_cast<std::size_t>(turn_);
    auto sequence = std::make_unique<ActionSequence>();
    sequence->add(std::make_unique<Setter<int>>(&targetAlpha_, 0));
    sequence->add(std::make_unique<Setter<std::string>>(&message_, label("MG_DOUBLEFOCUS_MESSAGE_1")));
    sequence->add(std::make_unique<ActionDelay>(Duration(2000)));
    sequence->add(std::make_unique<Setter<int>>(&shownDigit_, digits_[at]));
    sequence->add(std::make_unique<Setter<int>>(&digitAlpha_, 255));
    sequence->add(std::make_unique<Setter<int>>(&targetAlpha_, 255));
    startAction(std::move(sequence), ACTION_PRESENTATION);
}

// While paused the crosshair is parked; on resume it returns under the pointer only if clicks are
// open.
void MgDoubleFocus::onTurnPaused() { moveCrosshair(OFF_SCREEN_X, OFF_SCREEN_Y); }

void MgDoubleFocus::onTurnResumed() {
    if (inputLocked_ || !app()) return;
    const Point pointer = app()->getMousePosition();
    moveCrosshair(pointer.x - 32, pointer.y - 32);
}

MgDoubleFocus::Target MgDoubleFocus::targetCentre() const {
    Texture* mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER;
    // Half the width is added to both coordinates, which treats the mark as square. Without the
    // texture, the centre is the corner itself.
    const int half = mark ? mark->imageWidth() / 2 : 0;
    const Target& target = targets_[static_cast<std::size_t>(turn_)];
    return {target.x + half, target.y + half};
}

void MgDoubleFocus::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    // The presentation is over: the mark holds, then fades from 255 to 0 over 100 ms, each span
    // scaled by brainGameMs.
    if (id == ACTION_PRESENTATION) {
        if (Sound* sound = Res::SFX_OBJECT_SHOWING) sound->playSound();
        auto hide = std::make_unique<ActionSequence>();
        hide->add(std::make_unique<ActionDelay>(Duration(brainGameMs(500))));
        hide->add(std::make_unique<RelIncrementator<int>>(Duration(brainGameMs(100)), &targetAlpha_, -255));
        startAction(std::move(hide), ACTION_HIDE_TARGET);
    } else if (id == ACTION_HIDE_TARGET) {
        message_ = label("MG_DOUBLEFOCUS_MESSAGE_2");
        if (app()) {
            const Point pointer = app()->getMousePosition();
            moveCrosshair(pointer.x - 32, pointer.y - 32);
        }
        shownDigit_ = -1;
        inputLocked_ = false;
        const Target centre = targetCentre();
        Log::diag() << "event: turn n=" << turn_ + 1 << " x=" << centre.x << " y=" << centre.y
                    << " digit=" << digits_[static_cast<std::size_t>(turn_)];
    } else if (id == ACTION_SHOW_DIGIT) {
        // Clears the digit that a keypad answer showed.
        shownDigit_ = -1;
    }
}

void MgDoubleFocus::moveCrosshair(int x, int y) {
    if (crosshair_) crosshair_->setPosition(x, y);
}

void MgDoubleFocus::onMouseMove(MouseEvent* event) {
    // While input is locked, the crosshair stays parked.
    if (inputLocked_ || busy()) return;
    if (KEYPAD_AREA.contains(event->x, event->y) || HELP_AREA.contains(event->x, event->y) ||
        SKIP_AREA.contains(event->x, event->y))
        moveCrosshair(OFF_SCREEN_X, OFF_SCREEN_Y);
    else moveCrosshair(event->x - 32, event->y - 32);
}

void MgDoubleFocus::onMouseDown(MouseEvent* event) {
    if (inputLocked_ || busy() || !(event->buttons & MouseEvent::BUTTON_LEFT)) return;
    // The mark reappears on the click so the player sees where it was; the release hides it again.
    targetAlpha_ = 255;
    moveCrosshair(event->x - 32, event->y - 32);
    const Target centre = targetCentre();
    // On a hit, the keypad opens and input stays unlocked until the release locks it. A miss goes
    // straight to the next turn.
    if (isHit(event->x, event->y, centre.x, centre.y)) {
        message_ = label("MG_DOUBLEFOCUS_MESSAGE_3");
        keypadEnabled_ = true;
        score_ += POINTS;
        auto flash = std::make_unique<ActionSequence>();
        if (access().reducedMotion) {
            // The keypad lights steadily instead of flashing.
            flash->add(std::make_unique<Setter<int>>(&flashAlpha_, 255));
            flash->add(std::make_unique<ActionDelay>(Duration(300)));
            flash->add(std::make_unique<Setter<int>>(&flashAlpha_, 0));
        } else {
            flash->add(std::make_unique<RelIncrementator<int>>(Duration(100), &flashAlpha_, 255));
            flash->add(std::make_unique<RelIncrementator<int>>(Duration(200), &flashAlpha_, -255));
        }
        startAction(std::move(flash), ACTION_KEYPAD_FLASH);
        showFeedback(true, true);
    } else {
        showFeedback(false, true);
        nextTurn();
    }
}

// Locking on the release allows one click on the picture per turn; keypad answers go through
// onButtonEvent, which does not test inputLocked_.
void MgDoubleFocus::onMouseUp(MouseEvent* event) {
    if (inputLocked_ || busy() || !(event->buttons & MouseEvent::BUTTON_LEFT)) return;
    inputLocked_ = true;
    targetAlpha_ = 0;
    moveCrosshair(OFF_SCREEN_X, OFF_SCREEN_Y);
}

bool MgDoubleFocus::onGameKey(const KeyEvent& event) {
    if (event.type != KeyEvent::KEY_PRESSED) return false;
    // The character is preferred, with the key code as a fallback; a digit is forwarded as a
    // release of the button with the same id.
    const int typed = event.character ? event.character : event.key;
    if (typed < '0' || typed > '9') return false;
    onButtonEvent(typed - '0', BTN_EVENT_UP);
    return true;
}

void MgDoubleFocus::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    // The frame's own buttons are not digits.
    if (event != BTN_EVENT_UP || buttonId < 0 || buttonId > 9) return;
    if (!keypadEnabled_ || finished_ || busy()) return;
    // The correct digit is shown whatever was typed: for 400 ms, then faded over 100.
    const int digit = digits_[static_cast<std::size_t>(turn_)];
    auto show = std::make_unique<ActionSequence>();
    show->add(std::make_unique<Setter<int>>(&digitAlpha_, 255));
    show->add(std::make_unique<Setter<int>>(&shownDigit_, digit));
    show->add(std::make_unique<ActionDelay>(Duration(400)));
    show->add(std::make_unique<RelIncrementator<int>>(Duration(100), &digitAlpha_, -255));
    startAction(std::move(show), ACTION_SHOW_DIGIT);
    if (buttonId == digit) {
        showFeedback(true, true);
        score_ += POINTS;
    } else {
        showFeedback(false, true);
    }
    // The turn moves on whether the answer was right or wrong, so a turn scores at most twice
    // POINTS.
    nextTurn();
}

void MgDoubleFocus::onDialogClosed(int dialogId, int result) {
    MiniGameBase::onDialogClosed(dialogId, result);
    // Only the first tutorial starts play; the help reopened later resumes the turn it paused.
    if (result == 1 && dialogId == DIALOG_TUTORIAL && turn_ == -1) nextTurn();
}

void MgDoubleFocus::commitScore() { recordScore(&Statistics::attention, score_); }

void MgDoubleFocus::drawBackground(Graphics* g) {
    if (scenePicture_) g->drawImage(0, 0, scenePicture_, Color::white());
    g->drawImage(0, 0, Res::MG_DOUBLEFOCUS_BG, Color::white());
    // flashAlpha_ drives the keypad's glow after a hit.
    if (keypadEnabled_) g->drawImage(23, 578, Res::MG_DOUBLEFOCUS_BGCALC_OVER, alpha(flashAlpha_));
    drawTurnCounter(g, turn_ + 1, TURNS);
    if (shownDigit_ != -1)
        if (AngelFont* font = Res::FONT_NUMBERS_BIGER)
            font->drawText(g, 498, 356, std::to_string(shownDigit_), alpha(digitAlpha_));
    // Before the first turn, turn_ is -1, so neither a mark nor a score is drawn.
    if (turn_ >= 0) {
        if (turn_ < TURNS) {
            const Target& target = targets_[static_cast<std::size_t>(turn_)];
            g->drawImage(target.x, target.y, Res::MG_DOUBLEFOCUS_FOCUS_CENTER, alpha(targetAlpha_));
        }
        drawScore(g, score_);
    }
}

void MgDoubleFocus::drawForeground(Graphics* g) {
    // A disabled keypad is covered by a dimming overlay at alpha 178.
    if (!keypadEnabled_) g->drawImage(23, 578, Res::MG_DOUBLEFOCUS_BGCALC_DISABLED, alpha(178));
    drawFeedback(g, 448, 320);
    if (AngelFont* font = Res::FONT_MESSAGE)
        font->drawTextInRect(g, WidgetRect{170, 700, 0, 674, 48}, message_, Color::white(), Font::ALIGN_LEFT,
                             Font::ALIGN_TOP, true);
}
