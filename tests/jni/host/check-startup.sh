#!/usr/bin/env bash
# The README's run command on a built tree: the loopback servers and the host, which must reach
# the game screen with its logic running and both servers logged in, without a secret printed.
# usage: check-startup.sh <source dir> <build dir> <writable> <script>
set -uo pipefail
src=$1 build=$2 writable=$3 script=$4
rm -rf "$writable" && mkdir -p "$writable"
out=$("$src/scripts/run.sh" --no-build --build-dir "$build" --writable "$writable" --script "$script" \
  --no-console 2>&1)
rc=$?
echo "$out" | grep -v '^\[java\]'
fail() { echo "check-startup: $1"; exit 1; }
[ $rc -eq 0 ] || fail "host exited with $rc"
grep -q '^\[host\] reached "screen 2 GameScreen"' <<<"$out" || fail "the game screen was not reached"
grep -q '^\[host\] reached "logic running"' <<<"$out" || fail "the game logic does not run"
# The launch scenario's country is "vn": the status is the Vietnamese table's text, never its key.
connecting=$(sed -n 's/^"CONNECTING" = "\(.*\)";$/\1/p' "$src/resources/common/localization_vn")
[ -n "$connecting" ] || fail "the Vietnamese table has no CONNECTING text"
grep -qF "[host] screen 1 PreloadScreen | progress 100% \"$connecting\"" <<<"$out" || fail "no progress shown"
grep -q '| game logged-in | chat logged-in' <<<"$out" || fail "not logged in on both servers"
# The player state is the loopback server's scenario: its profile and every object of its city.
player=$(python3 - "$src/host/servers/scenarios/sample.json" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))["data"]
p, city = data["player"], data["city"]
kinds = ("town_hall", "barracks", "army_camps", "laboratory", "resources", "storages", "defences",
         "walls", "clan_castle", "builder_huts", "traps", "spell_factory", "decorations",
         "hero_altars", "roses")
count = sum(len(v) if isinstance(v, list) else (v is not None) for v in (city.get(k) for k in kinds))
print('player "%s" level %d gold %d elixir %d buildings %d' % (p["name"], p["level"], p["gold"], p["elixir"], count))
PY
)
[ -n "$player" ] || fail "the scenario could not be read"
grep -qF "[host] screen 2 GameScreen | game logged-in | chat logged-in | $player" <<<"$out" ||
  fail "the game screen does not show the scenario's player: $player"
! grep -q 'dev-session-key-0001\|desktop-access-token' <<<"$out" || fail "a secret was printed"
# The game's log is kept in the data folder now: a secret must not be written there either.
[ -s "$writable/game.log" ] || fail "no game log in $writable"
! grep -q 'dev-session-key-0001\|desktop-access-token' "$writable/game.log" || fail "a secret was logged"
echo "check-startup: ok"
