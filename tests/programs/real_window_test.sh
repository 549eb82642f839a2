#!/bin/bash
# The game itself opens its window, on a machine without audio, and quits in good order when told to.
# When it cannot use its data folder, it says so in the window, and quits when the player has read it.
# Usage: xvfb-run real_window_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
SDL_AUDIODRIVER=none "$1/bin/quindle" --data-dir "$scratch/data" --size 800x450 2>"$scratch/said" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$scratch/said"; rm -rf "$scratch"' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quindle$')
xdotool getwindowgeometry "$window" | grep 800x450
xdotool mousemove --window "$window" 400 225 click 1 sleep 1
kill -TERM $game
wait $game
! grep '^error:' "$scratch/said"

echo "just a file" >"$scratch/file"
SDL_AUDIODRIVER=none "$1/bin/quindle" --data-dir "$scratch/file/data" --size 800x450 2>"$scratch/said" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quindle$')
sleep 3
xdotool mousemove --window "$window" 400 297 click 1
status=0
timeout 60 tail --pid=$game -f /dev/null
wait $game || status=$?
((status == 1))
grep 'cannot write to the data folder' "$scratch/said"
[[ $(cat "$scratch/file") == "just a file" ]]
