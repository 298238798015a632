/*
 * Lays out seven clickable white keys along the bottom edge and plays melodies that
 * NoteSequenceRound holds and scores. The start button calls nextTurn, which asks the round for a
 * new melody and plays it as a LitSequence action. That action writes the lit key into litKey_ and
 * sounds each note. When the action ends the round is told, and the player answers by pressing and
 * releasing keys with the mouse or the number keys. A release that completes the answer starts the
 * next turn, and when the round has no turn left the score goes into memory.
 */
#include "minigames/MgNoteSequence.h"

#include "anim/Action.h"
#include "engine/InputEvents.h"
#include "gui/ImageWidget.h"
#include "gui/SimpleImageButton.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "platform/Log.h"

#include <sstream>

namespace {

// Key k starts at 241 + 54 k, so the seventh key ends at 619, exactly where the first decorative
// white key begins.
constexpr int FIRST_KEY_X = 241;
// Decoration only: the keys past the seventh and the black keys take no clicks.
constexpr int EXTRA_WHITE_KEYS_X[] = {619, 673, 727};
// Drawn over the white keys but disabled, so clicks still reach the key areas.
constexpr int BLACK_KEYS_X[] = {279, 334, 443, 496, 549, 656, 709};

int whiteKeyHeight() {
    Texture* key = Res::MG_NOTESEQUENCE_KEY_WHITE;
    // Falls back to KEY_HEIGHT when the texture is missing or reports no height.
    return key && key->imageHeight() > 0 ? key->imageHeight() : MgNoteSequence::KEY_HEIGHT;
}

}  // namespace

MgNoteSequence::MgNoteSequence(const MinigameSetup& setup) : MiniGameBase("MgNoteSequence", TYPE, setup) {}

MgNoteSequence::~MgNoteSequence() = default;

Color MgNoteSequence::keyColour(int key) {
    static const Color COLOURS[NoteSequenceRound::KEYS] = {
        Color(27, 205, 65, 255),  Color(255, 65, 65, 255),  Color(65, 255, 255, 255), Color(255, 125, 28, 255),
        Color(255, 245, 30, 255), Color(220, 55, 255, 255), Color(85, 65, 255, 255)};
    // Any other value, including the -1 for no lit key, gives white, so the note picture is
    // untinted when nothing is lit.
    if (key < 0 || key >= NoteSequenceRound::KEYS) return Color::white();
    return COLOURS[key];
}

void MgNoteSequence::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_NOTESEQUENCE);
}

void MgNoteSequence::createContent() {
    MiniGameBase::createContent();
    // The keys sit with their bottom edge on the screen's bottom edge.
    const int top = Layout::HEIGHT - whiteKeyHeight();
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key)
        keys_[static_cast<std::size_t>(key)] = WidgetRect{FIRST_KEY_X + KEY_WIDTH * key, top, 0, KEY_WIDTH, KEY_HEIGHT};

    // Every button sits at y 550 with a size of 100 x 34; add takes ownership and returns the
    // widget.
    auto button = [this](int x, Texture* normal, Texture* hover, int id) {
        auto created = std::make_unique<SimpleImageButton>(this, x, 550, 100, 34, normal, hover, nullptr, id, 0);
        created->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        return add(std::move(created));
    };
    startButton_ =
        button(203, Res::MG_NOTESEQUENCE_BTN_START_NORMAL, Res::MG_NOTESEQUENCE_BTN_START_OVER, BUTTON_START_ID);
    repeatButton_ =
        button(720, Res::MG_NOTESEQUENCE_BTN_REPEAT_NORMAL, Res::MG_NOTESEQUENCE_BTN_REPEAT_OVER, BUTTON_REPEAT_ID);
    auto decoration = [this, top](Texture* image, int x) {
        ImageWidget* widget = add(std::make_unique<ImageWidget>(image, x, top));
        // Clicks fall through to the key areas below.
        widget->setEnabled(false);
    };
    for (int x : EXTRA_WHITE_KEYS_X) decoration(Res::MG_NOTESEQUENCE_KEY_WHITE, x);
    for (int x : BLACK_KEYS_X) decoration(Res::MG_NOTESEQUENCE_KEY_BLACK, x);

    // Sound k belongs to key k; a null entry makes playNote silent.
    noteSounds_ = {Res::SFX_MG_NOTE_01, Res::SFX_MG_NOTE_02, Res::SFX_MG_NOTE_03, Res::SFX_MG_NOTE_04,
                   Res::SFX_MG_NOTE_05, Res::SFX_MG_NOTE_06, Res::SFX_MG_NOTE_07};
    // The game itself waits for the start button either way.
    beginWithTutorial();
}

void MgNoteSequence::showTutorial() {
    showDoctorMessage(label("MG_NOTESEQUENCE_TUTORIAL_CAPTION"), label("MG_NOTESEQUENCE_TUTORIAL_MESSAGE"),
                      DIALOG_TUTORIAL);
}

int MgNoteSequence::keyAt(int x, int y) const {
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key) {
        const WidgetRect& area = keys_[static_cast<std::size_t>(key)];
        // Half-open test: the right and bottom edges belong to the next area, and the first
        // matching key wins.
        if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height) return key;
    }
    return -1;
}

void MgNoteSequence::nextTurn() {
    // A false result means the last turn is over, so the score is committed and nothing plays.
    if (!round_.nextTurn(standardRandom())) {
        commitScore();
        return;
    }
    std::ostringstream keys;
    // Logs the melody as a comma list such as 0,3,5.
    for (std::size_t i = 0; i < round_.melody().size(); ++i) keys << (i ? "," : "") << round_.melody()[i];
    Log::diag() << "event: turn n=" << round_.turn() << " keys=" << keys.str();
    playMelody();
}

void MgNoteSequence::playMelody() {
    // When the round refuses to start a melody, nothing is played.
    if (!round_.startMelody()) return;
    // Both lead and gap are scaled through brainGameMs.
    const LitSequence::Timing timing{brainGameMs(MELODY_TIMING.leadMs), brainGameMs(MELODY_TIMING.gapMs)};
    startAction(LitSequence::build(round_.melody(), timing, &litKey_, [this](int key) { playNote(key); }),
                ACTION_MELODY);
}

void MgNoteSequence::playNote(int key) {
    // Guards the array index; -1 and other out-of-range keys play nothing.
    if (key < 0 || key >= NoteSequenceRound::KEYS) return;
    if (Sound* sound = noteSounds_[static_cast<std::size_t>(key)]) sound->playSound();
}

void MgNoteSequence::onActionFinished(int id) {
    MiniGameBase::onActionFinished(id);
    // Only the melody action reaches the round; every other id goes just to the base class.
    if (id == ACTION_MELODY) round_.melodyEnded();
}

void MgNoteSequence::onMouseDown(MouseEvent* event) {
    if (!(event->buttons & MouseEvent::BUTTON_LEFT) || busy() || round_.locked()) return;
    const int key = keyAt(event->x, event->y);
    if (key < 0) return;
    const NoteSequenceRound::Press press = round_.press(key);
    // An ignored press gives no sound, no light and no feedback.
    if (press == NoteSequenceRound::Press::IGNORED) return;
    playNote(key);
    // The key stays lit until the button is released.
    litKey_ = key;
    showFeedback(press == NoteSequenceRound::Press::RIGHT, false);
}

void MgNoteSequence::onMouseUp(MouseEvent* event) {
    // Unlike a press, a release is handled even while busy(), so a lit key still goes out.
    if (!(event->buttons & MouseEvent::BUTTON_LEFT) || round_.locked()) return;
    litKey_ = -1;
    // release reports true when this turn's answer is complete.
    if (round_.release()) nextTurn();
}

bool MgNoteSequence::onGameKey(const KeyEvent& event) {
    // '1' maps to key 0 and '7' to key 6; any other key yields false and is passed on.
    const int key = event.key - '1';
    if (key < 0 || key >= NoteSequenceRound::KEYS) return false;
    pressByKey(event, keys_[static_cast<std::size_t>(key)]);
    return true;
}

void MgNoteSequence::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    if (event != BTN_EVENT_UP || busy()) return;
    // The start button works once; later presses are ignored.
    if (buttonId == BUTTON_START_ID && startAvailable_) {
        startAvailable_ = false;
        nextTurn();
    } else if (buttonId == BUTTON_REPEAT_ID) {
        // Repeat goes through playMelody, so the round's startMelody decides whether it plays
        // again.
        playMelody();
    }
}

// Goes into the memory statistic.
void MgNoteSequence::commitScore() { recordScore(&Statistics::memory, round_.score()); }

void MgNoteSequence::drawBackground(Graphics* g) {
    g->drawImage(0, 0, Res::MG_NOTESEQUENCE_BG, Color::white());
    if (Texture* synth = Res::MG_NOTESEQUENCE_SYNTH_BG)
        g->drawImage((Layout::WIDTH - synth->imageWidth()) / 2, 770 - synth->imageHeight(), synth, Color::white());
    drawTurnCounter(g, round_.turn(), NoteSequenceRound::TURNS);
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key) {
        const WidgetRect& area = keys_[static_cast<std::size_t>(key)];
        // Only the lit key is tinted in its colour; the others are drawn white.
        g->drawImage(area.x, area.y, Res::MG_NOTESEQUENCE_KEY_WHITE, key == litKey_ ? keyColour(key) : Color::white());
    }
    if (Texture* note = Res::MG_NOTESEQUENCE_NOTE)
        g->drawImage((Layout::WIDTH - note->imageWidth()) / 2, 196, note, keyColour(litKey_));
    drawScore(g, round_.score());
}

// Feedback is drawn at 464, 196.
void MgNoteSequence::drawForeground(Graphics* g) { drawFeedback(g, 464, 196); }
