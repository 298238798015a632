/*
 * Runs the arrow-answer figure game over a scene picture chosen at random. round_ decides each
 * figure, checks answers and keeps the score. This class shows the figure through a TriangleWidget
 * bound to round_.figure() and turns four arrow buttons or the arrow keys into answers 0 to 3.
 * Play starts either straight from createContent or when the first tutorial closes, and started_
 * makes sure it starts only once. After each answer the next figure comes at once and a delay
 * action holds further answers until it ends; when the round has no more turns, the score is
 * recorded instead.
 */
#include "minigames/MgTriangleOrientation.h"

#include "anim/ActionDelay.h"
#include "engine/InputEvents.h"
#include "gui/SimpleImageButton.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "minigames/TriangleWidget.h"
#include "platform/KeyMap.h"
#include "platform/Log.h"

#include <string>
#include <vector>

namespace {

// Scene pictures busy enough to hide the figure in.
const char* const SCENE_FOLDERS[] = {"A03", "C01", "C03", "C05", "C06", "C07", "C08", "C09", "C10"};

}  // namespace

MgTriangleOrientation::MgTriangleOrientation(const MinigameSetup& setup)
    : MiniGameBase("MgTriangleOrientation", TYPE, setup) {}

MgTriangleOrientation::~MgTriangleOrientation() = default;

void MgTriangleOrientation::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_TRIANGLEORIENT);
}

void MgTriangleOrientation::loadScenePicture() {
    // A copy of the folder list is shuffled and its first entry taken, so each game shows one of
    // the nine pictures.
    std::vector<std::string> folders(std::begin(SCENE_FOLDERS), std::end(SCENE_FOLDERS));
    shuffleWithRandom(folders, standardRandom());
    auto picture = std::make_unique<GLTexture>(resolver(), "content/scenes/" + folders.front() + "/scene.jpg", nullptr);
    scenePicture_ = picture.get();
    // The resource manager takes ownership; scenePicture_ keeps only a plain pointer for drawing.
    resourceManager()->addTexture(std::move(picture));
}

void MgTriangleOrientation::createContent() {
    MiniGameBase::createContent();
    loadScenePicture();
    struct Arrow {
        int x, y;
        Texture* normal;
        Texture* hover;
    };
    // In arrow-id order: up, left, down, right.
    const std::array<Arrow, 4> arrows = {{
        {479, 581, Res::MG_TRIANGLEORIENT_ARROW_UP_NORMAL, Res::MG_TRIANGLEORIENT_ARROW_UP_OVER},
        {409, 653, Res::MG_TRIANGLEORIENT_ARROW_LEFT_NORMAL, Res::MG_TRIANGLEORIENT_ARROW_LEFT_OVER},
        {480, 653, Res::MG_TRIANGLEORIENT_ARROW_DOWN_NORMAL, Res::MG_TRIANGLEORIENT_ARROW_DOWN_OVER},
        {550, 653, Res::MG_TRIANGLEORIENT_ARROW_RIGHT_NORMAL, Res::MG_TRIANGLEORIENT_ARROW_RIGHT_OVER},
    }};
    // An arrow's index is both its button id and its answer number, and padRects_ keeps the same
    // rectangle so drawBackground can paint the pad under each button.
    for (int id = 0; id < 4; ++id) {
        const Arrow& arrow = arrows[static_cast<std::size_t>(id)];
        padRects_[static_cast<std::size_t>(id)] = WidgetRect{arrow.x, arrow.y, 0, PAD_SIZE, PAD_SIZE};
        auto button = std::make_unique<SimpleImageButton>(this, arrow.x, arrow.y, PAD_SIZE, PAD_SIZE, arrow.normal,
                                                          arrow.hover, nullptr, id, 0);
        button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        arrows_[static_cast<std::size_t>(id)] = add(std::move(button));
    }
    // Nothing shows until the first turn gives the figure a layout.
    triangle_ =
        add(std::make_unique<TriangleWidget>(Res::MG_TRIANGLEORIENT_STRIP_TRIANLGE, 400, 200, &round_.figure()));
    // When no tutorial is shown, play starts here; otherwise onHidden starts it when the tutorial
    // closes.
    if (!beginWithTutorial()) {
        started_ = true;
        nextTurn();
    }
}

void MgTriangleOrientation::showTutorial() {
    showDoctorMessage(label("MG_TRIANGLEORIENT_TUTORIAL_CAPTION"), label("MG_TRIANGLEORIENT_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

void MgTriangleOrientation::onHidden(int action) {
    // Only the first tutorial starts play; help reopened later starts nothing.
    if (action == DIALOG_TUTORIAL) {
        if (round_.turn() == 0 && !started_) {
            started_ = true;
            nextTurn();
        }
        return;
    }
    // Other dialogs go to the base handler; the tutorial dialog does not.
    MiniGameBase::onHidden(action);
}

void MgTriangleOrientation::nextTurn() {
    round_.nextTurn(standardRandom());
    triangle_->setPosition(round_.x(), round_.y());
    // The expected answer is only logged here; checking it is left to round_.answer.
    const int answer = round_.figure().computeAnswer();
    Log::diag() << "event: turn n=" << round_.turn() << " answer=" << answer
                << " direction=" << TriangleFigure::directionName(answer);
}

void MgTriangleOrientation::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    if (buttonId < 0 || buttonId > 3) return;
    // pressedPad_ marks the pad drawn pressed between a button's down and its up.
    if (event == BTN_EVENT_DOWN) pressedPad_ = buttonId;
    if (event != BTN_EVENT_UP) return;
    pressedPad_ = -1;
    // Answers are refused while busy(), during the hold after an answer, and whenever the round
    // itself takes none.
    if (busy() || answersHeld_ || !round_.acceptsAnswer()) return;
    // The feedback shows what round_.answer returns and is drawn by drawForeground at (448, 196).
    showFeedback(round_.answer(buttonId), true);
    // After the last answer the score is recorded, and no new figure or hold starts.
    if (!round_.moreTurns()) {
        commitScore();
        return;
    }
    nextTurn();
    // The next figure is already placed; the hold keeps a second press within ANSWER_HOLD_MS from
    // answering it.
    answersHeld_ = true;
    startAction(std::make_unique<ActionDelay>(Duration(ANSWER_HOLD_MS)), ACTION_ANSWER_HOLD);
}

bool MgTriangleOrientation::onGameKey(const KeyEvent& event) {
    // Answers are numbered up, left, down, right.
    const int arrow = event.key == KeyMap::KEY_UP      ? 0
                      : event.key == KeyMap::KEY_LEFT  ? 1
                      : event.key == KeyMap::KEY_DOWN  ? 2
                      : event.key == KeyMap::KEY_RIGHT ? 3
                                                       : -1;
    if (arrow < 0) return false;
    // Only presses act, sent straight as a release, so the pad never shows pressed; releases of
    // the arrow keys are still consumed.
    if (event.type == KeyEvent::KEY_PRESSED) onButtonEvent(arrow, BTN_EVENT_UP);
    return true;
}

void MgTriangleOrientation::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    // Ends the hold set after an answer, so the next press counts again.
    if (id == ACTION_ANSWER_HOLD) answersHeld_ = false;
}

void MgTriangleOrientation::commitScore() { recordScore(&Statistics::attention, round_.score()); }

void MgTriangleOrientation::drawBackground(Graphics* g) {
    // The scene goes underneath, and the game's background image is drawn over it.
    if (scenePicture_) g->drawImage(0, 0, scenePicture_, Color::white());
    g->drawImage(0, 0, Res::MG_TRIANGLEORIENT_BG, Color::white());
    drawScore(g, round_.score());
    for (int pad = 0; pad < 4; ++pad) {
        const WidgetRect& rect = padRects_[static_cast<std::size_t>(pad)];
        g->drawImage(rect.x, rect.y,
                     pad == pressedPad_ ? Res::MG_TRIANGLEORIENT_BG_PRESSED : Res::MG_TRIANGLEORIENT_BG_NORMAL,
                     Color::white());
    }
}

void MgTriangleOrientation::drawForeground(Graphics* g) { drawFeedback(g, 448, 196); }
