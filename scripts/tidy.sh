#!/bin/bash
# Runs clang-tidy over the given source files, or over all of them. Needs the optimised build.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

(($# > 0)) || mapfile -t all < <(find apps bench src tests -name '*.cpp')
# The count it prints for each file is of findings in library headers, which are not ours to mend.
printf '%s\0' "${@:-${all[@]}}" |
  xargs -0 -n 1 -P "$(job_count)" clang-tidy-16 -p build --quiet 2>&1 |
  sed -E '/^[0-9]+ warnings? generated\.$/d'
