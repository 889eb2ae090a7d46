#!/usr/bin/env bash
# The resource-island event on the desktop host, played by host/scripts/res_island.txt: the
# information server's configuration (launch_res_island.json) opens the event, the loopback game
# server plays res_island.json. The event slider's button opens the event screen with the
# server's tickets; the gold island's raid is asked for (9037) with its ticket, fought, and the
# player comes home.
# usage: check-res-island.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-res-island
scenario=res_island.json
info_scenario=launch_res_island.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/res_island.txt"
await "$tmp/game.log" "^RES ISLAND INFO [0-9]*$" "the event's state was not asked for (7063)"
await "$tmp/host.log" "| res island tickets 1/0/0 swords 1" "the event screen did not show the server's tickets" -F
await "$tmp/game.log" "^RES ISLAND RAID [0-9]* 50$" "the gold island's raid was not asked for (9037)"
await "$tmp/host.log" "| battle state 16 phase" "the raid's battle did not start" -F
await "$tmp/host.log" "reached \"hud builders\"" "the raid did not come home" -F
finish_script
echo "check-res-island: ok"
