#!/usr/bin/env bash
# The saved layouts on the desktop host, played by host/scripts/layouts.txt against the loopback
# game server's sample scenario: the settings' layout tab opens the list with the server's layout
# (2026) in slot 0; copying it into slot 1 saves it (2025 for position 1 of the home camp); using
# slot 1 sends the city's arrangement (2024) and, on the server's yes, slot 1 is the one in use.
# usage: check-layouts.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-layouts
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/layouts.txt"
await "$tmp/host.log" "reached \"layouts camp 0 in use 1 saved 1 1 0\"" "slot 1 was not taken into use" -F
await "$tmp/game.log" "^RECV [0-9]* 2026 " "the layouts were not asked for"
await "$tmp/game.log" "^RECV [0-9]* 2025 00000001" "no layout was saved into slot 1"
await "$tmp/game.log" "^RECV [0-9]* 2024 " "the layout in use was not sent"
finish_script
echo "check-layouts: ok"
