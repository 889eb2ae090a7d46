#!/usr/bin/env bash
# Runs the system on the desktop host: installs what is missing, builds the default preset and
# starts the host on the sample resource pack. Extra arguments go to the host, e.g.
#   scripts/run.sh --size 1280x720 --script my-commands.txt
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
cmake --preset default >/dev/null
cmake --build --preset default --target brakmoor brakmoor_java brakmoor_host
build=build/default
java_home="${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}"
java="$java_home/bin/java"
[ -x "$java" ] || java=java
mkdir -p "$build/host-data"
exec "$java" -cp "$build/host/brakmoor-host.jar:$build/platform/brakmoor-java.jar" \
  com.brakmoor.host.Host --lib "$build/Classes/libbrakmoor.so" --resources resources \
  --writable "$build/host-data" "$@"
