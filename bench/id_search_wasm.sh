#!/usr/bin/env bash
# The ID search in WebAssembly (SIMD128, one thread, as in the page) under Node: seeds per second.
#   bench/id_search_wasm.sh [all]    ("all": every delay of a year too, about 400 million seeds)
set -euo pipefail
cd "$(dirname "$0")/.."
# emscripten's optimizer needs Debian's acorn, which lives outside node's own search path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
out="${TMPDIR:-/tmp}/id_search_wasm.js"
em++ -std=c++20 -O3 -msimd128 -Wall -Wextra -I. -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -o "$out" \
  bench/wasm/id_search_wasm.cpp searches/id_search.cpp timing/date_seed.cpp
node "$out" "$@"
