#!/usr/bin/env bash
# Times the shiny search and the Restricted search through the command line.
#
#   bench/shiny_search.sh [RUNS]      (RNGCALC=path/to/rngcalc to use another build)
#
# 1. Every filter open and all eight patterns ticked, TID 34132 SID 20589: the whole search,
#    out.csv included, against `cp` of that out.csv to a new file on the same disk, and the ratio.
#    Each run starts without out.csv, as `cp` starts without its copy. out.csv is about 430 MB.
# 2. The start-up settings (nature "ようき", IV minimums 16, patterns 1 to 3).
# 3. The Restricted search, with the start-up settings and with every filter open and the three
#    event patterns ticked.
# The files are written to a temporary directory (TMPDIR) and removed at the end.
set -euo pipefail

source "$(dirname "$0")/common.sh"
runs="${1:-3}"

enter_temp_folder shiny_search_bench

free_kb="$(df -Pk . | awk 'NR == 2 { print $4 }')"
echo "disk: $(df -h . | awk 'NR == 2 { print $4 " free on " $6 }')"
if [ "$free_kb" -lt $((2 * 1024 * 1024)) ]; then
  echo "needs about 1 GB free for out.csv and its copy" >&2
  exit 2
fi

# Milliseconds taken by a command (its output discarded).
ms() {
  local t0 t1
  t0="$(date +%s%N)"
  "$@" >/dev/null
  t1="$(date +%s%N)"
  echo $(((t1 - t0) / 1000000))
}

open=(--set ShinyNatureFilter=指定無し --set ShinyAbilityFilter=指定無し --set ShinyGenderFilter=0
      --set ShinyIVHPFilter=0 --set ShinyIVAtkFilter=0 --set ShinyIVDefFilter=0 --set ShinyIVAgiFilter=0
      --set ShinyIVSAtkFilter=0 --set ShinyIVSDefFilter=0
      --set ShinyIVHiddenPowerTypeFilter=指定無し --set ShinyIVHiddenPowerValueFilter=0)
all=(--check ShinyCheck1 --check ShinyCheck2 --check ShinyCheck3 --check ShinyCheck4
     --check ShinyCheck5 --check ShinyCheck6 --check ShinyCheck7 --check ShinyCheck8)

# The program's own start (loading its libraries) is part of every run below; shown on its own.
start_ms="$(ms "$bin" --help)"
for ((i = 1; i < 3; i++)); do t="$(ms "$bin" --help)"; [ "$t" -lt "$start_ms" ] && start_ms="$t"; done
echo "start of the program alone (--help, best of 3): $start_ms ms"

echo
echo "1. every filter open, all eight patterns, ID 34132 / 20589"
best_search=""; best_cp=""
for ((i = 1; i <= runs; i++)); do
  rm -f out.csv copy.csv
  sync
  search="$(ms "$bin" shiny-search --yes --set TIDEdit=34132 --set SIDEdit=20589 "${open[@]}" "${all[@]}")"
  sync
  copy="$(ms cp out.csv copy.csv)"
  size="$(stat -c %s out.csv)"
  lines="$(wc -l <out.csv)"
  printf "   run %d: search %5d ms, cp %5d ms, ratio %s  (%d lines, %d bytes)\n" "$i" "$search" "$copy" \
    "$(awk -v a="$search" -v b="$copy" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')" "$lines" "$size"
  if [ -z "$best_search" ] || [ "$search" -lt "$best_search" ]; then best_search="$search"; fi
  if [ -z "$best_cp" ] || [ "$copy" -lt "$best_cp" ]; then best_cp="$copy"; fi
done
rm -f out.csv copy.csv
printf "   best:  search %5d ms, cp %5d ms, ratio %s\n" "$best_search" "$best_cp" \
  "$(awk -v a="$best_search" -v b="$best_cp" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
printf "   best without the program's start: search %d ms, ratio %s\n" "$((best_search - start_ms))" \
  "$(awk -v a="$((best_search - start_ms))" -v b="$best_cp" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"

echo
echo "2. start-up settings"
for ((i = 1; i <= runs; i++)); do
  printf "   run %d: %5d ms" "$i" "$(ms "$bin" shiny-search --yes)"
  printf "  (%d lines)\n" "$(wc -l <out.csv)"
done

echo
echo "3. Restricted search"
for ((i = 1; i <= runs; i++)); do
  printf "   run %d: start-up settings %4d ms" "$i" "$(ms "$bin" restricted-search --yes)"
  printf ", open with patterns 4, 7, 8 %4d ms" \
    "$(ms "$bin" restricted-search --yes "${open[@]}" --check ShinyCheck4 --check ShinyCheck7 --check ShinyCheck8)"
  printf "  (%d lines)\n" "$(wc -l <Restricted.csv)"
done
