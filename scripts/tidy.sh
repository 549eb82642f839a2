#!/bin/bash
# Runs clang-tidy over the given source files, or over all of them. Needs the optimised build.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

(($# > 0)) || mapfile -t all < <(find apps bench src tests -name '*.cpp')
# The extra argument silences a count of the findings in library headers, which are not ours.
printf '%s\0' "${@:-${all[@]}}" |
  xargs -0 -n 1 -P "$(job_count)" clang-tidy-16 -p build --quiet --extra-arg=-fno-caret-diagnostics
