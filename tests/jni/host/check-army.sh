#!/usr/bin/env bash
# The army overview on the desktop host, played by host/scripts/army.txt against the loopback game
# server's army scenario (the sample city with its camps and clan castle): the overview opens from
# the army window's column with the camps' 25 troops, two barbarians marked in edit mode are sent
# on confirm (11015: one entry, ARM_1 x 2), the server says yes and the overview counts 23.
# usage: check-army.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-army
scenario=army.json
here=$(cd "$(dirname "$0")" && pwd)
. "$here/run-session.sh"

cd "$tmp" || fail "cannot enter $tmp"
start_host --script "$src/host/scripts/army.txt"
await "$tmp/host.log" "reached \"army 25/60 castle 4/15" "the army overview did not show the camps' troops" -F
await "$tmp/game.log" "^RECV [0-9]* 11015 010005" "the two barbarians' removal was not sent (11015)"
await "$tmp/game.log" "^REMOVE [0-9]* 11015 ARM_1 x 2" "the server did not read the removal"
await "$tmp/host.log" "reached \"army 23/60" "the overview did not count the troops removed" -F
finish_script
echo "check-army: ok"
