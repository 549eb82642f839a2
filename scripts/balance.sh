#!/bin/bash
# Sets the draw pile of every level from the levels.csv beside it, using the built game's emulator.
# Give folders to balance only those. RUNS is the number of runs for each level.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

# The emulator works on a copy, since its reports would otherwise be packed with the levels.
balance() {
  local copy
  copy=$(mktemp -d)
  cp "$1"/* "$copy"
  build/bin/quindle --headless "level_configs=$copy" "number=${RUNS:-200}" | sed "s|^|$1/|"
  cp "$copy"/*_r.json "$1"
  rm -r "$copy"
}
export -f balance

(($# > 0)) || set -- content/play_dices/play_dices/levels content/level_*/levels
printf '%s\n' "$@" | xargs -P "$(job_count)" -I{} bash -euo pipefail -c 'balance "$0"' {}
