#pragma once

#include "Check.h"

// Generates the daily scene of each of `days` days from firstDay (PlayDate
// day numbers) on `threads` threads and runs the scene checks on each; the
// number of problems found.
int checkDailyScenes(CheckContext& c, int firstDay, int days, int threads);
