#!/usr/bin/env bash
# The achievement window on the desktop host, played by host/scripts/achievements.txt against the
# loopback game server's sample scenario: the right panel's achievement button opens it with the
# sample's one reward ready, whose button sends 8001 and, on the server's yes, shows the next tier.
# usage: check-achievements.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-achievements
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/achievements.txt"
await "$tmp/host.log" "reached \"achievements 2/80 ready 0\"" "the reward was not paid in the window" -F
await "$tmp/game.log" "^RECV [0-9]* 8001 03" "no reward (8001) of achievement 3 reached the server"
finish_script
echo "check-achievements: ok"
