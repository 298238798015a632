/*
 * Plays the digit-grid game: SumGridBoard holds the tiles, the pirate's place, the chosen
 * operation and the score, while this class wires a twelve-key calculator and the keyboard to it
 * and draws it. A digit, from a button or a key, goes through onButtonEvent to pressDigit, which
 * asks the board to move. When the board moves, pressDigit plays a sound and counts the move, then
 * either logs the next turn or, on the goal tile, records the score once. The + and - keys only
 * set the board's operation.
 */
#include "minigames/MgSumGrid.h"

#include "engine/InputEvents.h"
#include "gui/ImageTextButton.h"
#include "media/AngelFont.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "platform/Log.h"

namespace {

// One calculator key: its label, the button id it sends, its top left corner, and where the label
// sits inside the 32 by 32 button.
struct CalculatorKey {
    const char* label;
    int id, x, y;
    int textX, textY;
};

// Laid out like a telephone keypad, with the operations beside the 0.
constexpr CalculatorKey KEYS[] = {
    {"7", 7, 772, 321, 8, 2},
    {"8", 8, 810, 321, 8, 2},
    {"9", 9, 847, 321, 8, 2},
    {"4", 4, 772, 356, 8, 2},
    {"5", 5, 810, 356, 8, 2},
    {"6", 6, 847, 356, 8, 2},
    {"1", 1, 772, 392, 8, 2},
    {"2", 2, 810, 392, 8, 2},
    {"3", 3, 847, 392, 8, 2},
    {"0", 0, 772, 427, 8, 2},
    {"-", MgSumGrid::BUTTON_SUBTRACT, 810, 427, 10, 0},
    {"+", MgSumGrid::BUTTON_ADD, 847, 427, 8, 0},
};

// Tiles not marked reachable use this colour; reachable tiles and the calculator display use
// REACHABLE_COLOUR.
const Color DIGIT_COLOUR(80, 210, 255, 255);
const Color REACHABLE_COLOUR(0, 255, 0, 255);
const Color DIGIT_SHADOW(0, 0, 0, 200);

}  // namespace

MgSumGrid::MgSumGrid(const MinigameSetup& setup) : MiniGameBase("MgSumGrid", TYPE, setup) {}

MgSumGrid::~MgSumGrid() = default;

void MgSumGrid::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_SUMGRID);
}

void MgSumGrid::createContent() {
    MiniGameBase::createContent();
    // The board is filled before the first turn is logged, since announceTurn reads it.
    board_.build(standardRandom());
    buildCalculator();
    announceTurn();
    // The board takes input at once: there is nothing to start.
    beginWithTutorial();
}

void MgSumGrid::buildCalculator() {
    // Buttons are added in KEYS order, so calculator_[i] belongs to KEYS[i]; calculatorButton
    // depends on this.
    for (const CalculatorKey& key : KEYS) {
        // The two operation keys have their own face; all ten digits share one.
        Texture* normal = key.id == BUTTON_SUBTRACT ? Res::MG_SUMGRID_BTN_SUB_NORM.get()
                          : key.id == BUTTON_ADD    ? Res::MG_SUMGRID_BTN_ADD_NORM.get()
                                                    : Res::MG_SUMGRID_BTN_NORMAL.get();
        auto button = std::make_unique<ImageTextButton>(this, Res::MG_SUMGRID_FNT_CALCULATOR, key.label, key.id, normal,
                                                        Res::MG_SUMGRID_BTN_OVER, Res::MG_SUMGRID_BTN_PRESSED);
        button->setRect(WidgetRect{key.x, key.y, 0, 32, 32});
        button->setTextOffset(key.textX, key.textY);
        button->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
        calculator_.push_back(add(std::move(button)));
    }
}

// Finds the id's row in KEYS and returns the button at the same index, so BUTTON_ADD, row 11,
// gives calculator_[11]; an unknown id, or a call before the calculator is built, gives nullptr.
ImageTextButton* MgSumGrid::calculatorButton(int id) const {
    for (std::size_t i = 0; i < std::size(KEYS); ++i) {
        if (KEYS[i].id == id && i < calculator_.size()) return calculator_[i];
    }
    return nullptr;
}

void MgSumGrid::showTutorial() {
    showDoctorMessage(label("MG_SUMGRID_TUTORIAL_CAPTION"), label("MG_SUMGRID_TUTORIAL_MESSAGE"), DIALOG_TUTORIAL);
}

void MgSumGrid::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    // Only releases act; ids 0 to 9 are the digit keys, whatever their place on the keypad.
    if (event != BTN_EVENT_UP) return;
    if (buttonId == BUTTON_ADD) board_.setOperation(SumGridBoard::ADD);
    else if (buttonId == BUTTON_SUBTRACT) board_.setOperation(SumGridBoard::SUBTRACT);
    else if (buttonId >= 0 && buttonId <= 9) pressDigit(buttonId);
}

bool MgSumGrid::onGameKey(const KeyEvent& event) {
    // Releases are left unhandled, while a press of any of the twelve keys is consumed.
    if (event.type != KeyEvent::KEY_PRESSED) return false;
    // Prefers the typed character and falls back to the key code when it is zero; '7' becomes
    // button 7 as '7' - '0'.
    const int typed = event.character ? event.character : event.key;
    if (typed >= '0' && typed <= '9') onButtonEvent(typed - '0', BTN_EVENT_UP);
    else if (typed == '+') onButtonEvent(BUTTON_ADD, BTN_EVENT_UP);
    else if (typed == '-') onButtonEvent(BUTTON_SUBTRACT, BTN_EVENT_UP);
    else return false;
    return true;
}

void MgSumGrid::pressDigit(int digit) {
    // Home is home: a step off the goal would finish the game twice.
    if (reachedGoal_ || busy()) return;
    // A negative result means the board made no move, so nothing is played, counted or logged.
    const int to = board_.pressDigit(digit);
    if (to < 0) return;
    if (Sound* sound = Res::SFX_MG_PIRATE_MOVES) sound->playSound();
    // Set before the score is recorded, so every later digit is refused by the guard above.
    reachedGoal_ = to == SumGridBoard::GOAL_TILE;
    // moves_ counts only moves that happened; the log numbers the next one as moves_ + 1.
    ++moves_;
    if (reachedGoal_) {
        commitScore();
        return;
    }
    announceTurn();
}

void MgSumGrid::announceTurn() const {
    const int at = board_.currentTile();
    Log::diag() << "event: turn n=" << moves_ + 1 << " at=" << at << " value=" << board_.tile(at).value
                << " target=" << SumGridBoard::GOAL_TILE << " path=" << SumGridBoard::pathText(board_.bestPath())
                << " best=" << board_.bestScore();
}

void MgSumGrid::commitScore() { recordScore(&Statistics::problemSolving, board_.score()); }

void MgSumGrid::drawBackground(Graphics* g) {
    g->drawImage(0, 0, Res::MG_SUMGRID_BG, Color::white());
    g->drawImage(760, 278, Res::MG_SUMGRID_CALC_BG, Color::white());
    const auto& rubble = board_.rubble();
    // The two rubble images sit at the top left corners of the board's first two rubble tiles.
    g->drawImage(board_.tile(rubble[0]).rect.x, board_.tile(rubble[0]).rect.y, Res::MG_SUMGRID_IMG_RUBBLE1,
                 Color::white());
    g->drawImage(board_.tile(rubble[1]).rect.x, board_.tile(rubble[1]).rect.y, Res::MG_SUMGRID_IMG_RUBBLE2,
                 Color::white());
    const int at = board_.currentTile();
    // With no current tile, neither the pirate nor the display text is drawn.
    if (at >= 0) {
        const WidgetRect& where = board_.tile(at).rect;
        g->drawImage(where.x - 10, where.y - 54, Res::MG_SUMGRID_IMG_PIRATE, Color::white());
        if (AngelFont* display = Res::MG_SUMGRID_FNT_CALC_DISP)
            display->drawText(g, 778, 290, board_.displayText(), REACHABLE_COLOUR);
    }
    // Over the pirate, who stands tall into the tile above his: every digit
    // stays readable, on a dark shadow where he is behind it.
    if (AngelFont* font = Res::MG_SUMGRID_FNT_GRID) {
        for (const SumGridTile& tile : board_.tiles()) {
            // Tiles with a negative value have no digit to show.
            if (tile.value < 0) continue;
            const std::string digit = std::to_string(tile.value);
            // The shadow goes first, 2 pixels down and right, then the digit over it.
            font->drawText(g, tile.rect.x + 22, tile.rect.y + 10, digit, DIGIT_SHADOW);
            // Digits of tiles the board marks reachable take REACHABLE_COLOUR, the rest
            // DIGIT_COLOUR.
            font->drawText(g, tile.rect.x + 20, tile.rect.y + 8, digit,
                           tile.reachable ? REACHABLE_COLOUR : DIGIT_COLOUR);
        }
    }
    drawNumber(g, board_.score(), 61, 48);
}
