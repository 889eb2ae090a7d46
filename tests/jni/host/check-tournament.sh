#!/usr/bin/env bash
# The clan tournament on the desktop host, played by host/scripts/tournament.txt against the
# loopback servers' tournament scenarios (a calendar whose round of 16 prepares at log-in, the
# bracket up to that round, the guide's pictures): the window shows group A of round 2, a battle
# bet in dark elixir on the player's clan goes out (15024) and is listed with the won bet of the
# scenario (15025), and the guide's three pictures page through.
# usage: check-tournament.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-tournament
scenario=tournament.json
info_scenario=launch_tournament.json
here=$(cd "$(dirname "$0")" && pwd)
. "$here/run-session.sh"

cd "$tmp" || fail "cannot enter $tmp"
# The calendar around the game server's clock and the guide's addresses, as a device keeps the
# server's copies of them in its stored defaults.
"$python" - "$info/tournament/" "$writable/UserDefault.json" <<'PY' || fail "the tournament calendar was not handed out"
import json, sys, urllib.request
files = json.load(urllib.request.urlopen(sys.argv[1], timeout=10))
if "ClanTournamentTime.json" not in files:
    sys.exit(1)
with open(sys.argv[2], "w") as f:
    json.dump(files, f)
PY
start_host --script "$src/host/scripts/tournament.txt"
await "$tmp/host.log" "reached \"tournament round 2 group A time" "the bracket did not show group A of round 2" -F
await "$tmp/game.log" "^RECV [0-9]* 15021 " "the bracket was not asked for (15021)"
await "$tmp/game.log" "^BET [0-9]* 1 31 0 3 ok" "the battle bet in dark elixir was not sent (15024)"
await_nth 2 "$tmp/game.log" "^BETS [0-9]* " "the bet list was not asked for again (15025)"
await "$tmp/host.log" "reached \"bets 2 won 1" "the bet was not listed" -F
await "$tmp/info.log" "^REQ GET /img/guide_3.png" "the guide's last picture was not fetched"
await "$tmp/host.log" "reached \"guide 3/3 shown" "the guide's pictures did not page through" -F
finish_script
echo "check-tournament: ok"
