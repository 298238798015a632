#!/bin/bash
# Contact sheets of the interface art for review: one PNG per resource group,
# each picture with its alpha companion applied, over a checkerboard.
#   tools/artsheet.sh PACK_DIR OUT_DIR [GROUP...]
set -euo pipefail
pack=${1:?pack folder (holding content/)}
out=${2:?output folder}
shift 2
groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(GLOBAL STATS PAUSE PROFILE INGAME TRAINING GAMEMODE OPTIONS MAINMENU)
table="$(dirname "$0")/../src/media/ResourceTable.def"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The real file of a content path, ignoring letter case.
resolve() { find "$pack" -ipath "$pack/$1" -print -quit; }

# One reviewable PNG of a picture: alpha from the companion, over a checkerboard.
flatten() {
    local src=$1 dst=$2 base ext companion size
    ext=${src##*.}
    base=${src%.*}
    companion=$(find "$(dirname "$src")" -maxdepth 1 -iname "$(basename "$base")_.${ext}" -print -quit)
    size=$(identify -format '%wx%h' "$src")
    if [ -n "$companion" ]; then
        convert "$src" "$companion" -alpha off -compose CopyOpacity -composite "$work/a.png"
    else
        convert "$src" "$work/a.png"
    fi
    convert -size "$size" pattern:checkerboard -fill '#5a6470' -colorize 55% "$work/a.png" -compose over -composite "$dst"
}

sheet() {
    local name=$1; shift
    local files=() i=0 path real
    for path in "$@"; do
        real=$(resolve "$path")
        if [ -z "$real" ]; then echo "missing: $path" >&2; continue; fi
        i=$((i + 1))
        flatten "$real" "$work/$name-$(printf %03d $i).png"
        files+=(-label "$(basename "$path") $(identify -format '%wx%h' "$real")" "$work/$name-$(printf %03d $i).png")
    done
    [ ${#files[@]} -eq 0 ] && return
    montage "${files[@]}" -tile 4x -geometry '+8+8' -background '#20262e' -fill white -pointsize 11 "$out/$name.png"
    echo "$out/$name.png"
}

for group in "${groups[@]}"; do
    mapfile -t paths < <(grep "^RESOURCE($group, " "$table" | grep TEXTURE | sed 's/.*"\(.*\)".*/\1/' | awk '!seen[$0]++')
    sheet "$group" "${paths[@]}"
done
sheet EXTRA content/gui/cursors/Pointer.png content/gui/cursors/Hand.png content/Icon/Icon.bmp
