#!/usr/bin/env bash
# Times the web version against the native program in one run (web/tools/bench.mjs): the shiny
# search with every filter open in the page and on the command line, and the page's load.
#   bench/web.sh [RUNS]        (builds both first; needs about 1 GB free in TMPDIR)
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/build" rngcalc >/dev/null
"$PWD/scripts/build-web" >/dev/null 2>&1
RNGCALC_BIN="$PWD/${BUILD_DIR:-build}/rngcalc" RNGCALC_SITE="$PWD/${WEB_BUILD_DIR:-build-web}/site" \
  node web/tools/bench.mjs "${1:-3}"
