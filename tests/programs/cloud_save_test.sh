#!/bin/bash
# Two devices share one account through a real quindle-server, which is killed and stalled on the way.
# Usage: cloud_save_test.sh BUILD_FOLDER PLAY_FOLDER
set -euo pipefail

bin=$1/bin
cd "$2"
scratch=$(mktemp -d)
server_id=
trap 'kill -KILL $server_id 2>/dev/null; rm -rf "$scratch"' EXIT

start_server() {
  exec {server}< <(exec "$bin/quindle-server" --port "$1" --data-dir "$scratch/server")
  server_id=$!
  read -r -u "$server" address
}

kill_server() {
  kill -KILL "$server_id"
  wait "$server_id" || true
}

# device NUMBER: runs the script on standard input.
device() { "$bin/quindle-drive" --data-dir "$scratch/$1" --seed "$1" --server "$address"; }

# Sends the lines on standard input to the running game, and waits until it has done them.
tell_game() {
  { cat && echo "state /screens"; } >&"$to_game"
  read -r -u "$from_game"
}

# The lines that play a level, which uploads the save with that many undos in it.
play_with_undos() {
  echo "level level/hearts.json"
  echo "set /boosters/booster_undo/number $1"
  echo "carry-on level_completed_scene"
}

# keep PANEL: the lines that answer the chooser.
keep() {
  printf '%s\n' "until synchronize_scene" "tap **/$1/choose_btn" "until synchronize_confirm_scene" \
    "tap **/content" "type confirm" "tap **/btn_continue" "wait 1"
}

# The first device plays, with a save as large as a veteran's.
start_server 0
device 1 <<END
include mid_campaign.steps
until chapter_scene
login robin
until booster_get_scene
tap **/btn_green_long
until chapter_scene
set /padding "$(printf '%050000d' 0)"
$(play_with_undos 11)
END
kill_server

# The second device logs in while the server is gone, and keeps the server's copy once it is back.
mkfifo "$scratch/in" "$scratch/out"
device 2 <"$scratch/in" >"$scratch/out" &
game_id=$!
exec {to_game}>"$scratch/in" {from_game}<"$scratch/out"
tell_game <<END
until chapter_scene
login robin
wait 15
expect /screens ["chapter_scene"]
END
start_server "${address##*:}" {to_game}>&-
tell_game <<END
until synchronize_scene
expect-text **/data_1/**/play_chapter_bk/label Sunny Meadow
expect-text **/data_2/**/play_chapter_bk/label Apple Orchard
back
tap **/data_2/choose_btn
until synchronize_confirm_scene
tap **/content
type CONFIRMS
tap **/btn_continue
tap **/close_btn
until synchronize_scene
expect-text **/data_1/**/play_chapter_bk/label Sunny Meadow
$(keep data_2)
carry-on chapter_scene
expect /save/boosters/booster_undo/number 11
$(play_with_undos 22)
END
exec {to_game}>&-
wait "$game_id"

# The first device starts and takes taps while the server says nothing, and then keeps its own copy.
kill -STOP "$server_id"
device 1 <"$scratch/in" >"$scratch/out" &
game_id=$!
exec {to_game}>"$scratch/in" {from_game}<"$scratch/out"
tell_game <<END
until chapter_scene
END
kill -CONT "$server_id"
tell_game <<END
wait 8 # too soon for a retry: this is the answer that it was waiting for all along
expect-shown **/data_1
$(keep data_1)
expect /save/boosters/booster_undo/number 11
END
exec {to_game}>&-
wait "$game_id"

device 2 <<END
expect /save/boosters/booster_undo/number 22
$(keep data_2)
restart killed
wait 2
expect /save/boosters/booster_undo/number 11
carry-on chapter_scene
END
