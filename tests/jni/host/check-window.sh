#!/usr/bin/env bash
# The city in the host's window (--window) on a virtual X server: besides the console's
# screenshot, the X screen captured from outside the game (xwd) shows the same picture where the
# host says its window is, and the mouse and the keyboard, driven through the X server, touch
# and press the back key. Skipped (77) only when no virtual X server can be started.
# usage: check-window.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
if [ -z "${BRAKMOOR_CHECK_DISPLAY:-}" ]; then
  for tool in Xvfb xwd; do
    command -v "$tool" >/dev/null || { echo "check-window: skipped, no $tool here"; exit 77; }
  done
  # The server picks a display number none holds (-displayfd) rather than a number guessed from
  # lock files: a guess can name another job's server, whose windows then cover ours.
  xdir=$(mktemp -d) || exit 1
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xdir/display" >"$xdir/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 100); do
    [ -s "$xdir/display" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
  done
  number=$(tr -dc 0-9 <"$xdir/display")
  if [ -z "$number" ]; then
    kill "$xpid" 2>/dev/null
    echo "check-window: skipped, Xvfb does not start: $(tail -2 "$xdir/xvfb.log")"
    rm -rf "$xdir"
    exit 77
  fi
  env BRAKMOOR_CHECK_DISPLAY=1 DISPLAY=":$number" "$0" "$@"
  rc=$?
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  rm -rf "$xdir"
  exit $rc
fi
src=$1 build=$2 writable=$3 python=$4
check=check-window
here=$(dirname "$0")
. "$here/run-session.sh"
. "$here/city-picture.sh"

start_host --window
await "$tmp/host.log" '^\[host\] window ' "no window was opened"
place=$(sed -n "s/^\[host\] window ${width}x$height at \([0-9]*\),\([0-9]*\)$/\1 \2/p" "$tmp/host.log")
[ -n "$place" ] || fail "the window is not ${width}x$height at a point: $(grep '^\[host\] window' "$tmp/host.log")"
read -r left top <<<"$place"
shoot_city "$tmp/city.png"
# The window shows a frame painted after each of the host's frames, the console's screenshot is
# painted at once: the screen is captured just after a screenshot and compared with it. What
# moves (a curtain opening, a frame still on its way to the screen) is tried again a little later.
shown=""
for attempt in $(seq 1 10); do
  # Later attempts wait longer: a loaded machine's toolkit may show frames well behind the loop.
  if [ "$attempt" -le 3 ]; then say "wait 20"; else say "wait 1s"; fi
  say "screenshot $tmp/now-$attempt.png"
  say "wait 2"
  say "status"
  await "$tmp/host.log" "[host] screenshot $tmp/now-$attempt.png " "no screenshot $attempt" -F
  await_nth "$attempt" "$tmp/host.log" '^\[host\] > status$' "no answer to status $attempt"
  xwd -root -silent -display "$DISPLAY" >"$tmp/screen.xwd" || fail "xwd cannot capture the screen"
  shown=$("$python" "$here/pngcheck.py" window "$tmp/screen.xwd" "$tmp/now-$attempt.png" "$left" "$top") && break
  shown="! $shown"
done
if [[ $shown == "! "* ]]; then
  # A window that stopped showing new frames still shows the first picture's city.
  first=$("$python" "$here/pngcheck.py" window "$tmp/screen.xwd" "$tmp/city.png" "$left" "$top")
  shown="$shown; against the first picture: $first"
  # Another window over ours: say which windows the server shows.
  command -v xwininfo >/dev/null &&
    shown="$shown; windows on $DISPLAY: $(xwininfo -root -children 2>&1 | grep -c '"') named, $(xwininfo -root -children 2>&1 | grep '"Brakmoor"' | tr -s ' ' | tr '\n' ' ')"
  # Kept for a look: the screen, the last picture and the host log.
  cp "$tmp/screen.xwd" "$tmp/now-$attempt.png" "$tmp/host.log" "$writable/" 2>/dev/null
  fail "${shown#! }"
fi
echo "$check: $shown"

# A person's hand on the window, from outside the game through the X server: a drag of the
# mouse from the town hall moves the map with it, a click on it opens its bar, Escape is the
# back key (on the game screen: the box asking whether to leave).
java="${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}/bin/java"
[ -x "$java" ] || java=java
hand() { # <step>...
  "$java" "$here/Pointer.java" "$@" >"$tmp/pointer.out" 2>&1 || fail "the pointer failed: $(tail -3 "$tmp/pointer.out")"
}
x0=$((left + hall_x)) y0=$((top + hall_y)) dx=60 dy=42
hand "press:$x0,$y0" "drag:$((x0 + 10)),$((y0 + 7))" "drag:$((x0 + 30)),$((y0 + 21))" \
  "drag:$((x0 + dx)),$((y0 + dy))" "release:$((x0 + dx)),$((y0 + dy))"
# The drag reaches the host on the toolkit's thread, and the map glides on after the finger is
# up, as far as the drag's speed (in real time) takes it: asked again until it has moved and
# stands, at least as far as the finger went and in its direction.
moved="" last="$hall_x $hall_y"
for answer in $(seq 2 60); do
  say "wait 2"
  say "where $hall_node"
  await_nth "$answer" "$tmp/host.log" "[host] $hall_node at " "no answer $answer to where" -F
  now=$(node_at "$hall_node" "$answer")
  if [ "$now" = "$last" ] && [ "$now" != "$hall_x $hall_y" ]; then
    moved=$now
    break
  fi
  last=$now
done
read -r mx my <<<"${moved:-$hall_x $hall_y}"
[ $((mx - hall_x)) -ge $((dx - 2)) ] && [ $((my - hall_y)) -ge $((dy - 2)) ] ||
  fail "a drag by $dx,$dy moved the town hall from $hall_x,$hall_y to ${moved:-nowhere} after $((answer - 1)) answers"
echo "$check: a drag by $dx,$dy moved the town hall from $hall_x,$hall_y to $mx,$my"
x1=$((left + mx)) y1=$((top + my))
hand "press:$x1,$y1" "release:$x1,$y1"
reach 10 "bar \"$hall_node\""
hand key:ESCAPE
reach 10 "| message \""
quit_host
echo "check-window: ok"
