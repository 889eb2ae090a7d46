#!/usr/bin/env bash
# The inventory on the desktop host, played by host/scripts/inventory.txt against the loopback game
# server's items scenario: the storage button opens it with the scenario's stacks (10001), a tap
# on the gold pack and the storage question's accept use it (10005 with the stack's id and 1), and
# the gold grows to the storage's 4000.
# usage: check-inventory.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-inventory
scenario=items.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/inventory.txt"
await "$tmp/host.log" "reached \"inventory items 7 page 1\"" "the inventory did not show the scenario's stacks" -F
await "$tmp/host.log" "reached \"gold 4000\"" "the gold pack was not used" -F
await "$tmp/game.log" "^USE ITEM [0-9]* 10005 601 x 1" "no use of the gold pack (10005) reached the server"
finish_script
echo "check-inventory: ok"
