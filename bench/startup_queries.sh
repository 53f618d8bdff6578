#!/usr/bin/env bash
# Start-up cost: whole processes as a user runs them, the target search's file written to disk.
#   help      rngcalc --help (start-up and nothing else)
#   date-seed a tool that computes almost nothing
#   tiny      a target search over one delay and one frame
#   a         synchronize ようき (the start-up type), every IV at least 30, year 2026, delays
#             600..1000, frames 0..1000 (95 rows)
#   b         no synchronize, HP, Atk, Def and Spe 31, the same delays and frames
# ROUNDS (default 21) runs of each, in turn; prints the median and the least wall time. The
# figures to compare are those of a and b against help: what the tools cost beyond starting.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rounds="${ROUNDS:-21}"
enter_temp_folder startup_bench

search=(target-search --set SearchYear=2026 --set SearchDelayMin=600 --set SearchDelayMax=1000 --set SearchFrameMax=1000)
declare -A cmd=(
  [help]="--help"
  [date-seed]="date-seed"
  [tiny]="target-search --set SearchYear=2026 --set SearchDelayMin=600 --set SearchDelayMax=600 --set SearchFrameMax=0"
  [a]="${search[*]} --set ListIVHPFilter=30 --set ListIVAtkFilter=30 --set ListIVDefFilter=30 --set ListIVSAtkFilter=30 --set ListIVSDefFilter=30 --set ListIVAgiFilter=30"
  [b]="${search[*]} --set ListType=シンクロ無し --set ListIVHPFilter=31 --set ListIVAtkFilter=31 --set ListIVDefFilter=31 --set ListIVAgiFilter=31"
)
names=(help date-seed tiny a b)
declare -A times
for ((i = 0; i < rounds; i++)); do
  for n in "${names[@]}"; do
    read -r -a args <<<"${cmd[$n]}"
    t0=${EPOCHREALTIME/./}
    "$bin" "${args[@]}" >/dev/null
    t1=${EPOCHREALTIME/./}
    times[$n]+="$((t1 - t0)) "
  done
done
for n in "${names[@]}"; do
  printf '%s\n' ${times[$n]} | sort -n |
    awk -v n="$n" '{a[NR] = $1} END {printf "%-10s median %6.2f ms  least %6.2f ms\n", n, a[int((NR + 1) / 2)] / 1000, a[1] / 1000}'
done
read -r -a args <<<"${cmd[a]}"
"$bin" "${args[@]}" | tail -1
read -r -a args <<<"${cmd[b]}"
"$bin" "${args[@]}" | tail -1
