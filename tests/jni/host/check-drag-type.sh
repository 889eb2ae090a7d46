#!/usr/bin/env bash
# The console's finger and keyboard on the desktop host, in the player's own city on the loopback
# servers: the popup of the attacks since the last visit closes with a tap typed as soon as the
# status line shows it (tap waits for its button to take touches); a drag from the selected town
# hall's centre carries it to other cells and puts it down there (the server is told, 2002); a drag
# that starts on the ground pans the map; and text typed goes into the edit box that was tapped
# (the rename dialog's), never into one without the focus.
# usage: check-drag-type.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-drag-type
. "$(dirname "$0")/run-session.sh"

# Asks for the n-th dump and waits for its end (the city's last object).
dump() { # <n>
  say "dump"
  await_nth "$1" "$tmp/host.log" "^  object id=33 " "dump $1 did not end"
}
# The map layer's position in the n-th dump.
map_pos() { # <n>
  grep '^ *CityMap pos=' "$tmp/host.log" | sed -n "$1s/^ *CityMap pos=(\([^)]*\)).*/\1/p"
}
# The town hall's line in the n-th dump.
town_hall() { # <n>
  grep '^  object id=1 type=TOW_1 ' "$tmp/host.log" | sed -n "$1p"
}

start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
reach 30 'popup "been attacked"'
# No wait: the popup is still opening under the clouds when the line first shows it.
say "tap button_ok"
say "tap TOW_1#1"
reach 10 'bar "TOW_1#1"'
say "where TOW_1#1"
await "$tmp/host.log" '^\[host\] TOW_1#1 at ' "where did not find the town hall"
read -r x y < <(sed -n 's/^\[host\] TOW_1#1 at \([0-9.]*\),\([0-9.]*\)$/\1 \2/p' "$tmp/seen")
x=${x%.*} y=${y%.*}
[ -n "$x" ] && [ -n "$y" ] || fail "the town hall's centre cannot be read: $(cat "$tmp/seen")"

dump 1
before=$(map_pos 1)
[ -n "$before" ] || fail "no city map in the dump"
[[ "$(town_hall 1)" == *" cell=(20,20) "* ]] || fail "the town hall is not at (20,20) to begin with: $(town_hall 1)"
# Straight up the window by two cells' height: two cells along each axis, onto free ground.
say "drag $x $y $x $((y - 80))"
await "$tmp/game.log" "^RECV [0-9]* 2002 " "the move (2002) did not reach the server"
dump 2
[[ "$(town_hall 2)" == *" cell=(24,24) "* ]] || fail "the dragged town hall is not at (24,24): $(town_hall 2)"
[ "$(map_pos 2)" = "$before" ] || fail "the map moved while the town hall was carried: $before to $(map_pos 2)"

# From the ground left of the middle, away from the town hall and clear of the side panels: the
# camera follows the finger.
say "drag 300 420 600 320 20"
say "wait 5"
dump 3
after=$(map_pos 3)
[ "$after" != "$before" ] || fail "a drag on the ground did not pan the map (still at $before)"
[[ "$(town_hall 3)" == *" cell=(24,24) "* ]] || fail "the pan moved the town hall: $(town_hall 3)"

say "type Bo"
await "$tmp/host.log" '^\[host\] type: no edit box has focus' "type without a focused box did not refuse"
say "tap buttonSetting"
reach 10 'settings "'
say "tap rename"
say "tap name_box"
say "type Bo"
await "$tmp/host.log" '^\[host\] typed "Bo"$' "type into the tapped box did not go through"
say "dump"
await "$tmp/host.log" 'EditBox name="name_box" .* text="AdaBo" focused' "the rename box does not hold the typed text"
quit_host
echo "check-drag-type: ok"
