#!/usr/bin/env bash
# An attack on the desktop host, played by host/scripts/attack.txt against the loopback game
# server's sample scenario: the city's attack button, the search (9001, answered with the
# scenario's first base), five barbarians set down by taps on the map, surrender, the result
# screen and home. The server sees every deployment exactly once (the end report lists none it
# missed), books the loot the end report carries, and the city shown after the return has the
# resources the server booked: the search's price taken and the loot added, within the storages.
# usage: check-attack.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-attack
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/attack.txt"
await "$tmp/game.log" "^BATTLE [0-9]* battle 0$" "no search reached the server, or it was not answered with the first base"
await "$tmp/host.log" "reached \"result stars\"" "the result screen did not show" -F
await "$tmp/game.log" "^BATTLE END " "no end report reached the server"
reach 40 "buildings 33"

deployments=$(grep -c "^DEPLOYMENT " "$tmp/game.log")
[ "$deployments" -eq 5 ] || fail "the server saw $deployments deployments, not the five taps"
[ "$(grep '^DEPLOYMENT ' "$tmp/game.log" | awk '{print $3}' | sort -n | uniq | tr '\n' ' ')" = "0 1 2 3 4 " ] ||
  fail "the deployments' sequences are not 0 to 4: $(grep '^DEPLOYMENT ' "$tmp/game.log")"
grep -q "^DUPLICATE DEPLOYMENT\|^MISSING DEPLOYMENT" "$tmp/game.log" &&
  fail "a deployment came twice or not at all: $(grep 'DEPLOYMENT' "$tmp/game.log")"

# The loot the client reported is what its result screen showed.
read -r gold elixir < <(sed -n 's/^BATTLE END [0-9]* stars [0-9]* percent [0-9]* gold \([0-9-]*\) elixir \([0-9-]*\) .*/\1 \2/p' \
  "$tmp/game.log" | head -1)
[ -n "${gold:-}" ] || fail "the end report's line cannot be read: $(grep '^BATTLE END' "$tmp/game.log")"
grep -q "| result stars [0-9]* percent [0-9]* gold $gold elixir $elixir " "$tmp/host.log" ||
  fail "the result screen did not show the reported loot (gold $gold elixir $elixir): $(grep -o '| result .*' "$tmp/host.log" | tail -1)"

# Home: 3500 gold less the search's 10, plus the loot up to the storages' 4000; 2400 elixir plus
# the loot up to 2500.
expected_gold=$((3490 + gold)); [ $expected_gold -gt 4000 ] && expected_gold=4000
expected_elixir=$((2400 + elixir)); [ $expected_elixir -gt 2500 ] && expected_elixir=2500
reach 10 "gold $expected_gold elixir $expected_elixir buildings 33"
quit_host
echo "check-attack: ok"
