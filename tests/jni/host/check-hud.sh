#!/usr/bin/env bash
# The city's head-up display on the desktop host, played by host/scripts/hud.txt against the
# loopback game server's sample scenario: the top-left panel's ranking button opens the ranking
# window with its three tabs (the sample's switches open the clans' tab), whose first tab asks for
# the farm ranking (13001); the script then closes it and goes to the right panel's shop. Every
# step of the script is reached and the host exits with 0.
# usage: check-hud.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-hud
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/hud.txt"
await "$tmp/host.log" "reached \"ranking tabs 3\"" "the ranking window did not show its three tabs" -F
await "$tmp/game.log" "^RECV [0-9]* 13001 " "the farm ranking was not asked for"
finish_script
echo "check-hud: ok"
