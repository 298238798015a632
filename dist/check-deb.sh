#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, runs the game from PATH,
# removes it again and proves nothing of it stays behind. Changes the machine:
# run it by hand (as root or with sudo), not from ./check.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
seekwise_build
(cd build && rm -f seekwise_*.deb && cpack -G DEB)
deb=$(ls "$PWD"/build/seekwise_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Section
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if dpkg-query -W -f='${Status}' seekwise 2>/dev/null | grep -q 'install ok installed'; then
  echo "seekwise is installed already; remove it first" >&2
  exit 1
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb"
files=$(dpkg -L seekwise | grep -v '^/\.$')
echo "== installed $(echo "$files" | wc -l) paths"
# From an unrelated folder, as a player would start it.
(cd "$(mktemp -d)" && command -v seekwise && seekwise --version)
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq seekwise
left=0
for path in /usr/share/seekwise /usr/bin/seekwise /usr/share/applications/org.seekwise.Seekwise.desktop \
            /usr/share/metainfo/org.seekwise.Seekwise.metainfo.xml /usr/share/man/man6/seekwise.6 \
            /usr/share/doc/seekwise; do
  if [ -e "$path" ]; then echo "left behind: $path" >&2; left=1; fi
done
for size in 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/org.seekwise.Seekwise.png
  if [ -e "$icon" ]; then echo "left behind: $icon" >&2; left=1; fi
done
[ $left -eq 0 ] && echo "== removed, nothing left behind"
exit $left
