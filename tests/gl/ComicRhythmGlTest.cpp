// The comic book and rhythm notes on the generated pack, driven frame by frame.
#include "gl/MinigameGlFixture.h"
#include "gui/HintButton.h"
#include "minigames/ComicBookObject.h"
#include "minigames/MgComicBook.h"
#include "minigames/MgRhythmNotes.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Beats and glides are timed in 20 ms frames here.
class ComicRhythmGlTest : public MinigameGlTest {
protected:
    void SetUp() override {
        MinigameGlTest::SetUp();
        std::srand(7);
    }
    // Without the tutorial, so play starts at once; quick play records nothing.
    template <class T>
    T* start(int variant = 0) {
        return startAlone<T>(false, true, variant);
    }
    void frames(int count, int ms = 20) { MinigameGlTest::frames(count, ms); }
    template <class Condition>
    bool framesUntil(Condition done, int limit = 2000) {
        return MinigameGlTest::framesUntil(done, limit);
    }
};

// ---- comic book ----

struct Pair {
    ComicBookObject* a = nullptr;
    ComicBookObject* b = nullptr;
};

ComicBookObject* partnerOf(MgComicBook* game, ComicBookObject* piece) {
    for (ComicBookObject* other : game->pieces())
        if (other != piece && other->pickable() && piece->belongsWith(*other) && other->belongsWith(*piece))
            return other;
    return nullptr;
}

// The pairs in page order, the first pickable piece's pair first.
std::vector<Pair> pairsOf(MgComicBook* game) {
    std::vector<Pair> pairs;
    for (ComicBookObject* piece : game->pieces()) {
        if (!piece->pickable() || piece->majorGroupID() > piece->minorGroupID()) continue;
        pairs.push_back({piece, partnerOf(game, piece)});
    }
    return pairs;
}

// Where a click reaches this piece: over it, under no later piece.
void clickPiece(TestApp& app, MgComicBook* game, ComicBookObject* piece) {
    const auto& all = game->pieces();
    std::vector<ComicBookObject*> above;
    bool later = false;
    for (ComicBookObject* p : all) {
        if (later) above.push_back(p);
        later = later || p == piece;
    }
    int x = 0, y = 0;
    ASSERT_TRUE(piece->clickPoint(above, x, y));
    click(app, x, y);
}

TEST_F(ComicRhythmGlTest, EachVariantLaysOutItsOwnPage) {
    const struct {
        int variant;
        int pairs;
        const char* folder;
    } cases[] = {{0, 20, "content/minigames/06/S01/"},
                 {1, 13, "content/minigames/06/S02/"},
                 {2, 13, "content/minigames/06/S02/"}};
    for (const auto& c : cases) {
        MgComicBook* game = start<MgComicBook>(c.variant);
        EXPECT_EQ(game->folder(), c.folder);
        EXPECT_EQ(game->pairsTotal(), c.pairs);
        const auto pairs = pairsOf(game);
        EXPECT_EQ(static_cast<int>(pairs.size()), c.pairs) << "variant " << c.variant;
        for (const Pair& p : pairs) EXPECT_NE(p.b, nullptr);
        EXPECT_FALSE(game->hintButton()->isEnabled()) << "the hint charges first";
        app.popState();
        frames(1);
    }
}

TEST_F(ComicRhythmGlTest, PairsScoreTenAWrongPairCostsOneAndTheSamePieceTwiceNothing) {
    MgComicBook* game = start<MgComicBook>(1);
    const auto pairs = pairsOf(game);
    ASSERT_GE(pairs.size(), 3u);
    clickPiece(app, game, pairs[0].a);
    EXPECT_TRUE(pairs[0].a->isSelected());
    clickPiece(app, game, pairs[0].a);
    EXPECT_FALSE(pairs[0].a->isSelected());
    EXPECT_EQ(game->score(), 0) << "the same piece twice unselects it";
    click(app, 5, 5);
    EXPECT_EQ(game->firstPick(), nullptr) << "the desk is scenery";

    clickPiece(app, game, pairs[0].a);
    clickPiece(app, game, pairs[1].a);
    clickPiece(app, game, pairs[1].b);
    clickPiece(app, game, pairs[2].a);
    EXPECT_EQ(game->score(), -2) << "two wrong pairs";
    EXPECT_EQ(game->pairsFound(), 0);

    clickPiece(app, game, pairs[2].b);
    clickPiece(app, game, pairs[2].a);
    EXPECT_EQ(game->score(), 8);
    EXPECT_EQ(game->pairsFound(), 1);
    ASSERT_TRUE(framesUntil([&] { return pairs[2].a->isPlaced() && pairs[2].b->isPlaced(); }));
    EXPECT_EQ(pairs[2].a->getRect().width, 0) << "a placed piece takes no pointer";
    EXPECT_EQ(pairs[2].a->posX(), pairs[2].a->targetX());
    EXPECT_EQ(pairs[2].a->posY(), pairs[2].a->targetY());
    EXPECT_LT(pairs[2].a->posX(), 460) << "the page lies on the left";
}

TEST_F(ComicRhythmGlTest, AMatchedPairIsTakenAtOnceWhileItGlides) {
    MgComicBook* game = start<MgComicBook>(0);
    const auto pairs = pairsOf(game);
    const Pair first = pairs[0];
    clickPiece(app, game, first.a);
    clickPiece(app, game, first.b);
    ASSERT_EQ(game->score(), 10);

    // Picked again on its way, the pair would be found twice.
    const int x0 = first.a->posX(), y0 = first.a->posY();
    frames(2, 1);
    ASSERT_TRUE(first.a->posX() != x0 || first.a->posY() != y0) << "on its way";
    clickPiece(app, game, first.a);
    clickPiece(app, game, first.b);
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->pairsFound(), 1);
    EXPECT_EQ(game->firstPick(), nullptr);

    // Hovered on its way: no outline.
    frames(1);
    ASSERT_FALSE(first.a->isPlaced()) << "still on its way";
    EXPECT_FALSE(first.a->isOutlined());
    const WidgetRect now = first.a->getRect();
    for (int x : {5, now.x + now.width / 2}) {
        const int y = x == 5 ? 5 : now.y + now.height / 2;
        MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, x, y, 0);
        app.setMousePosition({x, y});
        app.mouse(&move);
    }
    EXPECT_FALSE(first.a->isOutlined());

    // The hint shows the next pair, not the one on its way.
    game->useHint();
    EXPECT_FALSE(first.a->isOutlined());
    EXPECT_FALSE(first.b->isOutlined());
    EXPECT_TRUE(pairs[1].a->isOutlined());
    EXPECT_TRUE(pairs[1].b->isOutlined());
    EXPECT_TRUE(game->hintButton()->isRecharging());
}

TEST_F(ComicRhythmGlTest, TheWholePageEndsTheGameAndTheHintThenDoesNothing) {
    MgComicBook* game = start<MgComicBook>(1);
    for (const Pair& p : pairsOf(game)) {
        clickPiece(app, game, p.a);
        clickPiece(app, game, p.b);
    }
    EXPECT_EQ(game->pairsFound(), 13);
    EXPECT_EQ(game->score(), 130);
    EXPECT_TRUE(game->frameDialogOpen()) << "the finished message";
    ASSERT_TRUE(framesUntil([&] {
        for (ComicBookObject* p : game->pieces())
            if (p->pickable() && !p->isPlaced()) return false;
        return true;
    }));
    ASSERT_TRUE(framesUntil([&] { return !game->hintButton()->isRecharging(); }, 1000));
    game->useHint();
    for (ComicBookObject* p : game->pieces()) EXPECT_FALSE(p->isOutlined());
    EXPECT_FALSE(game->hintButton()->isRecharging()) << "no charge spent on nothing";
}

// ---- rhythm notes ----

class RhythmPlay {
public:
    explicit RhythmPlay(TestApp& app) : app_(app) {}
    void down(int pad) {
        MouseEvent e = mouseEvent(MouseEvent::MOUSE_BUTTON_DOWN, centreX(pad), centreY(pad));
        app_.setMousePosition({e.x, e.y});
        app_.mouse(&e);
    }
    void up(int pad) {
        MouseEvent e = mouseEvent(MouseEvent::MOUSE_BUTTON_UP, centreX(pad), centreY(pad));
        app_.mouse(&e);
    }
    static int centreX(int pad) { return PADS[pad][0]; }
    static int centreY(int pad) { return PADS[pad][1]; }

private:
    static constexpr int PADS[4][2] = {{374, 660}, {439, 549}, {584, 548}, {651, 660}};
    TestApp& app_;
};

TEST_F(ComicRhythmGlTest, RhythmPadsAreFoundByTheirAreas) {
    for (int pad = 0; pad < 4; ++pad)
        EXPECT_EQ(MgRhythmNotes::padAt(RhythmPlay::centreX(pad), RhythmPlay::centreY(pad)), pad);
    EXPECT_EQ(MgRhythmNotes::padAt(512, 300), -1);
    EXPECT_EQ(MgRhythmNotes::padAt(315, 620), 0);
    EXPECT_EQ(MgRhythmNotes::padAt(433, 620), -1) << "right edge is outside";
    const int beats[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    int total = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        EXPECT_EQ(MgRhythmNotes::beatsFor(turn), beats[turn - 1]);
        total += MgRhythmNotes::beatsFor(turn);
    }
    EXPECT_EQ(total * MgRhythmNotes::BEAT_POINTS, 400);
}

TEST_F(ComicRhythmGlTest, RhythmScoresEachBeatOnceAndTheTimerEndsATurn) {
    MgRhythmNotes* game = start<MgRhythmNotes>();
    RhythmPlay pads(app);
    click(app, 512, 477);
    ASSERT_EQ(game->turn(), 1);
    EXPECT_TRUE(game->inputLocked()) << "locked while the rhythm plays";
    pads.down(0);
    pads.up(0);
    EXPECT_EQ(game->answerPos(), 0);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    EXPECT_GE(game->timeLeft(), 95) << "the bar is full when the answers open";

    // Presses past the rhythm's end, before any release, are no answers.
    const std::vector<int> rhythm = game->sequence();
    for (int beat : rhythm) pads.down(beat);
    pads.down(rhythm[0]);
    pads.down(rhythm[0]);
    EXPECT_EQ(game->answerPos(), static_cast<int>(rhythm.size()));
    EXPECT_EQ(game->score(), 10 * static_cast<int>(rhythm.size()));
    pads.up(rhythm[0]);
    EXPECT_EQ(game->turn(), 2);
    EXPECT_TRUE(game->inputLocked());

    // Turn 2: one beat, then the time runs out; help freezes the bar meanwhile.
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    const int second = game->sequence()[0];
    pads.down(second);
    pads.up(second);
    frames(50);
    const int left = game->timeLeft();
    EXPECT_LT(left, 100);
    EXPECT_GT(left, 0);
    click(app, 999, 25);
    frames(60);
    EXPECT_EQ(game->timeLeft(), left) << "help freezes the timer";
    MessageDialogSimple* help = nullptr;
    for (Widget* w : game->widgetManager()->widgets())
        if (auto* d = dynamic_cast<MessageDialogSimple*>(w)) help = d;
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(framesUntil([&] { return help->isContentVisible(); }));
    const WidgetRect ok = help->okButton()->getRect();
    click(app, ok.x + ok.width / 2, ok.y + ok.height / 2);
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 3; }, 1500));
    EXPECT_EQ(game->score(), 10 * static_cast<int>(rhythm.size()) + 10) << "the beat not entered scores nothing";
}

}  // namespace
