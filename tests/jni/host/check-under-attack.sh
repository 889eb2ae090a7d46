#!/usr/bin/env bash
# An attack on the player's city under way at the log-in, on the desktop host: the loopback game
# server answers the first log-in with its last ten seconds (1033, elapsed 230), the warning
# counts them down over the start-up screen, the application restarts as the activity does, and
# the second log-in lets the player into the city, whose head-up display the status line shows.
# usage: check-under-attack.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-under-attack
scenario=under_attack.json
. "$(dirname "$0")/run-session.sh"

start_host
reach 60 "warning 10s"
reach 5 "warning 9s"
await "$tmp/host.log" "[host] restart: the application asked for it" "no restart after the warning" -F
reach 60 "hud builders 1/3 army"
quit_host
