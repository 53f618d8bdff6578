#!/usr/bin/env bash
# Times the largest calibration grid (the calibration and the coin check) on the native command
# line and in the page, with the page's longest main-thread task and how long a running countdown's
# display stood still at most, in one run (web/tools/grid_bench.mjs).
#   bench/grid_web.sh [RUNS]        (builds both first)
# RNGCALC_BIN names a native program to use as it is, without building it.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/both_builds.sh
RNGCALC_BIN="$RNGCALC_BIN" RNGCALC_SITE="$PWD/${WEB_BUILD_DIR:-build-web}/site" node web/tools/grid_bench.mjs "${1:-3}"
