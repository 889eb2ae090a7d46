#!/usr/bin/env bash
# The friends window on the desktop host, played by host/scripts/friends.txt against the loopback
# game server's friends scenario: the friends button opens it with the scenario's two friends
# (16013), the action menu's gift reaches the server once (16010 for the first friend), and the
# message tab lists the message and the day's gift (16003, 16007).
# usage: check-friends.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-friends
scenario=friends.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/friends.txt"
await "$tmp/host.log" "reached \"friends tab ingame rows 2\"" "the friends window did not list the scenario's friends" -F
await "$tmp/game.log" "^FRIEND GIFT [0-9]* 510[12]$" "no friend gift (16010) reached the server"
await "$tmp/host.log" "reached \"friend messages rows 2 gifts 1\"" "the message tab did not list the message and the gift" -F
gifts=$(grep -c "^FRIEND GIFT" "$tmp/game.log")
[ "$gifts" = 1 ] || { echo "check-friends: $gifts friend gifts reached the server, not one"; exit 1; }
finish_script
echo "check-friends: ok"
