#!/usr/bin/env bash
# The army window on the desktop host, played by host/scripts/train.txt against the loopback game
# server's training scenario (the sample city with the elixir and storages for two lightnings and
# an empty spell factory of level 2). On the barracks' page three taps queue three barbarians on
# this device and a tap on the strip takes one back at once; the next barracks sends the two
# (11001) before its page shows; back on the first, a sent one is cancelled through the server
# (11002) and the rest finished now (11004). On the spell factory's page two lightnings are brewed
# (11008 each), one is cancelled after the question (11009) and the other finished now (11011).
# Every step of the script is reached, no tap is refused, the page's screenshot is drawn, and the
# host exits with 0.
# usage: check-train.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-train
scenario=train.json
here=$(cd "$(dirname "$0")" && pwd)
. "$here/run-session.sh"

cd "$tmp" || fail "cannot enter $tmp"
start_host --script "$src/host/scripts/train.txt"
await "$tmp/host.log" "reached \"train \"BAR_2#3\"\"" "the next barracks' page did not show" -F
await "$tmp/game.log" "^RECV [0-9]* 11001 00000002000541524d5f310002" "the two barbarians picks were not sent (11001)"
await "$tmp/game.log" "^RECV [0-9]* 11002 00000002000541524d5f310001" "no sent barbarian was cancelled (11002)"
await "$tmp/game.log" "^RECV [0-9]* 11004 00000002" "the barracks' queue was not finished now (11004)"
await_nth 2 "$tmp/game.log" "^RECV [0-9]* 11008 00055350455f3101" "two lightnings were not brewed (11008)"
await "$tmp/game.log" "^RECV [0-9]* 11009 00055350455f3101" "the lightning was not cancelled (11009)"
await "$tmp/game.log" "^RECV [0-9]* 11011 " "the spell queue was not finished now (11011)"
await "$tmp/host.log" "screenshot $tmp/train-spells.png" "the spell page's screenshot was not written" -F
finish_script
# The training page: its strip's item (where the host tapped it) drawn over the city.
"$python" "$here/pngcheck.py" picture "$tmp/train-troops.png" 1136 640 485 530 || fail "the training page is not drawn"
[ "$(grep -c '^RECV [0-9]* 11008 ' "$tmp/game.log")" -eq 2 ] || fail "a lightning was brewed more than twice"
echo "check-train: ok"
