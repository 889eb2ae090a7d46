#!/usr/bin/env bash
# A new player's tutorial on the desktop host, played by host/scripts/tutorial.txt against the
# loopback game server's newcomer scenario (the tutorial at step 0): the dialogs are tapped
# through, the cannon is bought, put down (2001) and finished now, the goblin raid runs to its
# end and the dialogs lead to the scripted attack of step 15, by which time the server has
# counted 16 passed steps (1009). Every step of the script is reached and the host exits with 0.
# usage: check-tutorial.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-tutorial
scenario=newcomer.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/tutorial.txt"
await "$tmp/host.log" 'reached "tutorial step 3 "Tutorial3""' "the guide's third dialog did not show" -F
await "$tmp/game.log" "^TUTORIAL [0-9]* 16$" "the server did not count 16 passed steps"
finish_script
[ "$(grep -c '^TUTORIAL ' "$tmp/game.log")" -eq 16 ] || fail "more than 16 steps were reported"
echo "check-tutorial: ok"
