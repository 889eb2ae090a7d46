#!/usr/bin/env bash
# Leaving the game by the settings dialog on the desktop host, from the loopback game server's
# sample scenario, by the names a person taps: the city's settings button opens the dialog, its
# quit button asks first, and only the accepted question sends the log-out (1039); the server's
# answer ends the application, and the host leaves by itself with exit code 0.
# usage: check-settings-quit.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-settings-quit
. "$(dirname "$0")/run-session.sh"

start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup
say "tap buttonSetting"
say "wait 1s"
say "dump"
await "$tmp/host.log" 'SettingGUI' "the settings button opened no settings dialog"
say "tap buttonQuit"
say "wait 1s"
say "dump"
await "$tmp/host.log" 'name="messageAccept"' "the quit button asked nothing"
grep -q '^RECV [0-9]* 1039\( \|$\)' "$tmp/game.log" && fail "the log-out went before the question was accepted"
say "tap messageAccept"
await "$tmp/game.log" '^RECV [0-9]* 1039\( \|$\)' "no log-out (1039) reached the server"
await "$tmp/host.log" "the application ended" "the answer to the log-out did not end the application"
exec 3>&-
wait "$host_pid"
rc=$?
[ $rc -eq 0 ] || fail "host exited with $rc"
grep -q "no answer to the log-out" "$writable/game.log" && fail "the game quit by its time-out, not by the answer"
[ "$(grep -c '^RECV [0-9]* 1039\( \|$\)' "$tmp/game.log")" -eq 1 ] || fail "the log-out went more than once"
echo "check-settings-quit: ok"
