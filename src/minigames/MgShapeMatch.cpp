/*
 * Runs the same-or-different symbol game. createContent draws an order of eleven random symbols up
 * front, and each press of start or an answer button slides the window on by one symbol. Play
 * moves through turn_: turn 1 waits for start, and turns 2 to 11 each take one answer that
 * compares the symbol in the window with the one before it. The answer on turn 11 ends the game
 * instead of sliding. The slide action drives slideOffset_, which drawBackground reads, and
 * onActionFinished swaps the symbols and advances the turn when the slide ends, so the green or
 * red mark set by an answer stays lit until then.
 */
#include "minigames/MgShapeMatch.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "engine/InputEvents.h"
#include "gui/SimpleImageButton.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "platform/KeyMap.h"
#include "platform/Layout.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>

MgShapeMatch::MgShapeMatch(const MinigameSetup& setup) : MiniGameBase("MgShapeMatch", TYPE, setup) {}

MgShapeMatch::~MgShapeMatch() = default;

void MgShapeMatch::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_SHAPEMATCH);
}

void MgShapeMatch::createContent() {
    MiniGameBase::createContent();
    auto button = [this](int x, int y, Texture* normal, Texture* hover, int id) {
        // Every button is 100 by 34; match and no-match start off screen and are moved in only
        // when start is pressed.
        auto created = std::make_unique<SimpleImageButton>(this, x, y, 100, 34, normal, hover, nullptr, id, 0);
        created->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        return add(std::move(created));
    };
    startButton_ =
        button(462, 510, Res::MG_SHAPEMATCH_BTN_START_NORMAL, Res::MG_SHAPEMATCH_BTN_START_OVER, BUTTON_START_ID);
    matchButton_ = button(OFF_SCREEN_X, OFF_SCREEN_Y, Res::MG_SHAPEMATCH_BTN_MATCH_NORMAL,
                          Res::MG_SHAPEMATCH_BTN_MATCH_OVER, BUTTON_MATCH);
    noMatchButton_ = button(OFF_SCREEN_X, OFF_SCREEN_Y, Res::MG_SHAPEMATCH_BTN_NOMATCH_NORMAL,
                            Res::MG_SHAPEMATCH_BTN_NOMATCH_OVER, BUTTON_NO_MATCH);
    // The map is keyed 1 to SYMBOL_COUNT, the same range the order below draws from, so it has no
    // key 0.
    for (int n = 1; n <= SYMBOL_COUNT; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, "content/minigames/04/Simbol%02d.jpg", n);
        auto texture = std::make_unique<GLTexture>(resolver(), path, nullptr);
        symbols_[n] = texture.get();
        resourceManager()->addTexture(std::move(texture));
    }
    // ANSWERS + 1 symbols, each 1 to SYMBOL_COUNT: the first stands alone and each of the other
    // ten is answered against the one before it.
    for (int i = 0; i <= ANSWERS; ++i) symbolOrder_.push_back(std::rand() % SYMBOL_COUNT + 1);
    currentSymbol_ = symbols_[symbolOrder_[0]];
    nextSymbol_ = symbols_[symbolOrder_[1]];
    // Turn 1 is the waiting state before start; only start is accepted in it.
    turn_ = 1;
    beginWithTutorial();
}

void MgShapeMatch::showTutorial() {
    showDoctorMessage(label("MG_SHAPEMATCH_TUTORIAL_CAPTION"), label("MG_SHAPEMATCH_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

void MgShapeMatch::slide() {
    if (Sound* sound = Res::SFX_MG_SYMBOL_SLIDE) sound->playSound();
    auto sequence = std::make_unique<ActionSequence>();
    // Resets the offset, pauses 100 ms, then raises it by 250 over 400 ms: the next symbol moves
    // from x 674 to 424, where the current one stood, while the current one moves to 174, left of
    // the clip window.
    sequence->add(std::make_unique<Setter<int>>(&slideOffset_, 0));
    sequence->add(std::make_unique<ActionDelay>(Duration(100)));
    sequence->add(std::make_unique<RelIncrementator<int>>(Duration(400), &slideOffset_, 250));
    startAction(std::move(sequence), ACTION_SLIDE);
}

void MgShapeMatch::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    if (id != ACTION_SLIDE) return;
    showGreen_ = false;
    showRed_ = false;
    // The symbol that slid in becomes current as the offset returns to 0, so it stays where the
    // slide left it.
    currentSymbol_ = nextSymbol_;
    slideOffset_ = 0;
    ++turn_;
    // Past the tenth slide symbolOrder_ has no further entry, so nextSymbol_ is left unchanged.
    if (turn_ < ANSWERS + 1) nextSymbol_ = symbols_[symbolOrder_[static_cast<std::size_t>(turn_)]];
    announceTurn();
}

void MgShapeMatch::announceTurn() const {
    // Only turns 2 to 11 have an answer; n is the answer number, 1 to 10, and match compares the
    // symbol in the window with the one before it.
    if (turn_ < 2 || turn_ > ANSWERS + 1) return;
    const auto at = [this](int i) { return symbolOrder_[static_cast<std::size_t>(i)]; };
    Log::diag() << "event: turn n=" << turn_ - 1 << " match=" << (at(turn_ - 2) == at(turn_ - 1) ? 1 : 0);
}

void MgShapeMatch::answer(bool saysMatch) {
    const auto at = [this](int i) { return symbolOrder_[static_cast<std::size_t>(i)]; };
    // On turn t the window shows symbolOrder_[t-1] and the one before it is symbolOrder_[t-2]; on
    // turn 2, for example, entries 0 and 1 are compared.
    const bool same = at(turn_ - 2) == at(turn_ - 1);
    if (same == saysMatch) {
        showGreen_ = true;
        ++rightAnswers_;
    } else {
        showRed_ = true;
    }
}

void MgShapeMatch::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    // Only releases of the three game buttons count.
    if (event != BTN_EVENT_UP || buttonId < BUTTON_START_ID || buttonId > BUTTON_NO_MATCH) return;
    // One answer per symbol, none once the last is in, none over a dialog.
    if (anyActionRunning() || answered_ || busy()) return;
    if (buttonId == BUTTON_START_ID) {
        // Start works once, from the waiting turn; answers need a symbol in the window that has
        // one before it.
        if (turn_ != 1) return;
        startButton_->setPosition(OFF_SCREEN_X, OFF_SCREEN_Y);
        matchButton_->setPosition(355, 510);
        noMatchButton_->setPosition(570, 510);
    } else {
        if (turn_ < 2) return;
        answer(buttonId == BUTTON_MATCH);
    }
    // Start and the first nine answers slide in a new symbol; the answer on turn 11 is the tenth
    // and last, so it locks input through answered_ and records the score, leaving its green or
    // red mark up.
    if (turn_ <= ANSWERS) {
        slide();
    } else {
        answered_ = true;
        commitScore();
    }
}

bool MgShapeMatch::onGameKey(const KeyEvent& event) {
    const int answer = event.key == KeyMap::KEY_RETURN  ? BUTTON_START_ID
                       : event.key == KeyMap::KEY_LEFT  ? BUTTON_MATCH
                       : event.key == KeyMap::KEY_RIGHT ? BUTTON_NO_MATCH
                                                        : -1;
    if (answer < 0) return false;
    // Releases of these keys are swallowed too, but only the press acts, sent as a button release
    // so the same guards apply.
    if (event.type == KeyEvent::KEY_PRESSED) onButtonEvent(answer, BTN_EVENT_UP);
    return true;
}

void MgShapeMatch::commitScore() { recordScore(&Statistics::speed, score()); }

void MgShapeMatch::drawBackground(Graphics* g) {
    Texture* correct = Res::MG_IMG_CORRECT;
    // Centre of the screen for the correct or not-correct mark's top left corner, or the screen
    // centre itself if that image is missing; the green and red panels sit 102 left and 107 up
    // from it.
    const int cx = (Layout::WIDTH - (correct ? correct->imageWidth() : 0)) / 2;
    const int cy = (Layout::HEIGHT - (correct ? correct->imageHeight() : 0)) / 2;
    // Scissor off first so the background, counter and panels are drawn unclipped.
    g->enableScissor(false);
    g->drawImage(0, 0, Res::MG_SHAPEMATCH_BG, Color::white());
    // Shows turn_ - 1, the number of the question in the window: 0 / 10 before start and 10 / 10
    // on the last one.
    if (AngelFont* font = Res::FONT_NUMBERS_BIG)
        font->drawTextInRect(g, WidgetRect{512, 40, 0, 32, font->getLineHeight()},
                             std::to_string(turn_ - 1) + " / " + std::to_string(ANSWERS), Color::white(),
                             Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    if (showGreen_) g->drawImage(cx - 102, cy - 107, Res::MG_SHAPEMATCH_IMG_GREEN, Color::white());
    if (showRed_) g->drawImage(cx - 102, cy - 107, Res::MG_SHAPEMATCH_IMG_RED, Color::white());
    // The symbols are clipped to the 324 by 250 window at (350, 240), so the sliding pair shows
    // only inside it.
    g->setScissor(350, 240, 324, 250);
    g->enableScissor(true);
    if (currentSymbol_) g->drawImage(424 - slideOffset_, 244, currentSymbol_, Color::white());
    if (nextSymbol_) g->drawImage(674 - slideOffset_, 244, nextSymbol_, Color::white());
    g->enableScissor(false);
    // The marks go on top of the symbols, drawn after clipping is switched off again.
    if (showGreen_) g->drawImage(cx, cy, Res::MG_IMG_CORRECT, Color::white());
    if (showRed_) g->drawImage(cx, cy, Res::MG_IMG_NOT_CORRECT, Color::white());
    drawScore(g, score());
}
