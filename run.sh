#!/bin/bash
# Installs what is missing, builds, and opens the game. Options are the game's: try --help.
set -euo pipefail

top=$(dirname "$(readlink -f "$0")")
(
  cd "$top"
  source scripts/common.sh
  install_packages
  build release programs
) >&2
exec "$top/build/bin/quindle" "$@"
