#include "minigames/SumGridBoard.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <queue>
#include <utility>

namespace {

constexpr int GRID_LEFT = 350;
constexpr int GRID_TOP = 219;
constexpr int PITCH = 65;  // 64-pixel cells, 1-pixel gaps
// Farther than one pitch, nearer than two: the orthogonal neighbours.
constexpr int NEIGHBOUR_REACH = 68;
// 25 tiles times the few scores a way can carry is far below this; the cap
// only keeps a change to the scoring from turning the search endless.
constexpr std::size_t MAX_SEARCH_STATES = 4096;

}  // namespace

SumGridBoard::SumGridBoard() : tiles_(TILE_COUNT) {
    for (int k = 0; k < TILE_COUNT; ++k) {
        tiles_[static_cast<std::size_t>(k)].rect = {GRID_LEFT + PITCH * (k % COLUMNS), GRID_TOP + PITCH * (k / COLUMNS),
                                                    0, 64, 64};
    }
}

void SumGridBoard::build(const RandomSource& random) {
    // Rubble above the goal with equal digits left and right of the tile
    // beside it (and rarer knots) leave no way in; the player would be stuck.
    for (int deals = 0; deals < MAX_DEALS; ++deals) {
        deal(random);
        if (hasWayHome()) return;
    }
}

bool SumGridBoard::hasWayHome() const { return currentTile() == GOAL_TILE || !bestPath().empty(); }

void SumGridBoard::deal(const RandomSource& random) {
    std::vector<int> values;
    for (int set = 0; set < TILE_COUNT / 10; ++set) {
        for (int digit = 0; digit < 10; ++digit) values.push_back(digit);
    }
    for (int extra = 0; extra < TILE_COUNT % 10; ++extra) values.push_back(random() % 10);
    shuffleWithRandom(values, random);
    std::array<int, TILE_COUNT> layout{};
    for (int k = 0; k < TILE_COUNT; ++k) layout[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(k)];
    // Row 1, then row 2 or 3: never the start or the goal, and never the same tile.
    const int first = random() % 5 + 5;
    const int second = random() % 10 + 10;
    layout[static_cast<std::size_t>(first)] = RUBBLE;
    layout[static_cast<std::size_t>(second)] = RUBBLE;
    setLayout(layout, first, second);
}

void SumGridBoard::setLayout(const std::array<int, TILE_COUNT>& values, int firstRubble, int secondRubble) {
    for (int k = 0; k < TILE_COUNT; ++k)
        tiles_[static_cast<std::size_t>(k)].value = values[static_cast<std::size_t>(k)];
    rubble_ = {firstRubble, secondRubble};
    score_ = 0;
    operation_ = ADD;
    placePirateOnStart();
}

void SumGridBoard::placePirateOnStart() {
    for (SumGridTile& t : tiles_) t.current = false;
    tiles_[START_TILE].current = true;
    updateReachable();
}

int SumGridBoard::currentTile() const {
    for (int k = TILE_COUNT - 1; k >= 0; --k) {
        if (tiles_[static_cast<std::size_t>(k)].current) return k;
    }
    return -1;
}

std::vector<int> SumGridBoard::reachableTiles() const {
    std::vector<int> list;
    for (int k = 0; k < TILE_COUNT; ++k) {
        if (tiles_[static_cast<std::size_t>(k)].reachable) list.push_back(k);
    }
    return list;
}

std::vector<int> SumGridBoard::reachableFrom(int from) const {
    const WidgetRect& p = tiles_[static_cast<std::size_t>(from)].rect;
    std::vector<int> list;
    for (int k = 0; k < TILE_COUNT; ++k) {
        const SumGridTile& t = tiles_[static_cast<std::size_t>(k)];
        const int dx = std::abs(t.rect.x - p.x);
        const int dy = std::abs(t.rect.y - p.y);
        const bool vertical = dx == 0 && dy < NEIGHBOUR_REACH;
        const bool horizontal = dy == 0 && dx < NEIGHBOUR_REACH;
        // Both hold only for the pirate's own tile.
        if (vertical != horizontal && t.value >= 0) list.push_back(k);
    }
    return list;
}

void SumGridBoard::updateReachable() {
    const int p = currentTile();
    if (p < 0) return;
    for (SumGridTile& t : tiles_) t.reachable = false;
    for (int k : reachableFrom(p)) tiles_[static_cast<std::size_t>(k)].reachable = true;
}

bool SumGridBoard::isGoodMove(const SumGridTile& from, const SumGridTile& to) {
    const bool up = to.rect.x == from.rect.x && to.rect.y < from.rect.y;
    const bool right = to.rect.y == from.rect.y && to.rect.x > from.rect.x;
    return up || right;
}

int SumGridBoard::adjustedScore(int score, bool good) {
    score += good ? GOOD_STEP_POINTS : -BAD_STEP_POINTS;
    return score <= 0 ? 0 : score;
}

void SumGridBoard::adjustScore(bool good) { score_ = adjustedScore(score_, good); }

int SumGridBoard::chooseAmong(const std::vector<int>& reachable, int wanted) const {
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        const SumGridTile& match = tile(reachable[i]);
        if (match.value != wanted) continue;
        // Left and right both match: the right one, unless the left one heads
        // the list (nothing reachable above).
        if (i > 0 && i + 1 < reachable.size()) {
            const SumGridTile& following = tile(reachable[i + 1]);
            if (following.rect.y == match.rect.y && following.value == wanted) return reachable[i + 1];
        }
        return reachable[i];
    }
    return -1;
}

int SumGridBoard::targetFor(int digit) const {
    const int p = currentTile();
    if (p < 0) return -1;
    const int wanted = operation_ == ADD ? tile(p).value + digit : tile(p).value - digit;
    return chooseAmong(reachableTiles(), wanted);
}

bool SumGridBoard::movePirate(int to) {
    const int p = currentTile();
    if (p >= 0) tiles_[static_cast<std::size_t>(p)].current = false;
    tiles_[static_cast<std::size_t>(to)].current = true;
    updateReachable();
    return to == GOAL_TILE;
}

int SumGridBoard::pressDigit(int digit) {
    const int to = targetFor(digit);
    if (to < 0) return -1;
    adjustScore(isGoodMove(tile(currentTile()), tile(to)));
    movePirate(to);
    return to;
}

std::vector<SumGridBoard::Step> SumGridBoard::searchBest(int* finalScore) const {
    *finalScore = score_;
    const int from = currentTile();
    if (from < 0 || from == GOAL_TILE) return {};
    // Breadth first over (tile, score): the first time the goal is reached with
    // a score is the shortest way to it; the highest such score wins. The score
    // cannot grow without bound (a step back costs more than a step on earns),
    // so the states are few.
    using State = std::pair<int, int>;
    std::map<State, std::pair<State, Step>> cameFrom;
    std::map<int, std::pair<State, Step>> goalFrom;  // final score -> last state and step
    std::queue<State> open;
    const State origin{from, score_};
    cameFrom[origin] = {origin, Step{}};
    open.push(origin);
    while (!open.empty()) {
        const State state = open.front();
        open.pop();
        const int value = tile(state.first).value;
        const std::vector<int> reachable = reachableFrom(state.first);
        std::vector<int> tried;
        for (int k : reachable) {
            const int wanted = tile(k).value;
            bool seen = false;
            for (int w : tried) seen = seen || w == wanted;
            if (seen) continue;
            tried.push_back(wanted);
            const int to = chooseAmong(reachable, wanted);
            const Step step{wanted >= value ? ADD : SUBTRACT, std::abs(wanted - value), to};
            const State next{to, adjustedScore(state.second, isGoodMove(tile(state.first), tile(to)))};
            if (to == GOAL_TILE) {
                goalFrom.try_emplace(next.second, state, step);
            } else if (cameFrom.size() < MAX_SEARCH_STATES && cameFrom.try_emplace(next, state, step).second) {
                open.push(next);
            }
        }
    }
    if (goalFrom.empty()) return {};
    const auto best = std::prev(goalFrom.end());
    *finalScore = best->first;
    std::vector<Step> path{best->second.second};
    for (State s = best->second.first; s != origin; s = cameFrom[s].first)
        path.insert(path.begin(), cameFrom[s].second);
    return path;
}

std::vector<SumGridBoard::Step> SumGridBoard::bestPath() const {
    int finalScore = 0;
    return searchBest(&finalScore);
}

int SumGridBoard::bestScore() const {
    int finalScore = 0;
    searchBest(&finalScore);
    return finalScore;
}

std::string SumGridBoard::displayText() const {
    const int p = currentTile();
    if (p < 0) return {};
    return std::to_string(tile(p).value) + (operation_ == ADD ? "+" : "-");
}

std::string SumGridBoard::pathText(const std::vector<Step>& path) {
    std::string text;
    for (const Step& step : path) {
        if (!text.empty()) text += ',';
        text += step.operation == ADD ? '+' : '-';
        text += std::to_string(step.digit);
    }
    return text;
}
