#!/usr/bin/env bash
# The shop on the desktop host, played by host/scripts/shop.txt against the loopback game
# server's sample scenario: the defence tab lists its rows, its first row (a wall) is new and not
# placed (state 255) until its accept button puts it down (2001, the city one object more), the
# next wall of the series is offered and dropped, and the one-day shield bought from the shield
# tab (1018) makes the head-up display's shield count down from a day. Every step of the script
# is reached and the host exits with 0.
# usage: check-shop.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-shop
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/shop.txt"
await "$tmp/host.log" "reached \"shield 1d\"" "the shield did not count down from a day" -F
grep -q 'type=WAL_1 state=255' "$tmp/host.log" || fail "the wall from the shop was not new and unplaced"
grep -q '^\[host\] reached "buildings 34"' "$tmp/host.log" || fail "the wall was not put down"
await "$tmp/game.log" "^RECV [0-9]* 2001 " "the wall's placement was not sent"
await "$tmp/game.log" "^RECV [0-9]* 1018 " "the shield purchase was not sent"
finish_script
echo "check-shop: ok"
