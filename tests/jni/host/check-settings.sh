#!/usr/bin/env bash
# The settings dialog on the desktop host, from the city's right-hand panel, by the names a person
# taps: the dialog opens in the small tabbed window; its language button closes it and opens the
# language popup, where English is chosen and applied; the dialog opened again shows its texts in
# English, and its close button takes it away.
# usage: check-settings.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-settings
. "$(dirname "$0")/run-session.sh"

english_music=$(sed -n 's/^"MUSIC_SETTING" *= *"\(.*\)";$/\1/p' "$src/resources/common/localization_en")
[ -n "$english_music" ] || fail "no English text of MUSIC_SETTING"

start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup

say "tap buttonSetting"
reach 10 "settings \""
say "wait 1s"
say "tap changeLanguage"
reach 10 "language popup choice 0"
say "wait 1s"
say "tap btn_english"
reach 10 "language popup choice 3"
say "tap btn_accept"
reach 10 "language 3"
say "wait 1s"
say "status"
say "wait 1"
say "tap buttonSetting"
reach 10 "settings \"$english_music\""
say "wait 1s"
say "tap close"
say "wait 1s"
reach 10 "language 3"
say "status"
say "wait 2"
quit_host
last=$(grep '^\[host\] screen ' "$tmp/host.log" | tail -1)
case "$last" in
  *"settings \""* | *"language popup"*) fail "the dialog did not close: $last" ;;
esac
echo "check-settings: ok"
