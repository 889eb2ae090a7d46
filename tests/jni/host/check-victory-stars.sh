#!/usr/bin/env bash
# The victory-star window on the desktop host, played by host/scripts/victory-stars.txt: the
# information server's configuration (launch_vic_star.json) opens the event and its three tiers,
# the loopback game server's sample answers 7020 with 9 stars and tier 1 collected. The event
# slider's button opens the window; tier 0's button sends 7022 and the server's yes collects it.
# usage: check-victory-stars.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-victory-stars
info_scenario=launch_vic_star.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/victory-stars.txt"
await "$tmp/host.log" "reached \"stars 9 tiers 2 2 1\"" "tier 0 was not collected in the window" -F
await "$tmp/game.log" "^RECV [0-9]* 7022 00" "no tier 0 (7022) reached the server"
finish_script
echo "check-victory-stars: ok"
