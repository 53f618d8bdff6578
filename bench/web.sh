#!/usr/bin/env bash
# Times the web version against the native program in one run (web/tools/bench.mjs): the shiny
# search with every filter open in the page and on the command line; the page's load to usable and
# a reload to usable, each with the instants of its steps, beside the native window's start-up to
# shown (on a virtual X server, Xvfb); and the bytes the page's load and reload transfer.
#   bench/web.sh [RUNS] [--load]   (builds both first; needs about 1 GB free in TMPDIR; --load times
#                                  only the page's load and reload, and the native window)
# RNGCALC_BIN names a native program to use as it is, without building it.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/both_builds.sh
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "installing: xvfb x11-utils"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
fi
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 200); do xwininfo -display ":$display" -root >/dev/null 2>&1 && break; sleep 0.05; done
RNGCALC_BIN="$RNGCALC_BIN" RNGCALC_DISPLAY=":$display" RNGCALC_SITE="$PWD/${WEB_BUILD_DIR:-build-web}/site" \
  node web/tools/bench.mjs "${@:-3}"
