#!/usr/bin/env bash
# Times the target search on the command line, the file written to disk, for the three queries of
# its issue (year 2026, frames 0..1000):
#   T1  シンクロ有り, synchronize ようき, nature ようき, every IV at least 30, delays 600..10599, A = 1
#   T2  シンクロ無し, shiny for ID 34132 / 裏ID 20589, any nature, delays 600..1599
#   T3  every filter open, delays 600..10599 (the first 100,000 rows)
# ROUNDS (default 3) rounds, since on a shared machine the times of the same work vary; times are
# wall-clock. build/target_search_bench times the same queries by each way, and the plain search.
set -euo pipefail
source "$(dirname "$0")/common.sh"
work="${BENCH_DIR:-$root/build/bench-target-search}"
rounds="${ROUNDS:-3}"
mkdir -p "$work"
cd "$work"
trap 'rm -f "$work/初期seed検索.csv"' EXIT

common=(--set SearchYear=2026 --set SearchFrameMax=1000 --set ListOffsetA=1 --set ListOffsetB=0)
open_ivs=(--set ListIVHPFilter=0 --set ListIVAtkFilter=0 --set ListIVDefFilter=0 --set ListIVAgiFilter=0
  --set ListIVSAtkFilter=0 --set ListIVSDefFilter=0)
t1=(--set SearchDelayMin=600 --set SearchDelayMax=10599 --set ListType=シンクロ有り --set ListSync=ようき
  --set ListNatureFilter=ようき --set ListIVHPFilter=30 --set ListIVAtkFilter=30 --set ListIVDefFilter=30
  --set ListIVAgiFilter=30 --set ListIVSAtkFilter=30 --set ListIVSDefFilter=30)
t2=(--set SearchDelayMin=600 --set SearchDelayMax=1599 --set ListType=シンクロ無し --check ListisShiny
  --set ListTID=34132 --set ListSID=20589 --set ListNatureFilter=指定無し "${open_ivs[@]}")
t3=(--set SearchDelayMin=600 --set SearchDelayMax=10599 --set ListType=シンクロ有り --set ListNatureFilter=指定無し
  "${open_ivs[@]}")

time_rounds target-search 初期seed検索.csv T1 t1 T2 t2 T3 t3
