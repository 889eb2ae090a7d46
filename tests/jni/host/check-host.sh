#!/usr/bin/env bash
# Runs the desktop host on a script and checks that it started, ran its frames, took the tap
# and left cleanly (exit code 0, and the application's own exit).
# usage: check-host.sh <java> <host jar> <java jar> <libbrakmoor.so> <resources> <writable> <script>
set -uo pipefail
java=$1 hostjar=$2 javajar=$3 lib=$4 resources=$5 writable=$6 script=$7
rm -rf "$writable" && mkdir -p "$writable"
out=$("$java" -Xcheck:jni -cp "$hostjar:$javajar" com.brakmoor.host.Host --lib "$lib" \
  --resources "$resources" --writable "$writable" --script "$script" --fast --no-console \
  --setting infoEndpoint=http://127.0.0.1:9/info/ 2>&1)
rc=$?
echo "$out"
fail() { echo "check-host: $1"; exit 1; }
[ $rc -eq 0 ] || fail "host exited with $rc"
! grep -q "WARNING in native method" <<<"$out" || fail "JNI misuse reported by -Xcheck:jni"
grep -q "^\[host\] start " <<<"$out" || fail "host did not start"
grep -q "^\[host\] tap at 568.0,320.0" <<<"$out" || fail "no tap"
grep -q "^Scene " <<<"$out" || fail "no running scene in the dump"
frames=$(sed -n 's/^\[host\] exit after \([0-9]*\) frames$/\1/p' <<<"$out")
[ -n "$frames" ] || fail "host did not exit cleanly"
[ "$frames" -ge 34 ] || fail "only $frames frames ran"
echo "check-host: ok, $frames frames"
