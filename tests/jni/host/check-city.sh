#!/usr/bin/env bash
# The player's own city on the desktop host, from the loopback game server's sample scenario:
# its objects stand on free ground inside the grid's border; after the log-in the dump lists
# every one of them with its type code, level and cell. Then a tap on the town hall opens its
# button bar, the bar's upgrade button sends the upgrade (2003), and once the job's time has run
# out the finish (2005) goes out and the dump shows the town hall one level higher.
# usage: check-city.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-city
. "$(dirname "$0")/run-session.sh"

# The scenario's objects, one "id type level x y" line each; the footprints checked on the way.
objects=$("$python" - "$servers/scenarios/sample.json" "$src/resources/json" <<'PY'
import json, os, sys
city = json.load(open(sys.argv[1]))["data"]["city"]
# The configuration files of the city's kinds, by type prefix.
files = {"TOW": "TownHall", "BAR": "Barrack", "AMC": "ArmyCamp", "LAB": "Laboratory", "RES": "Resource",
         "STO": "Storage", "DEF": "Defence", "WAL": "Wall", "CLC": "ClanCastle", "BDH": "BuilderHut",
         "TRA": "Trap", "SPF": "SpellFactory", "DEC": "Decoration", "KQB": "KingQueenBuilding", "ROS": "Rose",
         "OBS": "Obstacle"}
configuration = {}
for prefix, name in files.items():
    for code, kind in json.load(open(os.path.join(sys.argv[2], name + ".json"))).items():
        if code.split("_")[0] == prefix:
            configuration[code] = kind
GRID, BORDER = 44, 2
# The reply's sections that hold map objects, and the level the client gives a record without one.
sections = {"town_hall": 1, "barracks": 1, "army_camps": 1, "laboratory": 1, "resources": 1, "storages": 1,
            "defences": 1, "walls": 1, "clan_castle": 1, "builder_huts": 0, "traps": 1, "spell_factory": 1,
            "decorations": 1, "hero_altars": 1, "roses": 0}
taken = {}
for key, value in city.items():
    if key not in sections:
        continue
    for o in value if isinstance(value, list) else [value] if value else []:
        kind = configuration.get(o["type"])
        if kind is None:
            sys.exit("%s %d: no configuration" % (o["type"], o["id"]))
        record = kind.get(str(o.get("level", 1)), kind if "width" in kind else None)
        if record is None:
            sys.exit("%s %d: no configuration at level %s" % (o["type"], o["id"], o.get("level", 1)))
        w, h, x, y = record["width"], record["height"], o["x"], o["y"]
        if x < BORDER or y < BORDER or x + w > GRID - BORDER or y + h > GRID - BORDER:
            sys.exit("%s %d at (%d,%d) is outside the grid's border" % (o["type"], o["id"], x, y))
        for cell in ((x + i, y + j) for i in range(w) for j in range(h)):
            if cell in taken:
                sys.exit("%s %d overlaps object %d at %s" % (o["type"], o["id"], taken[cell], cell))
            taken[cell] = o["id"]
        level = o.get("level", 1) if sections[key] else 0
        print(o["id"], o["type"], level, x, y)
PY
) || fail "the sample city: $objects"
count=$(wc -l <<<"$objects")

start_host
reach 60 "screen 2 GameScreen"
reach 20 "logic running"
close_attacked_popup
dumps=0
# Asks for a dump and waits for a line of its city listing that only this dump has (the
# listing may arrive in pieces).
dump() { # <the line's start after "object ">
  dumps=$((dumps + 1))
  say "dump"
  await "$tmp/host.log" "^  object $1" "dump $dumps does not list \"$1\""
}
dump "id=$(tail -1 <<<"$objects" | cut -d' ' -f1) "
listing() { # <dump number>: that dump's object lines
  awk -v n="$1" '/^city objects /{k++} k==n && /^  object /' "$tmp/host.log"
}
grep -q "^city objects $count\$" "$tmp/host.log" || fail "the dump does not list $count objects: $(grep '^city objects' "$tmp/host.log")"
first=$(listing 1)
while read -r id type level x y; do
  grep -qF "object id=$id type=$type level=$level cell=($x,$y) " <<<"$first" ||
    fail "the dump does not list $type $id at level $level on ($x,$y)"
done <<<"$objects"

# The upgrade of the town hall, by the names a person taps.
hall=$(listing 1 | grep -m1 ' type=TOW_1 ')
hall_id=$(sed -n 's/.* id=\([0-9]*\) .*/\1/p' <<<"$hall")
hall_level=$(sed -n 's/.* level=\([0-9]*\) .*/\1/p' <<<"$hall")
node=$(sed -n 's/.* node="\([^"]*\)".*/\1/p' <<<"$hall")
if [ -z "$node" ]; then
  quit_host
  fail "the town hall has no node on the map to tap"
fi
say "tap $node"
reach 10 "bar \"$node\""
# The bar slides up from the bottom in 0.3 s: half a second of frames, and it stands.
say "wait 30"
say "tap bar_upgrade_icon"
reach 10 "info \"$node\" [upgrade]"
say "accept"
hex_id=$(printf '%08x' "$hall_id")
await "$tmp/game.log" "^RECV [0-9]* 2003 .*$hex_id" "no upgrade (2003) of the town hall reached the server"
# Its job is the configuration's next build time (ten seconds): the host's frames go on, and
# past it the finish goes out by itself.
await "$tmp/game.log" "^RECV [0-9]* 2005 .*$hex_id" "no finish (2005) of the town hall reached the server"
dump "id=$hall_id type=TOW_1 level=$((hall_level + 1)) "
upgrade_line=$(grep -n "^RECV [0-9]* 2003 " "$tmp/game.log" | head -1 | cut -d: -f1)
finish_line=$(grep -n "^RECV [0-9]* 2005 .*$hex_id" "$tmp/game.log" | head -1 | cut -d: -f1)
[ "$upgrade_line" -lt "$finish_line" ] || fail "the finish reached the server before the upgrade"
quit_host
listing "$dumps"
echo "check-city: ok"
