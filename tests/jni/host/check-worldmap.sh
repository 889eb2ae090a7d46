#!/usr/bin/env bash
# The clan's world map on the desktop host against the loopback game server's world-map scenario:
# the city's portal opens it (14001: the clan of level 3 has six island places, four of them in the scenario, one the player's), a tap on the player's
# producing island harvests (14003) and the uranium grows, and the free island's attack starts its
# battle (9001 for the island), whose end goes back to the map.
# usage: check-worldmap.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-worldmap
scenario=worldmap.json
. "$(dirname "$0")/run-session.sh"

start_host
reach 60 "logic running"
close_attacked_popup
say "tap portal"
reach 30 "world map islands 6 own 1 uranium 640"
say "wait 2s"
say "tap island_2"
await "$tmp/game.log" "^HARVEST 2" "no harvest (14003) of the own island reached the server"
say "wait 2s"
say "status"
await "$tmp/host.log" "world map islands 6 own 1 uranium \(6[5-9][0-9]\|[7-9][0-9][0-9]\)" \
  "the uranium did not grow with the harvest"
say "tap island_1"
say "wait 1s"
say "tap button_ok"
reach 30 "battle state 10 phase 0"
await "$tmp/game.log" "^BATTLE [0-9]* " "no island battle (9001) was served"
say "wait 3s"
# Ended before a troop is set down: no question, no result screen, straight back to the map.
say "tap battle_end"
await "$tmp/game.log" "^BATTLE END [0-9]* " "the island battle's end was not reported"
reach 30 "world map islands 6 own 1"
quit_host
grep -q '^\[host\] no visible node named' "$tmp/host.log" &&
  fail "the host refused taps: $(grep 'no visible node' "$tmp/host.log")"
echo "check-worldmap: ok"
