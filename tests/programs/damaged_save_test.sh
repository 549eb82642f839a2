#!/bin/bash
# Each way of damaging the saved data: the game keeps the damaged file, starts from the copy that it
# made at the start before, and says so before anything else.
# Usage: damaged_save_test.sh BUILD_FOLDER PLAY_FOLDER
set -euo pipefail

bin=$1/bin
cd "$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data
file=$data/preferences.sqlite

drive() { "$bin/quindle-drive" --data-dir "$data" --optional optional.txt; }

# damage HOW
damage() {
  local size
  size=$(stat -c %s "$file")
  case $1 in
    # The second half of the last page, which holds the newest values.
    torn) head -c 2048 /dev/urandom | dd of="$file" bs=1 seek=$((size - 2048)) conv=notrunc status=none ;;
    zeroed-header) dd if=/dev/zero of="$file" bs=100 count=1 conv=notrunc status=none ;;
    truncated) truncate --size=$((size / 3)) "$file" ;;
    wrong-file) cp optional.txt "$file" ;;
  esac
}

for how in torn zeroed-header truncated wrong-file; do
  echo "$how"
  rm -rf "$data"
  drive <<END
include mid_campaign.steps
until chapter_scene
set /boosters/booster_undo/number 11
save
END
  # This start makes the copy with 11 undos.
  drive <<END
until chapter_scene
set /boosters/booster_undo/number 22
save
END
  damage "$how"
  cp "$file" "$scratch/damaged"
  drive <<END
until message_box_scene
expect-text **/popup_desc Your saved game could not be read, so the game went back to the copy that it made when it last started. The damaged file is kept as $data/preferences-damaged-1.sqlite
tap **/btn_green_long
until chapter_scene
expect /save/boosters/booster_undo/number 11
restart
until chapter_scene
END
  cmp "$scratch/damaged" "$data/preferences-damaged-1.sqlite"
done
