#!/bin/bash
# When the game cannot run it says why in one line, exits with a failure, and changes no stored data.
# Usage: bad_input_test.sh BUILD_FOLDER
set -euo pipefail

bin=$1/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data-dir
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

stored() { find "$data" -type f -exec sha256sum {} + | sort; }

# refuses WORDS COMMAND...
refuses() {
  local words=$1 before said status=0
  shift
  before=$(stored)
  said=$(timeout 60 "$@" 2>&1 </dev/null) || status=$?
  if ((status != 1 && status != 2)) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
    echo "$*: expected one line with \"$words\", got status $status and: $said"
    exit 1
  fi
  [[ $(stored) == "$before" ]] || { echo "$*: changed the stored data"; exit 1; }
}

"$bin/quindle-drive" --data-dir "$data" <<<'wait 1'

refuses --colour "$bin/quindle" --data-dir "$data" --colour
refuses --size "$bin/quindle" --data-dir "$data" --size 0x-5
refuses 'no display' "$bin/quindle" --data-dir "$data"
refuses 'no display' env DISPLAY=:64000 "$bin/quindle" --data-dir "$data"
refuses 'cannot write to the data folder' "$bin/quindle" --headless --data-dir /dev/null/data

# The first copy holds the folder for as long as its input stays open.
coproc first { "$bin/quindle-drive" --data-dir "$data"; }
# shellcheck disable=SC2154
first_id=$first_PID
echo state >&"${first[1]}"
read -r _ <&"${first[0]}"
refuses 'another copy' "$bin/quindle" --headless --data-dir "$data"
echo kill >&"${first[1]}"
wait "$first_id"

# An installation of links, but for one bundle with some bytes overwritten in its middle.
mkdir -p "$scratch/damaged/bin"
cp "$bin/quindle" "$scratch/damaged/bin/"
cp -rs "$1/data" "$scratch/damaged/"
bundle=data/Vantry-GooglePlay/local.assetbundle
cp --remove-destination "$1/$bundle" "$scratch/damaged/$bundle"
dd if=/dev/zero of="$scratch/damaged/$bundle" bs=1024 seek=500 count=1 conv=notrunc status=none
refuses 'local.assetbundle is damaged' "$scratch/damaged/bin/quindle" --headless --data-dir "$data"
