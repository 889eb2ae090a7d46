#!/usr/bin/env bash
# A cannon bought on the desktop host, played by host/scripts/shop_cannon.txt against the loopback
# game server's cannon scenario (the town hall at level 2): the defence tab's cannon row makes a
# cannon new and not placed (state 255) until its accept button puts it down (2001, the city one
# object more, the dump shows it placed), then the city's first cannon shows its information
# screen. Every step of the script is reached and the host exits with 0.
# usage: check-shop-cannon.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-shop-cannon
scenario=shop_cannon.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/shop_cannon.txt"
await "$tmp/host.log" 'reached "info "DEF_1#13""' "the cannon's information screen did not open" -F
grep -q 'type=DEF_1 state=255' "$tmp/host.log" || fail "the cannon from the shop was not new and unplaced"
grep -q '^\[host\] reached "buildings 34"' "$tmp/host.log" || fail "the cannon was not put down"
await "$tmp/game.log" "^RECV [0-9]* 2001 " "the cannon's placement was not sent"
finish_script
echo "check-shop-cannon: ok"
