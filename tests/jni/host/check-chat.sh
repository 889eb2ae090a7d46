#!/usr/bin/env bash
# The chat panel on the desktop host, played by host/scripts/chat.txt against the loopback
# servers: the panel slides in on the clan tab with the clan's lines, a typed clan line goes to
# the game server (4001) and comes back to the panel (4002); on the world tab a typed line goes
# to the chat server (4005) and comes back. Every step of the script is reached and the host
# exits with 0.
# usage: check-chat.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-chat
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/chat.txt"
await "$tmp/host.log" "reached \"chat clan lines 5\"" "the clan line did not come back" -F
await "$tmp/game.log" "^RECV [0-9]* 4001 " "the clan line was not sent"
await "$tmp/host.log" "reached \"chat world lines 1\"" "the world line did not come back" -F
await "$tmp/chat.log" "^RECV [0-9]* 4005 " "the world line was not sent"
finish_script
echo "check-chat: ok"
