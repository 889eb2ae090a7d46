#!/usr/bin/env bash
# The G shop on the desktop host, played by host/scripts/buy-g.txt against the loopback servers
# (the game server books store purchases): the G button opens the store's six products, one tap
# and its question accepted make one store purchase, one check (12005) and one credit on the
# server, and the purchase is consumed with the server's G shown. The host exits with 0.
# usage: check-gshop.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-gshop
scenario=gshop.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/buy-g.txt"
await "$tmp/host.log" "reached \"shop tab store products 6\"" "the G button did not open the store's products" -F
await "$tmp/game.log" "^PURCHASE ykn_1 credited" "the server did not credit the purchase"
await "$tmp/host.log" "reached \"purchase ykn_1 consumed\"" "the purchase was not consumed" -F
finish_script
checks=$(grep -c '^RECV [0-9]* 12005 ' "$tmp/game.log")
credits=$(grep -c '^PURCHASE ' "$tmp/game.log")
[ "$checks" -eq 1 ] || fail "$checks purchase checks for one tap"
[ "$credits" -eq 1 ] || fail "$credits credits for one tap"
echo "check-gshop: ok"
