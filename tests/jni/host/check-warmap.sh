#!/usr/bin/env bash
# The war map's members on the desktop host, played by host/scripts/war.txt against the loopback
# game server's war map scenario: a challenge the server announces (15033) shows in the chat, a
# troop given to a member's war castle goes out (15004) and comes back into his castle, and on the
# battle day the enemy side shows with its member's information panel. Every step of the script
# is reached and the host exits with 0.
# usage: check-warmap.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-warmap
scenario=warmap.json
info_scenario=launch_clanwar.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/war.txt"
await "$tmp/host.log" "reached \"challenges 1 own waiting\"" "the challenge did not show in the chat" -F
await "$tmp/host.log" "reached \"war map slots 2 own 2 enemy 1 selected -1 side own\"" "the own side did not show" -F
await "$tmp/game.log" "^RECV [0-9]* 15004 " "the donation was not sent"
await "$tmp/host.log" 'reached "war donate "Bob" 5/20"' "the troop did not reach the war castle" -F
await "$tmp/host.log" "reached \"war map slots 2 own 2 enemy 1 selected -1 side enemy\"" "the enemy side did not show" -F
await "$tmp/host.log" 'reached "war info "Eve" kind 1"' "the enemy's information panel did not open" -F
finish_script
echo "check-warmap: ok"
