#!/usr/bin/env bash
# The event strip and the bomber event on the desktop host, played by host/scripts/strip.txt: the
# information server's configuration (launch_strip.json) opens the rose and bomber events, the
# loopback game server plays strip.json. The strip shows the rose event's two buttons; the bomber
# dialog shows the server's bombers and G charged (7070), and a spin (7069) spends one bomber.
# usage: check-strip.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-strip
scenario=strip.json
info_scenario=launch_strip.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/strip.txt"
await "$tmp/host.log" "| event strip buttonMedal buttonSeed" "the strip did not show the rose event's buttons" -F
await "$tmp/game.log" "^BOMBER INFO [0-9]* 2 450$" "the bomber event's state (7070) was not asked for"
await "$tmp/host.log" "| bombers 2 charged 450" "the dialog did not show the bombers and the G charged" -F
await "$tmp/game.log" "^BOMBER SPIN [0-9]* 5$" "the spin (7069) was not answered"
await "$tmp/host.log" "| bombers 1 charged 450" "the spin did not spend a bomber" -F
finish_script
echo "check-strip: ok"
