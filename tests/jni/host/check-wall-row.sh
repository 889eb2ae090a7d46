#!/usr/bin/env bash
# A row of walls in the player's own city on the desktop host, from the loopback game server's
# sample scenario (walls 16 to 23 along y = 18 from x = 18), by the names a person taps: a tap on
# the first wall opens its bar, its select-line button picks up the whole line as a row (the
# status line's "row walls 8 rotation 0"), four taps on the rotate button turn it a quarter each
# about its first wall and back to where it started, and a tap on free ground puts it down: the
# walls' places go to the server (2007) and the city dump shows them where they stood. Turned once
# and put down, the row stands along -y from its first wall, and the server is told so.
# usage: check-wall-row.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-wall-row
. "$(dirname "$0")/run-session.sh"

wall="WAL_1#16"
start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup
say "tap $wall"
reach 10 "bar \"$wall\""
say "wait 1s"
say "tap bar_select_line"
reach 10 "row walls 8 rotation 0 from (18,18) to (25,18) valid"
# A quarter turn each, about the first wall: the row's far end goes round it.
ends=("(18,11)" "(11,18)" "(18,25)" "(25,18)")
for turn in 1 2 3 4; do
  say "wait 1s"
  say "tap bar_rotate_icon"
  reach 10 "row walls 8 rotation $((turn % 4)) from (18,18) to ${ends[$((turn - 1))]}"
done
reach 10 "row walls 8 rotation 0 from (18,18) to (25,18) valid"
# Put down by a tap on the ground at the left edge of the map, away from the row.
say "wait 1s"
say "tap 100 320"
say "wait 1s"
await "$tmp/game.log" "^RECV [0-9]* 2007 " "the row's places (2007) did not reach the server"
say "dump"
for id in 16 17 18 19 20 21 22 23; do
  x=$((id + 2))
  await "$tmp/host.log" "object id=$id type=WAL_1 .* cell=($x,18)" "wall $id is not back at ($x,18)"
done

# Picked up again and turned once, it is put down along -y from the first wall: the server is told
# the new cells (ids 16 to 23 at y 18 down to 11).
say "tap $wall"
reach 10 "bar \"$wall\""
say "wait 1s"
say "tap bar_select_line"
reach 10 "row walls 8 rotation 0 from (18,18) to (25,18) valid"
say "wait 1s"
say "tap bar_rotate_icon"
reach 10 "row walls 8 rotation 1 from (18,18) to (18,11) valid"
say "wait 1s"
say "tap 100 320"
await_nth 2 "$tmp/game.log" "^RECV [0-9]* 2007 " "the turned row's places (2007) did not reach the server"
body=$(grep '^RECV [0-9]* 2007 ' "$tmp/game.log" | tail -1 | awk '{print $4}')
want=0008
for id in 16 17 18 19 20 21 22 23; do want+=$(printf '%08x%02x%02x' "$id" 18 $((34 - id))); done
[ "$body" = "$want" ] || fail "the turned row's places are $body, not $want"
say "dump"
await "$tmp/host.log" "object id=23 type=WAL_1 .* cell=(18,11)" "the last wall is not at (18,11) after the turn"
quit_host
[ "$(grep -c '^RECV [0-9]* 2007 ' "$tmp/game.log")" -eq 2 ] || fail "the rows' places were not sent once per put-down"
echo "check-wall-row: ok"
