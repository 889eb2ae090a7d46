#!/usr/bin/env bash
# The host as a person meets it at the console: a typo gets a one-line message and the session
# goes on; a bad flag gets a message, the usage and exit code 2; a script without quit does not
# hang; relative paths are taken from --cwd or from where the host is started; the game's log
# goes to game.log in the writable folder and the Java side's calls are shown only with --verbose.
# No case may end in a Java stack trace.
# usage: check-console.sh <java> <host jar> <java jar> <libbrakmoor.so> <resources>
set -uo pipefail
java=$1 hostjar=$(realpath "$2") javajar=$(realpath "$3") lib=$(realpath "$4") resources=$(realpath "$5")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Guards against a hang only, so that the case that hangs is named; never reached otherwise.
hang_guard=120
failures=0
fail() {
  echo "check-console: $1"
  failures=$((failures + 1))
}
host() {
  timeout $hang_guard "$java" -Xcheck:jni -cp "$hostjar:$javajar" com.brakmoor.host.Host "$@"
}
# Every session runs on the sample resources, frames back to back, the information server dead.
session_flags=(--lib "$lib" --resources "$resources" --fast --setting infoEndpoint=http://127.0.0.1:9/info/)
trim() {
  local s=$1
  s=${s#"${s%%[![:space:]]*}"}
  printf '%s' "${s%"${s##*[![:space:]]}"}"
}
no_trace() { # <what> <text>
  if grep -qE '^\s+at |Exception|^Caused by' <<<"$2"; then
    fail "$1: a Java stack trace"
    grep -E -m3 '^\s+at |Exception' <<<"$2"
  fi
}

# ---- Typed lines, one session on stdin: the line after a command's echo starts with its message.
typed_cases='until => [host] until: needs <seconds> <text>, e.g. until 20 logic running
until abc logic => [host] until: "abc" is not a number of seconds
until 3 => [host] until: needs a text to wait for after the seconds
until 99999999 x => [host] until: "99999999" is longer than a day
wait abc => [host] wait: "abc" is not a number of frames or seconds like 2s
wait -3 => [host] wait: "-3" is not a number of frames or seconds like 2s
wait 1.5 => [host] wait: "1.5" is not a number of frames or seconds like 2s
wait 2 s => [host] wait: "2 s" is not a number of frames or seconds like 2s
wait 99999999999 => [host] wait: "99999999999" is longer than a day
wait 100000s => [host] wait: "100000s" is longer than a day
tap => [host] tap: needs a node name or a point <x> <y>
tap 5000 10 => [host] tap: 5000,10 is outside the window 1136x640
tap 10 640 => [host] tap: 10,640 is outside the window 1136x640
tap -1 10 => [host] tap: -1,10 is outside the window 1136x640
tap 12 abc => [host] tap: "abc" is not a number (tap <x> <y> takes pixels)
tap abc 12 => [host] tap: "abc" is not a number (tap <x> <y> takes pixels)
tap 1e3 5 => [host] tap: "1e3" is not a number (tap <x> <y> takes pixels)
tap NaN 5 => [host] tap: "NaN" is not a number (tap <x> <y> takes pixels)
tap 1 2 3 => [host] tap: a point is two numbers <x> <y>, not "1 2 3"
tap 568 320 => [host] tap at 568.0,320.0
tap 0 639.5 => [host] tap at 0.0,639.5
drag => [host] drag: needs <x1> <y1> <x2> <y2> [frames], e.g. drag 500 300 700 300
drag 1 2 3 => [host] drag: needs <x1> <y1> <x2> <y2> [frames], e.g. drag 500 300 700 300, not "1 2 3"
drag 1 2 3 4 5 6 => [host] drag: needs <x1> <y1> <x2> <y2> [frames], e.g. drag 500 300 700 300, not "1 2 3 4 5 6"
drag 1 2 3 abc => [host] drag: "abc" is not a number (drag takes pixels)
drag 1e3 2 3 4 => [host] drag: "1e3" is not a number (drag takes pixels)
drag 5000 10 20 20 => [host] drag: 5000,10 is outside the window 1136x640
drag 10 10 20 640 => [host] drag: 20,640 is outside the window 1136x640
drag 10 10 -1 20 => [host] drag: -1,20 is outside the window 1136x640
drag 10 10 20 20 0 => [host] drag: "0" is not a number of frames from 1 to 600
drag 10 10 20 20 601 => [host] drag: "601" is not a number of frames from 1 to 600
drag 10 10 20 20 1.5 => [host] drag: "1.5" is not a number of frames from 1 to 600
drag 10 10 20 20 -2 => [host] drag: "-2" is not a number of frames from 1 to 600
drag 10 10 20 20 99999999999 => [host] drag: "99999999999" is not a number of frames from 1 to 600
drag 10 10 20 20 3 => [host] drag from 10.0,10.0 to 20.0,20.0 over 3 frames
drag 10 10 20 20 => [host] drag from 10.0,10.0 to 20.0,20.0 over 10 frames
type => [host] type: needs a text, e.g. type Ava
type hello => [host] type: no edit box has focus (tap one first)
back twice => [host] back: takes no arguments, not "twice"
dump all => [host] dump: takes no arguments, not "all"
screenshot => [host] screenshot: needs a file name, e.g. screenshot city.png
screenshot city.jpg => [host] screenshot: "city.jpg" does not end in .png (the picture is a PNG)
screenshot /no-such-folder/city.png => [host] screenshot: no folder /no-such-folder
screenshot /proc/city.png => [host] screenshot: cannot write /proc/city.png (the game log tells why)
where => [host] where: needs a node name
where noSuchNode => [host] where: no visible node named "noSuchNode"
heap now => [host] heap: takes no arguments, not "now"
exit now => [host] exit: takes no arguments, not "now"
frobnicate => [host] unknown command "frobnicate" (help lists the commands)
TAP 1 2 => [host] unknown command "TAP" (help lists the commands)
status => [host] screen 
help => commands:'
typed=$(sed 's/ => .*//' <<<"$typed_cases")
out=$(printf '%s\nquit\n' "$typed" | host "${session_flags[@]}" --writable "$work/typed" 2>&1)
rc=$?
no_trace "typed lines" "$out"
[ $rc -eq 0 ] || fail "typed lines: exit code $rc, not 0 (a typo at the console fails nothing)"
grep -q '^\[host\] exit after [0-9]* frames$' <<<"$out" || fail "typed lines: the session did not go on to quit"
while IFS= read -r row; do
  line=${row%% => *} want=${row#* => }
  got=$(grep -Fx -A1 -- "[host] > $line" <<<"$out" | sed -n 2p)
  [[ "$got" == "$want"* ]] || fail "typed \"$line\": got \"$got\", not \"$want\""
done <<<"$typed_cases"
# help lists every command the console takes.
for usage in "tap <node name>" "tap <x> <y>" "drag <x1> <y1> <x2> <y2> [frames]" "type <text>" "where <node name>" "screenshot <file.png>" back background foreground dump status heap accept \
  "wait <frames>" "wait <seconds>s" "until <seconds> <text>" quit help; do
  grep -q "^  ${usage//[/\\[}  " <<<"$out" || fail "help does not list \"$usage\""
done

# ---- Flags: each a message naming the flag, then the usage, exit code 2.
here=$work/flags
mkdir -p "$here/a-file"
touch "$here/plain-file"
printf 'wait 1\n\xff\n' >"$here/not-utf8.txt"
# --size goes up to the frame buffer's side, which the renderer refuses above.
side=$(sed -nE 's/.*kMaxSide = ([0-9]+);.*/\1/p' "$(dirname "$0")/../../../platform/engine/render/FrameBuffer.h")
[ -n "$side" ] || fail "no kMaxSide in the frame buffer's header"
flag_cases="--size 100 => [host] --size: \"100\" is not a size like 1136x640
--size 0x0 => [host] --size: \"0x0\" is outside 1x1 to ${side}x$side
--size 20000x10 => [host] --size: \"20000x10\" is outside 1x1 to ${side}x$side
--size $((side + 1))x10 => [host] --size: \"$((side + 1))x10\" is outside 1x1 to ${side}x$side
--size 10x$((side + 1)) => [host] --size: \"10x$((side + 1))\" is outside 1x1 to ${side}x$side
--size axb => [host] --size: \"axb\" is not a size like 1136x640
--size 99999999999x5 => [host] --size: \"99999999999x5\" is not a size like 1136x640
--setting infoEndpoint => [host] --setting: \"infoEndpoint\" is not name=value
--setting =x => [host] --setting: \"=x\" has no name before the =
--frobnicate => [host] unknown flag \"--frobnicate\"
stray => [host] \"stray\" is not a flag (flags start with --)
--script $here/none.txt => [host] --script: no file $here/none.txt
--script $here/a-file => [host] --script: no file $here/a-file
--script $here/not-utf8.txt => [host] --script: $here/not-utf8.txt is not UTF-8 text
--writable $here/plain-file/data => [host] --writable: cannot make the folder $here/plain-file/data
--resources $here/none => [host] --resources: no folder $here/none
--writable $here/plain-file => [host] --writable: $here/plain-file is not a folder
--cwd $here/none => [host] --cwd: no folder $here/none
--lib $here/none.so => [host] --lib: no file $here/none.so
--lib $here/plain-file => [host] --lib: cannot load $here/plain-file
--script --fast => [host] --script: needs a value <file> before --fast
--lib => [host] --lib: needs a value <file>
--cwd => [host] --cwd: needs a value <folder>"
while IFS= read -r row; do
  flags=${row%% => *} want=${row#* => }
  # shellcheck disable=SC2086 # the flags of a case are words without spaces
  err=$(host "${session_flags[@]}" --writable "$here/data" $flags 2>&1 >/dev/null </dev/null)
  rc=$?
  no_trace "flags $flags" "$err"
  [ $rc -eq 2 ] || fail "flags $flags: exit code $rc, not 2"
  first=$(grep -m1 '^\[host\]' <<<"$err")
  [[ "$first" == "$want"* ]] || fail "flags $flags: got \"$first\", not \"$want\""
  [[ "$want" == *"cannot load"* ]] || grep -q '^usage: Host ' <<<"$err" || fail "flags $flags: no usage"
done <<<"$flag_cases"
usage=$(host --help </dev/null)
for flag in --lib --resources --writable --size --setting --script --fast --no-console --verbose --window --cwd; do
  grep -q "^  $flag " <<<"$usage" || fail "the usage does not tell of $flag"
done
# No display for the window: a message, exit code 2, and nothing started.
window_cases="unset => [host] --window: no display to open the window on (DISPLAY is not set)
:9999 => [host] --window: cannot open the display \":9999\" ("
while IFS= read -r row; do
  display=${row%% => *} want=${row#* => }
  err=$( (if [ "$display" = unset ]; then unset DISPLAY; else export DISPLAY=$display; fi
    host "${session_flags[@]}" --writable "$here/window" --window 2>&1 >/dev/null </dev/null))
  rc=$?
  no_trace "--window, DISPLAY $display" "$err"
  [ $rc -eq 2 ] || fail "--window, DISPLAY $display: exit code $rc, not 2"
  first=$(grep -m1 '^\[host\]' <<<"$err")
  [[ "$first" == "$want"* ]] || fail "--window, DISPLAY $display: got \"$first\", not \"$want\""
  [ ! -e "$here/window/game.log" ] || fail "--window, DISPLAY $display: the application was started"
done <<<"$window_cases"

# ---- Sessions: a script (its lines split at ";"), typed lines, flags, exit code, expectations.
# In a case's flags and expectations @u@ is the user's folder (the script is @u@/script.txt);
# the host is started in a folder beside it, @p@ (also in expectations). An expectation is "out:", "err:" or "log:"
# (@u@/data/game.log) and a text one of its lines holds; "!" before it: no line holds it.
session_cases='script without quit, no console | wait 3;status |  | --no-console --script @u@/script.txt --writable @u@/data | 0 | out:[host] > status;out:[host] exit after
script without quit, then typed lines | wait 3;status | wait 10;dump;quit | --script @u@/script.txt --writable @u@/data | 0 | out:[host] > status;out:[host] > dump;out:[host] > quit
typed lines wait for the script | wait 30;status | quit | --script @u@/script.txt --writable @u@/data | 0 | out:[host] > status;out:[host] > quit
script without quit, the console closed | wait 3;status |  | --script @u@/script.txt --writable @u@/data | 0 | out:[host] > status;out:[host] exit after
a refused script line fails the run and the script goes on | wait abc;status;quit |  | --no-console --script @u@/script.txt --writable @u@/data | 1 | out:[host] wait: "abc" is not;out:[host] > status
an unknown command in a script fails the run | frobnicate;quit |  | --no-console --script @u@/script.txt --writable @u@/data | 1 | out:[host] unknown command "frobnicate"
an unknown node fails the run | tap noSuchNode;quit |  | --no-console --script @u@/script.txt --writable @u@/data | 1 | out:[host] no visible node named "noSuchNode"
a text never reached fails the run | until 0.1 never shown;quit |  | --no-console --script @u@/script.txt --writable @u@/data | 1 | out:[host] not reached "never shown"
relative paths from --cwd | quit |  | --no-console --cwd ../u --script script.txt --writable data | 0 | out:[host] game log @u@/data/game.log;log:host: started
relative paths from the working directory | quit |  | --no-console --script ../u/script.txt --writable ../u/data | 0 | out:[host] game log @u@/data/game.log;log:host: started
quiet by default | quit |  | --no-console --script @u@/script.txt --writable @u@/data | 0 | log:---- game log start ;log:host: started;!out:[java];!out:host: started;!err:host: started;!err:[java]
verbose | quit |  | --no-console --verbose --script @u@/script.txt --writable @u@/data | 0 | out:[java] ;err:host: started;log:host: started
a screenshot relative to --cwd | screenshot shot.png;quit |  | --no-console --cwd ../u --script script.txt --writable data | 0 | out:[host] screenshot @u@/shot.png 1136x640
a screenshot relative to the working directory | screenshot ./shots/../shot.png;quit |  | --no-console --script @u@/script.txt --writable @u@/data | 0 | out:[host] screenshot @p@/shot.png 1136x640
a game log that cannot be written | quit |  | --no-console --script @u@/script.txt --writable @u@/data | 0 | out:[host] cannot write the game log @u@/data/game.log, it goes to standard error;err:host: started'
n=0
while IFS='|' read -r name script typed flags want_rc expectations; do
  name=$(trim "$name") flags=$(trim "$flags") want_rc=$(trim "$want_rc")
  n=$((n + 1))
  u=$work/session$n/u p=$work/session$n/p
  mkdir -p "$u" "$p"
  [[ "$name" == *"cannot be written"* ]] && mkdir -p "$u/data/game.log"
  script=$(trim "$script") typed=$(trim "$typed")
  tr ';' '\n' <<<"$script" >"$u/script.txt"
  flags=${flags//@u@/$u}
  # shellcheck disable=SC2086 # the flags of a case are words without spaces
  (cd "$p" && tr ';' '\n' <<<"$typed" | host "${session_flags[@]}" $flags >"$p/out" 2>"$p/err")
  rc=$?
  no_trace "$name" "$(cat "$p/out" "$p/err")"
  [ "$rc" -eq "$want_rc" ] || fail "$name: exit code $rc, not $want_rc"
  expectations=${expectations//@u@/$u}
  IFS=';' read -ra wants <<<"${expectations//@p@/$p}"
  for want in "${wants[@]}"; do
    want=$(trim "$want") absent=0
    [[ "$want" == '!'* ]] && absent=1 want=${want#!}
    case ${want%%:*} in
      out) file=$p/out ;;
      err) file=$p/err ;;
      log) file=$u/data/game.log ;;
    esac
    text=${want#*:}
    if grep -qF -- "$text" "$file" 2>/dev/null; then
      [ $absent -eq 0 ] || fail "$name: ${want%%:*} holds \"$text\""
    else
      [ $absent -eq 1 ] || fail "$name: ${want%%:*} does not hold \"$text\""
    fi
  done
done <<<"$session_cases"

# ---- The game log is appended: a second run keeps the first one's lines after its own start.
for run in 1 2; do
  printf 'quit\n' | host "${session_flags[@]}" --writable "$work/twice" >/dev/null 2>&1 || fail "run $run failed"
done
starts=$(grep -c '^---- game log start ' "$work/twice/game.log")
[ "$starts" = 2 ] || fail "two runs left $starts start lines in game.log, not 2"

[ $failures -eq 0 ] || {
  echo "check-console: $failures failed"
  exit 1
}
echo "check-console: ok"
