#!/usr/bin/env bash
# A replay watched on the desktop host, played by host/scripts/replay.txt against the loopback
# game server's sample scenario: the attack of attack.txt, then from the city's report window the
# attack log's first row (the battle just fought, which the server recorded from what it
# received), its replay at double speed to the end, and home. The replay ends on the stars and
# percent the live battle's result screen showed, having taken the same loot; the server served
# that battle's replay with every deployment it received; the host exits with 0 (every step of
# the script was reached).
# usage: check-replay.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-replay
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/replay.txt"
await "$tmp/host.log" "reached \"result stars\"" "the live battle's result screen did not show" -F
await "$tmp/game.log" "^BATTLE END " "no end report reached the server"
await "$tmp/host.log" "reached \"reports tab report_tab_attack rows 2\"" \
  "the attack log did not show the battle next to the scenario's own entry" -F
await "$tmp/game.log" "^REPLAY " "no replay request reached the server"
await "$tmp/host.log" "reached \"speed 2\"" "the replay did not go to double speed" -F
await "$tmp/host.log" "reached \"replay end\"" "the replay did not end" -F
reach 40 "buildings 33"

# The live result and the replay's end, as the status line showed them.
live=$(grep -o '| result stars [0-9]* percent [0-9]*' "$tmp/host.log" | tail -1 | sed 's/^| result //')
replayed=$(grep -o '| replay end stars [0-9]* percent [0-9]*' "$tmp/host.log" | tail -1 | sed 's/^| replay end //')
[ -n "$live" ] || fail "no live result in the status lines"
[ -n "$replayed" ] || fail "no replay end in the status lines"
[ "$live" = "$replayed" ] || fail "the live battle ended with $live, its replay with $replayed"
# A short fight may leave both at 0: the loot taken, counted as the fight goes, tells a replay
# that deployed nothing, or elsewhere, from the battle it plays.
loot_of() { sed -n "s/.* loot \(gold [0-9]* elixir [0-9]* dark [0-9]*\).*$1.*/\1/p" "$tmp/host.log" | tail -1; }
live_loot=$(loot_of '| result stars')
replayed_loot=$(loot_of '| replay end stars')
[ -n "$live_loot" ] && [ -n "$replayed_loot" ] || fail "the loot taken cannot be read from the status lines"
[ "$live_loot" = "$replayed_loot" ] || fail "the live battle took $live_loot, its replay $replayed_loot"

# The battle the server recorded first is numbered above the scenario's own logs (41, after its
# attack 40, so the second row); its replay carries the five deployments.
grep -q "^REPLAY [0-9]* 41 drops 5$" "$tmp/game.log" ||
  fail "the server did not serve the replay of the battle fought (log id 41, 5 drops): $(grep '^REPLAY' "$tmp/game.log")"
grep -q "^REPLAY [0-9]* [0-9]* unknown$" "$tmp/game.log" &&
  fail "the server refused a replay: $(grep '^REPLAY' "$tmp/game.log")"
grep -q '^\[host\] not reached' "$tmp/host.log" && fail "a step of the script was not reached: $(grep 'not reached' "$tmp/host.log")"
quit_host
echo "check-replay: ok"
