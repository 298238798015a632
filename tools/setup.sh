# Shared by ./play and ./check: installs what the build needs, then configures
# and builds into build/. Sourced, not run.

SEEKWISE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libtinyxml2-dev libgl-dev
  libgtest-dev libfreetype-dev libcairo2-dev libvorbis-dev libpng-dev libjpeg-dev
  fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth xdotool openbox x11-utils
  # the install test and the Debian package: entry and metadata validators, man, dpkg-shlibdeps
  desktop-file-utils appstream man-db dpkg-dev
  # ./check --sanitize and the fuzz targets: clang with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
)

seekwise_install_packages() {
  local missing=()
  for pkg in "${SEEKWISE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

seekwise_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build build -j "$jobs"
}

# The same sources built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with libFuzzer coverage, into build-sanitize/;
# builds only the TARGETs given (fuzz_targets for the fuzzers alone), else
# those in SEEKWISE_SANITIZE_TARGETS, else everything. The build runs the
# sanitized content generator, so it needs the suppressions too.
seekwise_build_sanitized() {
  seekwise_sanitizer_env
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  if [ ! -f build-sanitize/build.ninja ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSEEKWISE_SANITIZE=ON -DSEEKWISE_FUZZ=ON
  fi
  local targets=("$@")
  [ ${#targets[@]} -eq 0 ] && [ -n "${SEEKWISE_SANITIZE_TARGETS:-}" ] && read -ra targets <<< "$SEEKWISE_SANITIZE_TARGETS"
  cmake --build build-sanitize -j "$jobs" ${targets[0]:+--target "${targets[@]}"}
}

# What the sanitizers may ignore: leaks inside third-party libraries only.
# Libraries unloaded at exit leave leaks no module name matches: a preloaded
# dlclose that does nothing keeps them loaded (tools/keep-loaded.c).
seekwise_sanitizer_env() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
  export LSAN_OPTIONS=suppressions=$PWD/tools/sanitizer.supp:print_suppressions=0
  local keep=$PWD/build-sanitize/keep-loaded.so
  if [ ! -f "$keep" ] || [ tools/keep-loaded.c -nt "$keep" ]; then
    mkdir -p build-sanitize
    cc -shared -fPIC -O2 -o "$keep" tools/keep-loaded.c
  fi
  export LD_PRELOAD=$keep
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}
