#!/usr/bin/env bash
# Runs the system on the desktop host: installs what running needs, builds the default preset,
# starts the loopback information, game and chat servers (host/servers) and the host on the
# sample resource pack, pointed at them. scripts/run.sh --help tells the flags.
set -euo pipefail
start_dir=$PWD
cd "$(dirname "$0")/.."
root=$PWD

usage() {
  cat <<'EOF'
usage: scripts/run.sh [--info URL] [--chat HOST:PORT] [--no-build] [--build-dir DIR] [--verbose]
                      [--scenario FILE] [host flags] [-- host arguments]
Builds the default preset, starts the loopback information, game and chat servers and the
desktop host on the sample resources, pointed at them.

  --info URL          use this information server (http:// or https://) instead of the loopback
                      information and game servers
  --chat HOST:PORT    use this chat server (port 1-65535) instead of the loopback one
  --scenario FILE     the loopback game server's scenario (default host/servers/scenarios/sample.json)
  --no-build          run the build folder as it is: install, configure and build nothing
  --build-dir DIR     the build folder (default build/default); one other than the default must
                      be configured already unless --no-build is given
  --verbose           show the build's output live, and have the host show its game log live
  --help              show this and stop

Further arguments go to the host. These host flags are passed through:
  --size WxH  --script FILE  --writable DIR  --setting NAME=VALUE  --fast  --no-console  --window
--window shows the game in a window (the mouse touches, Escape is the back key); it needs the
full JDK, which run.sh then installs. At the console, "screenshot city.png" writes a picture.
Any other flag is refused; everything after "--" goes to the host unchecked. Relative paths are
taken from the folder run.sh was started in.

The build's output goes to DIR/run-build.log and is shown only when the build fails. The
servers' logs go to a temporary folder, removed at the end unless a server did not start or the
host exited with a non-zero code: then its name is printed.
EOF
}
refuse() {
  echo "run.sh: $1" >&2
  usage >&2
  exit 2
}

# What each flag that takes a value calls it.
declare -A value_name=([--info]=URL [--chat]=HOST:PORT [--scenario]=FILE [--build-dir]=DIR [--size]=WxH
  [--script]=FILE [--writable]=DIR [--setting]=NAME=VALUE)
absolute() { case $1 in /*) echo "$1" ;; *) echo "$start_dir/$1" ;; esac; }

info_endpoint="" chat_address="" game_scenario="" host_args=() build_it=1 build="" verbose=0 window=0
while [ $# -gt 0 ]; do
  flag=$1
  if [ -n "$flag" ] && [ -n "${value_name[$flag]:-}" ]; then
    { [ $# -ge 2 ] && [[ $2 != --* ]]; } || refuse "$flag needs a value (${value_name[$flag]})"
    value=$2
    shift 2
  else
    shift
  fi
  case $flag in
    --info) info_endpoint=$value ;;
    --scenario)
      game_scenario=$(absolute "$value")
      [ -f "$game_scenario" ] || refuse "--scenario: no file $value"
      ;;
    --chat) chat_address=$value ;;
    --build-dir) build=$(absolute "$value") ;;
    --no-build) build_it=0 ;;
    --verbose) verbose=1 ;;
    --help) usage; exit 0 ;;
    --size)
      [[ $value =~ ^[0-9]+[xX][0-9]+$ ]] || refuse "--size wants WxH, e.g. 1280x720, not \"$value\""
      host_args+=("$flag" "$value") ;;
    --setting)
      [[ $value =~ ^[^=]+= ]] || refuse "--setting wants NAME=VALUE, not \"$value\""
      host_args+=("$flag" "$value") ;;
    --script)
      value=$(absolute "$value")
      [ -f "$value" ] || refuse "no script file $value"
      host_args+=("$flag" "$value") ;;
    --writable) host_args+=("$flag" "$(absolute "$value")") ;;
    --fast | --no-console) host_args+=("$flag") ;;
    --window) window=1 host_args+=("$flag") ;;
    --) host_args+=("$@"); break ;;
    -*) refuse "unknown flag $flag" ;;
    *) refuse "unexpected argument \"$flag\"" ;;
  esac
done
if [ -n "$chat_address" ]; then
  [[ $chat_address =~ ^[^:[:space:]]+:([0-9]{1,5})$ ]] && ((10#${BASH_REMATCH[1]} >= 1 &&
    10#${BASH_REMATCH[1]} <= 65535)) ||
    refuse "--chat wants HOST:PORT with a port 1-65535, not \"$chat_address\""
fi
if [ -n "$info_endpoint" ]; then
  [[ $info_endpoint =~ ^https?://[^/[:space:]]+(/[^[:space:]]*)?$ ]] ||
    refuse "--info wants an http:// or https:// URL, not \"$info_endpoint\""
fi
default_build=$root/build/default
build=${build:-$default_build}
if [ $build_it = 1 ] && [ "$build" != "$default_build" ] && [ ! -f "$build/CMakeCache.txt" ]; then
  refuse "$build is not a configured build folder (configure it, or leave out --build-dir)"
fi
if [ $build_it = 0 ] && [ ! -f "$build/host/brakmoor-host.jar" ]; then
  refuse "$build holds no built host (build it, or leave out --no-build)"
fi

if [ $build_it = 1 ]; then
  # The headless JDK has no window toolkit: the full one only when a window is asked for.
  if [ $window = 1 ]; then scripts/install-deps.sh --window; else scripts/install-deps.sh --run; fi
  export CCACHE_DIR="${CCACHE_DIR:-$root/build/.ccache}"
  mkdir -p "$build"
  build_log=$build/run-build.log
  : >"$build_log"
  # Quiet unless it fails; --verbose shows it as it goes.
  step() {
    if [ $verbose = 1 ]; then "$@" 2>&1 | tee -a "$build_log"; else "$@" >>"$build_log" 2>&1; fi
  }
  configure=(true)
  [ "$build" != "$default_build" ] || configure=(cmake --preset default)
  if ! step "${configure[@]}" ||
    ! step cmake --build "$build" --target brakmoor brakmoor_java brakmoor_host; then
    if [ $verbose = 1 ]; then
      echo "run.sh: the build failed (all of its output is in $build_log)" >&2
    else
      echo "run.sh: the build failed; the end of its output (all of it in $build_log):" >&2
      tail -n 40 "$build_log" | sed 's/^/  /' >&2
    fi
    exit 1
  fi
fi
java_home="${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}"
java="$java_home/bin/java"
[ -x "$java" ] || java=java
# The interpreter configure found (the distribution's, which starts fastest), else the usual ones.
python=""
[ ! -r "$build/brakmoor-python.txt" ] || read -r python <"$build/brakmoor-python.txt" || true
[ -n "$python" ] && [ -x "$python" ] || python=/usr/bin/python3
[ -x "$python" ] || python=python3
mkdir -p "$build/host-data"

# The servers end with this process: they are stopped on the way out, and each also stops by
# itself once its parent (this process) is gone.
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/brakmoor-run.XXXXXX")
server_pids=() host_pid=""
finish() {
  local rc=$?
  for pid in ${server_pids[@]+"${server_pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${server_pids[@]+"${server_pids[@]}"}; do wait "$pid" 2>/dev/null || true; done
  if [ $rc -eq 0 ]; then
    rm -rf "$run_dir"
  else
    echo "run.sh: the servers' logs are kept in $run_dir" >&2
  fi
}
trap finish EXIT
# A signal ends the host, whose exit code is then this script's; before it runs, it ends here.
on_signal() {
  if [ -n "$host_pid" ]; then kill -TERM "$host_pid" 2>/dev/null || true; else exit $((128 + $1)); fi
}
trap 'on_signal 1' HUP
trap 'on_signal 2' INT
trap 'on_signal 15' TERM

servers=$root/host/servers
declare -A pid_of
start_server() { # name script arguments...
  local name=$1 script=$2
  shift 2
  "$python" "$servers/$script" --port-file "$run_dir/$name.port" --no-stdin "$@" \
    >"$run_dir/$name.log" 2>&1 &
  pid_of[$name]=$!
  server_pids+=($!)
}
server_failed() { # name why
  echo "run.sh: the $1 server did not start ($2); the end of its log ($run_dir/$1.log):" >&2
  tail -n 20 "$run_dir/$1.log" | sed 's/^/  /' >&2
  exit 1
}
# Sets port to the one the server announced, as soon as it has; fails as soon as it died.
wait_port() { # name
  local file=$run_dir/$1.port deadline=$((SECONDS + 30)) state
  until [ -s "$file" ]; do
    # A child that ended stays a zombie until it is waited for.
    state=Z
    read -r state 2>/dev/null </proc/"${pid_of[$1]}"/stat || true
    state=${state##*) }
    if [[ $state == Z* ]]; then
      local rc=0
      wait "${pid_of[$1]}" 2>/dev/null || rc=$?
      server_failed "$1" "it ended with exit code $rc"
    fi
    [ $SECONDS -lt $deadline ] || server_failed "$1" "no port announced in 30 s"
    sleep 0.02
  done
  read -r port <"$file"
}

scenarios=$servers/scenarios
[ -n "$chat_address" ] ||
  start_server chat chat_server.py --scenario "$scenarios/chat.json" --idle-timeout 86400
[ -n "$info_endpoint" ] ||
  start_server game game_server.py --scenario "${game_scenario:-$scenarios/sample.json}" --idle-timeout 86400
if [ -z "$chat_address" ]; then
  wait_port chat
  chat_address=127.0.0.1:$port
fi
if [ -z "$info_endpoint" ]; then
  wait_port game
  # The information server hands out the other two's ports.
  start_server info info_server.py --scenario "$scenarios/launch.json" --game-port "$port" \
    --chat-port "${chat_address##*:}" --idle-timeout 0
  wait_port info
  info_endpoint=http://127.0.0.1:$port/info/
fi
echo "[run] information server $info_endpoint, chat server $chat_address" \
  "(server logs in $run_dir, kept if the run fails)"

own_flags=(--cwd "$start_dir")
if [ $verbose = 1 ]; then own_flags+=(--verbose); fi
# Not exec'd, so that the servers are stopped and their logs handled when it ends; its standard
# input stays the console's.
"$java" -cp "$build/host/brakmoor-host.jar:$build/platform/brakmoor-java.jar" \
  com.brakmoor.host.Host --lib "$build/Classes/libbrakmoor.so" --resources "$root/resources" \
  --writable "$build/host-data" \
  --setting "infoEndpoint=$info_endpoint" \
  --setting "chatFixedAddress=${chat_address%:*}" --setting "chatFixedPort=${chat_address##*:}" \
  ${own_flags[@]+"${own_flags[@]}"} ${host_args[@]+"${host_args[@]}"} <&0 &
host_pid=$!
rc=0
wait "$host_pid" || rc=$?
# A signal interrupts the wait, not the host: wait again for its own exit code.
while kill -0 "$host_pid" 2>/dev/null; do
  rc=0
  wait "$host_pid" || rc=$?
done
exit $rc
