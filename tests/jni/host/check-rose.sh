#!/usr/bin/env bash
# A rose chest on the desktop host, played by host/scripts/rose.txt against the loopback game
# server's rose scenario: the inventory's chest opens the chest window with its nine gifts, the
# free first draw (7015 with the chest's id and 1) is answered with gift 4, and the highlight
# stops there.
# usage: check-rose.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-rose
scenario=rose.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/rose.txt"
await "$tmp/host.log" "reached \"chest drawn 0 of 9\"" "the chest window did not open on the chest's gifts" -F
await "$tmp/game.log" "^CHEST DRAW [0-9]* 610 1 4" "no free first draw (7015) reached the server"
await "$tmp/host.log" "reached \"chest drawn 1 of 9\"" "the draw did not stop on the server's gift" -F
finish_script
echo "check-rose: ok"
