#!/usr/bin/env bash
# The clan window on the desktop host, played by host/scripts/clan.txt against the loopback game
# server's sample scenario: the clan castle's clan button opens the own clan's page, filled by
# the clan detail (3037); the member page's row of a member opens the action menu with its four
# actions for the leader; the search page finds clans by name (3017) and lists both. Every step
# of the script is reached and the host exits with 0.
# usage: check-clan.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-clan
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/clan.txt"
await "$tmp/host.log" "reached \"clan list rows 2\"" "the search did not list its clans" -F
await "$tmp/game.log" "^RECV [0-9]* 3037 " "the clan detail was not asked for"
await "$tmp/game.log" "^RECV [0-9]* 3017 " "the search by name was not sent"
finish_script
echo "check-clan: ok"
