#!/usr/bin/env bash
# Prints the end of each failed test's output from ctest's last run in the
# build tree TREE: failed-tests.sh TREE
set -uo pipefail
tree=${1:-build}
failed=$tree/Testing/Temporary/LastTestsFailed.log
log=$tree/Testing/Temporary/LastTest.log
[ -s "$failed" ] && [ -f "$log" ] || exit 0
while IFS= read -r line; do
  name=${line#*:}
  echo "==== failed: $name (the end of its output)"
  awk -v name="$name" '
    /^[0-9]+\/[0-9]+ Testing: / { inside = (substr($0, index($0, ": ") + 2) == name) }
    inside && /^<end of output>$/ { inside = 0 }
    inside' "$log" | tail -n 60
done <"$failed"
