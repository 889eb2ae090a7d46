#!/usr/bin/env bash
# The log-in's user event on the desktop host with NEED_LOG on: the check owns the loopback
# servers and names its information server as a production one (which turns NEED_LOG on) and as
# the analytics host; once the game screen is reached the information server must have accepted
# the user event, its digest checked against the launch scenario's secret, and neither analytics
# key may appear in the host's output, its game log or the servers' output.
# usage: check-analytics.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
step_timeout=90
servers=$src/host/servers
tmp=$(mktemp -d)
rm -rf "$writable" && mkdir -p "$writable"
pids=()
cleanup() {
  exec 3>&- 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "check-analytics: $1"
  echo "--- host"; grep -v '^\[java\]' "$tmp/host.log" | tail -40
  for s in game info chat; do [ -f "$tmp/$s.log" ] && { echo "--- $s server"; tail -8 "$tmp/$s.log"; }; done
  exit 1
}
# Waits for a line of the file matching the pattern (as lines arrive, no fixed sleep).
await() { # <file> <pattern> <message> [grep options]
  timeout "$step_timeout" grep -m1 -q ${4:-} -- "$2" <(tail -n +1 -F "$1" 2>/dev/null) || fail "$3"
}
port_of() {
  await "$tmp/$1.log" '^PORT ' "the $1 server did not start"
  sed -n 's/^PORT \([0-9]*\)$/\1/p' "$tmp/$1.log" | head -1
}
scenario_key() { # <member of "analytics">
  "$python" -c 'import json,sys; print(json.load(open(sys.argv[1]))["analytics"][sys.argv[2]])' \
    "$servers/scenarios/launch.json" "$1"
}

"$python" -u "$servers/chat_server.py" --scenario "$servers/scenarios/chat.json" --idle-timeout 600 \
  --no-stdin >"$tmp/chat.log" 2>&1 &
pids+=($!)
"$python" -u "$servers/game_server.py" --scenario "$servers/scenarios/sample.json" --idle-timeout 600 \
  --no-stdin >"$tmp/game.log" 2>&1 &
pids+=($!)
chat_port=$(port_of chat)
game_port=$(port_of game)
"$python" -u "$servers/info_server.py" --scenario "$servers/scenarios/launch.json" --game-port "$game_port" \
  --chat-port "$chat_port" --idle-timeout 0 --no-stdin >"$tmp/info.log" 2>&1 &
pids+=($!)
info_port=$(port_of info)
info=http://127.0.0.1:$info_port
game_key=$(scenario_key game_key) secret=$(scenario_key secret_key)
[ -n "$game_key" ] && [ -n "$secret" ] || fail "the launch scenario has no analytics keys"

mkfifo "$tmp/console"
"$src/scripts/run.sh" --no-build --build-dir "$build" --writable "$writable" \
  --info "$info/info/" --chat "127.0.0.1:$chat_port" \
  --setting "productionInfoEndpoint1=$info/info/" --setting "analyticsHost=$info" \
  <"$tmp/console" >"$tmp/host.log" 2>&1 &
host_pid=$!
pids+=("$host_pid")
exec 3>"$tmp/console"
say() { echo "$1" >&3; }
reach() { # <seconds> <status text>
  say "until $1 $2"
  await "$tmp/host.log" "reached \"$2\"" "no answer to \"until $1 $2\"" -F
  grep -q -F "[host] reached \"$2\"" "$tmp/host.log" || fail "not reached: $2"
}

reach 60 "screen 2 GameScreen"
reach 20 "game logged-in"
await "$tmp/info.log" '^ANALYTICS user ' "the information server got no user event"
say "quit"
exec 3>&-
wait "$host_pid"
rc=$?
[ $rc -eq 0 ] || fail "host exited with $rc"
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
