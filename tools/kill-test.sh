#!/usr/bin/env bash
# The crash-safety test with many more kills than ./check uses (default 1000):
#   tools/kill-test.sh [KILLS]
# SEEKWISE_BUILD=build-sanitize runs it on the sanitized build (after
# ./check --sanitize), with the environment the sanitized tests have.
set -euo pipefail
cd "$(dirname "$0")/.."
export SEEKWISE_KILLS=${1:-1000}
build=${SEEKWISE_BUILD:-build}
if [ "$build" = build-sanitize ]; then
  source tools/setup.sh
  seekwise_sanitizer_env
fi
exec tools/with-desktop.sh "$build"/tests/e2e_tests --gtest_filter='CrashSafetyE2e.*'
