/*
 * Each turn plays a random rhythm on four drum pads, lighting and sounding each beat through a
 * LitSequence action. The player must then tap the pads in the same order before a countdown runs
 * out. onActionFinished switches from playback to answering when the rhythm ends and ends the turn
 * when the timer expires. onMouseUp ends it once every beat has been entered. Each right beat adds
 * BEAT_POINTS, and after TURNS turns the score goes once into the speed statistic.
 */
#include "minigames/MgRhythmNotes.h"

#include "anim/Action.h"
#include "anim/RelIncrementator.h"
#include "engine/InputEvents.h"
#include "gui/SimpleImageButton.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Log.h"

#include <cstdlib>

namespace {

// Screen areas of the four pads, matched by padAt and shown when a pad is lit.
constexpr WidgetRect PAD_AREAS[MgRhythmNotes::PADS] = {
    {315, 620, 0, 118, 80}, {381, 502, 0, 116, 94}, {526, 501, 0, 116, 95}, {593, 620, 0, 116, 80}};
const Color PAD_COLOURS[MgRhythmNotes::PADS] = {Color(27, 205, 65, 255), Color(255, 65, 65, 255),
                                                Color(65, 255, 255, 255), Color(255, 125, 28, 255)};

// Half-open rectangle test: a point on the right or bottom edge is outside.
bool inside(const WidgetRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

MgRhythmNotes::MgRhythmNotes(const MinigameSetup& setup) : MiniGameBase("MgRhythmNotes", TYPE, setup) {}

MgRhythmNotes::~MgRhythmNotes() = default;

// Turns 0 to 2 give 2 beats, 3 and 4 give 3, 5 and 6 give 4, 7 and 8 give 5, and 9 onwards gives
// 6.
int MgRhythmNotes::beatsFor(int turn) {
    if (turn >= 9) return 6;
    if (turn >= 7) return 5;
    if (turn >= 5) return 4;
    if (turn >= 3) return 3;
    return 2;
}

int MgRhythmNotes::padAt(int x, int y) {
    // Searched from the last pad, so where areas share a point the higher pad takes it.
    for (int pad = PADS - 1; pad >= 0; --pad)
        if (inside(PAD_AREAS[pad], x, y)) return pad;
    return -1;
}

// Has no range check, so pad must lie between 0 and PADS - 1.
const Color& MgRhythmNotes::padColour(int pad) { return PAD_COLOURS[pad]; }

void MgRhythmNotes::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_RHYTHMNOTES);
}

void MgRhythmNotes::createContent() {
    MiniGameBase::createContent();
    Texture* const images[PADS] = {Res::MG_RHYTHMNOTES_PAD_1, Res::MG_RHYTHMNOTES_PAD_2, Res::MG_RHYTHMNOTES_PAD_3,
                                   Res::MG_RHYTHMNOTES_PAD_4};
    Sound* const sounds[PADS] = {Res::SFX_MG_RHYTHM_01, Res::SFX_MG_RHYTHM_02, Res::SFX_MG_RHYTHM_03,
                                 Res::SFX_MG_RHYTHM_04};
    for (int pad = 0; pad < PADS; ++pad) {
        pads_[static_cast<std::size_t>(pad)] = {PAD_AREAS[pad], images[pad]};
        padSounds_[static_cast<std::size_t>(pad)] = sounds[pad];
    }
    // Draws a sequence for the current turn before start; nextTurn replaces it.
    newSequence();
    auto start = std::make_unique<SimpleImageButton>(this, 462, 460, 100, 34, Res::MG_RHYTHMNOTES_BTN_START_NORMAL,
                                                     Res::MG_RHYTHMNOTES_BTN_START_OVER, nullptr, BUTTON_START_ID, 0);
    start->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    startButton_ = add(std::move(start));
    // The game itself waits for the start button.
    beginWithTutorial();
}

void MgRhythmNotes::showTutorial() {
    showDoctorMessage(label("MG_RYTHMNOTES_TUTORIAL_CAPTION"), label("MG_RYTHMNOTES_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

void MgRhythmNotes::newSequence() {
    sequence_.clear();
    const int beats = beatsFor(turn_);
    // Each beat is a pad index from 0 to 3, drawn from std::rand.
    for (int i = 0; i < beats; ++i) sequence_.push_back(std::rand() % PADS);
}

void MgRhythmNotes::nextTurn() {
    // Once the score is committed, no further turn starts.
    if (committed_) return;
    // The call after the tenth turn stops both actions, locks input and commits the score.
    if (turn_ > TURNS - 1) {
        stopActions(ACTION_RHYTHM);
        stopActions(ACTION_TIMER);
        inputLocked_ = true;
        commitScore();
        return;
    }
    inputLocked_ = true;
    // Raised before newSequence, so turn 1 gets 2 beats and turn 10 gets 6.
    ++turn_;
    newSequence();
    std::string pads;
    for (int beat : sequence_) pads += (pads.empty() ? "" : ",") + std::to_string(beat);
    Log::diag() << "event: turn n=" << turn_ << " pads=" << pads;
    playRhythm();
}

void MgRhythmNotes::playRhythm() {
    // The bar stays full while the rhythm plays; the countdown starts only after it.
    timeLeft_ = 100;
    const LitSequence::Timing timing{brainGameMs(RHYTHM_TIMING.leadMs), brainGameMs(RHYTHM_TIMING.gapMs)};
    startAction(LitSequence::build(sequence_, timing, &litPad_, [this](int pad) { soundPad(pad); }), ACTION_RHYTHM);
}

void MgRhythmNotes::soundPad(int pad) {
    if (pad >= 0 && pad < PADS)
        if (Sound* sound = padSounds_[static_cast<std::size_t>(pad)]) sound->playSound();
}

void MgRhythmNotes::startTimer() {
    // Adds -100 to timeLeft_ over TIMER_MS, taking it from 100 to 0 for the bar.
    auto timer = std::make_unique<RelIncrementator<int>>(Duration(brainGameMs(TIMER_MS)), &timeLeft_, -100);
    startAction(std::move(timer), ACTION_TIMER);
}

void MgRhythmNotes::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    if (id == ACTION_RHYTHM) {
        // Answering begins at beat 0, with input open and the countdown started.
        answerPos_ = 0;
        inputLocked_ = false;
        startTimer();
        Log::diag() << "event: answer n=" << turn_;
    } else if (id == ACTION_TIMER) {
        // Time is up: the beats not entered score nothing.
        inputLocked_ = true;
        // A pad still lit is turned off, since its mouse-up will be ignored while locked.
        litPad_ = -1;
        nextTurn();
    }
}

void MgRhythmNotes::playPad(int pad) {
    litPad_ = pad;
    soundPad(pad);
}

void MgRhythmNotes::onMouseDown(MouseEvent* event) {
    // Input is ignored while the rhythm plays or after the turn has ended.
    if (inputLocked_ || busy() || !(event->buttons & MouseEvent::BUTTON_LEFT)) return;
    const int pad = padAt(event->x, event->y);
    // Beats past the rhythm's end are not answers: each beat scores at most once.
    if (pad < 0 || answerPos_ >= static_cast<int>(sequence_.size())) return;
    playPad(pad);
    const bool right = pad == sequence_[static_cast<std::size_t>(answerPos_)];
    showFeedback(right, false);
    // A wrong pad still uses up the beat; only a right one scores.
    if (right) score_ += BEAT_POINTS;
    ++answerPos_;
}

void MgRhythmNotes::onMouseUp(MouseEvent* event) {
    if (inputLocked_ || !(event->buttons & MouseEvent::BUTTON_LEFT)) return;
    litPad_ = -1;
    // The turn ends on the release that follows the last beat; releases are handled even while
    // busy().
    if (answerPos_ < static_cast<int>(sequence_.size())) return;
    inputLocked_ = true;
    // The countdown is stopped before the next turn begins.
    stopActions(ACTION_TIMER);
    nextTurn();
}

bool MgRhythmNotes::onGameKey(const KeyEvent& event) {
    // '1' to '4' press pads 0 to 3; any other key yields false.
    const int pad = event.key - '1';
    if (pad < 0 || pad >= PADS) return false;
    pressByKey(event, PAD_AREAS[pad]);
    return true;
}

void MgRhythmNotes::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    if (event != BTN_EVENT_UP || buttonId != BUTTON_START_ID || busy()) return;
    // The start button works only once.
    if (!startAvailable_) return;
    startAvailable_ = false;
    nextTurn();
}

void MgRhythmNotes::commitScore() {
    // The flag makes the score be recorded only once.
    if (committed_) return;
    committed_ = true;
    recordScore(&Statistics::speed, score_);
}

void MgRhythmNotes::drawBackground(Graphics* g) {
    g->drawImage(0, 0, Res::MG_RHYTHMNOTES_BG, Color::white());
    g->drawImage(290, 484, Res::MG_RHYTHMNOTES_IMG_DRUMS, Color::white());
    g->drawImage(444, 728, Res::MG_RHYTHMNOTES_TIMER_BG, Color::white());
    // Draws its own counter, for example "3 / 10", right-aligned in a 32-pixel box at 512, 40.
    if (AngelFont* font = Res::FONT_NUMBERS_BIG)
        font->drawTextInRect(g, WidgetRect{512, 40, 0, 32, font->getLineHeight()},
                             std::to_string(turn_) + " / " + std::to_string(TURNS), Color::white(), Font::ALIGN_RIGHT,
                             Font::ALIGN_TOP, false);
    if (Texture* bar = Res::MG_RHYTHMNOTES_TIMER_BAR) {
        // The bar's width scales with timeLeft_. A 200-pixel bar at 37 gives 74 pixels, and the
        // source rectangle is cut to the same width, so the bar is cropped, not squeezed.
        const double width = bar->imageWidth() * 0.01 * timeLeft_;
        const int shown = static_cast<int>(width);
        // At zero width nothing is drawn.
        if (shown > 0)
            g->drawImageStretched(456, 742, shown, bar->imageHeight(), bar,
                                  Rect(0, 0, static_cast<float>(width), static_cast<float>(bar->imageHeight())),
                                  Color::white());
    }
    const bool lit = litPad_ >= 0 && litPad_ < PADS;
    if (lit) {
        const DrumPad& pad = pads_[static_cast<std::size_t>(litPad_)];
        g->drawImage(pad.area.x, pad.area.y, pad.image, PAD_COLOURS[litPad_]);
    }
    // The note takes the lit pad's colour, or white when no pad is lit.
    g->drawImage(448, 196, Res::MG_RHYTHMNOTES_NOTE, lit ? PAD_COLOURS[litPad_] : Color::white());
    drawScore(g, score_);
}

// Feedback is drawn over the note at 448, 196.
void MgRhythmNotes::drawForeground(Graphics* g) { drawFeedback(g, 448, 196); }
