#!/bin/bash
# The stand-in server answers at once while many connections stall or trickle, and cuts off each one
# that has made no progress for its deadline.
# Usage: server_stall_test.sh BUILD_FOLDER
set -euo pipefail

bin=$1/bin
scratch=$(mktemp -d)
server_id=
tricklers=()
# shellcheck disable=SC2317
stop() {
  kill ${tricklers[@]+"${tricklers[@]}"} $server_id 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop EXIT

readonly stalled=40 trickling=40 answer_seconds=2 deadline_seconds=10

exec {server}< <(exec "$bin/quindle-server" --port 0 --data-dir "$scratch/server")
server_id=$!
read -r -u "$server" address
port=${address##*:}

# Sends the start of a request a byte a second until the server hangs up, for a minute at most.
trickle() {
  trap '' PIPE
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  for _ in {1..60}; do
    printf G >&3 2>/dev/null || return 0
    sleep 1
  done
}

# Prints how many milliseconds a whole request took to be answered, and fails without an answer.
ask() {
  local start=$EPOCHREALTIME line
  # shellcheck disable=SC2016
  line=$(timeout "$answer_seconds" bash -c '
    exec 3<>"/dev/tcp/127.0.0.1/$1"
    printf "GET /nowhere HTTP/1.1\r\nHost: test\r\n\r\n" >&3
    read -r line <&3 && echo "$line"' ask "$port") || true
  if [[ $line != "HTTP/1.1 404"* ]]; then
    echo "$1: no answer within $answer_seconds s"
    exit 1
  fi
  echo "$1: answered in $(((${EPOCHREALTIME/./} - ${start/./}) / 1000)) ms"
}

held() { find "/proc/$server_id/fd" -lname 'socket:*' | wc -l; }

for ((i = 0; i < trickling; i++)); do
  trickle &
  tricklers+=($!)
done
for ((i = 0; i < stalled; i++)); do exec {_}<>"/dev/tcp/127.0.0.1/$port"; done
sleep 2
ask "with $trickling trickling and $stalled silent connections"

# A trickling connection makes progress, so it keeps its place; the listening socket is one more.
sleep $((deadline_seconds + 1))
if (($(held) > trickling + 1)); then
  echo "after $deadline_seconds s the server still holds $(held) sockets"
  exit 1
fi
ask "after the silent ones' deadline"
