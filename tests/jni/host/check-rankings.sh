#!/usr/bin/env bash
# The player rankings on the desktop host, played by host/scripts/rankings.txt against the
# loopback game server's sample scenario: the ranking tab asks for both lists (1016 kinds 0 and
# 1), shows the level list and, on its trophy button, the trophy list.
# usage: check-rankings.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-rankings
scenario=sample.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/rankings.txt"
await "$tmp/game.log" "^RANKING [0-9]* kind 0 players 2$" "the trophy ranking (1016 kind 0) was not asked for"
await "$tmp/game.log" "^RANKING [0-9]* kind 1 players 1$" "the level ranking (1016 kind 1) was not asked for"
await "$tmp/host.log" "reached \"rank rows 1\"" "the ranking tab did not show the level list" -F
await "$tmp/host.log" "reached \"rank rows 2\"" "the trophy button did not show the trophy list" -F
finish_script
echo "check-rankings: ok"
