# Sourced after run-session.sh by the checks of the city's picture. Gives: shoot_city <file.png>
# (logs in, finds the town hall's node as hall_node and its window point as hall_x, hall_y, takes
# the screenshot and checks it with pngcheck.py), node_at, width, height.
width=1136 height=640

# The node's window point in the host's answer to "where <node>" (the count-th, the first by
# default), rounded to pixels as "x y"; nothing when there is no such answer.
node_at() { # <node> [count]
  grep -F "[host] $1 at " "$tmp/host.log" | sed -n "${2:-1}s/.* at \([0-9.]*\),\([0-9.]*\)$/\1 \2/p" |
    xargs -r printf '%.0f %.0f\n'
}

shoot_city() { # <file.png>
  reach 60 "screen 2 GameScreen"
  reach 20 "logic running"
  close_attacked_popup
  say "dump"
  await "$tmp/host.log" '^  object id=[0-9]* type=TOW_1 ' "the dump lists no town hall"
  local node
  node=$(sed -n 's/^  object id=[0-9]* type=TOW_1 .* node="\([^"]*\)".*/\1/p' "$tmp/host.log" | head -1)
  [ -n "$node" ] || fail "the town hall has no node on the map"
  say "where $node"
  await "$tmp/host.log" "[host] $node at " "no window point for \"$node\"" -F
  local at
  at=$(node_at "$node")
  [ -n "$at" ] || fail "\"$node\" is at no point of the window: $(grep -F "[host] $node at" "$tmp/host.log")"
  read -r hall_x hall_y <<<"$at"
  hall_node=$node
  say "screenshot $1"
  await "$tmp/host.log" "^\[host\] screenshot:\? " "no answer to \"screenshot $1\""
  grep -q -F -x "[host] screenshot $1 ${width}x$height" "$tmp/host.log" ||
    fail "the screenshot was not written: $(grep '^\[host\] screenshot' "$tmp/host.log")"
  local verdict
  verdict=$("$python" "$here/pngcheck.py" picture "$1" "$width" "$height" "$hall_x" "$hall_y") ||
    fail "the screenshot does not show the city: $verdict"
  echo "$check: $verdict"
}
