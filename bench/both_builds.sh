# Sourced by the scripts that time the page beside the native program, from the repository's root:
# builds both (RNGCALC_BIN names a native program to use as it is, without building it) and leaves
# the native program's path in RNGCALC_BIN.
if [ -z "${RNGCALC_BIN:-}" ]; then
  "$PWD/scripts/build" >/dev/null
  RNGCALC_BIN="$PWD/${BUILD_DIR:-build}/rngcalc"
fi
"$PWD/scripts/build-web" >/dev/null 2>&1
