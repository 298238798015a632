#!/usr/bin/env bash
# Fuzzes one parser:   tools/fuzz.sh TARGET SECONDS
# or each in turn:     tools/fuzz.sh --all SECONDS
# Targets are built with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and seeded from the generated pack. New inputs collect
# in build-sanitize/fuzz/corpus/TARGET; a crash or hang is written to
# build-sanitize/fuzz/artifacts/TARGET/ and ends the run with status 1: copy it
# into tests/fuzz/regressions/TARGET/, where every build replays it as a test.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh TARGET|--all SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
build=${SEEKWISE_FUZZ_BUILD:-build-sanitize}
content=build/content
[ -d "$content" ] || content=$build/content
if [ ! -d "$content" ]; then
  echo "error: no generated pack in build/content or $build/content: build first" >&2
  exit 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The smallest files first: the fuzzer mutates small inputs fastest.
smallest() { find "$@" -type f -printf '%s %p\n' 2>/dev/null | sort -n | head -n 12 | cut -d' ' -f2-; }

seeds() {
  case "$1" in
    animation) find "$content/GUI" "$content/dialogs" "$content/legals" "$content/Minigames" -iname '*.xml' 2>/dev/null ;;
    catalogue) echo "$content/config/scenes.xml" ;;
    comicpage) find "$content/Minigames/06" -name 'Scene*.xml' | sort ;;
    config) echo "$content/config/config.xml" ;;
    font) find "$content/fonts" -iname '*.fnt' ;;
    labels) echo "$content/config/labels_en.xml" ;;
    musictable) echo "$content/scenes/SceneMusicDefinitions.xml" ;;
    picture) smallest "$content" -iname '*.jpg'; smallest "$content" -iname '*.png'; smallest "$content" -iname '*.bmp' ;;
    scene) find "$content/scenes" -name 'Scene.xml' | sort | head -n 4 ;;
    scenekinds) echo "$content/scenes/Kinds.txt" ;;
    sound) smallest "$content" -iname '*.wav'; smallest "$content" -iname '*.ogg' | head -n 2 ;;
    *) ;;
  esac
}

run_one() {
  local name=$1 binary=$build/tests/fuzz/fuzz_$1
  if [ ! -x "$binary" ]; then
    echo "error: $binary not built (cmake --build $build --target fuzz_targets)" >&2
    return 1
  fi
  local work=$build/fuzz
  mkdir -p "$work/corpus/$name" "$work/seeds/$name" "$work/artifacts/$name"
  local seed
  while IFS= read -r seed; do
    [ -n "$seed" ] && [ -f "$seed" ] && cp "$seed" "$work/seeds/$name/"
  done < <(seeds "$name")
  if [ "$name" = script ]; then
    printf 'wait 100\nmove 10 20\nclick 512 384 left\nkey Return\ntype abc\nscreenshot /tmp/x.bmp\nquit\n' > "$work/seeds/$name/sample.txt"
  fi
  local log=$work/$name.log
  local status=0
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$name/" "$work/corpus/$name" "$work/seeds/$name" \
    tests/fuzz/regressions/"$name" >"$log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [ $status -ne 0 ]; then
    echo "fuzz $name: FAILED after $runs executions (status $status); see $log and $work/artifacts/$name/"
    tail -n 30 "$log"
    return 1
  fi
  echo "fuzz $name: $runs executions in ${seconds}s, corpus $(ls "$work/corpus/$name" | wc -l) inputs, nothing found"
}

if [ "$target" = --all ]; then
  failed=0
  for source in tests/fuzz/Fuzz*.cpp; do
    name=$(basename "$source" .cpp)
    name=${name#Fuzz}
    run_one "${name,,}" || failed=1
  done
  exit $failed
fi
run_one "$target"
