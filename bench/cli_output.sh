#!/usr/bin/env bash
# The command line's output path: each tool that prints many memo lines, timed as a whole process
# with stdout going to a file, side by side with two plain programs that write the same bytes:
# `cat` of the captured output, and a small C++ writer (built here) that puts the same lines out
# one fputs each through stdio's buffer. Tools:
#   calibrate    the largest grid (121 seconds x 2,001 delays, every frame up to 2,147,483,647)
#   seed-times   every date and time of a whole year for one seed
#   target-search  the memo of a search of 4,787 rows (the first 1,000 and the end line); the tool
#                also writes them to its file, which the writers do not
# ROUNDS (default 7) runs of each, the three commands of a tool in turn; prints the median wall
# time of each and the ratios of the tool to the two writers.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rounds="${ROUNDS:-7}"
enter_temp_folder cli_output_bench

cat >writer.cpp <<'CPP'
// Writes the lines of a file to stdout, one fputs each, as a plain program prints its lines.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
int main(int argc, char** argv) {
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  for (size_t start = 0, nl; start < all.size(); start = nl + 1) {
    nl = all.find('\n', start);
    if (nl == std::string::npos) nl = all.size();
    all[nl] = '\0';
    std::fputs(all.c_str() + start, stdout);
    std::fputc('\n', stdout);
  }
}
CPP
c++ -O2 -o writer writer.cpp

ms() {  # runs the command once with stdout to a file; prints its wall time in milliseconds
  local t0 t1
  t0=${EPOCHREALTIME/./}
  "$@" >"$work/out" 2>/dev/null || true
  t1=${EPOCHREALTIME/./}
  echo $((t1 - t0))
}
median() { sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'; }

bench() {
  local name="$1"
  shift
  "$bin" "$@" >captured 2>/dev/null || true
  local tool=() plain=() lines=()
  for ((i = 0; i < rounds; i++)); do
    tool+=("$(ms "$bin" "$@")")
    plain+=("$(ms cat captured)")
    lines+=("$(ms ./writer captured)")
  done
  local a b c
  a=$(printf '%s\n' "${tool[@]}" | median)
  b=$(printf '%s\n' "${plain[@]}" | median)
  c=$(printf '%s\n' "${lines[@]}" | median)
  awk -v n="$name" -v a="$a" -v b="$b" -v c="$c" -v bytes="$(stat -c %s captured)" -v l="$(wc -l <captured)" \
    'BEGIN {printf "%-14s %9d bytes %7d lines  tool %8.1f ms  cat %6.1f ms  writer %6.1f ms  tool/cat %5.2f  tool/writer %5.2f\n",
            n, bytes, l, a, b, c, a / b, a / c}'
}

bench calibrate calibrate --set CalYear=2026 --set CalMonth=3 --set CalDay=7 --set CalHour=9 --set CalMinute=30 \
  --set CalSecond=15 --set CalDelay=600 --set CalSecondRange=60 --set CalDelayRange=1000 --set CalFrameMax=2147483647 \
  --set CalFoundSeed=0x12345678
bench seed-times seed-times --set TimeSeed=0x0C0002AE --set TimeYear=2026
bench target-search target-search --set SearchYear=2026 --set SearchDelayMin=600 --set SearchDelayMax=1000 \
  --set SearchFrameMax=1000 --set ListIVHPFilter=28 --set ListIVAtkFilter=28 --set ListIVDefFilter=28 \
  --set ListIVSAtkFilter=28 --set ListIVSDefFilter=28 --set ListIVAgiFilter=28
