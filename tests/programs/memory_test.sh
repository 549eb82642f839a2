#!/bin/bash
# Random input without a restart, and a census on the hub after each of twelve rounds. Fails when the
# least of the last third is well above the most of the middle third; the first third fills caches.
# With `drawn`, every frame is drawn, and so the textures and the graphics driver count too.
# Usage: memory_test.sh BUILD_FOLDER MINUTES_A_ROUND SAVE SEED [drawn]
set -euo pipefail

play=$(dirname "$(readlink -f "$0")")/../play
{
  printf '%s\n' "include \"$play/soak/$3.steps\"" "frame-rate 15"
  [[ ${5:-} != drawn ]] || echo "draw on"
  for _ in {1..12}; do printf '%s\n' "monkey $(($2 * 60)) rough" census; done
} | "$1/bin/quindle-drive" --seed "$4" --now 2024-05-16T12:00:00 --optional "$play/optional.txt" |
  awk '
    BEGIN { slack["nodes"] = 40; slack["tweens"] = slack["routines"] = 4
            slack["heap_kb"] = slack["resident_kb"] = slack["textures_kb"] = 20000 }
    /^census:/ {
      print
      third = int(rounds / 4)
      ++rounds
      for (i = 2; i < NF; i += 2) {
        if (third == 1 && $(i + 1) > most[$i]) most[$i] = $(i + 1)
        if (third == 2 && (!($i in least) || $(i + 1) < least[$i])) least[$i] = $(i + 1)
      }
    }
    END {
      for (what in least) if (least[what] > most[what] + slack[what]) { print what " grow"; grew = 1 }
      exit grew
    }'
