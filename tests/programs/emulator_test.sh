#!/bin/bash
# A batch writes its tables and balance files, and a bad input fails it without damaging any.
# Usage: emulator_test.sh BUILD_FOLDER
set -euo pipefail

game=$(readlink -f "$1/bin/quindle")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/home
mkdir "$scratch/9_drafts"
cd "$scratch/9_drafts"

same() { [[ $1 == "$2" ]] || { printf 'expected:\n%s\ngot:\n%s\n' "$2" "$1"; exit 1; }; }
batch() { timeout 120 "$game" --headless level_configs="$PWD" number=3; }
level() { echo "{\"cards\": [$1], \"hands\": [$2]}"; }

# Level 10 is won with the second card drawn. Level 2 draws only aces, and 3 has no row.
level '{"card_type": "normal", "number": 5}' '"1", "4"' >10.json
level '{"card_type": "normal", "number": 5}' "$(printf '"1", %.0s' {1..31})\"1\"" >2.json
cp 10.json 3.json
printf '10,0,3,0, Wild ,,coins\r\n2,0,32,0.5\r\n' >levels.csv

same "$(batch | cut -d: -f1 | xargs)" '2 10'
same "$(cat 10_r.json)" '{"hand_count":2,"streaks":["wild","coins"]}'
same "$(cat 2_r.json)" '{"hand_count":32,"streaks":[]}'
same "$(tail -n +2 out_put/10.csv | cut -d, -f1-4,6- | uniq -c | xargs)" '3 True,0,28,0,0,0'
same "$(tail -n +2 out_put/results.csv)" $'2,3,0,0,0,NaN\n10,3,3,1,0,0'
[[ ! -e 3_r.json && ! -e $XDG_DATA_HOME ]]

# A second batch adds to the summary, and does not take the balance files for levels.
batch >/dev/null
same "$(wc -l <out_put/results.csv)" 5

# refuses WORDS COMMAND...
refuses() {
  local words=$1 before said
  shift
  before=$(cat ./*_r.json)
  if said=$("$@" 2>&1 >/dev/null) || [[ $said != *"$words"* ]]; then
    echo "expected a failure that says \"$words\", got: $said"
    exit 1
  fi
  same "$(cat ./*_r.json)" "$before"
}

echo '{"cards": [' >2.json
refuses 2.json batch
refuses 2.json timeout 120 "$game" --headless level_config=2.json
for row in 2,0,thirty,0.5 2,0,101,0.5 2,0,32,0.5,gold 2,0,32,-1 2,0,32,1.5 2,0,32,nan; do
  printf '10,0,3,0\n%s\n' "$row" >levels.csv
  refuses "levels.csv:2: the row \"$row\"" batch
done
rm levels.csv
refuses levels.csv batch
refuses nowhere "$game" --headless level_configs=nowhere
mkdir empty big
truncate -s 17M big/1.json
refuses "longer than 16 MB" "$game" --headless level_config=big/1.json
refuses "empty: it holds no level" "$game" --headless level_configs=empty number=5
