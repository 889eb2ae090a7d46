#!/usr/bin/env bash
# A research in the player's own city on the desktop host, from the loopback game server's sample
# scenario, by the names a person taps. The sample's laboratory (LAB_1, id 6) is upgrading for
# about an hour: its bar's finish-now button pays that in G (2006) and the laboratory stands at
# level 2. Its research button opens the research screen; the lightning spell's item opens the
# spell's popup in its upgrade view, whose button pays the research's elixir and starts it
# (11005). The resource pack's lightning level 2 takes 8 seconds: the research runs to its end by
# itself, the level rises and no further request goes out.
# usage: check-research.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-research
. "$(dirname "$0")/run-session.sh"

lab="LAB_1#6"
start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup
reach 10 "elixir 2400 buildings"

# The upgrade finished now, paid in G.
say "tap $lab"
reach 10 "bar \"$lab\""
say "wait 1s"
say "tap bar_quick_finish"
await "$tmp/game.log" "^RECV [0-9]* 2006 00054c41425f3100000006" "no finish now (2006) of the laboratory reached the server"
say "dump"
await "$tmp/host.log" "object id=6 type=LAB_1 level=2 " "the laboratory is not at level 2 after its finish now"

# The research screen, the spell's popup and its research button.
say "tap $lab"
reach 10 "bar \"$lab\""
say "wait 1s"
say "tap bar_research_icon"
reach 10 "research screen"
say "wait 1s"
say "tap SPE_1"
reach 10 "info popup SPE_1 [upgrade]"
say "wait 1s"
say "tap upgrade"
reach 10 "research SPE_1 left"
await "$tmp/game.log" "^RECV [0-9]* 11005 0005" "no research (11005) reached the server"
grep -q "^RECV [0-9]* 11005 00055350455f31" "$tmp/game.log" ||
  fail "the research sent is not SPE_1: $(grep '^RECV [0-9]* 11005 ' "$tmp/game.log")"
reach 10 "elixir 400 buildings"
# Eight seconds of research, on the laboratory's own tick.
reach 20 "research done SPE_1 level 2"
say "wait 2s"
quit_host
[ "$(grep -c '^RECV [0-9]* 11005 ' "$tmp/game.log")" -eq 1 ] || fail "the research was sent more than once"
[ "$(grep -c '^RECV [0-9]* 11007 ' "$tmp/game.log")" -eq 0 ] || fail "the research was finished with G"
echo "check-research: ok"
