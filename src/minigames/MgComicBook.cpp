/*
 * Runs the comic-pair game. The constructor reads the finished and scattered pages; createContent
 * builds one ComicBookObject per scattered piece plus the hint button, and a click on a piece
 * calls onPiecePicked. Picks come in twos, held in firstPick_ and secondPick_. A matching pair is
 * taken and sent to its place on the finished page, and the score is committed when pairsFound_
 * reaches pairsTotal_. A page that cannot be read leaves problem_ set, which createContent turns
 * into an error exit.
 */
#include "minigames/MgComicBook.h"

#include "engine/GameApp.h"
#include "gui/HintButton.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/ResourceManager.h"
#include "media/Sound.h"
#include "minigames/ComicBookObject.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/Log.h"

#include <cstdio>

// pairsTotal_ starts from the variant's count and may be lowered below to what the page holds.
MgComicBook::MgComicBook(const MinigameSetup& setup)
    : MiniGameBase("MgComicBook", TYPE, setup), variant_(setup.variant), pairsTotal_(pairsFor(setup.variant)),
      folder_(folderFor(setup.variant)) {
    std::string problem;
    // The finished page is read first, and on its failure the scattered page is not read, so
    // problem_ names a single file.
    if (!ComicPage::read(setup.resolver, folder_, FINISHED_PAGE, solvedLayout_, problem))
        problem_ = folder_ + FINISHED_PAGE + ": " + problem;
    else if (!ComicPage::read(setup.resolver, folder_, SCATTERED_PAGE, startLayout_, problem))
        problem_ = folder_ + SCATTERED_PAGE + ": " + problem;
    if (!problem_.empty()) return;
    // The game ends when every pair is found: it can only count those the page holds.
    const int pairs = startLayout_.pairCount();
    // For example, a page holding 13 pairs in variant 0, whose count is 20, lowers pairsTotal_ to
    // 13 so that finding the last pair still ends the game.
    if (pairs == 0) {
        problem_ = folder_ + SCATTERED_PAGE + ": no pair of pieces; nothing to play";
    } else if (pairs < pairsTotal_) {
        ContentWarnings::warn(folder_ + SCATTERED_PAGE, "Scene", "", "",
                              std::to_string(pairs) + " pair(s) of pieces, the game counts " +
                                  std::to_string(pairsTotal_) + "; it ends after " + std::to_string(pairs));
        pairsTotal_ = pairs;
    }
}

MgComicBook::~MgComicBook() = default;

// Every variant other than 0 uses the S02 folder, so variants 1 and 2 share one page.
std::string MgComicBook::folderFor(int variant) {
    return variant == 0 ? "content/minigames/06/S01/" : "content/minigames/06/S02/";
}

void MgComicBook::registerResources() {
    MiniGameBase::registerResources();
    resourceManager()->registerGroup(ResourceGroupId::MG_COMICBOOK);
}

// The cache is keyed by the unlocalized path, so pieces sharing an image share one texture. The
// resource manager owns it, and textures_ only points to it.
Texture* MgComicBook::pieceTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto known = textures_.find(path);
    if (known != textures_.end()) return known->second;
    // The balloons speak the player's language.
    auto texture = std::make_unique<GLTexture>(resolver(), resolver().localized(path), nullptr);
    Texture* loaded = texture.get();
    resourceManager()->addTexture(std::move(texture));
    textures_[path] = loaded;
    return loaded;
}

void MgComicBook::createContent() {
    MiniGameBase::createContent();
    if (!problem_.empty()) {
        // Without its page the game cannot be played: the run ends here.
        Log::error(problem_);
        if (app()) app()->exitWithError();
        return;
    }
    // Pieces are added in file order, so later pieces draw above earlier ones; announceTurn relies
    // on that order for covering.
    for (const ItemAttributes& record : startLayout_.pieces) {
        auto piece =
            std::make_unique<ComicBookObject>(this, pieceTexture(record.image), static_cast<int>(record.x),
                                              static_cast<int>(record.y), record.majorGroupID, record.minorGroupID);
        pieces_.push_back(add(std::move(piece)));
    }
    // Moves the frame's buttons above the pieces just added.
    helpButton()->bringToFront();
    skipButton()->bringToFront();
    auto hint =
        std::make_unique<HintButton>(this, 957, 308, 64, 64, Res::MG_COMICBOOK_BTN_HINT_NORMAL,
                                     Res::MG_COMICBOOK_BTN_HINT_OVER, Res::MG_COMICBOOK_BTN_HINT_CLOSED, BUTTON_HINT);
    hint->setGlow(Res::MG_COMICBOOK_BTN_HINT_OVER);
    hint->setRechargeTime(HINT_RECHARGE_MS);
    hint->setSounds(Res::SFX_SUB_MENU_CLICK, Res::SFX_SUB_MENU_HOVER);
    hintButton_ = add(std::move(hint));
    announceTurn();
    // Discharging starts the recharge. When the tutorial comes first, onHidden does this as the
    // tutorial closes.
    if (!beginWithTutorial()) hintButton_->discharge();
}

void MgComicBook::showTutorial() {
    showDoctorMessage(label("MG_COMICBOOK_TUTORIAL_CAPTION"), label("MG_COMICBOOK_TUTORIAL_MESSAGE"), DIALOG_TUTORIAL);
}

void MgComicBook::onHidden(int action) {
    MiniGameBase::onHidden(action);
    if (action == DIALOG_TUTORIAL && hintButton_) hintButton_->discharge();
}

void MgComicBook::onButtonEvent(int buttonId, int event) {
    MiniGameBase::onButtonEvent(buttonId, event);
    if (event == BTN_EVENT_UP && buttonId == BUTTON_HINT && !busy()) useHint();
}

void MgComicBook::useHint() {
    // The first untaken pickable piece in list order is shown, together with every untaken piece
    // whose ids are its ids swapped.
    ComicBookObject* shown = nullptr;
    for (ComicBookObject* piece : pieces_) {
        // A matched piece is on its way: showing it would show a pair already found.
        if (!piece->pickable() || piece->isTaken()) continue;
        shown = piece;
        break;
    }
    if (!shown) return;
    shown->flash();
    for (ComicBookObject* other : pieces_)
        if (other != shown && !other->isTaken() && other->majorGroupID() == shown->minorGroupID() &&
            other->minorGroupID() == shown->majorGroupID())
            other->flash();
    Log::diag() << "event: hint pair=" << shown->majorGroupID() << "," << shown->minorGroupID();
    if (hintButton_) hintButton_->discharge();
}

void MgComicBook::onPiecePicked(ComicBookObject* piece) {
    // A matched piece is taken at once: clicking it while it glides forms no new pair.
    if (!piece || piece->isTaken() || committed_ || busy()) return;
    if (!firstPick_) {
        firstPick_ = piece;
        // A piece with an id below zero becomes the first pick but is not highlighted.
        if (piece->majorGroupID() < 0 || piece->minorGroupID() < 0) return;
        piece->setSelected(true);
        return;
    }
    secondPick_ = piece;
    // Picking the same piece twice drops the pick with no score change.
    if (firstPick_ == secondPick_) {
        firstPick_->setSelected(false);
        firstPick_ = secondPick_ = nullptr;
        return;
    }
    // belongsWith compares only the first pick's major id with the second's minor id.
    if (firstPick_->belongsWith(*secondPick_)) {
        for (ComicBookObject* matched : {firstPick_, secondPick_}) {
            // Each piece looks up its own ids on the finished page.
            const ItemAttributes place = solvedLayout_.placeOf(matched->majorGroupID(), matched->minorGroupID());
            // take comes before moveTo, so a click during the glide is already ignored.
            matched->take();
            matched->moveTo(static_cast<int>(place.x), static_cast<int>(place.y));
        }
        ++pairsFound_;
        showFeedback(true, true);
        score_ += PAIR_POINTS;
        if (Sound* moves = Res::SFX_MG_COMIC_MOVES) moves->playSound();
    } else {
        showFeedback(false, true);
        score_ -= WRONG_PAIR_COST;
    }
    // Both picks are cleared whether or not they matched, so a wrong pair starts over.
    firstPick_->setSelected(false);
    firstPick_ = secondPick_ = nullptr;
    // Equality fires once, as the count reaches the total; commitScore also guards itself with
    // committed_.
    if (pairsFound_ == pairsTotal_) {
        commitScore();
        return;
    }
    announceTurn();
}

// Does work only when the log is verbose, so turn_ counts only logged turns. For each untaken
// pickable piece whose major id is at most its minor id, it takes the first untaken piece that
// belongs with it both ways. It logs one uncovered point on each piece, as "ax,ay+bx,by" joined by
// ";". A pair lacking such a point on either piece is left out.
void MgComicBook::announceTurn() {
    if (!Log::verbose()) return;
    std::string pairs;
    int open = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        ComicBookObject* a = pieces_[i];
        if (!a->pickable() || a->isTaken() || a->majorGroupID() > a->minorGroupID()) continue;
        for (std::size_t j = 0; j < pieces_.size(); ++j) {
            ComicBookObject* b = pieces_[j];
            if (b == a || b->isTaken() || !a->belongsWith(*b) || !b->belongsWith(*a)) continue;
            int ax = 0, ay = 0, bx = 0, by = 0;
            // Pieces after index i in the list draw above piece i and may cover it.
            const std::vector<ComicBookObject*> aboveA(pieces_.begin() + static_cast<long>(i) + 1, pieces_.end());
            const std::vector<ComicBookObject*> aboveB(pieces_.begin() + static_cast<long>(j) + 1, pieces_.end());
            if (!a->clickPoint(aboveA, ax, ay) || !b->clickPoint(aboveB, bx, by)) continue;
            char text[64];
            // snprintf truncates at the 64-byte buffer rather than overrunning it.
            std::snprintf(text, sizeof text, "%s%d,%d+%d,%d", open ? ";" : "", ax, ay, bx, by);
            pairs += text;
            ++open;
            break;
        }
    }
    Log::diag() << "event: turn n=" << ++turn_ << " found=" << pairsFound_ << " total=" << pairsTotal_
                << " pairs=" << (pairs.empty() ? "none" : pairs);
}

void MgComicBook::commitScore() {
    if (committed_) return;
    committed_ = true;
    recordScore(&Statistics::problemSolving, score_);
}

void MgComicBook::drawForeground(Graphics* g) {
    if (!clockRunning()) return;
    // Variant 0 draws the score near the bottom of the screen, and the others near the top.
    const int y0 = variant_ == 0 ? 716 : 16;
    AngelFont* list = Res::FONT_ITEM_NORMAL_LIST;
    if (list) list->drawText(g, 55, y0 - 14, label("MG_BASE_SCORE"), Color::white());
    drawNumber(g, score_, 61, y0);
    drawFeedback(g, 448, 320);
    if (list) list->drawText(g, 440, 700, label("MG_COMICBOOK_ITEMS_FOUND"), Color::white());
    if (AngelFont* numbers = Res::FONT_NUMBERS_BIG)
        numbers->drawTextInRect(g, WidgetRect{460, 720, 0, 40, 20},
                                std::to_string(pairsFound_) + "/" + std::to_string(pairsTotal_), Color::white(),
                                Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
}
