#!/usr/bin/env bash
# Times the "リスト出力" click on the command line against copying what it wrote:
#  1. one synchronize list of 10,000,000 rows (with the filter file and the uncorrected list),
#     then `cp` of every file it wrote, and the ratio of the two times;
#  2. "全て出力" (all 25 synchronize lists) with 1,000,000 rows.
# Each round measures both in one run; ROUNDS (default 3) rounds are made, since on a shared
# machine the times of the same work vary from one run to the next. Every timed step starts after
# `sync`, so that no step pays for the pending writes of the one before; times are wall-clock.
# Writes several gigabytes under BENCH_DIR (default build/bench-iv-list) and deletes them.
set -euo pipefail
source "$(dirname "$0")/common.sh"
work="${BENCH_DIR:-$root/build/bench-iv-list}"
rounds="${ROUNDS:-3}"

mkdir -p "$work"
work="$(cd "$work" && pwd)"
echo "free space where the files go:"
df -h "$work"
avail_kb=$(df -Pk "$work" | awk 'NR==2 {print $4}')
if [ "$avail_kb" -lt $((8 * 1024 * 1024)) ]; then
  echo "needs about 8 GB free" >&2
  exit 2
fi
cleanup() { rm -rf "$work/list" "$work/copy" "$work/all"; }
trap cleanup EXIT

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
total_bytes() { du -cb -- * | tail -1 | cut -f1; }

for round in $(seq 1 "$rounds"); do
  cleanup
  mkdir -p "$work/list" "$work/copy" "$work/all"
  echo
  echo "round $round"
  echo "1. synchronize list, 10,000,000 rows (ListSeed 0x12345678, filter ようき)"
  cd "$work/list"
  sync
  t0=$(now)
  "$bin" iv-list --set ListSeed=0x12345678 --set ListCount=10000000 >/dev/null
  t1=$(now)
  click=$(elapsed "$t0" "$t1")
  [ "$round" -eq 1 ] && ls -l --time-style=+ -- *
  bytes=$(total_bytes)
  sync
  t0=$(now)
  cp -- * "$work/copy/"
  t1=$(now)
  copy=$(elapsed "$t0" "$t1")
  echo "   written: $bytes bytes in $(ls | wc -l) files"
  echo "   click:   ${click} s"
  echo "   cp:      ${copy} s"
  echo "   ratio:   $(ratio "$click" "$copy") (click / cp)"
  rm -rf "$work/list" "$work/copy"

  echo "2. 全て出力, 1,000,000 rows"
  cd "$work/all"
  sync
  t0=$(now)
  "$bin" iv-list --set ListSeed=0x12345678 --set ListCount=1000000 --set ListSync=全て出力 >/dev/null
  t1=$(now)
  echo "   written: $(total_bytes) bytes in $(ls | wc -l) files"
  echo "   click:   $(elapsed "$t0" "$t1") s"
done
