# Shared by ./play and ./check: installs what the build needs, then configures
# and builds into build/. Sourced, not run.

SEEKWISE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libtinyxml2-dev libgl-dev
  libgtest-dev libfreetype-dev libcairo2-dev libvorbis-dev libpng-dev libjpeg-dev
  fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth xdotool openbox
  # the install test and the Debian package: entry and metadata validators, man, dpkg-shlibdeps
  desktop-file-utils appstream man-db dpkg-dev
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
