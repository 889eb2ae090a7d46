#!/usr/bin/env bash
# Collecting in the player's own city on the desktop host, from the loopback game server's sample
# scenario, by the names a person taps: a tap on the full gold mine collects at once (its burst,
# the floating number over it and the new total in the status line, and the server's answer to
# 2004); a second tap finds no icon and opens the mine's button bar instead, whose collect button
# is dimmed while the mine holds nothing. (That a dimmed button sends nothing with room left is a
# unit test's: here the storages are full, which alone keeps a tap from sending.)
# usage: check-collect.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-collect
. "$(dirname "$0")/run-session.sh"

# The sample's gold: 3500 of 4000 (the town hall's 1000 and a level-2 storage's 3000); the mine
# (level 2) has long been full with 1000, so 500 fit.
mine="RES_1#7"
start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup
reach 10 "gold 3500 elixir"
# The mine counts what it holds on its own tick (one in ten): its icon shows after that.
say "wait 1s"
say "tap $mine"
# The game's own log: the burst has no pictures in this resource pack.
await "$writable/game.log" "collected 500 gold at $mine: burst of " "the tap on $mine collected nothing"
grep -q "collected 500 gold at $mine: burst of 6 (kind 22)" "$writable/game.log" ||
  fail "the burst is not six coins: $(grep 'collected .* gold' "$writable/game.log")"
await "$tmp/game.log" "^RECV [0-9]* 2004 00000007" "no collection (2004) of the mine reached the server"
reach 10 "gold 4000 elixir"
say "dump"
await "$tmp/host.log" 'TextEffect name="collect_text"' "the dump shows no floating number"
grep -A1 'TextEffect name="collect_text"' "$tmp/host.log" | grep -q 'text="500"' ||
  fail "the floating number is not 500: $(grep -A1 'TextEffect name="collect_text"' "$tmp/host.log")"

# The icon went with the collection: the tap selects the mine and opens its bar; the mine holds
# nothing yet, so its collect button is dimmed.
say "tap $mine"
reach 10 "bar \"$mine\""
say "wait 30"
say "dump"
await "$tmp/host.log" 'name="bar_harvest_gold"' "the mine's bar has no collect button"
grep 'name="bar_harvest_gold"' "$tmp/host.log" | tail -1 | grep -q 'opacity=153' ||
  fail "the empty mine's collect button is not dimmed: $(grep 'name="bar_harvest_gold"' "$tmp/host.log" | tail -1)"
reach 10 "gold 4000 elixir"
quit_host
[ "$(grep -c '^RECV [0-9]* 2004 ' "$tmp/game.log")" -eq 1 ] || fail "the second tap on the mine sent a collection"
echo "check-collect: ok"
