#!/usr/bin/env bash
# Times `rngcalc calibrate` on the command line with its output going to a file: the start-up
# ranges (3 x 21 seeds, 10,000 calls) and the largest ranges (121 x 2,001 = 242,121 seeds,
# 2,147,483,647 calls), each run ROUNDS times (default 5); prints every wall-clock time and the
# line count of the file. `bench/calibrate.sh TOOL [OPTION...]` times another tool of the
# calibration's grid the same way, e.g.
#   bench/calibrate.sh call-check --check CalRaikou --check CalEntei --check CalLati --set CalCalls=EKPEKPEKPEKPEKPEKPEK
set -euo pipefail
source "$(dirname "$0")/common.sh"
rounds="${ROUNDS:-5}"
tool="${1:-calibrate}"
shift $(( $# > 0 ? 1 : 0 ))
extra=("$@")
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
aim=(--set CalYear=2009 --set CalMonth=3 --set CalDay=7 --set CalHour=9 --set CalMinute=30 --set CalSecond=15
     --set CalFoundSeed=0x12345678)
run() {
  local name="$1"
  shift
  for ((i = 1; i <= rounds; i++)); do
    local start end
    start=$(date +%s.%N)
    "$bin" "$tool" "${aim[@]}" "$@" ${extra[@]+"${extra[@]}"} >"$out"
    end=$(date +%s.%N)
    awk -v n="$name" -v a="$start" -v b="$end" -v l="$(wc -l <"$out")" \
      'BEGIN {printf "%-8s %8.1f ms  %d lines\n", n, (b - a) * 1000, l}'
  done
}
run default --set CalDelay=600 --set CalSecondRange=1 --set CalDelayRange=10 --set CalFrameMax=10000
run worst --set CalDelay=30000 --set CalSecondRange=60 --set CalDelayRange=1000 --set CalFrameMax=2147483647
