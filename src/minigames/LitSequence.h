#pragma once

#include <functional>
#include <memory>
#include <vector>

class Action;

// What both music games play before the player answers: after a lead-in,
// each key or pad in turn waits a gap, lights up with its sound, stays lit
// for a gap and goes dark again.
class LitSequence {
public:
    struct Timing {
        int leadMs = 0;
        int gapMs = 0;
    };
    // Called with the entry as it lights up.
    using Sound = std::function<void(int entry)>;

    // The action that plays the entries: *lit holds the lit one, -1 between them.
    static std::unique_ptr<Action> build(const std::vector<int>& entries, Timing timing, int* lit, Sound sound);
};
