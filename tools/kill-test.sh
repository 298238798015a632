#!/usr/bin/env bash
# The crash-safety test with many more kills than ./check uses (default 1000):
#   tools/kill-test.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
export SEEKWISE_KILLS=${1:-1000}
exec tools/with-desktop.sh build/tests/e2e_tests --gtest_filter='CrashSafetyE2e.*'
