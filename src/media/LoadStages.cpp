/*
 * Keeps one atomic nanosecond total per stage and one on/off flag, shared by every thread; a Timer
 * reads the flag once when made and adds its span when destroyed.
 */
#include "media/LoadStages.h"

#include <atomic>

namespace LoadStages {
namespace {
std::atomic<bool> on{false};
std::atomic<long long> nanoseconds[COUNT];
}  // namespace

const char* name(Stage stage) {
    // Listed in the order of the Stage enum, which indexes them.
    static const char* const names[COUNT] = {"read+decode", "pad", "alpha", "filter", "copy", "upload", "wait"};
    return names[stage];
}

void setCounting(bool given) { on.store(given, std::memory_order_relaxed); }

bool counting() { return on.load(std::memory_order_relaxed); }

void reset() {
    for (auto& total : nanoseconds) total.store(0);
}

double totalMs(Stage stage) { return static_cast<double>(nanoseconds[stage].load()) / 1e6; }

void add(Stage stage, std::chrono::steady_clock::duration spent) {
    // Relaxed order suffices: each total is only summed, never used to order other memory.
    nanoseconds[stage].fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count(),
                                 std::memory_order_relaxed);
}

}  // namespace LoadStages
