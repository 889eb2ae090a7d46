#!/usr/bin/env bash
# The log-in's user event on the desktop host with NEED_LOG on: the check owns the loopback
# servers and names its information server as a production one (which turns NEED_LOG on) and as
# the analytics host; once the game screen is reached the information server must have accepted
# the user event, its digest checked against the launch scenario's secret, and neither analytics
# key may appear in the host's output, its game log or the servers' output.
# usage: check-analytics.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-analytics
. "$(dirname "$0")/run-session.sh"
scenario_key() { # <member of "analytics">
  "$python" -c 'import json,sys; print(json.load(open(sys.argv[1]))["analytics"][sys.argv[2]])' \
    "$servers/scenarios/launch.json" "$1"
}
game_key=$(scenario_key game_key) secret=$(scenario_key secret_key)
[ -n "$game_key" ] && [ -n "$secret" ] || fail "the launch scenario has no analytics keys"
start_host --setting "productionInfoEndpoint1=$info/info/" --setting "analyticsHost=$info"

reach 60 "screen 2 GameScreen"
reach 20 "game logged-in"
await "$tmp/info.log" '^ANALYTICS user ' "the information server got no user event"
quit_host
event=$(grep -m1 '^ANALYTICS user ' "$tmp/info.log")
for field in '"platform" : "Android"' '"install_publisher" : "desktop"' '"build" : "1.0.0"' '"user_id" : "'; do
  grep -qF "$field" <<<"$event" || fail "the user event lacks $field: $event"
done
! grep -q '^ANALYTICS-REFUSED' "$tmp/info.log" || fail "an analytics event was refused"
[ "$(grep -c '^ANALYTICS user ' "$tmp/info.log")" -eq 1 ] || fail "not one user event for one log-in"
grep -q 'onRequestCompleted 1' "$writable/game.log" || fail "the game did not hear the event accepted"
for f in "$tmp/host.log" "$writable/game.log" "$tmp/info.log"; do
  ! grep -qF -e "$game_key" -e "$secret" "$f" || fail "an analytics key was printed in $(basename "$f")"
done
echo "$event"
echo "check-analytics: ok"
