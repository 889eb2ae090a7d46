#!/usr/bin/env bash
# The city on the console's screenshot, headless: after the log-in on the loopback servers,
# "screenshot" writes a PNG of the window's size whose square around the town hall's centre is
# mostly drawn (not the clear colour) and which holds many colours (placeholders, outlines, labels). A headless host
# loads no class of the window toolkit.
# usage: check-screenshot.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-screenshot
here=$(dirname "$0")
. "$here/run-session.sh"
. "$here/city-picture.sh"

# Every class the JVM loads, written down by the JVM itself.
JAVA_TOOL_OPTIONS="-Xlog:class+load=info:file=$tmp/classes.txt" start_host
shoot_city "$tmp/city.png"
quit_host
grep -q ' com\.brakmoor\.host\.Host ' "$tmp/classes.txt" || fail "the JVM's list of its classes names no host class"
toolkit=$(grep -E -m3 ' (java\.awt|javax\.swing|sun\.awt)\.' "$tmp/classes.txt")
[ -z "$toolkit" ] || fail "the headless host loaded the window toolkit: $toolkit"
echo "check-screenshot: ok"
