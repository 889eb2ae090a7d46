#!/usr/bin/env bash
# The clan war on the desktop host, played by host/scripts/clanwar.txt against the loopback game
# server's clan-war scenario (the war feature opened by the information server's configuration):
# the city's clan-war button enters the war map, which asks for the war (15002), the war army
# (15019), the history (15039) and the own war base (15003); its home button goes back to the own
# city, asked for again (1006). Every step of the script is reached and the host exits with 0.
# usage: check-clanwar.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-clanwar
scenario=clanwar.json
info_scenario=launch_clanwar.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/clanwar.txt"
await "$tmp/host.log" "reached \"war day 3 prepare enemy 77 attacks 1/2\"" "the war map did not show the war" -F
for command in 15002 15019 15039 15003; do
  await "$tmp/game.log" "^RECV [0-9]* $command " "the war map did not ask for $command"
done
await "$tmp/host.log" "reached \"buildings 33 | logic running\"" "the own city did not come back" -F
await "$tmp/game.log" "^RECV [0-9]* 1006 " "the own city was not asked for again"
finish_script
echo "check-clanwar: ok"
