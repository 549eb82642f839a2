#!/bin/bash
# The game itself opens its window, on a machine without audio, and quits in good order when told to.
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
