#!/usr/bin/env bash
# Times the wild search on the command line, the file written to disk, for the three queries of
# its issue (year 2026, frames 0..1000):
#   W1  Platinum, 草むら, no lead, nature ようき, every IV 30..31, delays 600..10599
#   W2  HeartGold/SoulSilver, 固定シンボル, シンクロ いじっぱり, nature いじっぱり, H A B D S 31, C 0..31,
#       delays 600..10599
#   W3  HeartGold/SoulSilver, すごいつりざお, rate 50, shiny only for ID 34132 / 裏ID 20589, delays 600..1599
#       (more rows than the file holds: the first 100,000)
# ROUNDS (default 3) rounds, since on a shared machine the times of the same work vary; times are
# wall-clock. build/wild_search_bench times the same queries in the engine, and the literal search.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${RNGCALC:-$root/build/rngcalc}"
work="${BENCH_DIR:-$root/build/bench-wild-search}"
rounds="${ROUNDS:-3}"
[ -x "$bin" ] || { echo "build rngcalc first (scripts/build): $bin" >&2; exit 2; }
mkdir -p "$work"
cd "$work"
trap 'rm -f "$work/野生seed検索.csv"' EXIT

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", b - a}'; }

common=(--set WildSearchYear=2026 --set WildSearchFrameMax=1000)
w1=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=10599 --set WildGame=プラチナ --set WildKind=草むら
  --set WildLead=なし --set WildNatureFilter=ようき --set WildHPMin=30 --set WildAtkMin=30 --set WildDefMin=30
  --set WildSAtkMin=30 --set WildSDefMin=30 --set WildSpeMin=30)
w2=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=10599 --set WildGame=ハートゴールド・ソウルシルバー
  --set WildKind=固定シンボル --set WildLead=シンクロ --set WildSyncNature=いじっぱり --set WildNatureFilter=いじっぱり
  --set WildHPMin=31 --set WildAtkMin=31 --set WildDefMin=31 --set WildSDefMin=31 --set WildSpeMin=31)
w3=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=1599 --set WildGame=ハートゴールド・ソウルシルバー
  --set WildKind=すごいつりざお --set WildRate=50 --check WildShinyOnly --set WildTID=34132 --set WildSID=20589)

run() {
  local name="$1"
  shift
  sync
  local t0 t1 last
  t0=$(now)
  last=$("$bin" wild-search "${common[@]}" "$@" | tail -1)
  t1=$(now)
  printf '%s  %ss  %s bytes  %s\n' "$name" "$(elapsed "$t0" "$t1")" "$(stat -c %s 野生seed検索.csv)" "$last"
}

for round in $(seq 1 "$rounds"); do
  echo "round $round"
  run W1 "${w1[@]}"
  run W2 "${w2[@]}"
  run W3 "${w3[@]}"
done
