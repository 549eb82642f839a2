#!/bin/bash
# scripts/fuzz.sh [SECONDS [TARGET...]]
#
# Fuzzes each target, or those named, for that long (600) under the sanitizers. What it learns,
# its logs and any input that breaks something are kept in build-sanitize/fuzz/<target>/.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

fuzzer=build-sanitize/bin/quindle-fuzz

# fuzz SECONDS TARGET
fuzz() {
  local folder=build-sanitize/fuzz/$2
  mkdir -p "$folder/corpus"
  if "$fuzzer" --target="$2" --seeds="$folder/corpus" "$folder/corpus" -max_total_time="$1" \
    -max_len=32768 -timeout=120 -artifact_prefix="$folder/" >"$folder/log" 2>&1; then
    echo "$2: $(grep '^Done' "$folder/log")"
  else
    echo "$2: FAILED, see $folder/log"
    return 1
  fi
}

seconds=${1:-600}
targets=("${@:2}")
install_packages
build sanitize quindle-fuzz
((${#targets[@]} > 0)) || mapfile -t targets < <("$fuzzer" | sed 's/^--target=//')

export fuzzer
export -f fuzz
printf '%s\n' "${targets[@]}" |
  xargs --max-args=1 --max-procs="$(job_count)" bash -c 'fuzz "$@"' fuzz "$seconds"
