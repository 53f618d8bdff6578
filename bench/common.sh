# Sourced by the benchmark scripts: the repository's root, the program they time (RNGCALC, or
# build/rngcalc, which must be built first), a wall clock, and a temporary folder of their own.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${RNGCALC:-$root/build/rngcalc}"
[ -x "$bin" ] || { echo "build rngcalc first (scripts/build): $bin" >&2; exit 2; }

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", b - a}'; }

# Makes a fresh folder named after $1 under TMPDIR the current one, and removes it at exit.
enter_temp_folder() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}

# ROUNDS rounds of the queries given as pairs of a name and the name of its array of options: each
# runs `rngcalc TOOL` with the array `common` and its own options after a sync, and prints its name,
# wall time, the size of the FILE it wrote and its last line.
time_rounds() {
  local tool="$1" file="$2"
  shift 2
  local round i j
  for round in $(seq 1 "$rounds"); do
    echo "round $round"
    for ((i = 1; i < $#; i += 2)); do
      j=$((i + 1))
      local -n options="${!j}"
      sync
      local start end last
      start=$(now)
      last=$("$bin" "$tool" "${common[@]}" "${options[@]}" | tail -1)
      end=$(now)
      printf '%s  %ss  %s bytes  %s\n' "${!i}" "$(elapsed "$start" "$end")" "$(stat -c %s "$file")" "$last"
      unset -n options
    done
  done
}
