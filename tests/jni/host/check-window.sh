#!/usr/bin/env bash
# The city in the host's window (--window) on a virtual X server: besides the console's
# screenshot, the X screen captured from outside the game (xwd) shows the same picture where the
# host says its window is. Skipped (77) only when no virtual X server can be started.
# usage: check-window.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
screen="-screen 0 1280x800x24"
if [ -z "${BRAKMOOR_CHECK_DISPLAY:-}" ]; then
  for tool in xvfb-run Xvfb xwd; do
    command -v "$tool" >/dev/null || { echo "check-window: skipped, no $tool here"; exit 77; }
  done
  xvfb-run -a -s "$screen" true >/dev/null 2>&1 || { echo "check-window: skipped, Xvfb does not start"; exit 77; }
  exec env BRAKMOOR_CHECK_DISPLAY=1 xvfb-run -a -s "$screen" "$0" "$@"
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
for attempt in 1 2 3 4 5 6 7 8; do
  say "wait 20"
  say "screenshot $tmp/now-$attempt.png"
  say "wait 2"
  say "status"
  await "$tmp/host.log" "[host] screenshot $tmp/now-$attempt.png " "no screenshot $attempt" -F
  timeout "$step_timeout" grep -m "$attempt" -- '^\[host\] > status$' <(tail -n +1 -F "$tmp/host.log" 2>/dev/null) \
    >/dev/null || fail "no answer to status $attempt"
  xwd -root -silent -display "$DISPLAY" >"$tmp/screen.xwd" || fail "xwd cannot capture the screen"
  shown=$("$python" "$here/pngcheck.py" window "$tmp/screen.xwd" "$tmp/now-$attempt.png" "$left" "$top") && break
  shown="! $shown"
done
[[ $shown != "! "* ]] || fail "${shown#! }"
echo "$check: $shown"
quit_host
echo "check-window: ok"
