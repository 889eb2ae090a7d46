#!/usr/bin/env bash
# The host idle on the game screen against the loopback servers: what its frame thread allocates
# over the idle frames is bounded by a few bytes a frame (a copy of anything each frame would
# pile up on the heap between collections and grow the process).
# usage: check-idle.sh <source dir> <build dir> <writable> <script>
set -uo pipefail
src=$1 build=$2 writable=$3 script=$4
bytes_per_frame_limit=16
min_frames=600
rm -rf "$writable" && mkdir -p "$writable"
out=$("$src/scripts/run.sh" --no-build --build-dir "$build" --writable "$writable" --script "$script" \
  --no-console 2>&1)
rc=$?
echo "$out" | grep -v '^\[java\]'
fail() { echo "check-idle: $1"; exit 1; }
[ $rc -eq 0 ] || fail "host exited with $rc"
grep -q '^\[host\] reached "logic running"' <<<"$out" || fail "the game logic does not run"
read -r bytes frames < <(sed -n 's/^\[host\] heap \([0-9]*\) bytes over \([0-9]*\) frames$/\1 \2/p' <<<"$out" | tail -1)
[ -n "${frames:-}" ] || fail "no heap report"
[ "$frames" -ge $min_frames ] || fail "only $frames idle frames ran"
[ "$bytes" -le $((frames * bytes_per_frame_limit)) ] ||
  fail "$bytes bytes allocated over $frames idle frames (limit $bytes_per_frame_limit a frame)"
echo "check-idle: ok, $bytes bytes over $frames idle frames"
