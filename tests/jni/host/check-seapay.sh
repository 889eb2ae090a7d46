#!/usr/bin/env bash
# The G shop's SMS tab on the desktop host, played by host/scripts/sms.txt against the loopback
# servers, once in Vietnam (the portal's SMS: the SIM 45204 sends 12007) and once in Thailand
# (the regional transaction: the SIM 52004 sends 12003 for provider 5): one confirmed offer makes
# one request, and the server's answer one SMS, whose number the status line shows.
# usage: check-seapay.sh <source dir> <build dir> <writable> <python> [vn|th]
set -uo pipefail
if [ $# -eq 4 ]; then
  "$0" "$@" vn && "$0" "$@" th
  exit
fi
src=$1 build=$2 writable=$3-$5 python=$4 country=$5
check=check-seapay-$country
scenario=seapay.json
info_scenario=launch_seapay_$country.json
. "$(dirname "$0")/run-session.sh"

if [ "$country" = vn ]; then
  sim=45204 request=12007 number=8079
else
  sim=52004 request=12003 number=4541230
fi
start_host --script "$src/host/scripts/sms.txt" -- --sim "$sim"
await "$tmp/host.log" "reached \"sms sent to\"" "no SMS was sent" -F
finish_script
requests=$(grep -c "^RECV [0-9]* $request " "$tmp/game.log")
[ "$requests" -eq 1 ] || fail "$requests payment requests ($request) for one confirmed offer"
grep -q -F "| sms sent to $number" "$tmp/host.log" || fail "the SMS did not go to $number"
echo "check-seapay: $country ok"
