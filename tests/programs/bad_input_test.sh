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
failed=0

# refuses WORDS COMMAND...
refuses() {
  local words=$1 before said status=0
  shift
  before=$(stored)
  said=$(timeout 60 "$@" 2>&1 </dev/null) || status=$?
  if ((status != 1 && status != 2)) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
    echo "$*: expected one line with \"$words\", got status $status and: $said"
    failed=1
  fi
  [[ $(stored) == "$before" ]] || { echo "$*: changed the stored data"; failed=1; }
}

"$bin/quindle-drive" --data-dir "$data" <<<'wait 1'

refuses --colour "$bin/quindle" --data-dir "$data" --colour
refuses --size "$bin/quindle" --data-dir "$data" --size 0x-5
refuses 'no display' "$bin/quindle" --data-dir "$data"
refuses 'no display' env DISPLAY=:64000 "$bin/quindle" --data-dir "$data"
refuses 'cannot write to the data folder' "$bin/quindle" --headless --data-dir /dev/null/data

# Every value that an option or a key=value word cannot take, each refused before the data folder is
# opened. The table's rows are: the words that the error must hold, then the program's arguments.
echo '{"cards": [{"card_type": "normal", "number": 7}]}' >"$scratch/7.json"
echo '{"cards": [{"card_type": "normal", "number": -3}]}' >"$scratch/negative.json"
cp "$scratch/7.json" "$scratch/8.json"
echo '{"hand_count": -50}' >"$scratch/8_r.json"
game_cases=(
  "--seed|--seed|"
  "--seed|--seed|-5"
  "--seed|--seed|1.5"
  "--server|--server|http://[::1"
  "--server|--server|http://127.0.0.1:99999"
  "--server|--server|http://"
  "--server|--server|http://host name"
  "--data-dir|--data-dir|"
  "--debug-code|--debug-code|"
  "number=abc|level_configs=$scratch|number=abc"
  "number=-5|level_configs=$scratch|number=-5"
  "number=101|level_config=$scratch/7.json|number=101"
  "number=20|number=20"
  "nubmer=5|level_configs=$scratch|nubmer=5"
  "not both|level_config=$scratch/7.json|level_configs=$scratch"
  "card 0|--headless|level_config=$scratch/negative.json"
  "-50 cards|--headless|level_config=$scratch/8.json"
)
driver_cases=(
  "--now|--now|yesterday"
  "--now|--now|"
  "--language|--language|Klingon"
  "--optional|--optional|$scratch/nowhere"
  "--uneven-frames|--uneven-frames|"
  "--uneven-frames|--uneven-frames|-1"
  "nowhere|$scratch/nowhere.drive"
)
# A message that the game would read as nothing: one level deeper than it reads, or a repeated key.
deep="$(printf '{"a":%.0s' {1..129})1$(printf '}%.0s' {1..129})"
server_cases=(
  "repeated|--data-dir|$data|post|someone|{\"title\":\"a\",\"title\":\"b\"}"
  "deeper|--data-dir|$data|post|someone|$deep"
  "--data-dir|--data-dir|"
  "--bundles|--data-dir|$data|--bundles|$scratch/nowhere|post|someone|{}"
  "PLAYER|--data-dir|$data|post||{}"
  "--port|--data-dir|$data|--port|"
  "--port|--data-dir|$data|--port|0x10"
  "--port|--data-dir|$data|--port|+5"
  "--port|--data-dir|$data|--port| 5"
  "--port|--data-dir|$data|--port|65536"
)
# table PROGRAM FIXED_ARGUMENTS... -- ROWS...
table() {
  local program=$1 fixed=() row words
  shift
  while [[ $1 != -- ]]; do fixed+=("$1") && shift; done
  shift
  for row; do
    IFS='|' read -r -a words <<<"$row|"
    refuses "${words[0]}" "$bin/$program" "${fixed[@]}" "${words[@]:1}"
  done
}
table quindle --data-dir "$data" -- "${game_cases[@]}"
table quindle-drive --data-dir "$data" -- "${driver_cases[@]}"
table quindle-server -- "${server_cases[@]}"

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
exit $failed
