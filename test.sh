#!/bin/bash
# Installs what is missing, then builds and runs every test: optimised in build/, and under the
# sanitizers in build-sanitize/. Name a preset (release, sanitize) to run only that one.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh
install_packages

(($# > 0)) || set -- release sanitize
for preset in "$@"; do
  build "$preset"
  ctest --preset "$preset" --parallel "$(job_count)"
done

echo "Checking the format (scripts/format.sh mends it)"
scripts/format.sh --check
