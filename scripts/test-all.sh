#!/usr/bin/env bash
# The whole suite: installs what is missing, builds and runs every test in the default and asan
# presets (each program also shuffled once, in shards, in default), the tests that start threads
# under tsan, and a short smoke run of every fuzz target. Ends with each preset's wall time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The formatting first: CI has no base to compare with, so every tracked C++ file is checked
# (a developer checks what a change touches with scripts/check-format.sh --base <ref>).
scripts/check-format.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
presets=(default asan tsan fuzz)
if [ $# -gt 0 ]; then presets=("$@"); fi
times=()
for p in "${presets[@]}"; do
  echo "=== preset $p ==="
  began=$SECONDS
  cmake --preset "$p" >/dev/null
  case "$p" in
    # These run only their own tests: build just those programs.
    tsan) cmake --build --preset "$p" --target brakmoor_tests ;;
    fuzz) cmake --build --preset "$p" --target brakmoor_fuzzers ;;
    *) cmake --build --preset "$p" ;;
  esac
  ctest --preset "$p"
  times+=("$(printf '%-8s %4d s' "$p" $((SECONDS - began)))")
done
echo "=== wall time ==="
printf '%s\n' "${times[@]}"
printf '%-8s %4d s\n' all "$SECONDS"
