#!/usr/bin/env bash
# One shard of a test program's shuffled run: every shard of the same seed lists the program's
# tests, deals them out the same way and runs its own part in one process, in gtest's shuffled
# order of that seed. Whole suites stay together (their cases share the most state) unless a
# suite alone is larger than a shard; a large suite is dealt in random parts, a new cut per seed.
# usage: shuffle-shard.sh <program> <seed 1-99999> <shards> <index>
set -euo pipefail
exe=$1 seed=$2 shards=$3 index=$4
listing=$("$exe" --gtest_list_tests)
filter=$(awk -v seed="$seed" -v shards="$shards" -v me="$index" '
  # "Suite." starts a suite; an indented line is one of its tests ("  Name  # GetParam() = ...").
  /^[^ ]/ { suite = $1; next }
  /^ / {
    name = $1
    if (name ~ /^DISABLED_/ || suite ~ /^DISABLED_/) next
    n++; full[n] = suite name; ofSuite[n] = suite
    if (!(suite in size)) { suites[++s] = suite }
    size[suite]++
  }
  END {
    if (n == 0) { print "no tests listed" > "/dev/stderr"; exit 2 }
    srand(seed)
    cap = int((n + shards - 1) / shards)
    # Parts: a whole suite when it fits a shard, else its tests shuffled and cut to that size.
    parts = 0
    for (i = 1; i <= s; i++) {
      su = suites[i]
      if (size[su] <= cap) { parts++; pattern[parts] = su "*"; count[parts] = size[su]; continue }
      m = 0
      for (t = 1; t <= n; t++) if (ofSuite[t] == su) pick[++m] = full[t]
      for (t = m; t > 1; t--) { r = int(rand() * t) + 1; x = pick[t]; pick[t] = pick[r]; pick[r] = x }
      for (t = 1; t <= m; t++) {
        if ((t - 1) % cap == 0) { parts++; pattern[parts] = ""; count[parts] = 0 }
        pattern[parts] = pattern[parts] (count[parts] ? ":" : "") pick[t]; count[parts]++
      }
    }
    # The parts in a random order, each to the shard with the fewest tests so far.
    for (p = 1; p <= parts; p++) order[p] = p
    for (p = parts; p > 1; p--) { r = int(rand() * p) + 1; x = order[p]; order[p] = order[r]; order[r] = x }
    for (k = 0; k < shards; k++) load[k] = 0
    mine = ""; total = 0
    for (p = 1; p <= parts; p++) {
      best = 0
      for (k = 1; k < shards; k++) if (load[k] < load[best]) best = k
      load[best] += count[order[p]]
      if (best == me) { mine = mine (mine == "" ? "" : ":") pattern[order[p]]; total += count[order[p]] }
    }
    printf "shuffle seed %d, shard %d of %d: %d of %d tests\n", seed, me + 1, shards, total, n > "/dev/stderr"
    print mine
  }' <<<"$listing")
if [ -z "$filter" ]; then
  echo "shard $index of $shards has no tests: use fewer shards" >&2
  exit 2
fi
exec "$exe" --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="$filter"
