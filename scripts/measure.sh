#!/bin/bash
# Prints the figures of docs/performance.md. Run it on an idle machine. With --build it also times a
# clean build, without any cache, and the rebuild after a change to one file.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh
install_packages
build release >/dev/null

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

echo "$(nproc) cores of$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
echo
echo "| Screen | Frames | Before drawing, ms | 99th percentile | Drawing, ms | 99th percentile | Frames a second |"
echo "|---|---|---|---|---|---|---|"
build/bin/quindle-drive bench/screens.drive
echo
build/bin/quindle-start-bench
build/bin/quindle-bench 2>/dev/null

[[ ${1:-} == --build ]] || exit 0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export CCACHE_DISABLE=1 QUINDLE_RENDER_CACHE=$scratch/render

# timed_build TITLE TARGET
timed_build() {
  SECONDS=0
  cmake --build "$scratch/build" --parallel "$(job_count)" --target "$2" >/dev/null
  echo "$1: $SECONDS s"
}
cmake --preset release -B "$scratch/build" --log-level=WARNING >/dev/null
timed_build "clean build of the game and its content" programs
timed_build "the tests and benchmarks as well, a further" all
touch src/solitaire/systems/streak_system.cpp
timed_build "rebuild after changing one file" all
