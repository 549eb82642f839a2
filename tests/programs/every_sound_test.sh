#!/bin/bash
# Every key of sounds.csv is played somewhere: in two short days from each save part-way into the
# campaign, or in the driver scripts below, which reach what a short campaign seldom does. Prints
# the sounds played, and fails naming those that none played.
# Usage: every_sound_test.sh BUILD_FOLDER
set -euo pipefail

build=$1
here=$(dirname "$(readlink -f "$0")")
play=$here/../play
table=$here/../../content/config/configs/sounds.csv

scripts=(
  flow/hub.drive               # the return package, after a long absence
  services/result_video.drive  # the coins of a video watched after a win
  level/prices.drive           # five more cards, bought in a level
  sounds/long_run.drive        # the clearing sounds of the longest runs, and a groundhog woken
)

heard=$(
  {
    "$here/campaign_monkey_test.sh" "$build" 2 20 3 each:0-11
    for script in "${scripts[@]}"; do
      printf 'include "%s"\nsounds\n' "$play/$script" |
        "$build/bin/quindle-drive" --optional "$play/optional.txt"
    done
  } | awk '/^sound:/ { print $2 }' | sort -u
)
echo "$heard" | sed 's/^/sound: /'

unheard=$(awk -F, 'NR > 1 { print $2 }' "$table" | sort | comm -23 - <(echo "$heard"))
if [[ -n $unheard ]]; then
  echo "never played:" $unheard >&2
  exit 1
fi
