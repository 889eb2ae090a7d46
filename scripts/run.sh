#!/usr/bin/env bash
# Runs the system on the desktop host: installs what is missing, builds the default preset,
# starts the loopback information, game and chat servers (host/servers) and starts the host on
# the sample resource pack, pointed at them. Other servers can be named instead:
#   scripts/run.sh --info http://host:port/info/ --chat host:port
# A build already made can be run as it is: --no-build [--build-dir DIR].
# Further arguments go to the host, e.g.
#   scripts/run.sh --size 1280x720 --script my-commands.txt
set -euo pipefail
cd "$(dirname "$0")/.."
info_endpoint="" chat_address="" host_args=() build_it=1 build=build/default
while [ $# -gt 0 ]; do
  case "$1" in
    --info) info_endpoint=$2; shift 2 ;;
    --chat) chat_address=$2; shift 2 ;;
    --no-build) build_it=0; shift ;;
    --build-dir) build=$2; shift 2 ;;
    *) host_args+=("$1"); shift ;;
  esac
done
if [ $build_it = 1 ]; then
  scripts/install-deps.sh
  export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
  cmake --preset default >/dev/null
  cmake --build --preset default --target brakmoor brakmoor_java brakmoor_host
fi
java_home="${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}"
java="$java_home/bin/java"
[ -x "$java" ] || java=java
mkdir -p "$build/host-data"

# The servers run as long as the host does: they stop when their parent (this process, which
# becomes the host) ends.
run_dir=$(mktemp -d)
wait_port() {
  for _ in $(seq 1 100); do [ -s "$1" ] && { cat "$1"; return 0; }; sleep 0.1; done
  echo "run.sh: a server did not start ($1)" >&2; exit 1
}
servers=host/servers
if [ -z "$chat_address" ]; then
  python3 $servers/chat_server.py --scenario $servers/scenarios/chat.json --port-file "$run_dir/chat" \
    --idle-timeout 86400 --no-stdin >"$run_dir/chat.log" 2>&1 &
  chat_address="127.0.0.1:$(wait_port "$run_dir/chat")"
fi
if [ -z "$info_endpoint" ]; then
  python3 $servers/game_server.py --scenario $servers/scenarios/sample.json --port-file "$run_dir/game" \
    --idle-timeout 86400 --no-stdin >"$run_dir/game.log" 2>&1 &
  game_port=$(wait_port "$run_dir/game")
  python3 $servers/info_server.py --scenario $servers/scenarios/launch.json --port-file "$run_dir/info" \
    --game-port "$game_port" --chat-port "${chat_address##*:}" --idle-timeout 0 --no-stdin \
    >"$run_dir/info.log" 2>&1 &
  info_endpoint="http://127.0.0.1:$(wait_port "$run_dir/info")/info/"
fi
echo "[run] information server $info_endpoint, chat server $chat_address (server logs in $run_dir)"

exec "$java" -cp "$build/host/brakmoor-host.jar:$build/platform/brakmoor-java.jar" \
  com.brakmoor.host.Host --lib "$build/Classes/libbrakmoor.so" --resources resources \
  --writable "$build/host-data" \
  --setting "infoEndpoint=$info_endpoint" \
  --setting "chatFixedAddress=${chat_address%:*}" --setting "chatFixedPort=${chat_address##*:}" \
  ${host_args[@]+"${host_args[@]}"}
