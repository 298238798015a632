#pragma once

#include "minigames/ComicPage.h"
#include "minigames/MiniGameBase.h"

#include <map>
#include <string>
#include <vector>

class ComicBookObject;
class HintButton;
class Texture;

// Problem solving: a comic page cut into pieces that belong together in
// pairs. Two pieces that belong together glide into the finished page (ten
// points); a wrong pair costs one. The hint button shows a pair, then
// recharges. Variant 0 is the first page (20 pairs), 1 and 2 the second (13).
class MgComicBook : public MiniGameBase {
public:
    static constexpr int TYPE = 7;
    static constexpr int BUTTON_HINT = 0;
    static constexpr int HINT_RECHARGE_MS = 10000;
    static constexpr int PAIR_POINTS = 10;
    static constexpr int WRONG_PAIR_COST = 1;
    static constexpr const char* FINISHED_PAGE = "SceneOk.xml";
    static constexpr const char* SCATTERED_PAGE = "SceneNotOk.xml";

    explicit MgComicBook(const MinigameSetup& setup);
    ~MgComicBook() override;

    // The folder of a variant's page files ("content/minigames/06/S01/").
    static std::string folderFor(int variant);
    static int pairsFor(int variant) { return variant == 0 ? 20 : 13; }

    void registerResources() override;
    void createContent() override;
    void drawForeground(Graphics* g) override;
    void onButtonEvent(int buttonId, int event) override;
    void onHidden(int action) override;
    void showTutorial() override;
    void commitScore() override;
    std::string scoreText() override { return pointsText(score_); }

    // A piece reports a left click on its picture.
    void onPiecePicked(ComicBookObject* piece);
    // Flashes one pair still to be found and starts the recharge; nothing
    // when every piece is placed or on its way.
    void useHint();

    int variant() const { return variant_; }
    int score() const { return score_; }
    int pairsFound() const { return pairsFound_; }
    int pairsTotal() const { return pairsTotal_; }
    const std::string& folder() const { return folder_; }
    const std::vector<ComicBookObject*>& pieces() const { return pieces_; }
    HintButton* hintButton() const { return hintButton_; }
    ComicBookObject* firstPick() const { return firstPick_; }
    ComicBookObject* secondPick() const { return secondPick_; }
    // False when a page file could not be read; the game then ends with an error.
    bool pagesRead() const { return problem_.empty(); }

private:
    // What the player must find: every pair still open, with a point to click on each piece.
    void announceTurn();
    Texture* pieceTexture(const std::string& path);

    int variant_;
    int pairsTotal_;
    int pairsFound_ = 0;
    int score_ = 0;
    int turn_ = 0;
    bool committed_ = false;
    std::string folder_;
    HintButton* hintButton_ = nullptr;
    ComicBookObject* firstPick_ = nullptr;
    ComicBookObject* secondPick_ = nullptr;
    std::vector<ComicBookObject*> pieces_;
    ComicPage solvedLayout_;
    ComicPage startLayout_;
    // "<path>: <reason>" of the page that could not be read.
    std::string problem_;
    std::map<std::string, Texture*> textures_;
};
