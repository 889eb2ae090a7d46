#!/usr/bin/env bash
# The Olympus event on the desktop host, played by host/scripts/olympus.txt: the information
# server's configuration (launch_olympus.json) opens the event, the loopback game server plays
# olympus.json. The event slider's button opens the map; quest 1's battle is asked for (9018) and
# fought, its end report books the stars, the next state shows them on the map, and one spin
# (7061) stops on the scenario's pack.
# usage: check-olympus.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-olympus
scenario=olympus.json
info_scenario=launch_olympus.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/olympus.txt"
await "$tmp/host.log" "reached \"olympus quest 1 stars 0 spins 2\"" "the Olympus map did not open" -F
await "$tmp/game.log" "^OLYMPUS ATTACK [0-9]* 0$" "quest 1's battle was not asked for (9018)"
await "$tmp/game.log" "^OLYMPUS STARS [0-9]* 0 " "the end report did not book quest 1's stars"
stars=$(sed -n 's/^OLYMPUS STARS [0-9]* 0 \([0-9]*\)$/\1/p' "$tmp/game.log" | head -1)
[ -n "$stars" ] || fail "the booked stars cannot be read: $(grep '^OLYMPUS STARS' "$tmp/game.log")"
quest=1; [ "$stars" -gt 0 ] && quest=2
await "$tmp/host.log" "| olympus quest $quest stars $stars spins 2" "the map did not show quest 1's $stars stars" -F
await "$tmp/game.log" "^SLOT [0-9]* 1 1$" "the spin (7061) was not answered"
await "$tmp/host.log" "| slot stop 1" "the wheel did not stop on the scenario's pack" -F
finish_script
echo "check-olympus: ok"
