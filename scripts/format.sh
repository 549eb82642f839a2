#!/bin/bash
# Formats all C++ files or, with --check, fails if that would change any.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
mode=(-i)
if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); fi
find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 64 -P "$(nproc)" clang-format-16 "${mode[@]}"
