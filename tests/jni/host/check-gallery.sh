#!/usr/bin/env bash
# The gallery on the desktop host: host/scripts/gallery.txt, run on the loopback servers from an
# empty folder, writes its six screenshots there at the window's size (the city, the selected town
# hall with its bar, the attack screen, the battle twenty seconds after the first deployment, the
# result screen, the replay), and the battle's picture, reduced by 4, matches the reference
# tests/fixtures/host/gallery-battle.png: at most 3% of its pixels differ by more than a small
# tolerance. The battle goes by frames from its first deployment, so two runs paint the same.
# With BRAKMOOR_REWRITE_REFERENCE=1 the run writes the reference instead (after a change in how the
# battle is drawn, looked at before it is committed).
# usage: check-gallery.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-gallery
here=$(dirname "$0")
. "$here/run-session.sh"

reference=$src/tests/fixtures/host/gallery-battle.png
factor=4
shots=$tmp/shots
mkdir -p "$shots"
# Screenshots are written relative to the folder the host is started from.
cd "$shots" || fail "cannot enter $shots"
start_host --script "$src/host/scripts/gallery.txt"
await "$tmp/host.log" "screenshot $shots/gallery-6-replay.png 1136x640" "the replay's screenshot was not written" -F
await_nth 2 "$tmp/host.log" 'reached "buildings 33"' "the gallery did not come home after the replay" -F
quit_host
grep -q '^\[host\] not reached\|^\[host\] no visible node' "$tmp/host.log" &&
  fail "the gallery's script did not run as written: $(grep -m1 '^\[host\] not reached\|^\[host\] no visible node' "$tmp/host.log")"

for name in 1-city 2-selected 3-attack-screen 4-battle 5-result 6-replay; do
  file=$shots/gallery-$name.png
  [ -f "$file" ] || fail "no $file"
  size=$("$python" -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$file")
  [ "$size" = 1136x640 ] || fail "$file is $size, not the window's 1136x640"
done

battle=$shots/gallery-4-battle.png
if [ "${BRAKMOOR_REWRITE_REFERENCE:-}" = 1 ]; then
  "$python" "$here/pngcheck.py" reduce "$battle" "$reference" "$factor" || fail "the reference could not be written"
  echo "$check: wrote the reference $reference"
else
  verdict=$("$python" "$here/pngcheck.py" compare "$battle" "$reference" "$factor") ||
    fail "the battle is not drawn as the reference shows (rewrite it with BRAKMOOR_REWRITE_REFERENCE=1 once the change is meant): $verdict"
  echo "$check: $verdict"
fi
echo "check-gallery: ok"
