#!/bin/bash
# A script that is wrong must fail, or no script proves anything.
# Usage: driver_failure_test.sh BUILD_FOLDER
set -euo pipefail

drive=$1/bin/quindle-drive

# fails LINE REASON
fails() {
  local said status=0
  said=$(printf 'blank\n%s\n' "$1" | "$drive" 2>&1) || status=$?
  if ((status != 1)) || [[ $said != *":2: $1: "*"$2"* ]]; then
    echo "$1: expected to fail with \"$2\", got status $status and: $said"
    exit 1
  fi
}

fails 'dance' 'unknown command'
fails 'wait 1 2' 'too many arguments'
fails 'tap no/such/node' 'no active node'
fails 'expect /app "quit"' 'it is "running"'
fails 'expect /nothing null' 'holds nothing there'
fails 'until no_scene' 'after 60 s'

# A lesson's switches or script that are there must be JSON, as the game holds them to it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$(dirname "$0")/../play/level/lesson.json" "$scratch/lesson.json"
echo '{"undo_tutorial": tru}' >"$scratch/lesson_config.json"
fails "lesson $scratch/lesson.json" 'the _config.json file is not JSON: parse error at line 1'
