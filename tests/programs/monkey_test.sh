#!/bin/bash
# Random input with mishaps. A run's number is its seed, and picks its save, its day of the week,
# its frame rate (or frames as uneven as a real window's), its language and whether it is offline.
# Prints the moves that each screen had.
# Usage: monkey_test.sh BUILD_FOLDER MINUTES FIRST_RUN LAST_RUN [JOBS]
set -euo pipefail

export drive=$1/bin/quindle-drive seconds=$(($2 * 60))
play=$(dirname "$(readlink -f "$0")")/../play
export play

run() {
  local saves=(new middle late) rates=(10 20 "uneven $1" 60 15) options=() language=English
  (($1 % 4 != 3)) || options+=(--offline)
  (($1 % 8 != 6)) || language=ChineseSimplified
  "$drive" --seed "$1" --now "2024-05-$((13 + $1 % 7))T12:00:00" "${options[@]}" \
    --optional "$play/optional.txt" <<END || { echo "run $1 failed" >&2 && return 1; }
include "$play/soak/${saves[$1 % 3]}.steps"
system-language $language
frame-rate ${rates[$1 % 5]}
restart
monkey $seconds rough restarts drawn
END
}
export -f run

seq "$3" "$4" | xargs -P "${5:-1}" -I{} bash -c 'run {}' |
  awk '/^screen:/ { moves[$2] += $3 } END { for (screen in moves) print screen, moves[screen] }' |
  sort
