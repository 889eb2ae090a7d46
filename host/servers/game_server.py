#!/usr/bin/env python3
"""Loopback game server for development and tests.

Listens on 127.0.0.1 (an ephemeral port unless --port is given), prints "PORT <n>" on stdout
(and writes it to --port-file), greets every client, decodes its requests and answers them from a
JSON scenario file. Tests steer it further through JSON lines on stdin. It stops by itself after
--idle-timeout seconds without clients, when stdin closes (the parent is gone) or when the parent
process changes.

Scenario file (every key optional):
    {
      "greeting": <frame>|null,           default: command 0, error 0, body byte 0
      "on_connect": [<action>...],         sent after the greeting
      "replies": {"<command>": [<action>...]},
      "once": {"<command>": [<action>...]},  pushed after the first such request of a connection
      "first_replies": {"<command>": [<action>...]},
                                           the answer, in place of its reply, to the first such
                                           request this server gets on any connection (a client
                                           that starts again meets the usual reply)
      "extends": "<file>",                 a scenario beside this one whose keys this one adds to
                                           (see serving.scenario_of)
      "default": "ignore"|"echo"|"ack",    requests without a reply entry (default "ignore")
      "data": {"<key>": <record>...},      records that "message" frames encode
      "idle_timeout": <seconds>
    }

An action is a frame unless it names another action:
    frame:  {"command": c, "error": e, "controller": 1, "body": [[type, value]...] | "body_hex": h
             | "message": name with "ref": key of "data" or an inline "data" record (messages.py;
             the record "clock" is the server's clock, see "job"),
             "compress": bool, "gzip": bool, "wide": bool, "header": byte, "length": n,
             "split": bytes per write, "split_delay": s, "truncate": n, "repeat": n}
    {"action": "batch", "frames": [<frame>...], "split": n}   several frames in one write
    {"action": "raw", "hex": h, "split": n}
    {"action": "echo"}                      same command, error 0, the request's body
    {"action": "close"}                     drop the connection
    {"action": "silent"}                    stop answering this connection
    {"action": "sleep", "seconds": s}
    {"action": "job", "error": e, "id": n, "time": t}
                                            the answer to a request about one map object (2001
                                            place, 2003 upgrade, 2005 finish, 2006 finish now,
                                            2008 wall upgrade, 2009 cancel; 11001 train, 11002
                                            cancel training, 11003 finish training, about the
                                            barracks): int object id, double job start time. The
                                            id is the request's object (2001: the next free id
                                            after the city's), the time the server's clock (the
                                            player record's "server_time" plus the seconds since
                                            this server started); "id" and "time" override them.
                                            With an error the body stays.
    {"action": "find_match", "error": e}    the answer to 9001 (a search, or a single-player point): a
                                            search (map point 0) takes the next of the scenario's
                                            "bases" (refs of "data", in turn), a point above 0 the
                                            record "single_battle"; prints "BATTLE id ref point"
                                            and books the search's price ("gold" of
                                            json/FindPrice.json at the city's town-hall level;
                                            none for a point) and ends the player's shield. With
                                            an error nothing is booked and
                                            the body is empty.
    {"action": "battle_end"}                the answer to 9003 (the end report): books the loot and
                                            trophies it reports (the loot clipped to the storages'
                                            room, as a collection; the bonuses of the base last
                                            served added, as the result screen pays them), prints "BATTLE END id stars s
                                            percent p gold g elixir e dark d trophies t", and
                                            answers 9014 (the battle is over) with true.
    {"action": "replay_list", "ref": key}   the answer to 9010 (the battle logs): the record "ref"
                                            of "data" (default "replay_list": its defence, attack and
                                            island entries, as the message "replay_list") with one
                                            attack entry per battle this server recorded for the
                                            connection's log-in (its session key) after the
                                            record's own attack entries: log ids from one above the
                                            highest of the scenario's own log entries, in the
                                            order the battles ended; the base's owner id, name and
                                            defender clan; the loot, trophies, stars and percent of
                                            its end report; the battle time the server's clock at
                                            the end; the troops used (code, level, count, as the
                                            battle counts them: one row per code, no "S_" skill
                                            records).
    {"action": "replay", "ref": key, "list": key}
                                            the answer to 9011 (log id, value): the replay record
                                            of the battle with that log id, built from what the
                                            connection received: the base served (its buildings,
                                            names, clans, hero list, bonuses, modes, theme, clan
                                            troops), the drops in sequence order (code, cell, tick
                                            and the level the client used: the army row of the
                                            code in the base, else the city's research level,
                                            else 1; a "S_" skill record the hero's; "Clan" 1),
                                            the city's research levels as the summon levels, the
                                            percent and end tick of the end report; prints
                                            "REPLAY id logId drops n". A log id of one of the
                                            "list" record's own entries (default "replay_list")
                                            gets the fixed record "ref" (default "replay") when
                                            the scenario has one. Any other log id, a battle
                                            another log-in recorded or a body without a log id:
                                            error 1 and an empty body.
    {"action": "revenge", "ref": key, "list": key}
                                            the answer to 9013 (opponent user id, scale flag): an
                                            opponent of the "list" record's defence entries
                                            (default "replay_list") gets the base "ref" (default
                                            "battle") as the battle description, as for 9001 (no
                                            search price), and prints "REVENGE id opponent ref";
                                            any other (or a short body): error 33, an empty body
                                            and "REVENGE id opponent unknown". The battle that
                                            follows is recorded as one of 9001.
    {"action": "ranking", "ref": key}       the answer to 1016 (byte kind: 0 trophies, 1 level): the
                                            message "ranking" of the record "ref" of "data" (default
                                            "ranking") under the kind in decimal ({"0": {"players":
                                            [...]}, "1": ...}); the kind of the answer is the
                                            request's. A kind the record lacks gets an empty list, a
                                            body without a kind error 1 and an empty body.
    {"action": "forget"}                    the request's deployment records are left out of the
                                            open battle's record (a lost deployment: its replay has
                                            fewer drops); the request is still noted as received.
                                            With no battle open it does nothing.
    {"action": "tutorial"}                  the answer to 1009 (a passed tutorial step, no body): error
                                            0; prints "TUTORIAL id n", n the connection's count of
                                            1009 so far.
    {"action": "change_name", "error": e}   the answer to 1011 (string name): error e (default 0);
                                            prints "NAME id error name" (a body without its name:
                                            error 1 and "NAME id 1 ?").
    A battle is recorded when its first end report (9003) arrives on a connection whose last 9001
    (or 9013) was answered by "find_match" (or "revenge"); a second end report of the same battle
    records nothing. A battle keeps at most MOST_DEPLOYMENTS records (an ERROR line for each
    one past it); an end report counting more deployments than that, or fewer than none, gets an
    ERROR line instead of the scan for missing ones. A shared replay's 9019 is answered by the
    "replay" action, as 9011 is; the reply to 16017 (a friend's attack) has no layout of its own in
    the protocol: not answered.
    The stock this server booked (collections, searches, battles) is what its "player_info"
    messages say of the player's gold, elixir, dark elixir and trophies.
    {"action": "collect", "error": e}       the answer to 2004 (a producer's collection): int
                                            object id, double time (the server's clock), int the
                                            player's new total of that resource. The server works
                                            it out itself: the producer of the scenario's city
                                            "resources" (its "type", "level", "start"), its
                                            "productivity" and "capacity" from the resource pack's
                                            json/Resource.json, nothing in the first 5 s after the
                                            start, the rest clipped to the capacity and to the room
                                            left in the storages (1000 of the town hall for gold
                                            and elixir plus the city's standing "storages" of that
                                            kind, json/Storage.json "capacity"); the player's stock
                                            is the player record's, then what this server answered
                                            before; the producer starts again at the answer's time.
                                            With an error nothing is booked and the body is empty.
    The spell factory's answers (11008 brew, 11009 cancel, 11010 finish) carry only the time:
    the frame {"command": c, "message": "cur_time", "data": "clock"}. 11014 (the barracks again)
    is the message "barracks" of the city record: {"command": 11014, "message": "barracks",
    "ref": "city"}.

Control lines on stdin:
    {"to": "all"|<connection number>, "actions": [<action>...], "tag": t}   prints "ACK t"
    {"op": "next", "command": c, "actions": [<action>...], "tag": t}
                                            the next request c (on any connection) gets these
                                            actions instead of its scenario reply, once
    {"op": "stop"}

Output lines: "PORT n", "CONNECT id", "RECV id command body-hex", "CLOSED id", "ACK tag";
for every deployment record a 9002, 9012 or 9003 carries, "DEPLOYMENT id sequence code cell tick
via" (via the command that carried it), and "DUPLICATE DEPLOYMENT id sequence" when the sequence
came already in this battle (a 9001 starts a new battle on the connection), and at the end report
"MISSING DEPLOYMENT id sequence" for each sequence below the report's deployment count that never
came. "REPLAY id logId drops n" for a replay served, then "REPLAY BODY id hex" with its body
("REPLAY id logId unknown" for a refused one), "FORGOT DEPLOYMENT id sequence" for a record the "forget" action left out.

Recipes for the object requests, as control lines (the sample scenario accepts them all):
    refuse the next troop training with code 4 (the client then asks for the barracks, 11014):
        {"op": "next", "command": 11001, "actions": [{"action": "job", "error": 4}], "tag": "t"}
    refuse the next spell brewing (no body: the spell answers read none after an error):
        {"op": "next", "command": 11008, "actions": [{"command": 11008, "error": 4}], "tag": "s"}
    refuse the next collection with code 3:
        {"op": "next", "command": 2004, "actions": [{"action": "collect", "error": 3}], "tag": "c"}
    refuse the next upgrade with code 7:
        {"op": "next", "command": 2003, "actions": [{"action": "job", "error": 7}], "tag": "r"}
    answer the next finish 3 s late:
        {"op": "next", "command": 2005, "actions": [{"action": "sleep", "seconds": 3},
                                                    {"action": "job"}], "tag": "d"}
    never answer the next place:
        {"op": "next", "command": 2001, "actions": [], "tag": "n"}
    lose the next deployment sent on its own (answered, but left out of the battle's replay):
        {"op": "next", "command": 9002, "actions": [{"action": "forget"}, {"command": 9002, "error": 0}],
         "tag": "l"}
The clan requests (the sample scenario answers 3003 with the new clan id 33, 3035 with the
skill asked for, 3027 and 3030 with one member each, the others with error 0), as control lines:
    refuse the next clan skill with code 4 (the uranium is given back):
        {"op": "next", "command": 3035, "actions": [{"command": 3035, "error": 4}], "tag": "k"}
    a member left (3019) or was removed (3020), pushed to every connection:
        {"to": "all", "actions": [{"command": 3019, "error": 0, "body": [["int", 5151]]}], "tag": "l"}
        {"to": "all", "actions": [{"command": 3020, "error": 0, "body": [["int", 5151]]}], "tag": "r"}
The town-hall event (the sample scenario answers 7008 with the event of its data
"town_hall_event", not started when it has none, and 7006 with error 0), as control lines:
    refuse the next town-hall gift with code 7 (the received level and the G stay as they were):
        {"op": "next", "command": 7006, "actions": [{"action": "town_hall_gift", "error": 7}], "tag": "g"}
Lines: "TOWN HALL EVENT id received n start s end e" and "TOWN HALL GIFT id received n" (or
"refused code").
"""

import json
import os
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import messages  # noqa: E402
import serving  # noqa: E402
import wire  # noqa: E402

emit = serving.emit

# Where the object id is in the body of each request about one map object: first (the barracks'
# 11001, 11002 and 11004), after the type code (a string), or after the builder-hut id and the
# count of walls (2008, the first wall's id). 2001 places a new object: the server gives it the
# next free id.
OBJECT_ID_AFTER = {2002: "type", 2003: "type", 2005: "type", 2006: "type", 2009: "type", 2008: "walls",
                   11001: "first", 11002: "first", 11003: "type", 11004: "first"}
PLACE_BUILDING = 2001

# The battle's deployment records: 9001 starts a battle, 9002 is one record (code, cell, tick,
# sequence), 9012 and 9003 carry a list after their own fields (9012: the tick; 9003: seven ints,
# the checksum text and the deployment count): int n, n x (code, cell, tick), n x sequence.
FIND_BATTLE = 9001
ADD_TROOP = 9002
ACK_BATTLE = 9012
END_BATTLE = 9003
BATTLE_UPDATE = 9014
REPLAY_LIST = 9010
REPLAY_INFO = 9011
REVENGE = 9013
LOG_IN = 1
# The player rankings (byte kind), and the code of a request without its kind.
RANKING = 1016
UNKNOWN_RANKING = 1
# A replay asked for a log id this server does not know (or a request it cannot read).
UNKNOWN_LOG = 1
# A revenge on an opponent that is not in the defence log.
REVENGE_NOT_FOUND = 33
# The most deployments one battle takes: a longer end report is not scanned for missing ones and
# records past it are dropped (each sequence below the count would be looked for).
MOST_DEPLOYMENTS = 2000
CLAN_DROP = "Clan"
# The town-hall event: its window and a gift taken.
TOWN_HALL_EVENT = 7008
RECEIVE_TH_GIFT = 7006
SKILL_PREFIX = "S_"
# The least bytes a listed record takes: an empty code, cell, tick and its sequence.
LEAST_RECORD_BYTES = 2 + 4 + 4 + 4


def deployments_of(command, body):
    """The (sequence, code, cell, tick) records of a deployment request; ValueError when the body
    is broken, None for other commands."""
    reader = wire.Reader(body)
    if command == ADD_TROOP:
        code, cell, tick, sequence = reader.string(), reader.int(), reader.int(), reader.int()
        records = [(sequence, code, cell, tick)]
    elif command in (ACK_BATTLE, END_BATTLE):
        reader.int()
        if command == END_BATTLE:
            for _ in range(6):
                reader.int()
            reader.string()
            reader.int()
        count = reader.int()
        if count < 0 or count * LEAST_RECORD_BYTES > reader.remaining():
            raise ValueError("a list of %d deployments in %d bytes" % (count, reader.remaining()))
        listed = [(reader.string(), reader.int(), reader.int()) for _ in range(count)]
        records = [(reader.int(),) + entry for entry in listed]
    else:
        return None
    if reader.remaining():
        raise ValueError("%d bytes after the deployments" % reader.remaining())
    return records


# The members of a battle description a replay record carries as they are.
REPLAYED_BASE_KEYS = ("opponent_name", "attacker_clan", "attacker_avatar", "defender_clan", "defender_avatar",
                      "buildings", "attacker_clan_troops", "defender_clan_troops", "hero_values", "bonuses",
                      "third_hero", "defence_modes", "theme", "speed_bonus", "building_hp_bonus")


def rows(record, key):
    """The list rows of a record's member: lists and tuples only."""
    value = record.get(key) if isinstance(record, dict) else None
    return [r for r in value if isinstance(r, (list, tuple))] if isinstance(value, list) else []


def type_level(table, code):
    """The level of a code in a list of (code, level, ...) rows, None when it has no row."""
    for row in table:
        if len(row) >= 2 and row[0] == code and isinstance(row[1], int):
            return row[1]
    return None


def drop_level(code, base, research):
    """The level the client deploys a code at: its army row in the battle, else the player's
    research level, else 1; a skill record takes its hero's; the clan drop counts as 1."""
    if code == CLAN_DROP:
        return 1
    if code.startswith(SKILL_PREFIX):
        code = code[len(SKILL_PREFIX):]
    for table in (rows(base, "army"), research):
        level = type_level(table, code)
        if level is not None:
            return level
    return 1


def used_troops(drops):
    """(code, level, count) per code in the order of first use, as the battle counts its used
    troops; skill records are not troops."""
    used = []
    for code, _, level, _ in drops:
        if code.startswith(SKILL_PREFIX):
            continue
        row = next((u for u in used if u[0] == code), None)
        if row is None:
            used.append([code, level, 1])
        else:
            row[2] += 1
    return used


def end_report_of(body):
    """The figures of a 9003 body: (tick, stars, gold, elixir, dark elixir, trophies, percent,
    checksum, deployment count); ValueError when it is too short."""
    reader = wire.Reader(body)
    figures = [reader.int() for _ in range(7)]
    return tuple(figures) + (reader.string(), reader.int())


def object_id_of(command, body):
    """The object id a request is about, or None when its body is too short for one."""
    reader = wire.Reader(body)
    try:
        where = OBJECT_ID_AFTER.get(command)
        if where == "first":
            pass
        elif where == "type":
            reader.string()
        elif where == "walls":
            reader.int()
            reader.short()
        else:
            return None
        return reader.int()
    except ValueError:
        return None


# The collection rules the server holds (the client books the same ones before the answer).
COLLECT = 2004
CONFIG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "json")
GRACE_SECONDS = 5
TOWN_HALL_SHARE = 1000
# Producer type -> (the player record's key, the storages' type).
PRODUCED = {"RES_1": ("gold", "STO_1"), "RES_2": ("elixir", "STO_2"), "RES_3": ("dark_elixir", "STO_3")}
STANDING_STATES = (2, 3)


def config_record(document, code, level):
    """The record of one type and level of a resource-pack document, {} when it has none."""
    try:
        with open(os.path.join(CONFIG_DIR, document), encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, ValueError):
        return {}
    record = table.get(code, {}).get(str(level), {})
    return record if isinstance(record, dict) else {}


def search_price_record(level):
    """The search price record of a town-hall level (json/FindPrice.json is keyed by level)."""
    try:
        with open(os.path.join(CONFIG_DIR, "FindPrice.json"), encoding="utf-8") as f:
            record = json.load(f).get(str(level), {})
    except (OSError, ValueError, AttributeError):
        return {}
    return record if isinstance(record, dict) else {}


def number(record, key):
    value = record.get(key, 0)
    return value if isinstance(value, (int, float)) and not isinstance(value, bool) else 0


def produced_units(record, start, now):
    """Whole units a producer holds at `now`: none in the grace seconds, clipped to its capacity."""
    config = config_record("Resource.json", record.get("type", ""), record.get("level", 1))
    capacity = int(number(config, "capacity"))
    elapsed = now - start
    if capacity <= 0 or elapsed <= GRACE_SECONDS:
        return 0
    produced = (elapsed - GRACE_SECONDS) * number(config, "productivity") / 3600.0
    return capacity if produced > capacity else max(0, int(produced))


def storage_room(city, storage_code):
    total = TOWN_HALL_SHARE if storage_code in ("STO_1", "STO_2") else 0
    for store in city.get("storages") or []:
        if isinstance(store, dict) and store.get("type") == storage_code and \
                store.get("state", 2) in STANDING_STATES:
            total += int(number(config_record("Storage.json", storage_code, store.get("level", 1)), "capacity"))
    return total


def city_object_ids(scenario):
    """Every object id of the scenario's city (its own records, whatever their section)."""
    city = scenario.get("data", {}).get("city") or {}
    ids = []
    for value in city.values():
        for record in value if isinstance(value, list) else [value]:
            if isinstance(record, dict) and isinstance(record.get("id"), int):
                ids.append(record["id"])
    return ids


# The tutorial's passed steps (no body) and the name chosen in it (string name).
UPDATE_TUT = 1009
CHANGE_NAME = 1011


class Connection:
    def __init__(self, server, sock, number):
        self.server = server
        self.sock = sock
        self.number = number
        self.write_lock = threading.Lock()
        self.silent = False
        self.closed = False
        self.sequences_seen = set()
        # The commands whose "once" pushes this connection has had.
        self.pushed = set()
        # The battle on this connection (a 9001 starts one): the base served and its deployment
        # records by sequence; recorded with the server at its first end report.
        self.battle = None
        # The session key of this connection's log-in: whose battles it records and may see.
        self.user = None
        # The tutorial steps this connection has reported (1009).
        self.tutorial_reports = 0
        self.reader = wire.FrameReader(max_frame=64 * 1024 * 1024)

    # --- writing -------------------------------------------------------------------------
    def write(self, data, split=None, split_delay=0.0):
        if self.closed:
            return
        with self.write_lock:
            try:
                if not split or split <= 0:
                    self.sock.sendall(data)
                else:
                    for i in range(0, len(data), split):
                        self.sock.sendall(data[i:i + split])
                        if split_delay:
                            time.sleep(split_delay)
                        elif split < 16:
                            # Give the peer a chance to read each piece on its own.
                            time.sleep(0.0005)
            except OSError:
                self.close()

    def close(self):
        if self.closed:
            return
        self.closed = True
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        try:
            self.sock.close()
        except OSError:
            pass

    # --- actions -------------------------------------------------------------------------
    def encode(self, spec, request=None):
        if "body_hex" in spec:
            body = bytes.fromhex(spec["body_hex"])
        elif "message" in spec:
            # A reply encoded from a record of the scenario (messages.py); the record "clock" is
            # the server's clock, the time the object answers give their jobs.
            record = messages.record_for(spec, self.server.scenario)
            if record == "clock":
                record = self.server.clock()
            elif spec["message"] == "player_info" and isinstance(record, dict):
                record = self.server.booked_player(record)
            elif spec["message"] in messages.CLOCKED and isinstance(record, dict):
                record = dict(record, now=self.server.clock())
            body = messages.encode(spec["message"], record, self.server.scenario)
        else:
            body = wire.build_body(spec.get("body", []))
        command = spec.get("command", request[1] if request else 0)
        payload = wire.reply_payload(command, spec.get("error", 0), body, spec.get("controller", 1))
        frame = wire.encode_frame(payload, compress=spec.get("compress", False), wide=spec.get("wide"),
                                  header=spec.get("header"), length=spec.get("length"),
                                  gzip_wrapper=spec.get("gzip", False))
        if "truncate" in spec:
            frame = frame[:int(spec["truncate"])]
        return frame * int(spec.get("repeat", 1))

    def run(self, actions, request=None):
        for action in actions:
            if self.closed:
                return
            kind = action.get("action", "frame")
            if kind == "frame":
                self.write(self.encode(action, request), action.get("split"), action.get("split_delay", 0.0))
            elif kind == "batch":
                data = b"".join(self.encode(f, request) for f in action.get("frames", []))
                self.write(data, action.get("split"), action.get("split_delay", 0.0))
            elif kind == "raw":
                self.write(bytes.fromhex(action["hex"]), action.get("split"), action.get("split_delay", 0.0))
            elif kind == "echo":
                if request is not None:
                    payload = wire.reply_payload(request[1], 0, request[2])
                    self.write(wire.encode_frame(payload))
            elif kind == "close":
                self.close()
            elif kind == "silent":
                self.silent = True
            elif kind == "sleep":
                time.sleep(float(action.get("seconds", 0)))
            elif kind == "job":
                self.write(self.job_answer(action, request))
            elif kind == "collect":
                self.write(self.collect_answer(action, request))
            elif kind == "find_match":
                self.write(self.find_match_answer(action, request))
            elif kind == "battle_end":
                self.write(self.battle_end_answer(request))
            elif kind == "replay_list":
                self.write(self.replay_list_answer(action))
            elif kind == "replay":
                self.write(self.replay_answer(action, request))
            elif kind == "revenge":
                self.write(self.revenge_answer(action, request))
            elif kind == "forget":
                self.forget_deployments(request)
            elif kind == "ranking":
                self.write(self.ranking_answer(action, request))
            # The town-hall event: its window (7008) and its gifts taken (7006).
            elif kind == "town_hall_event":
                self.write(self.town_hall_event_answer(action))
            elif kind == "town_hall_gift":
                self.write(self.town_hall_gift_answer(action))
            elif kind == "tutorial":
                self.write(self.tutorial_answer())
            elif kind == "change_name":
                self.write(self.change_name_answer(action, request))
            # The base layouts of the camp asked for (2026).
            elif kind == "layouts":
                self.write(self.layouts_answer(request))
            # Troop requests and donations (3002, 3001), the replay share (4009) and the army's
            # removals (11015, 11016).
            elif kind in CLAN_TROOP_ANSWERS:
                CLAN_TROOP_ANSWERS[kind](self, action, request)
            # The clan chat: a line said (4001) goes to the clan's connections as 4002.
            elif kind == "clan_chat_line":
                self.clan_chat_line(request)
            # The war panels: the war of the next day of the scenario's "war_days".
            elif kind in WAR_PANEL_ACTIONS:
                WAR_PANEL_ACTIONS[kind](self, action, request)
            else:
                emit("ERROR unknown action %s" % kind)

    def layouts_answer(self, request):
        """2026: the three layouts of the camp the request's byte names ("ids|xs|ys" each, empty
        for none), then the camp. The scenario's data "layouts" ({"0": [...], "1": [...]}) gives
        them; without one the main camp's first slot is the scenario's city as it stands."""
        reader = wire.Reader(request[2]) if request is not None else None
        camp = reader.byte() if reader is not None and len(request[2]) >= 1 else 0
        texts = ["", "", ""]
        stored = self.server.scenario.get("data", {}).get("layouts")
        if isinstance(stored, dict):
            for i, text in enumerate((stored.get(str(camp)) or [])[:3]):
                texts[i] = str(text)
        elif camp == 0:
            texts[0] = city_layout_text(self.server.scenario)
        body = wire.Body()
        for text in texts:
            body.string(text)
        body.byte(camp)
        return wire.encode_frame(wire.reply_payload(GET_LAYOUTS, 0, body.bytes()))

    def town_hall_event_answer(self, spec):
        """7008: the received gift level (byte), the event's start and end (doubles, server
        seconds). The scenario's data "town_hall_event" ({"received", "start", "end"}, the times
        relative to the server's clock) opens it; without one the event has not started (0, 0)."""
        error = spec.get("error", 0)
        if error:
            return wire.encode_frame(wire.reply_payload(TOWN_HALL_EVENT, error, b""))
        event = self.server.scenario.get("data", {}).get("town_hall_event")
        start = end = 0.0
        if isinstance(event, dict):
            now = self.server.clock()
            start, end = now + float(event.get("start", 0)), now + float(event.get("end", 0))
        received = self.server.town_hall_received(event)
        emit("TOWN HALL EVENT %d received %d start %d end %d" % (self.number, received, start, end))
        body = wire.Body().byte(received).double(start).double(end).bytes()
        return wire.encode_frame(wire.reply_payload(TOWN_HALL_EVENT, 0, body))

    def town_hall_gift_answer(self, spec):
        """7006, no body: error 0 (the next level's gift is booked as received) or the action's code."""
        error = spec.get("error", 0)
        if error == 0:
            received = self.server.take_town_hall_gift(self.server.scenario.get("data", {}).get("town_hall_event"))
            emit("TOWN HALL GIFT %d received %d" % (self.number, received))
        else:
            emit("TOWN HALL GIFT %d refused %d" % (self.number, error))
        return wire.encode_frame(wire.reply_payload(RECEIVE_TH_GIFT, error, b""))

    def job_answer(self, spec, request):
        command = spec.get("command", request[1] if request else 0)
        object_id = spec.get("id")
        if object_id is None and request is not None:
            if request[1] == PLACE_BUILDING:
                object_id = self.server.new_object_id()
            else:
                object_id = object_id_of(request[1], request[2])
        if object_id is None:
            emit("ERROR %d no object id in request %d" % (self.number, command))
            object_id = 0
        when = spec.get("time", self.server.clock())
        body = wire.Body().int(object_id).double(when).bytes()
        return wire.encode_frame(wire.reply_payload(command, spec.get("error", 0), body))

    def find_match_answer(self, spec, request):
        error = spec.get("error", 0)
        if error:
            return wire.encode_frame(wire.reply_payload(FIND_BATTLE, error, b""))
        point = 0
        if request is not None:
            try:
                point = wire.Reader(request[2]).int()
            except ValueError:
                emit("ERROR %d a search without its map point" % self.number)
        ref = self.server.next_base(point)
        emit("BATTLE %d %s %d" % (self.number, ref, point))
        record = self.server.scenario.get("data", {}).get(ref) or {}
        self.server.last_base = record
        if self.battle is not None:
            self.battle["base"] = record
            self.battle["start"] = self.server.clock()
        body = messages.encode("battle", record, self.server.scenario)
        return wire.encode_frame(wire.reply_payload(FIND_BATTLE, 0, body))

    def revenge_answer(self, spec, request):
        """9013 (opponent user id, scale flag): the base "ref" as a battle description when the
        opponent is in the defence log, else error 33 and an empty body."""
        opponent = None
        if request is not None:
            try:
                reader = wire.Reader(request[2])
                opponent = reader.int()
                reader.int()
            except ValueError:
                emit("ERROR %d a revenge request without its opponent and scale" % self.number)
                opponent = None
        if opponent is None or opponent not in self.server.defence_opponents(spec):
            emit("REVENGE %d %s unknown" % (self.number, "-" if opponent is None else opponent))
            return wire.encode_frame(wire.reply_payload(REVENGE, REVENGE_NOT_FOUND, b""))
        ref = spec.get("ref", "battle")
        record = self.server.scenario.get("data", {}).get(ref) or {}
        emit("REVENGE %d %d %s" % (self.number, opponent, ref))
        self.server.last_base = record
        if self.battle is not None:
            self.battle["base"] = record
            self.battle["start"] = self.server.clock()
        body = messages.encode("battle", record, self.server.scenario)
        return wire.encode_frame(wire.reply_payload(REVENGE, 0, body))

    def battle_end_answer(self, request):
        try:
            _, stars, gold, elixir, dark, trophies, percent, _, _ = end_report_of(request[2])
        except (ValueError, TypeError):
            emit("ERROR %d an end report too short to read" % self.number)
            return wire.encode_frame(wire.reply_payload(BATTLE_UPDATE, 0, wire.Body().bool(True).bytes()))
        self.server.book_battle(gold, elixir, dark, trophies)
        emit("BATTLE END %d stars %d percent %d gold %d elixir %d dark %d trophies %d" %
             (self.number, stars, percent, gold, elixir, dark, trophies))
        return wire.encode_frame(wire.reply_payload(BATTLE_UPDATE, 0, wire.Body().bool(True).bytes()))

    def tutorial_answer(self):
        self.tutorial_reports += 1
        emit("TUTORIAL %d %d" % (self.number, self.tutorial_reports))
        return wire.encode_frame(wire.reply_payload(UPDATE_TUT, 0, b""))

    def change_name_answer(self, spec, request):
        error = spec.get("error", 0)
        try:
            name = wire.Reader(request[2]).string() if request is not None else None
        except ValueError:
            name = None
        if name is None:
            error, name = 1, "?"
        emit("NAME %d %d %s" % (self.number, error, name))
        return wire.encode_frame(wire.reply_payload(CHANGE_NAME, error, b""))

    def ranking_answer(self, spec, request):
        body = request[2] if request is not None else b""
        if not body:
            return wire.encode_frame(wire.reply_payload(RANKING, UNKNOWN_RANKING, b""))
        kind = body[0]
        lists = self.server.scenario.get("data", {}).get(spec.get("ref", "ranking"))
        record = lists.get(str(kind)) if isinstance(lists, dict) else None
        record = dict(record) if isinstance(record, dict) else {}
        record["kind"] = kind
        emit("RANKING %d kind %d players %d" % (self.number, kind, len(record.get("players") or [])))
        return wire.encode_frame(wire.reply_payload(RANKING, 0, messages.encode("ranking", record, self.server.scenario)))

    def replay_list_answer(self, spec):
        record = self.server.scenario.get("data", {}).get(spec.get("ref", "replay_list"))
        record = dict(record) if isinstance(record, dict) else {}
        own = [e for e in record.get("attack") or [] if isinstance(e, dict)]
        record["attack"] = own + [self.server.log_entry(b) for b in self.server.recorded(self.user)]
        body = messages.encode("replay_list", record, self.server.scenario)
        return wire.encode_frame(wire.reply_payload(REPLAY_LIST, 0, body))

    def replay_answer(self, spec, request):
        log_id = None
        if request is not None:
            try:
                log_id = wire.Reader(request[2]).int()
            except ValueError:
                emit("ERROR %d a replay request without its log id" % self.number)
        if log_id is None:
            emit("REPLAY %d - unknown" % self.number)
            return wire.encode_frame(wire.reply_payload(REPLAY_INFO, UNKNOWN_LOG, b""))
        battle = self.server.battle_of(log_id, self.user)
        if battle is not None:
            record = self.server.replay_record(battle)
        else:
            record = self.server.own_replay(spec, log_id)
        if record is None:
            emit("REPLAY %d %s unknown" % (self.number, log_id))
            return wire.encode_frame(wire.reply_payload(REPLAY_INFO, UNKNOWN_LOG, b""))
        emit("REPLAY %d %d drops %d" % (self.number, log_id, len(record.get("drops") or [])))
        body = messages.encode("replay", record, self.server.scenario)
        emit("REPLAY BODY %d %s" % (self.number, body.hex()))
        return wire.encode_frame(wire.reply_payload(REPLAY_INFO, 0, body))

    def forget_deployments(self, request):
        # Only the battle still open: a stray "forget" leaves recorded battles alone.
        battle = self.battle
        if request is None or battle is None:
            return
        try:
            records = deployments_of(request[1], request[2]) or []
        except ValueError:
            return
        for sequence, _, _, _ in records:
            if battle["records"].pop(sequence, None) is not None:
                emit("FORGOT DEPLOYMENT %d %d" % (self.number, sequence))

    def collect_answer(self, spec, request):
        error = spec.get("error", 0)
        if error:
            return wire.encode_frame(wire.reply_payload(COLLECT, error, b""))
        object_id = None
        if request is not None:
            try:
                object_id = wire.Reader(request[2]).int()
            except ValueError:
                pass
        total, when = self.server.collect(object_id)
        if total is None:
            emit("ERROR %d no producer %s to collect" % (self.number, object_id))
            return wire.encode_frame(wire.reply_payload(COLLECT, 1, b""))
        body = wire.Body().int(object_id).double(when).int(total).bytes()
        return wire.encode_frame(wire.reply_payload(COLLECT, 0, body))

    # --- reading -------------------------------------------------------------------------
    def clan_chat_line(self, request):
        """4001 -> 4002 to every connection: int sender (the scenario player's id), the text, no
        shared replay (int 0)."""
        try:
            text = wire.Reader(request[2]).string()
        except ValueError:
            emit("ERROR %d short clan chat line" % self.number)
            return
        body = wire.Body().int(player_user_id(self.server.scenario)).string(text).int(0).bytes()
        push_all(self, 4002, body)

    def serve(self):
        scenario = self.server.scenario
        greeting = scenario.get("greeting", {"command": 0, "error": 0, "body": [["byte", 0]]})
        if greeting is not None:
            self.run([greeting])
        self.run(scenario.get("on_connect", []))
        try:
            while not self.closed:
                try:
                    data = self.sock.recv(65536)
                except OSError:
                    break
                if not data:
                    break
                self.server.touch()
                try:
                    frames = self.reader.feed(data)
                except Exception as exc:  # a broken stream from the client: drop it
                    emit("ERROR %d bad frame: %s" % (self.number, exc))
                    break
                for _, payload in frames:
                    try:
                        request = wire.parse_request(payload)
                    except ValueError as exc:
                        emit("ERROR %d %s" % (self.number, exc))
                        continue
                    emit("RECV %d %d %s" % (self.number, request[1], shown_body(request[1], request[2])))
                    self.note_deployments(request[1], request[2])
                    self.note_clan_request(request[1], request[2])
                    if not self.silent:
                        self.answer(request)
        finally:
            self.close()
            emit("CLOSED %d" % self.number)
            self.server.forget(self)

    def note_clan_request(self, command, body):
        """A clan, chat or mail request's fields as the tables give them, one line each."""
        try:
            fields = wire.clan_request_of(command, body)
        except ValueError as exc:
            emit("ERROR %d request %d: %s" % (self.number, command, exc))
            return
        if fields is not None:
            emit("CLAN REQUEST %d %d %s" % (self.number, command, json.dumps(fields, sort_keys=True)))

    def note_deployments(self, command, body):
        if command == LOG_IN:
            try:
                self.user = wire.Reader(body).string()
            except ValueError:
                emit("ERROR %d a log-in without its session key" % self.number)
            return
        if command in (FIND_BATTLE, REVENGE):
            self.sequences_seen = set()
            self.battle = {"base": None, "records": {}, "start": self.server.clock()}
            return
        try:
            records = deployments_of(command, body)
        except ValueError as exc:
            emit("ERROR %d deployments of %d: %s" % (self.number, command, exc))
            return
        for sequence, code, cell, tick in records or []:
            emit("DEPLOYMENT %d %d %s %d %d %d" % (self.number, sequence, code, cell, tick, command))
            if sequence in self.sequences_seen:
                emit("DUPLICATE DEPLOYMENT %d %d" % (self.number, sequence))
            self.sequences_seen.add(sequence)
            if self.battle is not None and sequence not in self.battle["records"]:
                if len(self.battle["records"]) >= MOST_DEPLOYMENTS:
                    emit("ERROR %d more than %d deployments in one battle: %d left out" %
                         (self.number, MOST_DEPLOYMENTS, sequence))
                    continue
                self.battle["records"][sequence] = (code, cell, tick)
        if command == END_BATTLE:
            report = end_report_of(body)
            if not 0 <= report[8] <= MOST_DEPLOYMENTS:
                emit("ERROR %d an end report of %d deployments (at most %d): not scanned" %
                     (self.number, report[8], MOST_DEPLOYMENTS))
            else:
                for sequence in range(report[8]):
                    if sequence not in self.sequences_seen:
                        emit("MISSING DEPLOYMENT %d %d" % (self.number, sequence))
            # The first end report records the battle; one sent again adds nothing.
            if self.battle is not None and self.battle["base"] is not None:
                self.server.record_battle(self.battle, report, self.user)
            self.battle = None

    def answer(self, request):
        scenario = self.server.scenario
        actions = self.server.take_first(request[1])
        if actions is not None:
            self.run(actions, request)
            return
        actions = self.server.take_next(request[1])
        if actions is None:
            actions = scenario.get("replies", {}).get(str(request[1]))
        if actions is None:
            actions = standing_answer(scenario, request[1])
        if actions is not None:
            self.run(actions, request)
            self.push_once(request)
            return
        mode = scenario.get("default", "ignore")
        if mode == "echo":
            self.run([{"action": "echo"}], request)
        elif mode == "ack":
            self.run([{"command": request[1], "error": 0}], request)
        self.push_once(request)

    def push_once(self, request):
        """The scenario's "once" pushes of this command, the first time it comes on this
        connection (server notices that follow what the client asks when its city is loaded)."""
        pushes = self.server.scenario.get("once", {}).get(str(request[1]))
        if pushes is None or request[1] in self.pushed:
            return
        self.pushed.add(request[1])
        self.run(pushes, request)


# Answers when the scenario names none: the victory stars (7020) and the achievements (8002) from
# the scenario's records, the tier and reward answers (7021, 7022, 8001) with the error code the
# scenario's "errors" gives the command, else 0.
RECORD_ANSWERS = {7020: "vic_star", 8002: "achievements"}
CODE_ANSWERS = (7021, 7022, 8001)
# The base layouts: a layout used (2024) or saved (2025) is taken (the scenario's "errors" may
# refuse it); the layouts of a camp (2026) are the server's own answer.
GET_LAYOUTS = 2026
CODE_ANSWERS += (2024, 2025)
ACTION_ANSWERS = {GET_LAYOUTS: "layouts"}


# The clan war's answers when the scenario names none: the history (15039), the ranking (15015) and
# the war army (15019) from the scenario's records "war_history", "war_rank" and "war_army"; an
# attack (15007) and a replay (15011) with the error code the scenario's "errors" gives them, else 0.
# The attack notices go out on control lines (every connection):
#     somebody attacks member 7001:
#         {"to": "all", "actions": [{"command": 15009, "message": "war_attacking",
#                                    "data": {"defender": 7001, "name": "Bob"}}], "tag": "a"}
#     the attack ended, 2 stars at 80 percent:
#         {"to": "all", "actions": [{"command": 15010, "message": "war_attacked", "data": {"attacker": 4242,
#                                    "defender": 7001, "name": "Ada", "stars": 2, "percent": 80}}], "tag": "b"}
RECORD_ANSWERS.update({15039: "war_history", 15015: "war_rank", 15019: "war_army"})
CODE_ANSWERS += (15007, 15011)
# A clan line said: the clan hears it (4002).
CLAN_CHAT_SEND = 4001


def standing_answer(scenario, command):
    if command in RECORD_ANSWERS:
        record = RECORD_ANSWERS[command]
        return [{"message": RECORD_MESSAGES.get(record, record), "ref": record}]
    if command in CODE_ANSWERS:
        return [{"command": command, "error": int(scenario.get("errors", {}).get(str(command), 0))}]
    if command in ACTION_ANSWERS:
        return [{"action": ACTION_ANSWERS[command]}]
    if command == CLAN_CHAT_SEND:
        return [{"action": "clan_chat_line"}]
    if command in WAR_PANEL_ANSWERS:
        return WAR_PANEL_ANSWERS[command]
    return None


def city_layout_text(scenario):
    """The scenario's city as a stored layout: the ids, xs and ys of its placed records (obstacles
    and roses aside), each followed by a comma, joined by "|"."""
    city = scenario.get("data", {}).get("city") or {}
    ids, xs, ys = [], [], []
    for value in city.values():
        for record in value if isinstance(value, list) else [value]:
            if not isinstance(record, dict) or not all(isinstance(record.get(k), int) for k in ("id", "x", "y")):
                continue
            if str(record.get("type", "")).split("_")[0] in ("OBS", "ROS"):
                continue
            ids.append(record["id"])
            xs.append(record["x"])
            ys.append(record["y"])
    return "|".join("".join("%d," % v for v in values) for values in (ids, xs, ys))


def scenario_log_ids(scenario):
    """The log ids of every battle-log record of the scenario's data (its defence and attack lists)."""
    ids = []
    for record in (scenario.get("data") or {}).values():
        if not isinstance(record, dict):
            continue
        for key in ("defence", "attack"):
            entries = record.get(key)
            for e in entries if isinstance(entries, list) else []:
                if isinstance(e, dict) and isinstance(e.get("id"), int) and not isinstance(e.get("id"), bool):
                    ids.append(e["id"])
    return ids


def scenario_server_time(scenario):
    player = scenario.get("data", {}).get("player") or {}
    value = player.get("server_time", 0)
    return value if isinstance(value, (int, float)) else 0


class Server:
    def __init__(self, scenario, idle_timeout):
        self.scenario = scenario
        self.idle_timeout = idle_timeout
        self.lock = threading.Lock()
        # The commands whose "first_replies" answer has gone out.
        self.answered_first = set()
        self.connections = {}
        self.count = 0
        self.last_activity = time.monotonic()
        self.stopping = False
        self.next_replies = {}
        self.started = time.monotonic()
        self.last_object_id = max(city_object_ids(scenario), default=0)
        self.stock = {}          # the player's money as this run answered it
        self.producer_start = {}  # producers collected on this run: their new start
        self.bases_served = 0
        self.last_base = {}
        self.battles = []  # the recorded battles, in the order they ended
        # Recorded battles are numbered above the scenario's own log entries.
        self.first_log_id = max(scenario_log_ids(scenario), default=0) + 1
        self.received_gift = None  # the town-hall gift level, once an event answer has read it

    def collect(self, object_id):
        """Books a collection: (the player's new total, the answer's time), (None, None) when the
        city has no such producer."""
        city = self.scenario.get("data", {}).get("city") or {}
        producer = next((r for r in city.get("resources") or []
                         if isinstance(r, dict) and r.get("id") == object_id), None)
        if producer is None or producer.get("type") not in PRODUCED:
            return None, None
        key, storage_code = PRODUCED[producer["type"]]
        now = self.clock()
        with self.lock:
            start = self.producer_start.get(object_id, number(producer, "start"))
            player = self.scenario.get("data", {}).get("player") or {}
            stock = self.stock.get(key, int(number(player, key)))
            room = max(0, storage_room(city, storage_code) - stock)
            total = stock + min(produced_units(producer, start, now), room)
            self.stock[key] = total
            self.producer_start[object_id] = now
        return total, now

    def next_base(self, point):
        """The data ref of the next battle: the single-player record for a point, else the
        scenario's bases in turn (the record "battle" when it names none)."""
        if point > 0:
            return "single_battle"
        bases = self.scenario.get("bases") or ["battle"]
        with self.lock:
            ref = bases[self.bases_served % len(bases)]
            self.bases_served += 1
        self.charge_search()
        return ref

    def record_battle(self, battle, report, user):
        tick, stars, gold, elixir, dark, trophies, percent = report[:7]
        with self.lock:
            battle["end"] = {"tick": tick, "stars": stars, "gold": gold, "elixir": elixir,
                             "dark_elixir": dark, "trophies": trophies, "percent": percent}
            battle["time"] = self.clock()
            battle["log_id"] = self.first_log_id + len(self.battles)
            battle["user"] = user
            self.battles.append(battle)

    def recorded(self, user):
        with self.lock:
            return [b for b in self.battles if b["user"] == user]

    def battle_of(self, log_id, user):
        with self.lock:
            return next((b for b in self.battles if b["log_id"] == log_id and b["user"] == user), None)

    def defence_opponents(self, spec):
        """The opponent ids of the defence log of the "list" record: who may be taken revenge on."""
        logs = self.scenario.get("data", {}).get(spec.get("list", "replay_list"))
        logs = logs if isinstance(logs, dict) else {}
        return [e.get("opponent_id") for e in logs.get("defence") or [] if isinstance(e, dict)]

    def research(self):
        return rows(self.scenario.get("data", {}).get("city") or {}, "research")

    def drops(self, battle):
        """(code, cell, level, tick) of the battle's deployments in sequence order."""
        base = battle["base"]
        research = self.research()
        with self.lock:
            records = sorted(battle["records"].items())
        return [[code, cell, drop_level(code, base, research), tick] for _, (code, cell, tick) in records]

    def log_entry(self, battle):
        base, end = battle["base"], battle["end"]
        return {"id": battle["log_id"], "opponent_id": base.get("opponent_id", 0),
                "opponent_name": base.get("opponent_name", ""), "opponent_clan": base.get("defender_clan", ""),
                "opponent_avatar": base.get("defender_avatar", 0), "gold": end["gold"], "elixir": end["elixir"],
                "dark_elixir": end["dark_elixir"], "trophies": end["trophies"], "stars": end["stars"],
                "percentage": end["percent"], "first_time": battle["start"], "battle_time": battle["time"],
                "troops": used_troops(self.drops(battle))}

    def replay_record(self, battle):
        base, end = battle["base"], battle["end"]
        record = {key: base[key] for key in REPLAYED_BASE_KEYS if key in base}
        record.update({"user_id": base.get("opponent_id", 0), "percentage": end["percent"],
                       "start_time": battle["start"], "end_time": battle["time"], "end_tick": end["tick"],
                       "drops": self.drops(battle),
                       "summon_levels": [[r[0], r[1]] for r in self.research() if len(r) >= 2]})
        return record

    def own_replay(self, spec, log_id):
        """The scenario's fixed replay record for one of its own log entries, else None."""
        data = self.scenario.get("data", {})
        logs = data.get(spec.get("list", "replay_list"))
        logs = logs if isinstance(logs, dict) else {}
        ids = [e.get("id") for key in ("defence", "attack") for e in logs.get(key) or [] if isinstance(e, dict)]
        record = data.get(spec.get("ref", "replay"))
        return record if log_id in ids and isinstance(record, dict) else None

    def stock_of(self, key):
        player = self.scenario.get("data", {}).get("player") or {}
        return self.stock.get(key, int(number(player, key)))

    def charge_search(self):
        city = self.scenario.get("data", {}).get("city") or {}
        level = (city.get("town_hall") or {}).get("level", 1)
        price = int(number(search_price_record(level), "gold"))
        with self.lock:
            self.stock["gold"] = max(0, self.stock_of("gold") - price)
            # Searching breaks the shield.
            self.stock["shield_end"] = 0

    def book_battle(self, gold, elixir, dark, trophies):
        city = self.scenario.get("data", {}).get("city") or {}
        # The result's bonuses: whole percents of the loot, from the last base served.
        bonuses = list(self.last_base.get("bonuses") or []) + [0] * 7
        with self.lock:
            for key, storage_code, amount, percent in (("gold", "STO_1", gold, bonuses[4]),
                                                       ("elixir", "STO_2", elixir, bonuses[5]),
                                                       ("dark_elixir", "STO_3", dark, bonuses[6])):
                if amount > 0 and isinstance(percent, (int, float)) and percent > 0:
                    amount += int(amount * percent / 100.0)
                stock = self.stock_of(key)
                room = max(0, storage_room(city, storage_code) - stock)
                self.stock[key] = stock + max(0, min(amount, room))
            self.stock["trophies"] = max(0, self.stock_of("trophies") + trophies)

    def town_hall_received(self, event):
        """The received town-hall gift level: the scenario's, raised by each gift taken on this run."""
        with self.lock:
            if self.received_gift is None:
                self.received_gift = int(event.get("received", 0)) if isinstance(event, dict) else 0
            return self.received_gift

    def take_town_hall_gift(self, event):
        received = self.town_hall_received(event)
        with self.lock:
            self.received_gift = max(received + 1, 2)
            return self.received_gift

    def booked_player(self, record):
        """The player record with what this server booked since it started."""
        with self.lock:
            return dict(record, **self.stock)

    def clock(self):
        """The game's clock in whole seconds: the player record's server time, running."""
        start = scenario_server_time(self.scenario)
        return float(int(start + time.monotonic() - self.started))

    def new_object_id(self):
        with self.lock:
            self.last_object_id += 1
            return self.last_object_id

    def take_first(self, command):
        """The scenario's "first_replies" answer to the first request of that command, once."""
        actions = self.scenario.get("first_replies", {}).get(str(command))
        with self.lock:
            if actions is None or command in self.answered_first:
                return None
            self.answered_first.add(command)
        return actions

    def replace_record(self, order):
        """A control line's record of "data" in place of the scenario's own: {"op": "record", "key":
        k, "data": record} or {"op": "record", "key": k, "ref": other key of "data"}."""
        data = self.scenario.setdefault("data", {})
        with self.lock:
            record = order["data"] if "data" in order else data.get(order.get("ref"))
            if record is None:
                emit("ERROR record %s: nothing to put in its place" % order.get("key"))
                return
            data[order["key"]] = record
        emit("RECORD %s" % order["key"])

    def take_next(self, command):
        with self.lock:
            return self.next_replies.pop(command, None)

    def touch(self):
        self.last_activity = time.monotonic()

    def forget(self, conn):
        with self.lock:
            self.connections.pop(conn.number, None)
        self.touch()

    def targets(self, to):
        with self.lock:
            if to == "all":
                return list(self.connections.values())
            conn = self.connections.get(int(to))
            return [conn] if conn else []

    def control(self, stream):
        for line in stream:
            line = line.strip()
            if not line:
                continue
            self.touch()
            try:
                order = json.loads(line)
            except ValueError:
                emit("ERROR bad control line")
                continue
            if order.get("op") == "stop":
                break
            if order.get("op") == "next":
                with self.lock:
                    self.next_replies[int(order["command"])] = order.get("actions", [])
            elif order.get("op") == "record":
                self.replace_record(order)
            else:
                for conn in self.targets(order.get("to", "all")):
                    conn.run(order.get("actions", []))
            if "tag" in order:
                emit("ACK %s" % order["tag"])
        self.stopping = True

    def serve(self, listener, parent):
        listener.settimeout(0.2)
        while not self.stopping:
            if parent and os.getppid() != parent:
                break
            with self.lock:
                idle = not self.connections
            if idle and time.monotonic() - self.last_activity > self.idle_timeout:
                break
            try:
                sock, _ = listener.accept()
            except socket.timeout:
                continue
            except OSError:
                break
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self.lock:
                self.count += 1
                conn = Connection(self, sock, self.count)
                self.connections[conn.number] = conn
            self.touch()
            emit("CONNECT %d" % conn.number)
            threading.Thread(target=conn.serve, daemon=True).start()
        for conn in self.targets("all"):
            conn.close()


# ---- troop requests, donations, replay shares and army removals ------------------------------
# {"action": "request_troop", "capacity": c}  3002 (string text): 3015 to every connection (int the
#                                            player's user id, byte 0 donated, byte c capacity,
#                                            default 10, string text); prints "REQUEST id text".
# {"action": "donate_troop"}                3001 (int receiver, byte n, n x (string type, byte
#                                            count)): 3016 to every connection (int the player's
#                                            user id as donor, int receiver, byte n, n x (string
#                                            type, byte level 1, byte count)); prints "DONATE id
#                                            receiver type x count ...".
# {"action": "share_replay"}                4009 (int replay id, string message, byte attack): 4002
#                                            to every connection (int user id, string message, int
#                                            replay id, string opponent, string opponent clan, byte
#                                            avatar, byte percent, byte stars, int trophies, bool
#                                            attack) from the battle recorded under that id; prints
#                                            "SHARE id replay message". The 9019 that views it is
#                                            answered by the "replay" action.
# {"action": "remove_army"}                 11015 or 11016 (byte n, n x (string type, short or byte
#                                            count)): error 0; prints "REMOVE id command type x count".
MOST_DONATED_KINDS = 32


def player_user_id(scenario):
    player = scenario.get("data", {}).get("player", {})
    return int(player.get("user_id", 0)) if isinstance(player, dict) else 0


def push_all(conn, command, body):
    frame = wire.encode_frame(wire.reply_payload(command, 0, body))
    for other in conn.server.targets("all"):
        other.write(frame)


def request_troop_answer(conn, spec, request):
    try:
        text = wire.Reader(request[2]).string()
    except (ValueError, TypeError):
        emit("ERROR %d a troop request without its text" % conn.number)
        return
    emit("REQUEST %d %s" % (conn.number, text))
    capacity = int(spec.get("capacity", 10)) & 0xFF
    body = wire.Body().int(player_user_id(conn.server.scenario)).byte(0).byte(capacity).string(text).bytes()
    push_all(conn, 3015, body)


def donate_troop_answer(conn, spec, request, command=3016):
    try:
        r = wire.Reader(request[2])
        receiver = r.int()
        n = r.byte()
        if n > MOST_DONATED_KINDS:
            raise ValueError("too many kinds")
        troops = [(r.string(), r.byte()) for _ in range(n)]
    except (ValueError, TypeError):
        emit("ERROR %d a donation without its troops" % conn.number)
        return
    emit("DONATE %d %d %s" % (conn.number, receiver, " ".join("%s x %d" % t for t in troops)))
    body = wire.Body().int(player_user_id(conn.server.scenario)).int(receiver).byte(len(troops))
    for kind, count in troops:
        body.string(kind).byte(1).byte(count)
    push_all(conn, command, body.bytes())


def share_replay_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        replay_id, message, attack = r.int(), r.string(), r.byte()
    except (ValueError, TypeError):
        emit("ERROR %d a share without its replay" % conn.number)
        return
    emit("SHARE %d %d %s" % (conn.number, replay_id, message))
    battle = conn.server.battle_of(replay_id, conn.user)
    base = battle["base"] if battle else {}
    end = battle["end"] if battle else {}
    body = (wire.Body().int(player_user_id(conn.server.scenario)).string(message).int(replay_id)
            .string(base.get("opponent_name", "")).string(base.get("defender_clan", ""))
            .byte(int(base.get("defender_avatar", 0)) & 0xFF).byte(int(end.get("percent", 0)) & 0xFF)
            .byte(int(end.get("stars", 0)) & 0xFF).int(int(end.get("trophies", 0))).byte(1 if attack else 0))
    push_all(conn, 4002, body.bytes())


def remove_army_answer(conn, spec, request):
    command = request[1]
    try:
        r = wire.Reader(request[2])
        n = r.byte()
        removed = [(r.string(), r.short() if command == 11015 else r.byte()) for _ in range(n)]
    except (ValueError, TypeError):
        emit("ERROR %d a removal without its entries" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(command, 1, b"")))
        return
    emit("REMOVE %d %d %s" % (conn.number, command, " ".join("%s x %d" % t for t in removed)))
    conn.write(wire.encode_frame(wire.reply_payload(command, 0, b"")))


CLAN_TROOP_ANSWERS = {"request_troop": request_troop_answer, "donate_troop": donate_troop_answer,
                      "share_replay": share_replay_answer, "remove_army": remove_army_answer}


# ---- the store purchases ------------------------------------------------------------------------
# {"action": "book_purchase", "error": e, "silent": s}
#                                           12005 (string purchase data, string signature, string
#                                            key type): books the G of the purchase's product
#                                            (its "productId", "ykn_<i>": the i-th member of "ia" of
#                                            json/pm3.json) on the player once per purchase (its
#                                            "purchaseToken", else the whole data): 0 with {data,
#                                            signature} the first time, 48 with the same for one
#                                            booked before, then 1019 (double G, int dark elixir)
#                                            with the new balance; prints "PURCHASE product credited"
#                                            or "PURCHASE product duplicate". With an error e
#                                            nothing is booked: error e, an empty body and
#                                            "PURCHASE product refused e". Silent, the purchase is
#                                            booked and nothing answered. The scenario's
#                                            "purchase" record ({"error": e, "silent": s}) gives the
#                                            defaults. The player's "coin" in "player_info" is the
#                                            booked balance.
PURCHASE_REPLAYED = 48
COIN_AND_DARK_ELIXIR = 1019
BOOKED_PURCHASES = set()
BOOKED_LOCK = threading.Lock()


def store_product_g(product):
    try:
        with open(os.path.join(CONFIG_DIR, "pm3.json"), encoding="utf-8") as f:
            products = list(json.load(f).get("ia", {}).values())
        index = int(str(product).rsplit("_", 1)[1]) - 1
        return int(products[index]) if 0 <= index < len(products) else 0
    except (OSError, ValueError, IndexError, TypeError, AttributeError):
        return 0


def book_purchase_answer(conn, spec, request):
    switches = dict(conn.server.scenario.get("purchase") or {}, **spec)
    try:
        r = wire.Reader(request[2])
        data, signature, _ = r.string(), r.string(), r.string()
        purchase = json.loads(data)
        if not isinstance(purchase, dict):
            raise ValueError("not an object")
    except (ValueError, TypeError):
        emit("ERROR %d a purchase check without its purchase" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(12005, 1, b"")))
        return
    product = str(purchase.get("productId", "?"))
    error = int(switches.get("error", 0))
    if error:
        emit("PURCHASE %s refused %d" % (product, error))
        conn.write(wire.encode_frame(wire.reply_payload(12005, error, b"")))
        return
    key = str(purchase.get("purchaseToken") or data)
    with BOOKED_LOCK:
        replayed = key in BOOKED_PURCHASES
        BOOKED_PURCHASES.add(key)
    server = conn.server
    if not replayed:
        with server.lock:
            server.stock["coin"] = server.stock_of("coin") + store_product_g(product)
    emit("PURCHASE %s %s" % (product, "duplicate" if replayed else "credited"))
    if switches.get("silent"):
        return
    body = wire.Body().string(data).string(signature).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(12005, PURCHASE_REPLAYED if replayed else 0, body)))
    with server.lock:
        coin, dark = server.stock_of("coin"), server.stock_of("dark_elixir")
    balance = wire.Body().double(coin).int(dark).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(COIN_AND_DARK_ELIXIR, 0, balance)))


CLAN_TROOP_ANSWERS.update({"book_purchase": book_purchase_answer})
# ---- the war panels --------------------------------------------------------------------------
# The registration (15001) is taken with the error code the scenario's "errors" gives it (8: too few
# trophies), else 0. The war history asked for (15014) is answered by the history (15039) from the
# record "war_history". The war of each request (15002) may follow the scenario's days:
#     "replies": {"15002": [{"action": "war_day"}]}, "data": {"war_days": ["war_info", "war_register"]}
# each request answers with the next record the list names, the last one again once all are told;
# prints "WAR DAY id ref". A control line replaces a record for every later answer:
#     {"op": "record", "key": "war_info", "ref": "war_battle"}    or ..., "data": {...}}
WAR_HISTORY_LIST = 15014
CODE_ANSWERS += (15001,)
WAR_PANEL_ANSWERS = {WAR_HISTORY_LIST: [{"command": 15039, "message": "war_history", "ref": "war_history"}]}


def war_day_answer(conn, spec, request):
    server = conn.server
    data = server.scenario.get("data", {})
    days = data.get("war_days") or ["war_info"]
    with server.lock:
        told = getattr(server, "war_days_told", 0)
        server.war_days_told = told + 1
    ref = str(days[min(told, len(days) - 1)])
    emit("WAR DAY %d %s" % (conn.number, ref))
    conn.run([{"command": 15002, "message": "war_info", "ref": ref}], request)


WAR_PANEL_ACTIONS = {"war_day": war_day_answer}
# ---- the war castles and the clan challenges ------------------------------------------------
# {"action": "war_donate"}       15004 (as 3001): 15004 to every connection, the body of 3016;
#                                prints "DONATE id receiver type x count".
# {"action": "war_take_back"}    15005 (string type, byte level, short count): 15005 to every
#                                connection (int the player's user id, string type, byte level,
#                                short count); prints "TAKE_BACK id type x count".
# {"action": "war_request"}      15018 (string text): 15018 to every connection (int the player's
#                                user id, string text); prints "WAR_REQUEST id text".
# Answered when the scenario names none: 15028, 15031 and 15036 with the error code of the
# scenario's "errors" (else 0); 15029 and 15030 from the records "challenges" and
# "challenge_members" (messages "challenge_state" and "challenge_members").
# The challenge broadcasts go out on control lines:
#     {"to": "all", "actions": [{"command": 15032, "message": "challenge_notice",
#                                "data": {"clan_id": 60, "name": "Larks", "members": 5}}]}
#     15033 the same record; 15034 {"message": "challenge_answer", "data": {"accepted": true}};
#     15035 {"message": "challenge_answer", "data": {"accepted": true, "clan_id": 60}};
#     15037 {"message": "challenge_cancelled", "data": {"clan_id": 60}}; 15038 {"command": 15038}.


def war_take_back_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        kind, level, count = r.string(), r.byte(), r.short()
    except (ValueError, TypeError):
        emit("ERROR %d a take-back without its troop" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(15005, 1, b"")))
        return
    emit("TAKE_BACK %d %s x %d" % (conn.number, kind, count))
    body = wire.Body().int(player_user_id(conn.server.scenario)).string(kind).byte(level).short(count)
    push_all(conn, 15005, body.bytes())


def war_request_answer(conn, spec, request):
    try:
        text = wire.Reader(request[2]).string()
    except (ValueError, TypeError):
        emit("ERROR %d a war request without its text" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(15018, 1, b"")))
        return
    emit("WAR_REQUEST %d %s" % (conn.number, text))
    push_all(conn, 15018, wire.Body().int(player_user_id(conn.server.scenario)).string(text).bytes())


CLAN_TROOP_ANSWERS.update({
    "war_donate": lambda conn, spec, request: donate_troop_answer(conn, spec, request, 15004),
    "war_take_back": war_take_back_answer,
    "war_request": war_request_answer,
})
ACTION_ANSWERS.update({15004: "war_donate", 15005: "war_take_back", 15018: "war_request"})
CODE_ANSWERS += (15028, 15031, 15036)
RECORD_ANSWERS.update({15029: "challenges", 15030: "challenge_members"})
RECORD_MESSAGES = {"challenges": "challenge_state"}
# ---- the clan tournament's requests ------------------------------------------------------------
# {"action": "tournament_bet", "error": e}   15024 (byte kind, int clan, int option, byte
#                                            resource): error e (default 0); a bet taken is kept for
#                                            the bet list; prints "BET id kind clan option resource
#                                            ok|refused e".
# {"action": "tournament_bets"}             15025: int n, n x (int id, byte kind, int round, int
#                                            clan, int option, byte resource, byte state): the data
#                                            record "tournament_bets", then the bets taken here (the
#                                            round the record "tournament_round", default 2; ids
#                                            after the record's); prints "BETS id n".
# {"action": "tournament_bonus", "error": e} 15026 (int bet id): error e; prints "BONUS id bet".
# {"action": "tournament_gift", "error": e}  7067 (three strings): error e (0 or 20); prints
#                                            "GIFT id" and the three lengths, never the texts.
def tournament_bet_answer(conn, spec, request):
    error = int(spec.get("error", 0))
    try:
        r = wire.Reader(request[2])
        kind, clan, option, resource = r.byte(), r.int(), r.int(), r.byte()
    except (ValueError, TypeError):
        emit("ERROR %d a bet without its body" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(15024, 1, b"")))
        return
    server = conn.server
    data = server.scenario.get("data", {})
    if error == 0:
        with server.lock:
            taken = getattr(server, "tournament_bets_taken", [])
            server.tournament_bets_taken = taken
            listed = data.get("tournament_bets", [])
            first = max([int(b.get("id", 0)) for b in listed] + [0]) + 1
            taken.append({"id": first + len(taken), "kind": kind, "round": int(data.get("tournament_round", 2)),
                          "clan_id": clan, "option": option, "resource": resource, "state": 0})
    emit("BET %d %d %d %d %d %s" % (conn.number, kind, clan, option, resource,
                                    "ok" if error == 0 else "refused %d" % error))
    conn.write(wire.encode_frame(wire.reply_payload(15024, error, b"")))


def tournament_bets_answer(conn, spec, request):
    server = conn.server
    bets = list(server.scenario.get("data", {}).get("tournament_bets", []))
    with server.lock:
        bets += list(getattr(server, "tournament_bets_taken", []))
    body = wire.Body().int(len(bets))
    for b in bets:
        body.int(int(b.get("id", 0))).byte(int(b.get("kind", 1))).int(int(b.get("round", 0)))
        body.int(int(b.get("clan_id", 0))).int(int(b.get("option", 0))).byte(int(b.get("resource", 1)))
        body.byte(int(b.get("state", 0)))
    emit("BETS %d %d" % (conn.number, len(bets)))
    conn.write(wire.encode_frame(wire.reply_payload(15025, 0, body.bytes())))


def tournament_bonus_answer(conn, spec, request):
    try:
        bet = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        bet = -1
    emit("BONUS %d %d" % (conn.number, bet))
    conn.write(wire.encode_frame(wire.reply_payload(15026, int(spec.get("error", 0)), b"")))


def tournament_gift_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        lengths = [len(r.string()) for _ in range(3)]
    except (ValueError, TypeError):
        emit("ERROR %d a prize form without its three texts" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(7067, 1, b"")))
        return
    # The form's texts are personal: only their lengths are printed.
    emit("GIFT %d %s" % (conn.number, " ".join(str(n) for n in lengths)))
    conn.write(wire.encode_frame(wire.reply_payload(7067, int(spec.get("error", 0)), b"")))


# Requests whose body is personal (the prize form) show only their length.
PERSONAL_COMMANDS = (7067,)


def shown_body(command, body):
    return "<%d bytes>" % len(body) if command in PERSONAL_COMMANDS else body.hex()


CLAN_TROOP_ANSWERS.update({"tournament_bet": tournament_bet_answer, "tournament_bets": tournament_bets_answer,
                           "tournament_bonus": tournament_bonus_answer, "tournament_gift": tournament_gift_answer})
# ---- the inventory ------------------------------------------------------------------------
# The item list (10001) is the scenario's "items" record ([id, type, level, count] rows), kept by
# the server from its first use: a resource pack used (10005: int id, short n) and a time item
# used (10003: int id, short n, int object, string code) spend theirs, the lucky item (7035) one
# of type 30; each is answered 0. A socket opening (2020: int decoration, byte socket) is answered
# {bool, int decoration}, a yes unless the scenario's "socket_opens" is false; jewels set (2021)
# and merged (2022) are answered 0, then the item list again.
GET_ITEM_INFO, USE_TIME_ITEM, USE_RES_ITEM, OPEN_LUCKY_ITEM = 10001, 10003, 10005, 7035
OPEN_JEWEL_SLOT, INSERT_JEWELS, UPGRADE_JEWEL = 2020, 2021, 2022
LUCKY_ITEM_TYPE = 30


def item_stock(server):
    if not hasattr(server, "item_stock"):
        rows = server.scenario.get("data", {}).get("items", [])
        server.item_stock = [list(r) for r in rows if isinstance(r, list) and len(r) == 4]
    return server.item_stock


def spend_item(server, predicate, n):
    for row in item_stock(server):
        if predicate(row):
            row[3] = max(0, row[3] - n)
            return row
    return None


def items_answer(conn, spec, request):
    rows = [r for r in item_stock(conn.server) if r[3] > 0]
    conn.write(wire.encode_frame(wire.reply_payload(GET_ITEM_INFO, 0, messages.items(rows))))


def use_item_answer(conn, spec, request):
    command = request[1]
    try:
        if command == OPEN_LUCKY_ITEM:
            item, n = None, 1
        else:
            r = wire.Reader(request[2])
            item, n = r.int(), r.short()
            if command == USE_TIME_ITEM:
                r.int()
                r.string()
    except (ValueError, TypeError):
        emit("ERROR %d an item use without its item" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(command, 1, b"")))
        return
    if item is None:
        used = spend_item(conn.server, lambda row: row[1] == LUCKY_ITEM_TYPE, n)
    else:
        used = spend_item(conn.server, lambda row: row[0] == item, n)
    emit("USE ITEM %d %d %s x %d" % (conn.number, command, used[0] if used else "none", n))
    conn.write(wire.encode_frame(wire.reply_payload(command, 0 if used else 1, b"")))


def open_socket_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        decoration, socket_number = r.int(), r.byte()
    except (ValueError, TypeError):
        emit("ERROR %d a socket opening without its decoration" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(OPEN_JEWEL_SLOT, 1, b"")))
        return
    opened = bool(conn.server.scenario.get("socket_opens", True))
    emit("SOCKET %d %d %d %s" % (conn.number, decoration, socket_number, "opened" if opened else "refused"))
    body = wire.Body().bool(opened).int(decoration).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(OPEN_JEWEL_SLOT, 0, body)))


def items_again_answer(conn, spec, request):
    conn.write(wire.encode_frame(wire.reply_payload(request[1], 0, b"")))
    items_answer(conn, spec, request)


CLAN_TROOP_ANSWERS.update({"items": items_answer, "use_item": use_item_answer, "open_socket": open_socket_answer,
                           "items_again": items_again_answer})
ACTION_ANSWERS.update({GET_ITEM_INFO: "items", USE_RES_ITEM: "use_item", USE_TIME_ITEM: "use_item",
                       OPEN_LUCKY_ITEM: "use_item", OPEN_JEWEL_SLOT: "open_socket", INSERT_JEWELS: "items_again",
                       UPGRADE_JEWEL: "items_again"})


# ---- the rock maze ------------------------------------------------------------------------------
# One run per server from the scenario's "maze": the king's cell, the dice, the level, the scripted
# throws ("rolls", in turn), the special cells (kind, column, row, used, index, opponent, attempts)
# and what each chest holds ("col,row": items [type, level, count] and the key). The board is the
# packaged configuration's first map. A chosen path is answered by the move of the last cell's kind:
# 7047 a battle point, 7048 a chest, 7049 a camp, else 7046.
MAZE_INFO, MAZE_ROLL, MAZE_PATH = 7040, 7041, 7042
MAZE_MOVE_PLAIN, MAZE_MOVE_BATTLE, MAZE_MOVE_CHEST, MAZE_MOVE_CAMP = 7046, 7047, 7048, 7049
MAZE_BUYS = (7043, 7044, 7045)
MAZE_ENDS = (7051, 7055, 7056)
MAZE_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "json",
                           "RockMaze.json")
MAZE_COLUMNS, MAZE_ROWS, MAZE_MAX_PATH = 15, 10, 150


def maze_run(server):
    run = getattr(server, "maze_run", None)
    if run is None:
        spec = server.scenario.get("maze", {})
        try:
            with open(MAZE_CONFIG, encoding="utf-8") as f:
                board = json.load(f)["map"][0]
        except (OSError, ValueError, KeyError, IndexError):
            board = [[0] * MAZE_COLUMNS for _ in range(MAZE_ROWS)]
        run = {"col": int(spec.get("position", [0, 9])[0]), "row": int(spec.get("position", [0, 9])[1]),
               "dice": int(spec.get("dice", 3)), "level": int(spec.get("level", 5)), "key": False,
               "rolls": [int(v) for v in spec.get("rolls", [1])] or [1], "throws": 0,
               "nodes": [list(map(int, n)) for n in spec.get("nodes", [])], "chests": spec.get("chests", {}),
               "rewards": [], "board": board}
        server.maze_run = run
    return run


def maze_state(run):
    b = wire.Body()
    for v in (0, 0, run["col"], run["row"], run["dice"], run["level"], 0):
        b.int(v)
    b.bool(run["key"]).bool(True).bool(False).bool(True)
    b.int(0)
    b.int(len(run["rewards"]))
    for t, level, n in run["rewards"]:
        b.int(t).int(level).int(n)
    b.int(len(run["nodes"]))
    for node in run["nodes"]:
        for v in node:
            b.int(v)
    return b.bytes()


def maze_info_answer(conn, spec, request):
    conn.write(wire.encode_frame(wire.reply_payload(MAZE_INFO, 0, maze_state(maze_run(conn.server)))))


def maze_roll_answer(conn, spec, request):
    run = maze_run(conn.server)
    if run["dice"] <= 0:
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_ROLL, 1, b"")))
        return
    value = run["rolls"][run["throws"] % len(run["rolls"])]
    run["throws"] += 1
    run["dice"] -= 1
    emit("MAZE ROLL %d %d" % (conn.number, value))
    conn.write(wire.encode_frame(wire.reply_payload(MAZE_ROLL, 0, wire.Body().int(value).bytes())))


def maze_path_answer(conn, spec, request):
    run = maze_run(conn.server)
    try:
        r = wire.Reader(request[2])
        n = r.int()
        if n < 1 or n > MAZE_MAX_PATH:
            raise ValueError("path length")
        cells = [(r.int(), r.int()) for _ in range(n)]
    except (ValueError, TypeError):
        emit("ERROR %d a maze path without its cells" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_PATH, 1, b"")))
        return
    col, row = cells[-1]
    if not (0 <= col < MAZE_COLUMNS and 0 <= row < MAZE_ROWS):
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_PATH, 1, b"")))
        return
    run["col"], run["row"] = col, row
    node = next((x for x in run["nodes"] if x[1] == col and x[2] == row), None)
    kind = node[0] if node and not node[3] else 0
    emit("MAZE MOVE %d %d %d kind %d" % (conn.number, col, row, kind))
    if kind == 3:
        chest = run["chests"].get("%d,%d" % (col, row), {})
        items = [list(map(int, i)) for i in chest.get("items", [])]
        key = bool(chest.get("key", False))
        node[3] = 1
        run["rewards"] += [tuple(i) for i in items]
        run["key"] = run["key"] or key
        b = wire.Body().int(col).int(row).int(len(items))
        for t, level, count in items:
            b.int(t).int(level).int(count)
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_MOVE_CHEST, 0, b.bool(key).bytes())))
    elif kind == 2:
        body = wire.Body().int(col).int(row).int(node[5]).bytes()
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_MOVE_BATTLE, 0, body)))
    elif kind == 1:
        node[3] = 1
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_MOVE_CAMP, 0, b"")))
    else:
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_MOVE_PLAIN, 0, b"")))


def maze_buy_answer(conn, spec, request):
    command = request[1]
    try:
        index = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        conn.write(wire.encode_frame(wire.reply_payload(command, 1, b"")))
        return
    if command == MAZE_BUYS[0]:
        packs = maze_dice_packs()
        if 0 <= index < len(packs):
            run = maze_run(conn.server)
            run["dice"] += int(packs[index].get("num", 0))
    emit("MAZE BUY %d %d %d" % (conn.number, command, index))
    conn.write(wire.encode_frame(wire.reply_payload(command, 0, wire.Body().int(index).bytes())))


def maze_dice_packs():
    try:
        with open(MAZE_CONFIG, encoding="utf-8") as f:
            return list(json.load(f).get("diceCost", []))
    except (OSError, ValueError, AttributeError):
        return []


def scenario_error(conn, command):
    """The error byte the scenario's "errors" sets for the command (0: none)."""
    return int(conn.server.scenario.get("errors", {}).get(str(command), 0))


def maze_end_answer(conn, spec, request):
    error = scenario_error(conn, request[1])
    conn.write(wire.encode_frame(wire.reply_payload(request[1], error, b"")))


CLAN_TROOP_ANSWERS.update({"maze_info": maze_info_answer, "maze_roll": maze_roll_answer,
                           "maze_path": maze_path_answer, "maze_buy": maze_buy_answer, "maze_end": maze_end_answer})
ACTION_ANSWERS.update({MAZE_INFO: "maze_info", MAZE_ROLL: "maze_roll", MAZE_PATH: "maze_path"})
ACTION_ANSWERS.update({c: "maze_buy" for c in MAZE_BUYS})
ACTION_ANSWERS.update({c: "maze_end" for c in MAZE_ENDS})
# ---- the world map ------------------------------------------------------------------------------
# {"action": "island_map"}    14001: the islands of the scenario's record "islands" ("helps", and
#                             "list" of {"id", "owner", "holder", "owner_name", "holder_name",
#                             "avatar", "clan_name", "help", "age"}: "age" seconds before the game's
#                             clock is the island's time); prints "ISLAND MAP n".
# {"action": "harvest"}       14003 (int island id): the island's new time, the game's clock;
#                             prints "HARVEST id".
# {"action": "more_chests"}   14007: the next gift index, 1 and then counting up.
# {"action": "buy_uranium"}   1044 (int amount): 1044 with code 0, then 3036 (the player's user id,
#                             "", the amount); prints "BUY URANIUM amount".
# {"action": "choose_god"}    3025 and 3034 (string god): the god back; prints "GOD command god".
WORLD_MAP_INFO, HARVEST_URANIUM, MORE_GIFT = 14001, 14003, 14007
BUY_URANIUM, CLAN_URANIUM, CHOOSE_GOD, CHANGE_HOLY = 1044, 3036, 3025, 3034


def island_map_answer(conn, spec, request):
    record = conn.server.scenario.get("data", {}).get("islands", {})
    islands = record.get("list", [])
    now = conn.server.clock()
    body = wire.Body().int(0).int(len(islands))
    for i in islands:
        body.int(i.get("id", 0)).double(now - i.get("age", 0)).int(i.get("owner", 0)).int(i.get("holder", 0))
        body.string(i.get("owner_name", "")).string(i.get("holder_name", "")).short(i.get("avatar", 0))
        body.string(i.get("clan_name", "")).bool(bool(i.get("help", False)))
    body.int(record.get("helps", 0))
    for i in islands:
        body.int(i.get("id", 0)).double(now)
    emit("ISLAND MAP %d" % len(islands))
    conn.write(wire.encode_frame(wire.reply_payload(WORLD_MAP_INFO, 0, body.bytes())))


def harvest_answer(conn, spec, request):
    try:
        island = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        emit("ERROR %d a harvest without its island" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(HARVEST_URANIUM, 1, b"")))
        return
    emit("HARVEST %d" % island)
    body = wire.Body().int(0).int(island).double(conn.server.clock())
    conn.write(wire.encode_frame(wire.reply_payload(HARVEST_URANIUM, 0, body.bytes())))


def more_chests_answer(conn, spec, request):
    conn.server.chest_gifts = getattr(conn.server, "chest_gifts", 0) + 1
    body = wire.Body().int(conn.server.chest_gifts)
    conn.write(wire.encode_frame(wire.reply_payload(MORE_GIFT, 0, body.bytes())))


def buy_uranium_answer(conn, spec, request):
    try:
        amount = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        emit("ERROR %d a uranium purchase without its amount" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(BUY_URANIUM, 1, b"")))
        return
    emit("BUY URANIUM %d" % amount)
    conn.write(wire.encode_frame(wire.reply_payload(BUY_URANIUM, 0, b"")))
    body = wire.Body().int(player_user_id(conn.server.scenario)).string("").int(amount)
    conn.write(wire.encode_frame(wire.reply_payload(CLAN_URANIUM, 0, body.bytes())))


def choose_god_answer(conn, spec, request):
    try:
        god = wire.Reader(request[2]).string()
    except (ValueError, TypeError):
        emit("ERROR %d a god choice without its god" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(request[1], 1, b"")))
        return
    emit("GOD %d %s" % (request[1], god))
    conn.write(wire.encode_frame(wire.reply_payload(request[1], 0, wire.Body().string(god).bytes())))


CLAN_TROOP_ANSWERS.update({"island_map": island_map_answer, "harvest": harvest_answer,
                           "more_chests": more_chests_answer, "buy_uranium": buy_uranium_answer,
                           "choose_god": choose_god_answer})
ACTION_ANSWERS.update({WORLD_MAP_INFO: "island_map", HARVEST_URANIUM: "harvest", MORE_GIFT: "more_chests",
                       BUY_URANIUM: "buy_uranium", CHOOSE_GOD: "choose_god", CHANGE_HOLY: "choose_god"})
# ---- the Olympus event ----------------------------------------------------------------------------
# The state (7057) is the scenario's data "olympus" (messages.olympus), kept for the server's life
# and changed by what the client does: a quest battle asked for (9018, int quest, int scale) is
# answered 0 and followed by the base "olympus_base" (else "battle") as the battle description
# (9001) with the quest as its Olympus index; its end report (9003) books the reported stars on
# that quest when they beat the quest's own. A restart (7059), a gift (7060, byte threshold) and
# spins bought (7058, int n) are answered 0 and change the state, unless the scenario's
# "olympus_refuses" lists the command (then 1 and nothing changes). A spin (7061, byte 1 or 10)
# takes its spins and answers the packs of "olympus_packs" in turn (default 0).
# Lines: "OLYMPUS ATTACK id quest", "OLYMPUS STARS id quest stars", "OLYMPUS id command ok|refused",
# "SLOT id k packs".
OLYMPUS_INFO, OLYMPUS_BUY_SPINS, OLYMPUS_RESET, OLYMPUS_GIFT, SLOT_MACHINE = 7057, 7058, 7059, 7060, 7061
OLYMPUS_ATTACK = 9018
OLYMPUS_SPIN_VALUE = 4  # the spins' place in the record's "values"


def olympus_state(server):
    if not hasattr(server, "olympus_state"):
        record = server.scenario.get("data", {}).get("olympus") or {}
        server.olympus_state = json.loads(json.dumps(record))
        server.olympus_state.setdefault("values", [0, 0, 0, 0, 0])
        server.olympus_state["values"] += [0] * (5 - len(server.olympus_state["values"]))
        server.olympus_state.setdefault("quests", [])
        server.olympus_state.setdefault("gifts", [])
        server.olympus_packs_served = 0
    return server.olympus_state


def olympus_refused(server, command):
    return str(command) in [str(c) for c in server.scenario.get("olympus_refuses", [])]


def olympus_info_answer(conn, spec, request):
    conn.write(wire.encode_frame(wire.reply_payload(OLYMPUS_INFO, 0, messages.olympus(olympus_state(conn.server)))))


def olympus_attack_answer(conn, spec, request):
    try:
        quest = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        emit("ERROR %d an Olympus attack without its quest" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(OLYMPUS_ATTACK, 1, b"")))
        return
    if olympus_refused(conn.server, OLYMPUS_ATTACK) or not 0 <= quest < 9:
        emit("OLYMPUS ATTACK %d %d refused" % (conn.number, quest))
        conn.write(wire.encode_frame(wire.reply_payload(OLYMPUS_ATTACK, 1, b"")))
        return
    record = event_base(conn.server, "olympus_base")
    record["olympus"] = quest
    conn.olympus_quest = quest
    emit("OLYMPUS ATTACK %d %d" % (conn.number, quest))
    send_event_battle(conn, OLYMPUS_ATTACK, record)


def event_base(server, name):
    """A copy of the scenario's base for an event's battle: data[name], else the ordinary "battle"."""
    data = server.scenario.get("data", {})
    return dict(data.get(name) or data.get("battle") or {})


def send_event_battle(conn, command, record):
    """An event's battle request accepted: 0 for it, then the base as the ordinary battle (9001)."""
    conn.server.last_base = record
    conn.write(wire.encode_frame(wire.reply_payload(command, 0, b"")))
    body = messages.encode("battle", record, conn.server.scenario)
    conn.write(wire.encode_frame(wire.reply_payload(FIND_BATTLE, 0, body)))


def olympus_change_answer(conn, spec, request):
    command = request[1]
    state = olympus_state(conn.server)
    refused = olympus_refused(conn.server, command)
    try:
        reader = wire.Reader(request[2])
        if not refused and command == OLYMPUS_GIFT:
            state["gifts"].append(reader.byte())
        elif not refused and command == OLYMPUS_BUY_SPINS:
            state["values"][OLYMPUS_SPIN_VALUE] += reader.int()
        elif not refused and command == OLYMPUS_RESET:
            state["quests"] = []
            state["gifts"] = []
            state["resets"] = int(state.get("resets", 0)) + 1
    except (ValueError, TypeError):
        refused = True
    emit("OLYMPUS %d %d %s" % (conn.number, command, "refused" if refused else "ok"))
    conn.write(wire.encode_frame(wire.reply_payload(command, 1 if refused else 0, b"")))


def slot_machine_answer(conn, spec, request):
    state = olympus_state(conn.server)
    try:
        k = wire.Reader(request[2]).byte()
    except (ValueError, TypeError):
        k = 0
    if k not in (1, 10) or state["values"][OLYMPUS_SPIN_VALUE] < k:
        emit("SLOT %d %d refused" % (conn.number, k))
        conn.write(wire.encode_frame(wire.reply_payload(SLOT_MACHINE, 1, b"")))
        return
    state["values"][OLYMPUS_SPIN_VALUE] -= k
    packs = conn.server.scenario.get("olympus_packs") or [0]
    served = []
    for _ in range(k):
        served.append(int(packs[conn.server.olympus_packs_served % len(packs)]))
        conn.server.olympus_packs_served += 1
    emit("SLOT %d %d %s" % (conn.number, k, " ".join(str(p) for p in served)))
    body = wire.Body().byte(k)
    for p in served:
        body.byte(p)
    conn.write(wire.encode_frame(wire.reply_payload(SLOT_MACHINE, 0, body.bytes())))


def battle_stars_for(conn, name, request):
    """What an event's battle was for (the connection's attribute name, taken once) and the stars
    of its end report; None when nothing waits or the report cannot be read."""
    pending = getattr(conn, name, None)
    setattr(conn, name, None)
    if pending is None:
        return None
    try:
        return pending, end_report_of(request[2])[1]
    except (ValueError, TypeError):
        return None


def olympus_book_stars(conn, request):
    booked = battle_stars_for(conn, "olympus_quest", request)
    if booked is None:
        return
    quest, stars = booked
    state = olympus_state(conn.server)
    rows = [q for q in state["quests"] if q[0] != quest]
    old = [q for q in state["quests"] if q[0] == quest]
    best = max([stars] + [q[1] for q in old])
    attacks = (old[0][2] if old else 0) + 1
    state["quests"] = sorted(rows + [[quest, max(0, min(3, best)), attacks]])
    emit("OLYMPUS STARS %d %d %d" % (conn.number, quest, best))


def on_battle_end(book):
    """Lets an event book its battle's end report (9003) before the ordinary answer to it."""
    answer = Connection.battle_end_answer

    def booked_then_answered(self, request):
        book(self, request)
        return answer(self, request)

    Connection.battle_end_answer = booked_then_answered


on_battle_end(olympus_book_stars)
CLAN_TROOP_ANSWERS.update({"olympus_info": olympus_info_answer, "olympus_attack": olympus_attack_answer,
                           "olympus_change": olympus_change_answer, "slot_machine": slot_machine_answer})
ACTION_ANSWERS.update({OLYMPUS_INFO: "olympus_info", OLYMPUS_ATTACK: "olympus_attack",
                       OLYMPUS_BUY_SPINS: "olympus_change", OLYMPUS_RESET: "olympus_change",
                       OLYMPUS_GIFT: "olympus_change", SLOT_MACHINE: "slot_machine"})
# ---- friends and messages -------------------------------------------------------------------
# The scenario's "friends" section: "ingame" rows [uid, name, level, trophies, town hall, clan id,
# clan avatar, clan name] (16013), "messages" rows [sender, name, text, time, message id] (16003),
# "gifts" rows [sender, name, gift id, time] with the day's "gifted" uids and "invites"/"calls"
# counters (16007), "invited" and "claimed" (16020), "attack_refused" (9036). 16002 answers a
# record for each asked messenger id (uid 7000 + its place); a friend gift (16010) prints
# "FRIEND GIFT conn uid" and is answered 0, as are 16005, 16011, 16014, 16015 (with the uid), 16017,
# 16018 and 16022; 16009 and 16021 answer the gift index 0 and 1 invitation counted.
FRIEND_ANSWERS = {16002: "friend_records", 16003: "friend_messages", 16005: "friend_ok", 16007: "friend_day",
                  16009: "friend_index", 16010: "friend_gift", 16011: "friend_ok", 16013: "friend_list",
                  16014: "friend_ok", 16015: "friend_answer", 16016: "friend_requests", 16017: "friend_ok",
                  16018: "friend_ok", 16020: "friend_counters", 16021: "friend_index", 16022: "friend_ok",
                  9036: "friend_attack"}


def friends_of(conn):
    section = conn.server.scenario.get("friends")
    return section if isinstance(section, dict) else {}


def friend_reply(conn, command, body=b"", error=0):
    conn.write(wire.encode_frame(wire.reply_payload(command, error, body)))


def friend_list_answer(conn, spec, request):
    rows = [r for r in friends_of(conn).get("ingame", []) if isinstance(r, list) and len(r) == 8]
    b = wire.Body().int(len(rows))
    for uid, name, level, trophies, town_hall, clan, avatar, clan_name in rows:
        b.int(uid).string(name).int(level).int(trophies).int(town_hall).int(clan)
        if clan:
            b.byte(avatar).string(clan_name)
    emit("FRIENDS %d %d" % (conn.number, len(rows)))
    friend_reply(conn, request[1], b.bytes())


def friend_records_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        ids = [r.string() for _ in range(r.byte())]
    except (ValueError, TypeError):
        emit("ERROR %d a messenger friends request without its ids" % conn.number)
        friend_reply(conn, request[1], b"", 1)
        return
    b = wire.Body().byte(len(ids))
    for i, messenger_id in enumerate(ids):
        b.string(messenger_id).int(7000 + i).string("m" + messenger_id).int(10).int(500).byte(5).double(0).int(0)
    friend_reply(conn, request[1], b.bytes())


def friend_messages_answer(conn, spec, request):
    rows = [r for r in friends_of(conn).get("messages", []) if isinstance(r, list) and len(r) == 5]
    b = wire.Body().byte(len(rows))
    for sender, name, text, time, message_id in rows:
        b.int(sender).string(name).int(0).string(text).double(time).int(message_id)
    friend_reply(conn, request[1], b.bytes())


def friend_requests_answer(conn, spec, request):
    friend_reply(conn, request[1], wire.Body().byte(0).bytes())


def friend_day_answer(conn, spec, request):
    f = friends_of(conn)
    gifted = [u for u in f.get("gifted", []) if isinstance(u, int)]
    gifts = [g for g in f.get("gifts", []) if isinstance(g, list) and len(g) == 4]
    b = wire.Body().byte(int(f.get("invites", 0))).byte(int(f.get("calls", 0))).byte(len(gifted))
    for uid in gifted:
        b.int(uid)
    b.byte(len(gifts))
    for sender, name, gift, time in gifts:
        b.int(sender).string(name).int(gift).double(time)
    friend_reply(conn, request[1], b.bytes())


def friend_counters_answer(conn, spec, request):
    f = friends_of(conn)
    claimed = [c for c in f.get("claimed", []) if isinstance(c, int)]
    b = wire.Body().int(int(f.get("invited_today", 0))).int(int(f.get("invited", 0))).byte(len(claimed))
    for c in claimed:
        b.int(c)
    friend_reply(conn, request[1], b.bytes())


def friend_index_answer(conn, spec, request):
    friend_reply(conn, request[1], wire.Body().int(0 if request[1] == 16009 else 1).bytes())


def friend_ok_answer(conn, spec, request):
    friend_reply(conn, request[1])


def friend_answer_answer(conn, spec, request):
    try:
        uid = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        friend_reply(conn, request[1], b"", 1)
        return
    friend_reply(conn, request[1], wire.Body().int(uid).bytes())


def friend_gift_answer(conn, spec, request):
    try:
        uid = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        emit("ERROR %d a friend gift without its friend" % conn.number)
        friend_reply(conn, request[1], b"", 1)
        return
    emit("FRIEND GIFT %d %d" % (conn.number, uid))
    friend_reply(conn, request[1])


def friend_attack_answer(conn, spec, request):
    if friends_of(conn).get("attack_refused"):
        emit("FRIEND ATTACK %d refused" % conn.number)
        friend_reply(conn, request[1], b"", 7)
        return
    record = conn.server.scenario.get("data", {}).get("battle") or {}
    emit("FRIEND ATTACK %d battle" % conn.number)
    friend_reply(conn, request[1])
    conn.write(wire.encode_frame(wire.reply_payload(FIND_BATTLE, 0, messages.encode("battle", record,
                                                                                 conn.server.scenario))))


CLAN_TROOP_ANSWERS.update({"friend_list": friend_list_answer, "friend_records": friend_records_answer,
                           "friend_messages": friend_messages_answer, "friend_requests": friend_requests_answer,
                           "friend_day": friend_day_answer, "friend_counters": friend_counters_answer,
                           "friend_index": friend_index_answer, "friend_ok": friend_ok_answer,
                           "friend_answer": friend_answer_answer, "friend_gift": friend_gift_answer,
                           "friend_attack": friend_attack_answer})
ACTION_ANSWERS.update(FRIEND_ANSWERS)


# ---- the rock maze's battles --------------------------------------------------------------------
# A maze battle asked for (9016, int scale) where the king stands on a battle point is answered 0
# and followed by the base "maze_base" (else "battle") as the ordinary battle (9001); the scenario's
# "errors" may refuse it ("9016": code, then no battle). Its end report (9003) books the attempt on
# that battle point, won with a star or more, so that the next state (7040) shows it.
# Lines: "MAZE BATTLE id col row", "MAZE BATTLE id refused", "MAZE RESULT id col row stars n".
MAZE_BATTLE = 9016
MAZE_BATTLE_POINT = 2


def maze_battle_answer(conn, spec, request):
    run = maze_run(conn.server)
    node = next((x for x in run["nodes"]
                 if x[0] == MAZE_BATTLE_POINT and x[1] == run["col"] and x[2] == run["row"] and not x[3]), None)
    error = scenario_error(conn, MAZE_BATTLE)
    if error or node is None:
        emit("MAZE BATTLE %d refused" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(MAZE_BATTLE, error or 1, b"")))
        return
    conn.maze_battle = node
    emit("MAZE BATTLE %d %d %d" % (conn.number, node[1], node[2]))
    send_event_battle(conn, MAZE_BATTLE, event_base(conn.server, "maze_base"))


def maze_book_battle(conn, request):
    booked = battle_stars_for(conn, "maze_battle", request)
    if booked is None:
        return
    node, stars = booked
    node[6] += 1
    if stars > 0:
        node[3] = 1
    emit("MAZE RESULT %d %d %d stars %d" % (conn.number, node[1], node[2], stars))


on_battle_end(maze_book_battle)
CLAN_TROOP_ANSWERS.update({"maze_battle": maze_battle_answer})
ACTION_ANSWERS.update({MAZE_BATTLE: "maze_battle"})


# ---- the bomber event ---------------------------------------------------------------------------
# The scenario's data "bomber": {"bombers": n, "charged": g, "chests": [chest indexes served in
# turn, 0 to 7]}, kept for the server's life. The state (7070) answers the bombers and the G
# charged; a spin (7069) without a bomber is refused (1), else it spends one and answers the next
# chest of "chests" (default 0). The scenario's "errors" may refuse either ("7069": code).
# Lines: "BOMBER INFO id bombers charged", "BOMBER SPIN id chest", "BOMBER SPIN id refused".
BOMBER_SPIN, BOMBER_INFO = 7069, 7070


def bomber_state(server):
    if not hasattr(server, "bomber_state"):
        record = server.scenario.get("data", {}).get("bomber") or {}
        server.bomber_state = {"bombers": int(record.get("bombers", 0)), "charged": int(record.get("charged", 0)),
                               "chests": [int(c) for c in record.get("chests", [0])] or [0], "served": 0}
    return server.bomber_state


def bomber_info_answer(conn, spec, request):
    state = bomber_state(conn.server)
    error = scenario_error(conn, BOMBER_INFO)
    if error:
        conn.write(wire.encode_frame(wire.reply_payload(BOMBER_INFO, error, b"")))
        return
    emit("BOMBER INFO %d %d %d" % (conn.number, state["bombers"], state["charged"]))
    body = wire.Body().int(state["bombers"]).int(state["charged"])
    conn.write(wire.encode_frame(wire.reply_payload(BOMBER_INFO, 0, body.bytes())))


def bomber_spin_answer(conn, spec, request):
    state = bomber_state(conn.server)
    error = scenario_error(conn, BOMBER_SPIN)
    if error or state["bombers"] < 1:
        emit("BOMBER SPIN %d refused" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(BOMBER_SPIN, error or 1, b"")))
        return
    state["bombers"] -= 1
    chest = state["chests"][state["served"] % len(state["chests"])]
    state["served"] += 1
    emit("BOMBER SPIN %d %d" % (conn.number, chest))
    conn.write(wire.encode_frame(wire.reply_payload(BOMBER_SPIN, 0, wire.Body().byte(chest).bytes())))


CLAN_TROOP_ANSWERS.update({"bomber_info": bomber_info_answer, "bomber_spin": bomber_spin_answer})
ACTION_ANSWERS.update({BOMBER_INFO: "bomber_info", BOMBER_SPIN: "bomber_spin"})
# ---- the goat event ----------------------------------------------------------------------------
# One stable per server from the scenario's "goat": its "level", "medals", "score", "food" (not
# sent: the client counts its own), the free gift taken or not ("gift_taken"), the goats
# ([id, level, giver id, giver name]), what a harvest gives ("harvest": [type, level, count], the
# medals as type 1001) and the ranking ("rank": [user id, name, clan id, clan name, emblem, score]).
# The scenario's "errors" may refuse 7031, 7032, 7036 and 7038 by their command.
GOAT_INFO, GOAT_FREE, GOAT_BUY, GOAT_FOOD, GOAT_DROP = 7029, 7030, 7031, 7032, 7033
GOAT_LUCKY, GOAT_FEED, GOAT_HARVEST, GOAT_STABLE, GOAT_RANK = 7035, 7036, 7037, 7038, 7039


def goat_stable(server):
    stable = getattr(server, "goat_stable", None)
    if stable is None:
        spec = server.scenario.get("goat", {})
        stable = {"level": int(spec.get("level", 1)), "medals": int(spec.get("medals", 0)),
                  "score": int(spec.get("score", 0)), "gift_taken": bool(spec.get("gift_taken", True)),
                  "goats": [list(g) for g in spec.get("goats", [])], "sent": [], "next_id": 900,
                  "harvest": [list(map(int, h)) for h in spec.get("harvest", [[1001, 1, 5]])],
                  "rank": [list(r) for r in spec.get("rank", [])]}
        server.goat_stable = stable
    return stable


def goat_rows(b, goats):
    b.byte(len(goats))
    for goat_id, level, giver, name in goats:
        b.int(int(goat_id)).byte(int(level)).int(int(giver)).string(str(name))
    return b


def goat_info_answer(conn, spec, request):
    stable = goat_stable(conn.server)
    b = wire.Body().byte(stable["level"]).bool(stable["gift_taken"]).int(stable["medals"]).int(stable["score"])
    b.byte(0).byte(len(stable["sent"]))
    for user in stable["sent"]:
        b.int(user)
    b.byte(0)
    goat_rows(b, stable["goats"]).int(0)
    emit("GOAT INFO %d goats %d stable %d" % (conn.number, len(stable["goats"]), stable["level"]))
    conn.write(wire.encode_frame(wire.reply_payload(GOAT_INFO, 0, b.bytes())))


def goat_new(stable, n):
    made = []
    for _ in range(n):
        stable["next_id"] += 1
        made.append([stable["next_id"], 1, 0, ""])
    stable["goats"] += made
    return made


def goat_free_answer(conn, spec, request):
    stable = goat_stable(conn.server)
    command = request[1]
    error = scenario_error(conn, command)
    if command == GOAT_FREE:
        if stable["gift_taken"]:
            error = error or 1
        stable["gift_taken"] = True
    if error:
        conn.write(wire.encode_frame(wire.reply_payload(command, error, b"")))
        return
    made = goat_new(stable, 2 if command == GOAT_FREE else 1)
    emit("GOAT GIVEN %d %d" % (conn.number, len(made)))
    conn.write(wire.encode_frame(wire.reply_payload(command, 0, goat_rows(wire.Body(), made).bytes())))


def goat_code_answer(conn, spec, request):
    command = request[1]
    error = scenario_error(conn, command)
    stable = goat_stable(conn.server)
    if command == GOAT_STABLE and not error:
        stable["level"] = min(stable["level"] + 1, 4)
    emit("GOAT CODE %d %d %d" % (conn.number, command, error))
    conn.write(wire.encode_frame(wire.reply_payload(command, error, b"")))


def goat_drop_answer(conn, spec, request):
    try:
        user = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        conn.write(wire.encode_frame(wire.reply_payload(GOAT_DROP, 1, b"")))
        return
    stable = goat_stable(conn.server)
    if user in stable["sent"]:
        conn.write(wire.encode_frame(wire.reply_payload(GOAT_DROP, 4, b"")))
        return
    stable["sent"].append(user)
    emit("GOAT SENT %d %d" % (conn.number, user))
    body = wire.Body().int(user).byte(1).byte(31).byte(1).int(3).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(GOAT_DROP, 0, body)))


def goat_lucky_answer(conn, spec, request):
    body = wire.Body().byte(1).byte(31).byte(1).short(5).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(GOAT_LUCKY, 0, body)))


def goat_harvest_answer(conn, spec, request):
    stable = goat_stable(conn.server)
    try:
        goat_id = wire.Reader(request[2]).int()
    except (ValueError, TypeError):
        conn.write(wire.encode_frame(wire.reply_payload(GOAT_HARVEST, 1, b"")))
        return
    if not any(int(g[0]) == goat_id for g in stable["goats"]):
        emit("GOAT HARVEST %d %d unknown" % (conn.number, goat_id))
        conn.write(wire.encode_frame(wire.reply_payload(GOAT_HARVEST, 1, b"")))
        return
    stable["goats"] = [g for g in stable["goats"] if int(g[0]) != goat_id]
    b = wire.Body().int(goat_id).byte(len(stable["harvest"]))
    for t, level, count in stable["harvest"]:
        b.short(t).byte(level).short(count)
        if t == 1001:
            stable["medals"] += count
            stable["score"] += count
    emit("GOAT HARVEST %d %d" % (conn.number, goat_id))
    conn.write(wire.encode_frame(wire.reply_payload(GOAT_HARVEST, 0, b.bytes())))


def goat_rank_answer(conn, spec, request):
    rows = goat_stable(conn.server)["rank"]
    b = wire.Body().int(len(rows))
    for user, name, clan, clan_name, emblem, score in rows:
        b.int(int(user)).string(str(name)).int(int(clan)).string(str(clan_name)).int(int(emblem)).int(int(score))
    conn.write(wire.encode_frame(wire.reply_payload(GOAT_RANK, 0, b.bytes())))


CLAN_TROOP_ANSWERS.update({"goat_info": goat_info_answer, "goat_free": goat_free_answer,
                           "goat_code": goat_code_answer, "goat_drop": goat_drop_answer,
                           "goat_lucky": goat_lucky_answer, "goat_harvest": goat_harvest_answer,
                           "goat_rank": goat_rank_answer})
ACTION_ANSWERS.update({GOAT_INFO: "goat_info", GOAT_FREE: "goat_free", GOAT_BUY: "goat_free",
                       GOAT_FOOD: "goat_code", GOAT_FEED: "goat_code", GOAT_STABLE: "goat_code",
                       GOAT_DROP: "goat_drop", GOAT_LUCKY: "goat_lucky", GOAT_HARVEST: "goat_harvest",
                       GOAT_RANK: "goat_rank"})
# ---- the resource-island event --------------------------------------------------------------------
# The state is the scenario's data "res_island": "tickets" [gold, elixir, dark elixir], "swords",
# "bought" [gold, elixir, dark elixir], "totals" [gold, elixir, dark elixir], "daily_gift", the
# tier prices "tiers" (tickets per purchase, by tier) and the three "rankings" lists of rows
# [uid, name, clan id, clan name, avatar, value]; kept for the server's life. 7063 answers it; a
# ticket bought (7064, byte kind) adds the tier's tickets and one bought, unless "res_island_refuses"
# lists the command (then 1 and nothing changes); swords bought (7065, byte n) add n. A raid
# (9037, byte kind, int scale) with a ticket of that kind is answered 0, takes the ticket and is
# followed by the base "res_island_base" (else "battle") as the battle description (9001); without
# one it is refused with 1. 7066 answers the three lists.
# Lines: "RES ISLAND INFO id", "RES ISLAND BUY id command kind|n ok|refused",
# "RES ISLAND RAID id kind", "RES ISLAND RAID id kind refused".
RES_ISLAND_INFO, RES_ISLAND_TICKET, RES_ISLAND_SWORD, RES_ISLAND_RANKING = 7063, 7064, 7065, 7066
RES_ISLAND_ATTACK = 9037
RES_ISLAND_KINDS = (50, 51, 52)


def res_island_state(server):
    if not hasattr(server, "res_island_state"):
        record = server.scenario.get("data", {}).get("res_island") or {}
        state = json.loads(json.dumps(record))
        for key in ("tickets", "bought", "totals"):
            state[key] = (list(state.get(key, [])) + [0, 0, 0])[:3]
        state.setdefault("swords", 0)
        state.setdefault("tiers", [1, 2, 3])
        state["rankings"] = (list(state.get("rankings", [])) + [[], [], []])[:3]
        server.res_island_state = state
    return server.res_island_state


def res_island_reply(conn, command, error, body=b""):
    conn.write(wire.encode_frame(wire.reply_payload(command, error, body)))


def res_island_info_answer(conn, spec, request):
    state = res_island_state(conn.server)
    b = wire.Body()
    for n in state["tickets"] + [state["swords"]] + state["bought"] + state["totals"]:
        b.int(int(n))
    b.bool(bool(state.pop("daily_gift", False)))
    emit("RES ISLAND INFO %d" % conn.number)
    res_island_reply(conn, RES_ISLAND_INFO, 0, b.bytes())


def res_island_buy_answer(conn, spec, request):
    command = request[1]
    state = res_island_state(conn.server)
    refused = str(command) in [str(c) for c in conn.server.scenario.get("res_island_refuses", [])]
    try:
        n = wire.Reader(request[2]).byte()
    except (ValueError, TypeError):
        n, refused = -1, True
    if command == RES_ISLAND_TICKET and not refused:
        if n not in RES_ISLAND_KINDS or state["bought"][n - 50] >= len(state["tiers"]):
            refused = True
        else:
            k = n - 50
            state["tickets"][k] += int(state["tiers"][state["bought"][k]])
            state["bought"][k] += 1
    elif command == RES_ISLAND_SWORD and not refused:
        if n <= 0:
            refused = True
        else:
            state["swords"] += n
    emit("RES ISLAND BUY %d %d %d %s" % (conn.number, command, n, "refused" if refused else "ok"))
    res_island_reply(conn, command, 1 if refused else 0)


def res_island_attack_answer(conn, spec, request):
    state = res_island_state(conn.server)
    try:
        kind = wire.Reader(request[2]).byte()
    except (ValueError, TypeError):
        kind = -1
    if kind not in RES_ISLAND_KINDS or state["tickets"][kind - 50] <= 0:
        emit("RES ISLAND RAID %d %d refused" % (conn.number, kind))
        res_island_reply(conn, RES_ISLAND_ATTACK, 1)
        return
    state["tickets"][kind - 50] -= 1
    emit("RES ISLAND RAID %d %d" % (conn.number, kind))
    send_event_battle(conn, RES_ISLAND_ATTACK, event_base(conn.server, "res_island_base"))


def res_island_ranking_answer(conn, spec, request):
    b = wire.Body()
    for rows in res_island_state(conn.server)["rankings"]:
        rows = [r for r in rows if isinstance(r, list) and len(r) == 6][:255]
        b.byte(len(rows))
        for uid, name, clan, clan_name, avatar, value in rows:
            b.int(uid).string(name).int(clan)
            if clan > 0:
                b.string(clan_name).byte(avatar)
            b.int(value)
    res_island_reply(conn, RES_ISLAND_RANKING, 0, b.bytes())


CLAN_TROOP_ANSWERS.update({"res_island_info": res_island_info_answer, "res_island_buy": res_island_buy_answer,
                           "res_island_attack": res_island_attack_answer,
                           "res_island_ranking": res_island_ranking_answer})
ACTION_ANSWERS.update({RES_ISLAND_INFO: "res_island_info", RES_ISLAND_TICKET: "res_island_buy",
                       RES_ISLAND_SWORD: "res_island_buy", RES_ISLAND_ATTACK: "res_island_attack",
                       RES_ISLAND_RANKING: "res_island_ranking"})
# ---- the regional payments -------------------------------------------------------------------
# 12003 (int provider, string country, int amount, five strings): {int result, string code, string
#        address, int receive type}: the result of the scenario's "sea_results" for the provider
#        (decimal key; default 1), a code "SEA<n>" counted per server, the address of
#        "sea_addresses" for the provider (default empty) and receive type 45 for provider 45, else
#        0; prints "PAYMENT SEA provider country amount result" (never the card texts).
# 12007 (string network, string tag, string amount): {string, int status, string message, string}
#        and, for status 1, {string text, string number}, from the scenario's "sms_payment"
#        ({"status", "message", "text", "number"}; default status 1, text "BRK <amount>", number
#        "8079"); prints "PAYMENT SMS network tag amount status".
# 12006 (string kind, string serial, string code, string tag): {string, int status, string message,
#        string} from "card_payment" ({"status", "message"}; default 1); prints "PAYMENT CARD kind
#        tag status" (never the serial or the code). The first card top-up of a server that goes
#        through (status 1) is followed by the first top-up's push, 1041 {bool true}, unless the
#        scenario's "card_payment" has "first_top_up": false; prints "FIRST TOP UP card".
# The card requests' bodies are printed as their lengths alone.
SEA_PAYMENT, CARD_PAYMENT, SMS_PAYMENT, FIRST_TOP_UP = 12003, 12006, 12007, 1041
PERSONAL_COMMANDS = PERSONAL_COMMANDS + (SEA_PAYMENT, CARD_PAYMENT)
SEA_COUNTER = [0]
MALAY_WEB_PROVIDER = 45


def sea_payment_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        provider, country, amount = r.int(), r.string(), r.int()
        for _ in range(5):
            r.string()
    except ValueError:
        emit("ERROR %d a regional payment without its body" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(SEA_PAYMENT, 1, b"")))
        return
    scenario = conn.server.scenario
    result = int((scenario.get("sea_results") or {}).get(str(provider), 1))
    address = str((scenario.get("sea_addresses") or {}).get(str(provider), ""))
    with conn.server.lock:
        SEA_COUNTER[0] += 1
        code = "SEA%d" % SEA_COUNTER[0]
    receive = MALAY_WEB_PROVIDER if provider == MALAY_WEB_PROVIDER else 0
    emit("PAYMENT SEA %d %s %d %d" % (provider, country, amount, result))
    body = wire.Body().int(result).string(code).string(address).int(receive).bytes()
    conn.write(wire.encode_frame(wire.reply_payload(SEA_PAYMENT, 0, body)))


def sms_payment_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        network, tag, amount = r.string(), r.string(), r.string()
    except ValueError:
        emit("ERROR %d a portal SMS payment without its body" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(SMS_PAYMENT, 1, b"")))
        return
    answer = dict(conn.server.scenario.get("sms_payment") or {}, **{k: v for k, v in spec.items() if k != "action"})
    status = int(answer.get("status", 1))
    emit("PAYMENT SMS %s %s %s %d" % (network, tag, amount, status))
    body = wire.Body().string("").int(status).string(str(answer.get("message", ""))).string("")
    if status == 1:
        body.string(str(answer.get("text", "BRK %s" % amount))).string(str(answer.get("number", "8079")))
    conn.write(wire.encode_frame(wire.reply_payload(SMS_PAYMENT, 0, body.bytes())))


def card_payment_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        kind, _, _, tag = r.string(), r.string(), r.string(), r.string()
    except ValueError:
        emit("ERROR %d a portal card payment without its body" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(CARD_PAYMENT, 1, b"")))
        return
    answer = dict(conn.server.scenario.get("card_payment") or {}, **{k: v for k, v in spec.items() if k != "action"})
    status = int(answer.get("status", 1))
    emit("PAYMENT CARD %s %s %d" % (kind, tag, status))
    body = wire.Body().string("").int(status).string(str(answer.get("message", ""))).string("").bytes()
    conn.write(wire.encode_frame(wire.reply_payload(CARD_PAYMENT, 0, body)))
    if status != 1 or not answer.get("first_top_up", True):
        return
    with conn.server.lock:
        first = not getattr(conn.server, "card_topped_up", False)
        conn.server.card_topped_up = True
    if first:
        emit("FIRST TOP UP card")
        conn.write(wire.encode_frame(wire.reply_payload(FIRST_TOP_UP, 0, wire.Body().bool(True).bytes())))


CLAN_TROOP_ANSWERS.update({"sea_payment": sea_payment_answer, "sms_payment": sms_payment_answer,
                           "card_payment": card_payment_answer})
ACTION_ANSWERS.update({SEA_PAYMENT: "sea_payment", SMS_PAYMENT: "sms_payment", CARD_PAYMENT: "card_payment"})
# ---- the rose event's chest and shops ------------------------------------------------------------
# A chest draw (7015: int chest item id, byte first) is answered with the next of the scenario's
# "rose" "chest_positions" (in turn, from the first again after a finish, 7016, which also takes one
# chest of type 21 from the stock); the scenario's "errors" may refuse it. A seed purchase (7014)
# adds "seeds_per_buy" (default 5) seeds of type 20 to the stock; a medal exchange (7017: int medal
# item id, byte 1 for a decoration) takes "medal_cost" (default 30) medals from that stack and
# answers the scenario's "decoration" (default 32) or a random gift.
# Lines: "CHEST DRAW id item first pos", "CHEST DRAW id refused", "CHEST FINISH id left n",
# "BUY SEED id", "MEDAL EXCHANGE id item deco d".
BUY_SEED, OPEN_CHEST, FINISH_OPEN_CHEST, EXCHANGE_MEDAL = 7014, 7015, 7016, 7017
ROSE_CHEST_TYPE, ROSE_SEED_TYPE = 21, 20


def rose_settings(server):
    rose = server.scenario.get("rose", {})
    return rose if isinstance(rose, dict) else {}


def chest_draw_answer(conn, spec, request):
    error = scenario_error(conn, OPEN_CHEST)
    try:
        r = wire.Reader(request[2])
        item, first = r.int(), r.byte()
    except (ValueError, TypeError):
        item, first, error = None, None, error or 1
    positions = [p for p in rose_settings(conn.server).get("chest_positions", []) if isinstance(p, int)]
    if error or not positions:
        emit("CHEST DRAW %d refused" % conn.number)
        conn.write(wire.encode_frame(wire.reply_payload(OPEN_CHEST, error or 1, b"")))
        return
    drawn = getattr(conn.server, "chest_draws", 0)
    conn.server.chest_draws = drawn + 1
    position = positions[drawn % len(positions)] & 0xFF
    emit("CHEST DRAW %d %d %d %d" % (conn.number, item, first, position))
    conn.write(wire.encode_frame(wire.reply_payload(OPEN_CHEST, 0, wire.Body().byte(position).bytes())))


def chest_finish_answer(conn, spec, request):
    conn.server.chest_draws = 0
    row = spend_item(conn.server, lambda row: row[1] == ROSE_CHEST_TYPE and row[3] > 0, 1)
    emit("CHEST FINISH %d left %d" % (conn.number, row[3] if row else 0))


def buy_seed_answer(conn, spec, request):
    per_buy = int(rose_settings(conn.server).get("seeds_per_buy", 5))
    stock = item_stock(conn.server)
    row = next((r for r in stock if r[1] == ROSE_SEED_TYPE), None)
    if row is None:
        stock.append([700 + len(stock), ROSE_SEED_TYPE, 1, per_buy])
    else:
        row[3] += per_buy
    emit("BUY SEED %d" % conn.number)
    conn.write(wire.encode_frame(wire.reply_payload(BUY_SEED, 0, b"")))


def exchange_medal_answer(conn, spec, request):
    try:
        r = wire.Reader(request[2])
        item, deco = r.int(), r.byte()
    except (ValueError, TypeError):
        conn.write(wire.encode_frame(wire.reply_payload(EXCHANGE_MEDAL, 1, b"")))
        return
    cost = int(rose_settings(conn.server).get("medal_cost", 30))
    row = next((x for x in item_stock(conn.server) if x[0] == item and x[3] >= cost), None)
    if row is None:
        emit("MEDAL EXCHANGE %d %d refused" % (conn.number, item))
        conn.write(wire.encode_frame(wire.reply_payload(EXCHANGE_MEDAL, 1, b"")))
        return
    row[3] -= cost
    emit("MEDAL EXCHANGE %d %d deco %d" % (conn.number, item, deco))
    body = wire.Body().bool(bool(deco))
    if deco:
        body.byte(int(rose_settings(conn.server).get("decoration", 32)) & 0xFF)
    conn.write(wire.encode_frame(wire.reply_payload(EXCHANGE_MEDAL, 0, body.bytes())))


CLAN_TROOP_ANSWERS.update({"chest_draw": chest_draw_answer, "chest_finish": chest_finish_answer,
                           "buy_seed": buy_seed_answer, "exchange_medal": exchange_medal_answer})
ACTION_ANSWERS.update({OPEN_CHEST: "chest_draw", FINISH_OPEN_CHEST: "chest_finish", BUY_SEED: "buy_seed",
                       EXCHANGE_MEDAL: "exchange_medal"})


def main():
    args = serving.arguments("Loopback game server").parse_args()
    scenario, idle = serving.scenario_of(args)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(16)
    port = listener.getsockname()[1]
    serving.announce(port, args.port_file)

    server = Server(scenario, idle)
    if not args.no_stdin:
        threading.Thread(target=server.control, args=(sys.stdin,), daemon=True).start()
    server.serve(listener, os.getppid())
    listener.close()


if __name__ == "__main__":
    main()
