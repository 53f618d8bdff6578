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
source "$(dirname "$0")/common.sh"
work="${BENCH_DIR:-$root/build/bench-wild-search}"
rounds="${ROUNDS:-3}"
mkdir -p "$work"
cd "$work"
trap 'rm -f "$work/野生seed検索.csv"' EXIT

common=(--set WildSearchYear=2026 --set WildSearchFrameMax=1000)
w1=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=10599 --set WildGame=プラチナ --set WildKind=草むら
  --set WildLead=なし --set WildNatureFilter=ようき --set WildHPMin=30 --set WildAtkMin=30 --set WildDefMin=30
  --set WildSAtkMin=30 --set WildSDefMin=30 --set WildSpeMin=30)
w2=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=10599 --set WildGame=ハートゴールド・ソウルシルバー
  --set WildKind=固定シンボル --set WildLead=シンクロ --set WildSyncNature=いじっぱり --set WildNatureFilter=いじっぱり
  --set WildHPMin=31 --set WildAtkMin=31 --set WildDefMin=31 --set WildSDefMin=31 --set WildSpeMin=31)
w3=(--set WildSearchDelayMin=600 --set WildSearchDelayMax=1599 --set WildGame=ハートゴールド・ソウルシルバー
  --set WildKind=すごいつりざお --set WildRate=50 --check WildShinyOnly --set WildTID=34132 --set WildSID=20589)

time_rounds wild-search 野生seed検索.csv W1 w1 W2 w2 W3 w3
