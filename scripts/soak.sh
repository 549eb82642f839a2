#!/bin/bash
# The long runs of docs/testing.md. Usage: soak.sh [monkey] [campaign] [memory] [kills] [server]
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

(($# > 0)) || set -- monkey campaign memory kills server
for trial in "$@"; do
  case $trial in
    monkey)
      build sanitize quindle-drive
      tests/programs/monkey_test.sh build-sanitize 30 1 48 "$(job_count)"
      ;;
    campaign)
      build sanitize quindle-drive
      tests/programs/campaign_monkey_test.sh build-sanitize 14 40 "$(job_count)" each:1-60 level_40:77
      ;;
    memory)
      build release quindle-drive
      for save in new middle late; do tests/programs/memory_test.sh build 20 "$save" 1; done
      tests/programs/memory_test.sh build 5 late 1 drawn
      ;;
    kills)
      build release kill_test content
      build/bin/kill_test 1000
      ;;
    server)
      build release quindle-server server_soak
      build/bin/server_soak build/bin/quindle-server 600
      ;;
    *)
      echo "Usage: soak.sh [monkey] [campaign] [memory] [kills] [server]" >&2
      exit 2
      ;;
  esac
done
