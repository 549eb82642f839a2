#!/bin/bash
# Has the automatic player play every level as it is shipped, and rewrites docs/win_rates.md.
# RUNS is the number of runs for each level.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
export RUNS=${RUNS:-100}

# Prints the set, number, cards, draw pile, wins and stars of the level in that file.
measure() {
  local set=campaign run
  [[ $1 != *play_dices* ]] || set=dice
  printf '%s %s %s %s %s\n' "$set" "$(basename "$1" .json)" "$(grep -c card_type "$1")" \
    "$(grep -oP '"hand_count": ?\K\d+' "${1%.json}_r.json")" "$(
      {
        echo "include $PWD/tests/play/mid_campaign.steps"
        for ((run = 0; run < RUNS; ++run)); do
          printf 'level %s\nautoplay\nstate /result\n' "$PWD/$1"
        done
      } | build/bin/quindle-drive 2>/dev/null |
        awk -F'"level_star": ?' '{ wins += /"level_completed": ?true/; stars += $2 }
          END { print (NR == ENVIRON["RUNS"] ? wins " " stars : "failed") }'
    )"
}
export -f measure

results=$(find content/level_* content/play_dices -regex '.*/levels/[0-9]+\.json' |
  xargs -P "$(job_count)" -I{} bash -c 'measure "$0"' {} | sort -k1,1 -k2,2n)
if grep failed <<<"$results" >&2; then exit 1; fi

# One row for every twenty levels of a set.
table() {
  echo "| Levels | Cards | Draw pile | Won | Stars | Per cent won, level by level |"
  echo "|---|---|---|---|---|---|"
  awk -v set="$1" -v runs="$RUNS" '
    function widen(name, value) {
      if ($2 % 20 == 1 || value < low[name]) low[name] = value
      if ($2 % 20 == 1 || value > high[name]) high[name] = value
    }
    $1 == set {
      widen("cards", $3); widen("pile", $4)
      wins += $5; stars += $6; rates = rates sprintf(" %.0f", 100 * $5 / runs)
      if ($2 % 20 > 0) next
      printf "| %d-%d | %d-%d | %d-%d | %.0f%% | %.0f |%s |\n", $2 - 19, $2, low["cards"],
        high["cards"], low["pile"], high["pile"], 5 * wins / runs, stars / runs, rates
      wins = stars = 0; rates = ""
    }' <<<"$results"
}

cat >docs/win_rates.md <<END
# Win rates

Written by \`scripts/win_rates.sh\`. The automatic player played each level $RUNS times, at bet 1 and
without boosters. *Stars* is what one pass through the twenty levels earns it on average.

## Campaign

$(table campaign)

## Dice event

These are played here as ordinary levels; the event itself gives no stars.

$(table dice)
END
