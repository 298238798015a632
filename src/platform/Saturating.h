#pragma once

#include <climits>

// Sums that stop at the ends of int instead of wrapping: counters such as the
// play time run for years of milliseconds.
inline int addSaturating(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}
