#!/usr/bin/env bash
# The war's panels on the desktop host, played by host/scripts/war_panels.txt against the loopback
# game server's war-panels scenario (the war feature opened by the information server's
# configuration): the war map shows its panels and countdown on the prepare day, the members' war,
# the past wars and the ranking fill (15039, 15015), on the register day the leader's choice goes
# out (15001) and is taken, and on a day without war the newest war's result opens. Every step of
# the script is reached and the host exits with 0.
# usage: check-war-panels.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-war-panels
scenario=war_panels.json
info_scenario=launch_clanwar.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/war_panels.txt"
await "$tmp/host.log" 'reached "war screen map day "L_WEEKDAY_7" stars 2-2 attacks 1/4 time"' \
  "the war map did not show its panels and countdown" -F
await "$tmp/host.log" "reached \"history rows 1\"" "the past wars did not fill" -F
await "$tmp/host.log" "reached \"war ranking rows 1\"" "the ranking did not fill" -F
await "$tmp/game.log" "^RECV [0-9]* 15015 " "the ranking was not asked for"
await "$tmp/host.log" "reached \"war register chosen 2\"" "the member choice did not open" -F
await "$tmp/game.log" "^RECV [0-9]* 15001 " "the registration did not go out"
await "$tmp/host.log" "reached \"board CLAN_WAR_REGISTERED\"" "the registration was not taken" -F
await "$tmp/host.log" "reached \"war result win\"" "the newest war's result did not open" -F
finish_script
echo "check-war-panels: ok"
