#!/bin/bash
# A configuration bundle that has changed on a real download server reaches the game, and stays.
# Usage: bundle_refresh_test.sh BUILD_FOLDER CONTENT_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/content"
cp -r "$2/config" "$scratch/content"
sed -i 's/"btn_play": "Play"/"btn_play": "Deal"/' "$scratch"/content/config/*/English.json.d/*.json
"$1/bin/quindle-pack" --content "$scratch/content" --output "$scratch/bundles" --cache "$scratch/cache"

exec {server}< <(exec "$1/bin/quindle-server" --port 0 --data-dir "$scratch/server" --bundles "$scratch/bundles")
server_id=$!
trap 'kill $server_id; rm -rf "$scratch"' EXIT
read -r -u "$server" address

drive() { "$1/bin/quindle-drive" --data-dir "$scratch/data" "${@:2}"; }

drive "$1" <<END
until chapter_scene
expect-text **/play_btn/label Play
END
drive "$1" --server "$address" <<END
until chapter_scene
wait 10
END
drive "$1" --offline <<END
until chapter_scene
expect-text **/play_btn/label Deal
expect /missing []
END
