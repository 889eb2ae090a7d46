#!/usr/bin/env bash
# The run command's road back after the game server is lost: reach the game screen, stop the
# loopback game server, see the disconnect box, start the server again on the same port, press
# the box's button, and the application restarts, logs in again with the session key it stored
# and is back on the game screen. The check owns the servers (the run command is pointed at them)
# so that it can stop and start the game server; it types the host's commands one by one.
# usage: check-reconnect.sh <source dir> <build dir> <writable> <python>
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
  echo "check-reconnect: $1"
  echo "--- host"; grep -v '^\[java\]' "$tmp/host.log" | tail -40
  for s in game game2 info chat; do [ -f "$tmp/$s.log" ] && { echo "--- $s server"; tail -5 "$tmp/$s.log"; }; done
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
start_game() { # <log name> [port]
  "$python" -u "$servers/game_server.py" --scenario "$servers/scenarios/sample.json" \
    ${2:+--port "$2"} --idle-timeout 600 --no-stdin >"$tmp/$1.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

"$python" -u "$servers/chat_server.py" --scenario "$servers/scenarios/chat.json" --idle-timeout 600 \
  --no-stdin >"$tmp/chat.log" 2>&1 &
pids+=($!)
start_game game
chat_port=$(port_of chat)
game_port=$(port_of game)
"$python" -u "$servers/info_server.py" --scenario "$servers/scenarios/launch.json" --game-port "$game_port" \
  --chat-port "$chat_port" --idle-timeout 0 --no-stdin >"$tmp/info.log" 2>&1 &
pids+=($!)
info_port=$(port_of info)

mkfifo "$tmp/console"
"$src/scripts/run.sh" --no-build --build-dir "$build" --writable "$writable" \
  --info "http://127.0.0.1:$info_port/info/" --chat "127.0.0.1:$chat_port" <"$tmp/console" >"$tmp/host.log" 2>&1 &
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
kill "$game_pid"
wait "$game_pid" 2>/dev/null
reach 20 "game disconnected"
reach 10 "[messageClose"
start_game game2 "$game_port"
port_of game2 >/dev/null
say "accept"
await "$tmp/host.log" '^\[host\] restart' "the application did not restart"
reach 60 "screen 2 GameScreen"
reach 20 "game logged-in"
reach 20 "logic running"
say "quit"
exec 3>&-
wait "$host_pid"
rc=$?
[ $rc -eq 0 ] || fail "host exited with $rc"
key_hex=$(printf '%s' "dev-session-key-0001" | od -An -tx1 | tr -d ' \n')
grep -q "^RECV .*$key_hex" "$tmp/game2.log" || fail "the second log-in did not carry the stored session key"
[ "$(grep -c '^REQ POST /session/' "$tmp/info.log")" -eq 1 ] || fail "the restart asked for a new session key"
grep -v '^\[java\]' "$tmp/host.log" | grep '^\[host\] \(screen\|restart\|reached\)'
echo "check-reconnect: ok"
