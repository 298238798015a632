#include "media/FrameDamage.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// More rectangles than this are joined: each one replays the whole frame.
constexpr std::size_t MAX_RECTS = 4;
// Two rectangles whose joined box adds no more than this many pixels are joined.
constexpr long long JOIN_SLACK = 48 * 48;

}  // namespace

// The two frames' calls are walked side by side; what one has and the other
// lacks at that place is damage, where it was and where it is. The calls both
// have stay in their order, so a pixel no damage touches sees the same calls.
bool frameDamage(const DrawnFrame& wasFrame, const DrawnFrame& nowFrame, const PixelBox& window,
                 std::vector<PixelBox>& rects) {
    const std::vector<DrawnCall>& was = wasFrame.calls;
    const std::vector<DrawnCall>& now = nowFrame.calls;
    const auto same = [&](const DrawnCall& a, const DrawnCall& b) {
        return a.hash == b.hash && a.end - a.begin == b.end - b.begin &&
               std::memcmp(wasFrame.bytes.data() + a.begin, nowFrame.bytes.data() + b.begin, a.end - a.begin) == 0;
    };
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> wasAt, nowAt;
    for (std::size_t i = 0; i < was.size(); ++i) wasAt[was[i].hash].push_back(i);
    for (std::size_t j = 0; j < now.size(); ++j) nowAt[now[j].hash].push_back(j);
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    // The first call at or after `from` in `in` that is `wanted`.
    const auto next = [&](const std::unordered_map<std::uint64_t, std::vector<std::size_t>>& at,
                          const std::vector<DrawnCall>& in, bool inWas, const DrawnCall& wanted, std::size_t from) {
        const auto found = at.find(wanted.hash);
        if (found == at.end()) return NONE;
        for (auto k = std::lower_bound(found->second.begin(), found->second.end(), from); k != found->second.end(); ++k)
            if (inWas ? same(in[*k], wanted) : same(wanted, in[*k])) return *k;
        return NONE;
    };
    std::vector<PixelBox> boxes;
    std::size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (same(was[i], now[j])) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t k = next(wasAt, was, true, now[j], i);
        const std::size_t l = next(nowAt, now, false, was[i], j);
        if (k == NONE && l == NONE) {
            boxes.push_back(was[i++].box);
            boxes.push_back(now[j++].box);
        } else if (l == NONE || (k != NONE && k - i <= l - j)) {
            while (i < k) boxes.push_back(was[i++].box);
        } else {
            while (j < l) boxes.push_back(now[j++].box);
        }
    }
    while (i < was.size()) boxes.push_back(was[i++].box);
    while (j < now.size()) boxes.push_back(now[j++].box);

    const auto unite = [](const PixelBox& a, const PixelBox& b) {
        return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    const auto overlap = [](const PixelBox& a, const PixelBox& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    rects.clear();
    for (PixelBox b : boxes) {
        if (b.empty()) continue;
        for (std::size_t r = 0; r < rects.size();) {
            const PixelBox u = unite(rects[r], b);
            if (overlap(rects[r], b) || u.area() <= rects[r].area() + b.area() + JOIN_SLACK) {
                b = u;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(r));
                r = 0;
            } else {
                ++r;
            }
        }
        rects.push_back(b);
    }
    // Each rectangle replays the frame: join the pair that grows least until few are left.
    while (rects.size() > MAX_RECTS) {
        std::size_t bestA = 0, bestB = 1;
        long long best = -1;
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const long long growth = unite(rects[a], rects[b]).area() - rects[a].area() - rects[b].area();
                if (best < 0 || growth < best) {
                    best = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        rects[bestA] = unite(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        // A joined box may now overlap another: join those too, so no pixel is drawn twice.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t a = 0; a < rects.size() && !joined; ++a)
                for (std::size_t b = a + 1; b < rects.size() && !joined; ++b)
                    if (overlap(rects[a], rects[b])) {
                        rects[a] = unite(rects[a], rects[b]);
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                        joined = true;
                    }
        }
    }
    long long area = 0;
    for (const PixelBox& r : rects) area += r.area();
    // Nothing drawn changed (a state set and unused), or most of the window did: drawn whole.
    return !rects.empty() && area * 10 < window.area() * 6;
}
