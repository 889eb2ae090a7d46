#!/usr/bin/env bash
# The top-up bonus on the desktop host, played by host/scripts/offers.txt: the information
# server's configuration (launch_offers.json) runs the card event, the loopback game server's
# offers scenario answers 7025 with a total of 60000. The bonus tab lists the tiers; the reached
# one is claimed once (one 7028 with its threshold, 50000), a second tap claims nothing.
# usage: check-offers.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-offers
scenario=offers.json
info_scenario=launch_offers.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/offers.txt"
await "$tmp/host.log" "reached \"top-up bonus total 60000 tiers 3 claimed 1\"" "the reached tier was not claimed" -F
await "$tmp/game.log" "^RECV [0-9]* 7028 0000c350" "no claim of the 50000 tier (7028) reached the server"
finish_script
claims=$(grep -c "^RECV [0-9]* 7028 " "$tmp/game.log")
if [ "$claims" != 1 ]; then
  echo "check-offers: the tier was claimed $claims times"
  exit 1
fi
echo "check-offers: ok"
