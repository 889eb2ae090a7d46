#!/usr/bin/env bash
# The daily quest track on the desktop host, played by host/scripts/daily.txt against the loopback
# game server's daily scenario: the top-left button opens the track on step 4, a tap on its chest
# collects it (6004) and the server's next record shows step 5.
# usage: check-daily.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-daily
scenario=daily.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/daily.txt"
await "$tmp/host.log" "reached \"daily quest step 4\"" "the track did not open on the scenario's step" -F
await "$tmp/host.log" "reached \"daily quest step 5\"" "the chest was not collected" -F
await "$tmp/game.log" "^RECV [0-9]* 6004" "no chest collection (6004) reached the server"
finish_script
echo "check-daily: ok"
