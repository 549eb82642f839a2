#!/bin/bash
# Includes point down, and the headers of the device's libraries stay where they belong.
# Usage: layering_test.sh SOURCE_FOLDER
set -u
cd "$1" || exit 1

game='data|server|services|solitaire|flow|farm|liveops|debug'
hosts='platform/(common|desktop|headless)'
status=0

# forbid FOLDERS HEADERS: no file in the former includes one of the latter. Both are patterns.
forbid() {
  if grep -rnE "^ *# *include +[\"<]($2)" -- * | grep -E "^($1)"; then status=1; fi
}

forbid 'platform/' "(engine|framework|$game|backend|tools)/"
forbid 'platform/[^/]*:' "$hosts/"
forbid 'platform/common/' 'platform/(desktop|headless)/'
forbid 'engine/' "($hosts|framework|$game|backend|tools)/"
forbid 'framework/' "($hosts|$game|backend|tools)/"
forbid "($game)/" "($hosts|backend|tools)/"
forbid 'backend/' "(engine|framework|$game|tools)/"
forbid "platform/[^/]*:|(engine|framework|$game|tools)/" 'SDL|curl/|sqlite3|httplib|ft2build'

((status == 0)) || echo "The includes above cross a border between layers."
exit $status
