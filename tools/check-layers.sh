#!/usr/bin/env bash
# Fails when a file of src/ includes a folder its layer may not reach: a higher
# folder, or a sibling (play/, minigames/, menus/ and gallery/ never include
# each other).
# The layers and what each reaches come from src/layers.txt, the table the
# build links by. An include that compiles is not enough: every folder sees the
# headers of all the others.
#   tools/check-layers.sh [SRC_DIR]
set -euo pipefail
set -f

src=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
table="$src/layers.txt"
[ -f "$table" ] || { echo "check-layers: $table: missing" >&2; exit 2; }

declare -A below=()   # layer -> the layers right below it
declare -A reach=()   # layer -> " every layer it may include "
declare -A listed=()  # layers some other layer stands on
layers=()
while IFS= read -r line; do
  line=${line%%#*}
  [[ $line =~ ^[[:space:]]*$ ]] && continue
  if [[ ! $line =~ ^([a-z]+):([a-z ]*)$ ]]; then
    echo "check-layers: $table: cannot read \"$line\"" >&2
    exit 2
  fi
  layers+=("${BASH_REMATCH[1]}")
  below[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
  for lower in ${BASH_REMATCH[2]}; do listed[$lower]=1; done
done <"$table"

# The table lists every layer after those below it.
for layer in "${layers[@]}"; do
  all=" $layer "
  for lower in ${below[$layer]}; do
    if [ -z "${reach[$lower]+set}" ]; then
      echo "check-layers: $table: $layer stands on $lower, which is not listed above it" >&2
      exit 2
    fi
    for reached in ${reach[$lower]}; do
      [[ $all == *" $reached "* ]] || all+="$reached "
    done
  done
  reach[$layer]=$all
done
top=" "
tops=""
for layer in "${layers[@]}"; do
  [ -n "${listed[$layer]+set}" ] && continue
  top+="$layer "
  tops+="${tops:+, }$layer/"
done

# Joins a path and removes "." and ".." parts, into REPLY.
normalize() {
  local part parts=()
  local IFS=/
  for part in $1; do
    case $part in
      '' | .) ;;
      ..) if [ ${#parts[@]} -gt 0 ]; then unset 'parts[-1]'; else parts+=(..); fi ;;
      *) parts+=("$part") ;;
    esac
  done
  REPLY="${parts[*]}"
}

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

cd "$src"
while IFS= read -r -d '' file; do
  file=${file#./}
  if [[ $file == */* ]]; then
    layer=${file%%/*}
    if [ -z "${reach[$layer]+set}" ]; then
      fault "src/$file: folder $layer/ is not in src/layers.txt"
      continue
    fi
    allowed=${reach[$layer]}
  else
    layer="src/"
    allowed=$top
  fi
  number=0
  while IFS= read -r text || [ -n "$text" ]; do
    number=$((number + 1))
    [[ $text == *include* ]] || continue
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      included=${BASH_REMATCH[1]}
      quoted=1
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      # src/ is on the include path, so <gui/Widget.h> reaches the folder too.
      included=${BASH_REMATCH[1]}
      quoted=0
    else
      continue
    fi
    # As the compiler looks: beside the including file first (quoted only), then from src/.
    if [[ $quoted == 1 && $file == */* && -e "${file%/*}/$included" ]]; then
      normalize "${file%/*}/$included"
    else
      normalize "$included"
    fi
    target=$REPLY
    [[ $target == */* ]] || continue
    folder=${target%%/*}
    [ -n "${reach[$folder]+set}" ] || continue
    [[ $allowed == *" $folder "* ]] && continue
    if [ "$layer" = "src/" ]; then
      fault "src/$file:$number: includes $target; files in src/ include only $tops"
    else
      fault "src/$file:$number: $layer may not include $target ($folder is not below $layer in src/layers.txt)"
    fi
  done <"$file"
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' -o -name '*.def' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
  echo "check-layers: $faults include(s) against the layers" >&2
  exit 1
fi
echo "check-layers: every include keeps to the layers"
