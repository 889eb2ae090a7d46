#!/usr/bin/env bash
# The goat event on the desktop host, played by host/scripts/goat.txt: the information server's
# configuration (launch_goat.json) opens the event, the loopback game server keeps the stable of
# goat.json. The city asks for the event's state (7029) and its two goats walk; a tap on the first
# and its bar's harvest button send the harvest (7037), whose answer takes the goat away and adds
# its medals.
# usage: check-goat.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-goat
info_scenario=launch_goat.json
scenario=goat.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/goat.txt"
await "$tmp/game.log" "^GOAT INFO [0-9]* goats 2 stable 1" "the goat event's state (7029) was not asked for"
await "$tmp/host.log" "reached \"goats 2 medals 3 stable 1\"" "the city did not show the scenario's goats" -F
await "$tmp/game.log" "^GOAT HARVEST [0-9]* 21$" "no harvest of the first goat (7037) reached the server"
await "$tmp/host.log" "reached \"goats 1 medals 8 stable 1\"" "the harvest did not take the goat and add its medals" -F
finish_script
echo "check-goat: ok"
