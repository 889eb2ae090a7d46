#!/usr/bin/env bash
# The run command's road back after the game server is lost: reach the game screen, stop the
# loopback game server, see the disconnect box, start the server again on the same port, press
# the box's button, and the application restarts, logs in again with the session key it stored
# and is back on the game screen. The check owns the servers (the run command is pointed at them)
# so that it can stop and start the game server; it types the host's commands one by one.
# usage: check-reconnect.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-reconnect
. "$(dirname "$0")/run-session.sh"
start_host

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
quit_host
key_hex=$(printf '%s' "dev-session-key-0001" | od -An -tx1 | tr -d ' \n')
grep -q "^RECV .*$key_hex" "$tmp/game2.log" || fail "the second log-in did not carry the stored session key"
[ "$(grep -c '^REQ POST /session/' "$tmp/info.log")" -eq 1 ] || fail "the restart asked for a new session key"
grep -v '^\[java\]' "$tmp/host.log" | grep '^\[host\] \(screen\|restart\|reached\)'
echo "check-reconnect: ok"
