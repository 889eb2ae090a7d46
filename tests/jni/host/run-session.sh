# Sourced by the host checks that own their loopback servers and drive the run command through
# its console. Expects: check (the check's name), src, build, writable, python.
# Gives: tmp, pids, fail, await, await_nth, port_of, start_game (game_pid), the servers
# (chat_port, game_port, info_port, info; the information server plays $info_scenario, launch.json
# without it), start_host <run.sh flags...> (host_pid), say, reach,
# close_attacked_popup, quit_host, finish_script.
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
  echo "$check: $1"
  [ -f "$tmp/host.log" ] && { echo "--- host"; grep -v '^\[java\]' "$tmp/host.log" | tail -40; }
  for log in "$tmp"/*.log; do
    [ "$log" = "$tmp/host.log" ] || { echo "--- $(basename "$log" .log) server"; tail -8 "$log"; }
  done
  exit 1
}
# Waits until the file has count lines matching the pattern (as lines arrive, no fixed sleep).
# The matches go to a file: grep stops at the first one when its output is /dev/null.
await_nth() { # <count> <file> <pattern> <message> [grep options]
  timeout "$step_timeout" grep -m "$1" ${5:-} -- "$3" <(tail -n +1 -F "$2" 2>/dev/null) >"$tmp/seen" || fail "$4"
}
# Waits for a line of the file matching the pattern.
await() { # <file> <pattern> <message> [grep options]
  await_nth 1 "$@"
}
port_of() {
  await "$tmp/$1.log" '^PORT ' "the $1 server did not start"
  sed -n 's/^PORT \([0-9]*\)$/\1/p' "$tmp/$1.log" | head -1
}
start_game() { # <log name> [port]
  "$python" -u "$servers/game_server.py" --scenario "$servers/scenarios/${scenario:-sample.json}" \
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
"$python" -u "$servers/info_server.py" --scenario "$servers/scenarios/${info_scenario:-launch.json}" --game-port "$game_port" \
  --chat-port "$chat_port" --idle-timeout 0 --no-stdin >"$tmp/info.log" 2>&1 &
pids+=($!)
info_port=$(port_of info)
info=http://127.0.0.1:$info_port

# The run command on these servers, its console a FIFO the check writes with say.
start_host() { # [more run.sh flags...]
  mkfifo "$tmp/console"
  "$src/scripts/run.sh" --no-build --build-dir "$build" --writable "$writable" \
    --info "$info/info/" --chat "127.0.0.1:$chat_port" "$@" <"$tmp/console" >"$tmp/host.log" 2>&1 &
  host_pid=$!
  pids+=("$host_pid")
  exec 3>"$tmp/console"
}
say() { echo "$1" >&3; }
reach() { # <seconds> <status text>
  say "until $1 $2"
  await "$tmp/host.log" "reached \"$2\"" "no answer to \"until $1 $2\"" -F
  grep -q -F "[host] reached \"$2\"" "$tmp/host.log" || fail "not reached: $2"
}
# The popup of the attacks since the last visit, which the log-in opens over the city (the
# sample has a new one): closed with its button, as a person does, once the clouds and its own
# opening no longer take the touch, and its closing let finish.
close_attacked_popup() {
  reach 30 'popup "been attacked"'
  say "wait 3s"
  say "tap button_ok"
  say "wait 1s"
}
# Ends the session with quit; the host must exit with 0.
quit_host() {
  say "quit"
  exec 3>&-
  wait "$host_pid"
  local rc=$?
  [ $rc -eq 0 ] || fail "host exited with $rc"
}
# Ends a scripted session: every step of the script reached, quit, no tap refused, exit 0.
finish_script() {
  grep -q '^\[host\] not reached' "$tmp/host.log" &&
    fail "a step of the script was not reached: $(grep 'not reached' "$tmp/host.log")"
  quit_host
  grep -q '^\[host\] no visible node named' "$tmp/host.log" &&
    fail "the host refused taps: $(grep 'no visible node' "$tmp/host.log")"
  return 0
}
