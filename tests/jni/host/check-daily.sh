#!/usr/bin/env bash
# The daily rewards on the desktop host, played by host/scripts/daily.txt against the loopback
# game server's daily scenario (town hall 3, the "treasureHunt" switch open): the quest track's
# chest (6004, step 4 to 5), the inbox's gift mail (4013) and one roll on the spend-G board (1036,
# 18 to 21).
# usage: check-daily.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-daily
scenario=daily.json
info_scenario=launch_daily.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/daily.txt"
await "$tmp/host.log" "reached \"daily quest step 5\"" "the chest was not collected" -F
await "$tmp/game.log" "^RECV [0-9]* 6004" "no chest collection (6004) reached the server"
await "$tmp/game.log" "^RECV [0-9]* 4013 000001f6" "the gift mail (502) was not collected (4013)"
await "$tmp/host.log" "reached \"spend-G dice 0 position 21\"" "the roll did not walk the board" -F
await "$tmp/game.log" "^RECV [0-9]* 1036" "no roll (1036) reached the server"
finish_script
echo "check-daily: ok"
