#!/bin/bash
# Random input from saves part-way into the campaign, day after day. A day is a number of bouts of
# four seconds' random input, each of which has to end on a quiet hub, and then a day away. Even
# seeds add mishaps and restarts, and seeds that five divides have frames as uneven as a real
# window's. Prints the moves that each screen had, the sounds played, each spell of 10 s or more in
# which the screen took no input with what was under way, and the command that repeats a run that
# failed.
# Usage: campaign_monkey_test.sh BUILD_FOLDER DAYS BOUTS_A_DAY JOBS RUN...
# A RUN is SAVE:SEED or SAVE:FIRST-LAST, with SAVE a file of play/soak/ without its .steps, or "each"
# for the saves below in turn, by seed.
set -euo pipefail

export drive=$1/bin/quindle-drive days=$2 bouts=$3 this=$0
jobs=$4
shift 4
play=$(dirname "$(readlink -f "$0")")/../play
export play

saves=(chapter_1 chapter_2 chapter_3 chapter_4 chapter_5 chapter_6 chapter_7 chapter_8 dice slots
  every_kind level_40)

# One "SAVE SEED" line for each run.
list_runs() {
  local run save seeds first last seed
  for run in "$@"; do
    save=${run%%:*} seeds=${run#*:}
    first=${seeds%-*} last=${seeds#*-}
    for ((seed = first; seed <= last; ++seed)); do
      [[ $save == each ]] && echo "${saves[seed % ${#saves[@]}]} $seed" || echo "$save $seed"
    done
  done
}

# The driver's commands for one run: SAVE SEED.
commands() {
  local monkey="monkey 4" day bout
  (($2 % 2 == 1)) || monkey+=" rough restarts"
  echo "include \"$play/soak/$1.steps\""
  (($2 % 5 != 0)) || echo "frame-rate uneven $2"
  for ((day = 0; day < days; ++day)); do
    for ((bout = 0; bout < bouts; ++bout)); do echo "$monkey"; done
    echo "away 1440"
    echo "wait 3"
  done
  echo sounds
}
export -f commands

run() {
  set -o pipefail
  commands "$1" "$2" | "$drive" --seed "$2" --optional "$play/optional.txt" |
    sed -u "s/^long-spell: /long-spell: $1:$2 /" ||
    { echo "run $1:$2 failed; repeat it with: $this BUILD $days $bouts 1 $1:$2" >&2 && return 1; }
}
export -f run

list_runs "$@" | xargs -P "$jobs" -L 1 bash -c 'run "$@"' run |
  awk '/^screen:/ { moves[$2] += $3 } /^sound:/ { sounds[$2] = 1 } /^long-spell:/ { print }
    END { for (screen in moves) print screen, moves[screen]; for (key in sounds) print "sound:", key }' |
  sort
