"""Encoders of the main-road replies of the game server, from plain records (dictionaries).

Used by game_server.py for scenario actions of the form
    {"command": 1001, "message": "player_info", "ref": "player"}
which encode the record scenario["data"]["player"] (or an inline "data" record) as the reply
body, and by `python3 messages.py seeds <scenario> <corpus-dir>` to write the scenario's replies
as fuzz seeds. Missing fields default to 0, empty text or empty lists. Written from the protocol
tables, independently of the client's classes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wire  # noqa: E402


def _g(rec, key, default=0):
    v = rec.get(key, default) if rec else default
    return default if v is None else v


def _each(count, items, write):
    """The number of items through `count` (the body's byte, short or int), then write(item) for each."""
    count(len(items))
    for item in items:
        write(item)


def _rows(count, rows, write):
    """As _each, for rows of fields: write(*row)."""
    _each(count, rows, lambda row: write(*row))


def _fixed(write, values, n):
    """Exactly n values through `write`: missing ones are 0, extra ones are left out."""
    for v in (list(values) + [0] * n)[:n]:
        write(v)


def _head(b, o):
    b.int(_g(o, "id")).string(_g(o, "type", "")).double(_g(o, "start")).double(_g(o, "second"))
    b.byte(_g(o, "state", 2)).byte(_g(o, "level", 1)).byte(_g(o, "x")).byte(_g(o, "y"))


def _tail(b, o):
    b.double(_g(o, "reduction_time")).short(_g(o, "reduction_items")).int(_g(o, "reduction_seconds"))


def player_info(p):
    b = wire.Body()
    b.int(_g(p, "user_id")).string(_g(p, "name", "")).int(_g(p, "exp")).int(_g(p, "level"))
    b.int(_g(p, "trophies")).int(_g(p, "gold")).double(_g(p, "coin")).int(_g(p, "elixir"))
    b.int(_g(p, "dark_elixir")).double(_g(p, "last_online")).double(_g(p, "shield_end"))
    b.double(_g(p, "time_c")).double(_g(p, "server_time")).int(_g(p, "last_object_id"))
    b.int(_g(p, "tutorial_step")).int(_g(p, "clan_id"))
    block = p.get("block_p")
    b.bool(block is not None)
    if block is not None:
        for v in block:
            b.double(v)
    b.bool(_g(p, "first_flag", False)).double(_g(p, "time_e")).int(_g(p, "payment_count"))
    b.double(_g(p, "time_g")).string(_g(p, "social_id", "")).double(_g(p, "clan_leave_time"))
    b.double(_g(p, "time_i")).short(_g(p, "name_changes")).int(_g(p, "uranium"))
    b.byte(_g(p, "source")).int(_g(p, "value_k")).int(_g(p, "value_l")).double(_g(p, "time_m"))
    b.double(_g(p, "grateful_start")).double(_g(p, "grateful_end")).byte(_g(p, "theme"))
    _each(b.byte, _g(p, "small_numbers", []), b.byte)
    _rows(b.byte, _g(p, "clan_skills", []), lambda skill, level: b.byte(skill).byte(level))
    b.int(_g(p, "uranium_this_week")).double(_g(p, "installed_time")).bool(_g(p, "special_charging", False))
    return b.bytes()


def city(c, shown_player_has_clan=None):
    """The 1002 body. The castle ends with the clan's avatar and name when the shown player has a
    clan (the player record's clan id above 0); pass it or set "shown_player_has_clan"."""
    if shown_player_has_clan is None:
        shown_player_has_clan = bool(_g(c, "shown_player_has_clan", False))
    b = wire.Body()
    b.short(0)
    th = _g(c, "town_hall", {"id": 1, "type": "TOW_1"})
    _head(b, th)
    _tail(b, th)

    def section(key, write):
        _each(b.short, _g(c, key, []), write)

    def queue(o):
        _rows(b.short, _g(o, "queue", []), lambda t, n: b.string(t).short(n))

    def type_levels(key):
        _rows(b.short, _g(c, key, []), lambda t, lvl: b.string(t).byte(lvl))

    def head_tail(o):
        _head(b, o)
        _tail(b, o)

    _write_barracks(b, _g(c, "barracks", []))
    section("army_camps", head_tail)
    type_levels("research")
    lab = c.get("laboratory")
    b.short(1 if lab else 0)
    if lab:
        _head(b, lab)
        b.string(_g(lab, "research", "")).short(_g(lab, "research_items")).int(_g(lab, "research_seconds"))
        _tail(b, lab)
    section("resources", head_tail)
    section("storages", head_tail)
    section("defences", head_tail)
    section("walls", lambda o: b.int(_g(o, "id")).string(_g(o, "type", "WAL_1")).byte(_g(o, "level", 1))
            .byte(_g(o, "x")).byte(_g(o, "y")))
    castle = c.get("clan_castle")
    b.short(1 if castle else 0)
    if castle:
        head_tail(castle)
        b.double(_g(castle, "last_request")).byte(0)
        _rows(b.short, _g(castle, "troops", []), lambda t, lvl, n: b.string(t).byte(lvl).short(n))
        if shown_player_has_clan:
            b.byte(_g(castle, "clan_avatar")).string(_g(castle, "clan_name", ""))
    section("builder_huts", lambda o: b.int(_g(o, "id")).string(_g(o, "type", "BDH_1")).byte(_g(o, "x"))
            .byte(_g(o, "y")).int(_g(o, "target_id")).string(_g(o, "target_type", "")).double(_g(o, "job_end")))
    section("traps", head_tail)
    section("grave_stones", lambda o: b.short(_g(o, "cell")).byte(_g(o, "kind")))
    factory = c.get("spell_factory")
    b.short(1 if factory else 0)
    if factory:
        _head(b, factory)
        queue(factory)
        _tail(b, factory)
    type_levels("spells")

    def decoration(o):
        b.int(_g(o, "id")).string(_g(o, "type", "DEC_1")).double(_g(o, "start"))
        b.byte(_g(o, "state", 2)).byte(_g(o, "level", 1)).byte(_g(o, "x")).byte(_g(o, "y"))
        b.byte(_g(o, "value_a")).byte(_g(o, "value_b"))
        _rows(b.byte, _g(o, "jewels", []), lambda slot, jtype, lvl: b.byte(slot).byte(jtype).byte(lvl))

    section("decorations", decoration)

    def altar(o):
        _head(b, o)
        b.double(_g(o, "reduction_time")).short(_g(o, "health")).double(_g(o, "health_time"))
        b.bool(_g(o, "hero_flag", False)).short(_g(o, "reduction_items")).int(_g(o, "reduction_seconds"))

    section("hero_altars", altar)
    section("hero_altars_2", altar)

    def rose(o):
        b.int(_g(o, "id")).string(_g(o, "type", "ROS_1")).double(_g(o, "start")).double(_g(o, "second"))
        b.byte(_g(o, "value")).byte(0).byte(_g(o, "x")).byte(_g(o, "y"))
        _tail(b, o)

    section("roses", rose)
    section("hero_altars_3", altar)
    _rows(b.short, _g(c, "defence_modes", []), lambda oid, mode: b.int(oid).byte(mode))
    return b.bytes()


def _write_barracks(b, items):
    """Short n, then n barracks (head, queue, tail): the city's section and the 11014 body."""

    def barrack(o):
        _head(b, o)
        _rows(b.short, _g(o, "queue", []), lambda t, n: b.string(t).short(n))
        _tail(b, o)

    _each(b.short, items, barrack)


def barracks(c):
    """The 11014 body: the barracks as the city writes them; from a city record (its "barracks")
    or a list of barrack records."""
    b = wire.Body()
    _write_barracks(b, c if isinstance(c, list) else _g(c, "barracks", []))
    return b.bytes()


def troops(t):
    b = wire.Body()
    items = t if isinstance(t, list) else _g(t, "troops", [])
    _rows(b.int, items, lambda kind, n: b.string(kind).short(n))
    return b.bytes()


def _buildings(b, items):
    def building(o):
        b.int(_g(o, "id")).string(_g(o, "type", "")).int(_g(o, "cell")).int(_g(o, "level", 1))
        b.int(_g(o, "gold")).int(_g(o, "elixir")).int(_g(o, "dark_elixir")).int(_g(o, "state", 2))

    _each(b.int, items, building)


def _small_troops(b, items):
    _rows(b.int, items, lambda t, lvl, n: b.string(t).byte(lvl).short(n))


def _int_troops(b, items):
    _rows(b.int, items, lambda t, lvl, n: b.string(t).int(lvl).int(n))


def _ints(b, items):
    _each(b.int, items, b.int)


def _modes(b, items):
    _rows(b.int, items, lambda oid, mode: b.int(oid).byte(mode))


def battle(d):
    b = wire.Body()
    b.int(_g(d, "opponent_id")).string(_g(d, "opponent_name", ""))
    b.int(_g(d, "trophies_win")).int(_g(d, "trophies_lose")).bool(_g(d, "no_next", False))
    b.string(_g(d, "attacker_clan", "")).int(_g(d, "attacker_avatar"))
    b.string(_g(d, "defender_clan", "")).int(_g(d, "defender_avatar"))
    _buildings(b, _g(d, "buildings", []))
    _int_troops(b, _g(d, "army", []))
    _small_troops(b, _g(d, "attacker_clan_troops", []))
    _small_troops(b, _g(d, "defender_clan_troops", []))
    _ints(b, _g(d, "hero_values", []))
    _fixed(b.double, _g(d, "bonuses", []), 7)
    b.int(_g(d, "rock_maze_seeds")).int(_g(d, "uranium"))
    b.string(_g(d, "third_hero", "")).short(_g(d, "olympus", -1))
    _small_troops(b, _g(d, "olympus_troops", []))
    _modes(b, _g(d, "defence_modes", []))
    b.byte(_g(d, "theme"))
    _each(b.int, _g(d, "texts", []), b.string)
    b.byte(_g(d, "bonus_ticket")).double(_g(d, "speed_bonus")).double(_g(d, "building_hp_bonus"))
    return b.bytes()


def _log(b, e):
    b.int(_g(e, "id")).int(_g(e, "opponent_id")).string(_g(e, "opponent_name", ""))
    b.string(_g(e, "opponent_clan", "")).int(_g(e, "opponent_avatar")).int(_g(e, "gold"))
    b.int(_g(e, "elixir")).int(_g(e, "dark_elixir")).int(_g(e, "opponent_trophies"))
    b.int(_g(e, "trophies")).int(_g(e, "stars")).int(_g(e, "percentage"))
    b.double(_g(e, "first_time")).double(_g(e, "battle_time")).int(_g(e, "opponent_level"))
    b.bool(_g(e, "flag_f", False)).bool(_g(e, "revenge", False))
    _fixed(b.double, _g(e, "values", []), 7)
    _int_troops(b, _g(e, "troops", []))


def replay_list(r):
    b = wire.Body()
    for key in ("defence", "attack"):
        _each(b.int, _g(r, key, []), lambda e: _log(b, e))

    def island(e):
        b.string(_g(e, "opponent_name", "")).string(_g(e, "opponent_clan", "")).int(_g(e, "opponent_avatar"))
        b.double(_g(e, "time")).int(_g(e, "uranium"))

    _each(b.int, _g(r, "islands", []), island)
    return b.bytes()


def replay(r):
    b = wire.Body()
    b.int(_g(r, "user_id")).string(_g(r, "opponent_name", "")).string(_g(r, "attacker_clan", ""))
    b.int(_g(r, "attacker_avatar")).string(_g(r, "defender_clan", "")).int(_g(r, "defender_avatar"))
    _fixed(b.int, _g(r, "values", []), 6)
    b.int(_g(r, "percentage")).double(_g(r, "start_time")).double(_g(r, "end_time")).int(_g(r, "end_tick"))
    _buildings(b, _g(r, "buildings", []))
    _rows(b.int, _g(r, "drops", []), lambda t, cell, lvl, tick: b.string(t).int(cell).int(lvl).int(tick))
    _int_troops(b, _g(r, "attacker_clan_troops", []))
    _int_troops(b, _g(r, "defender_clan_troops", []))
    _ints(b, _g(r, "hero_values", []))
    bonuses = list(_g(r, "bonuses", [])) + [0] * 7
    _fixed(b.double, bonuses[:4], 4)
    b.string(_g(r, "third_hero", ""))
    _fixed(b.double, bonuses[4:7], 3)
    _modes(b, _g(r, "defence_modes", []))
    b.byte(_g(r, "theme")).double(_g(r, "speed_bonus")).double(_g(r, "building_hp_bonus"))
    _rows(b.int, _g(r, "summon_levels", []), lambda t, lvl: b.string(t).byte(lvl))
    return b.bytes()


def single_map(s):
    b = wire.Body()
    b.int(_g(s, "first_value"))
    _each(b.int, _g(s, "points", []), lambda p: _fixed(b.int, p, 5))
    return b.bytes()


def items(i):
    b = wire.Body()
    entries = i if isinstance(i, list) else _g(i, "items", [])
    _rows(b.short, entries, lambda iid, itype, lvl, n: b.int(iid).byte(itype).byte(lvl).int(n))
    return b.bytes()


def cur_time(t):
    """A number, or a record with "time"; anything else (the game server's "clock") is 0 here."""
    if not isinstance(t, (int, float)):
        t = _g(t, "time") if isinstance(t, dict) else 0
    return wire.Body().double(t).bytes()


def _mail_gifts(b, gifts):
    """Int k, k x (byte group, int m, m x (byte item, int amount)); a gift is [group, [[item, amount]...]]."""
    _rows(b.int, gifts, lambda group, pairs: (b.byte(group),
                                              _rows(b.int, pairs, lambda item, n: b.byte(item).int(n))))


def mail_list(m):
    """The 4014 body: int n, n x (int value, string title, string body "<code>@<details>", double
    send time, double second time, the mail's gifts, int mail id)."""
    b = wire.Body()

    def mail(e):
        b.int(_g(e, "value")).string(_g(e, "title", "")).string(_g(e, "body", ""))
        b.double(_g(e, "send")).double(_g(e, "second"))
        _mail_gifts(b, _g(e, "gifts", []))
        b.int(_g(e, "id"))
    _each(b.int, m if isinstance(m, list) else _g(m, "mails", []), mail)
    return b.bytes()


def _notice_time(rec, entry):
    """An entry's "time", else the record's "now" (the server's clock) less the entry's "age"."""
    if "time" in entry:
        return entry["time"]
    return _g(rec, "now") - _g(entry, "age")


def medal_list(m):
    """The 7018 body: byte n, then n x (string name, double time)."""
    b = wire.Body()
    _each(b.byte, _g(m, "entries", []), lambda e: b.string(_g(e, "name", "")).double(_notice_time(m, e)))
    return b.bytes()


def statue_list(m):
    """The 7019 body: byte n, then n x (string name, byte kind, double time)."""
    b = wire.Body()
    _each(b.byte, _g(m, "entries", []),
          lambda e: b.string(_g(e, "name", "")).byte(_g(e, "kind")).double(_notice_time(m, e)))
    return b.bytes()


def holy_water(h):
    """The 4007 body: int receiver user id, string giver name."""
    return wire.Body().int(_g(h, "user_id")).string(_g(h, "name", "")).bytes()


def rose_event(r):
    """The 7013 body: short seeds, byte second value, bool daily-gift flag."""
    return wire.Body().short(_g(r, "seeds")).byte(_g(r, "second")).bool(bool(_g(r, "daily_gift", False))).bytes()


# Messages whose entry times may be given as ages before the server's clock.
CLOCKED = ("medal_list", "statue_list")

def transaction(t):
    """12001: the store transaction the server opened: its id (a double), the application data
    and a second text."""
    return wire.Body().double(_g(t, "id")).string(_g(t, "app_data", "")).string(_g(t, "extra", "")).bytes()


def sms_transaction(t):
    """12002: the SMS that pays the transaction: its text, then the number to send it to."""
    return wire.Body().string(_g(t, "text", "")).int(_g(t, "number")).bytes()


def receipts_checked(r):
    """12004: the transactions of the checked receipts (an int count, then their ids)."""
    b = wire.Body()
    _each(b.int, r if isinstance(r, list) else _g(r, "transactions", []), b.string)
    return b.bytes()


def purchase_checked(p):
    """12005: the checked store purchase: its two texts for the consumption."""
    return wire.Body().string(_g(p, "first", "")).string(_g(p, "second", "")).bytes()


def balance(b):
    """1010: the premium currency after an accepted card payment (a double)."""
    if not isinstance(b, (int, float)):
        b = _g(b, "balance") if isinstance(b, dict) else 0
    return wire.Body().double(b).bytes()


def promotion(p):
    """1025: a promotion: the bonus, then the balance (two ints)."""
    return wire.Body().int(_g(p, "promo")).int(_g(p, "balance")).bytes()


def _ranking_entries(b, players):
    _each(b.byte, players, lambda u: b.int(_g(u, "user_id")).string(_g(u, "name", "")).int(_g(u, "score")))


def top_farm(t):
    """13001: this week's farm ranking: int own score, byte rank, byte n, n x (int user id,
    string name, int score)."""
    b = wire.Body().int(_g(t, "own_score")).byte(_g(t, "rank"))
    _ranking_entries(b, _g(t, "players", []))
    return b.bytes()


def ranking(r):
    """1016: a player ranking: byte kind (0 trophies, 1 level), byte n, n x (int user id, int
    level, int trophies, string name, int clan id, string clan name, byte clan avatar, int attack
    wins, int defence wins, byte rank change)."""
    b = wire.Body().byte(_g(r, "kind"))
    _each(b.byte, _g(r, "players", []), lambda u: b.int(_g(u, "user_id")).int(_g(u, "level")).int(
        _g(u, "trophies")).string(_g(u, "name", "")).int(_g(u, "clan_id")).string(_g(u, "clan_name", "")).byte(
        _g(u, "clan_avatar")).int(_g(u, "attack_wins")).int(_g(u, "defence_wins")).byte(_g(u, "rank_change") & 0xFF))
    return b.bytes()


def last_top(t):
    """13004: last week's ranking: bool gift received, byte rank, then the players as 13001."""
    b = wire.Body().bool(bool(_g(t, "gift_received", False))).byte(_g(t, "rank"))
    _ranking_entries(b, _g(t, "players", []))
    return b.bytes()


def _war_clan(b, c):
    b.int(_g(c, "clan_id")).byte(_g(c, "avatar")).string(_g(c, "name", "")).byte(_g(c, "attacks"))
    b.short(_g(c, "stars"))


def _war_base_head(b, m):
    b.int(_g(m, "user_id")).string(_g(m, "name", "")).byte(_g(m, "value1")).byte(_g(m, "town_hall"))
    b.int(_g(m, "power")).short(_g(m, "level")).byte(_g(m, "attacks_used"))


def _war_attacks_and_best(b, m):
    _each(b.int, _g(m, "attacks", []),
          lambda a: b.int(_g(a, "user_id")).string(_g(a, "name", "")).byte(_g(a, "percent")).byte(_g(a, "stars")))
    best = _g(m, "best", {})
    b.int(_g(best, "user_id")).string(_g(best, "name", "")).byte(_g(best, "percent")).byte(_g(best, "stars"))


def _war_full_base(b, m):
    _war_base_head(b, m)
    b.byte(_g(m, "castle_capacity")).bool(bool(_g(m, "under_attack", False))).byte(_g(m, "value6"))
    b.byte(_g(m, "stars")).byte(_g(m, "value8")).byte(_g(m, "value9")).string(_g(m, "request", ""))
    _each(b.short, _g(m, "castle_troops", []),
          lambda t: b.string(_g(t, "type", "")).byte(_g(t, "level")).short(_g(t, "count")))
    _war_attacks_and_best(b, m)


def _war_short_base(b, m):
    _war_base_head(b, m)
    b.bool(bool(_g(m, "under_attack", False))).byte(_g(m, "value6"))
    _war_attacks_and_best(b, m)


def war_info(w):
    """15002: byte week day; bool first clan, then byte registered, the clan and its full member
    bases; bool second clan, then the clan and its short member bases."""
    b = wire.Body().byte(_g(w, "week_day"))
    first = _g(w, "first", None)
    b.bool(first is not None)
    if first is not None:
        b.byte(_g(w, "registered"))
        _war_clan(b, first)
        _each(b.byte, _g(first, "members", []), lambda m: _war_full_base(b, m))
    second = _g(w, "second", None)
    b.bool(second is not None)
    if second is not None:
        _war_clan(b, second)
        _each(b.byte, _g(second, "members", []), lambda m: _war_short_base(b, m))
    return b.bytes()


def war_city(c):
    """15003: a member's war city: text, user id, clan name, clan avatar, int; the buildings
    (type, level, x, y, id); four bonus doubles; the decorations' jewels; the defence modes."""
    b = wire.Body().string(_g(c, "text", "")).int(_g(c, "user_id")).string(_g(c, "clan_name", ""))
    b.byte(_g(c, "clan_avatar")).int(_g(c, "value"))
    _each(b.int, _g(c, "buildings", []), lambda o: b.string(_g(o, "type", "")).byte(_g(o, "level", 1))
          .byte(_g(o, "x")).byte(_g(o, "y")).int(_g(o, "id")))
    _fixed(b.double, _g(c, "bonuses", []), 4)
    _each(b.int, _g(c, "decorations", []), lambda d: (b.int(_g(d, "id")), _rows(b.int, _g(d, "jewels", []),
          lambda kind, level: b.byte(kind).byte(level))))
    _rows(b.int, _g(c, "modes", []), lambda building, mode: b.int(building).byte(mode))
    return b.bytes()


def tournament(t):
    """15021: int n clans (id, avatar, name); when n > 0, int g groups of (int k, k x (clan id and
    five ints)), then an int."""
    b = wire.Body()
    clans = _g(t, "clans", [])
    _each(b.int, clans, lambda c: b.int(_g(c, "clan_id")).byte(_g(c, "avatar")).string(_g(c, "name", "")))
    if clans:
        _each(b.int, _g(t, "groups", []),
              lambda g: _each(b.int, g, lambda e: _fixed(b.int, [_g(e, "clan_id")] + list(_g(e, "values", [])), 6)))
        b.int(_g(t, "value"))
    return b.bytes()


def tournament_members(t):
    """15022: byte n, n x int user id, bool flag."""
    b = wire.Body()
    _each(b.byte, _g(t, "user_ids", []), b.int)
    return b.bool(bool(_g(t, "flag", False))).bytes()


def daily_quest(q):
    """6003: int quest id, int level, four ints (progress, chest group, chest item, resets), int
    track position."""
    return wire.Body().int(_g(q, "id")).int(_g(q, "level")).int(_g(q, "progress")).int(_g(q, "chest_group")) \
        .int(_g(q, "chest_item")).int(_g(q, "resets")).int(_g(q, "step")).bytes()


def daily_bonus(d):
    """7004: byte day number, byte n, n x byte day received."""
    b = wire.Body().byte(_g(d, "day"))
    _each(b.byte, _g(d, "received", []), b.byte)
    return b.bytes()


def gift_list(g):
    """7010: byte n groups, each byte item type, byte m, m x (byte level, short count)."""
    b = wire.Body()

    def group(e):
        b.byte(_g(e, "type"))
        _rows(b.byte, _g(e, "levels", []), lambda level, count: b.byte(level).short(count))

    _each(b.byte, _g(g, "groups", []), group)
    return b.bytes()


def vic_star(v):
    """7020: short count, byte n, n x (byte list A, byte list B)."""
    b = wire.Body().short(_g(v, "count"))
    _rows(b.byte, _g(v, "pairs", []), lambda a, c: b.byte(a).byte(c))
    return b.bytes()


def card_event(c):
    """7025: three ints, byte n, n x int card, double time."""
    b = wire.Body()
    _fixed(b.int, _g(c, "values", []), 3)
    _each(b.byte, _g(c, "cards", []), b.int)
    return b.double(_g(c, "time")).bytes()


def month_gift(m):
    """7026: byte day count, short second value."""
    return wire.Body().byte(_g(m, "days")).short(_g(m, "second")).bytes()


def goat_rank(r):
    """7039: int n, n x (int user id, string name, int clan id, string clan name, int clan avatar,
    int score)."""
    b = wire.Body()
    _each(b.int, _g(r, "players", []),
          lambda e: b.int(_g(e, "user_id")).string(_g(e, "name", "")).int(_g(e, "clan_id"))
          .string(_g(e, "clan_name", "")).int(_g(e, "clan_avatar")).int(_g(e, "score")))
    return b.bytes()


def maze_chest(c):
    """7048: two ints, int n, n x (int type, int level, int count), bool bonus item."""
    b = wire.Body()
    _fixed(b.int, _g(c, "values", []), 2)
    _rows(b.int, _g(c, "items", []), lambda t, level, n: b.int(t).int(level).int(n))
    return b.bool(bool(_g(c, "bonus", False))).bytes()


def olympus(o):
    """7057: bool A, byte reset count, bool C, byte reset tickets, five ints, byte n, n x (byte quest
    index, byte stars, byte attacks), byte m, m x byte gift id received."""
    b = wire.Body().bool(bool(_g(o, "flag_a", False))).byte(_g(o, "resets")).bool(bool(_g(o, "flag_c", False)))
    b.byte(_g(o, "reset_tickets"))
    _fixed(b.int, _g(o, "values", []), 5)
    _rows(b.byte, _g(o, "quests", []), lambda i, stars, attacks: b.byte(i).byte(stars).byte(attacks))
    _each(b.byte, _g(o, "gifts", []), b.byte)
    return b.bytes()


def achievements(a):
    """8002: byte n, n x (byte id, byte level, byte value, int progress)."""
    b = wire.Body()
    _rows(b.byte, _g(a, "entries", []), lambda i, level, value, progress: b.byte(i).byte(level).byte(value)
          .int(progress))
    return b.bytes()


def clan_list(c):
    """3004 and 3017: int n, n x (int id, string name, byte avatar, byte type, byte members, int
    trophies), then n x (int id, byte level)."""
    b = wire.Body()
    clans = c if isinstance(c, list) else _g(c, "clans", [])
    _each(b.int, clans, lambda e: b.int(_g(e, "id")).string(_g(e, "name", "")).byte(_g(e, "avatar"))
          .byte(_g(e, "type")).byte(_g(e, "members")).int(_g(e, "trophies")))
    for e in clans:
        b.int(_g(e, "id")).byte(_g(e, "level"))
    return b.bytes()


def clan_detail(c):
    """3037: the clan head, its members, the clan's text, values, level, upgrade end and god, the
    standings (int k, k x (user, amount, rank)), the flag, last week's ranking (int k, k x three
    ints) and the last value."""
    b = wire.Body()
    b.int(_g(c, "id")).string(_g(c, "name", "")).byte(_g(c, "avatar")).byte(_g(c, "type"))
    b.int(_g(c, "required_trophies")).string(_g(c, "description", "")).int(_g(c, "trophies"))
    _each(b.byte, _g(c, "members", []), lambda m: b.int(_g(m, "user_id")).byte(_g(m, "title")).int(_g(m, "level"))
          .byte(_g(m, "town_hall")).int(_g(m, "trophies")).string(_g(m, "name", "")).int(_g(m, "donated"))
          .int(_g(m, "received")))
    b.string(_g(c, "text", "")).int(_g(c, "value_y")).int(_g(c, "uranium")).int(_g(c, "level"))
    b.double(_g(c, "upgrade_end")).string(_g(c, "god", ""))
    _rows(b.int, _g(c, "standings", []), lambda user, amount, rank: b.int(user).int(amount).int(rank))
    b.bool(_g(c, "flag", False))
    _rows(b.int, _g(c, "last_week", []), lambda x, y, z: b.int(x).int(y).int(z))
    b.int(_g(c, "value_w"))
    return b.bytes()


def _share(b, s):
    """Int replay id and, when above 0, opponent, opponent clan, avatar, percent, stars, trophies
    and the attack flag."""
    b.int(_g(s, "replay_id"))
    if _g(s, "replay_id") > 0:
        b.string(_g(s, "opponent", "")).string(_g(s, "opponent_clan", "")).byte(_g(s, "avatar"))
        b.byte(_g(s, "percent")).byte(_g(s, "stars")).int(_g(s, "trophies")).bool(_g(s, "attack", False))


def clan_chat(c):
    """4003: byte n, n x (int user, string text, double time, the share), then a double."""
    b = wire.Body()

    def line(e):
        b.int(_g(e, "user_id")).string(_g(e, "text", "")).double(_g(e, "time"))
        _share(b, _g(e, "share", {}))
    _each(b.byte, _g(c, "lines", []), line)
    b.double(_g(c, "time"))
    return b.bytes()


def troop_requests(r):
    """3013: byte n, n x (int user, string text, double time, byte filled, byte capacity, byte m,
    m x (string troop, byte level, short count))."""
    b = wire.Body()

    def request(e):
        b.int(_g(e, "user_id")).string(_g(e, "text", "")).double(_g(e, "time"))
        b.byte(_g(e, "filled")).byte(_g(e, "capacity"))
        _rows(b.byte, _g(e, "troops", []), lambda code, level, n: b.string(code).byte(level).short(n))
    _each(b.byte, r if isinstance(r, list) else _g(r, "requests", []), request)
    return b.bytes()


ENCODERS = {
    "mail_list": mail_list,
    "player_info": player_info,
    "city": city,
    "barracks": barracks,
    "troops": troops,
    "battle": battle,
    "replay_list": replay_list,
    "replay": replay,
    "single_map": single_map,
    "items": items,
    "cur_time": cur_time,
    "medal_list": medal_list,
    "statue_list": statue_list,
    "holy_water": holy_water,
    "rose_event": rose_event,
    "transaction": transaction,
    "sms_transaction": sms_transaction,
    "receipts_checked": receipts_checked,
    "purchase_checked": purchase_checked,
    "balance": balance,
    "promotion": promotion,
    "top_farm": top_farm,
    "ranking": ranking,
    "last_top": last_top,
    "war_info": war_info,
    "war_city": war_city,
    "tournament": tournament,
    "tournament_members": tournament_members,
    "daily_quest": daily_quest,
    "daily_bonus": daily_bonus,
    "gift_list": gift_list,
    "vic_star": vic_star,
    "card_event": card_event,
    "month_gift": month_gift,
    "goat_rank": goat_rank,
    "maze_chest": maze_chest,
    "olympus": olympus,
    "achievements": achievements,
    "clan_list": clan_list,
    "clan_detail": clan_detail,
    "clan_chat": clan_chat,
    "troop_requests": troop_requests,
}


# ---- the clan war's records: the history (15039), the ranking (15015), the war army (15019) and
# the attack notices (15009 somebody attacks, 15010 an attack ended)


def _war_history_side(b, s):
    b.int(_g(s, "clan_id")).string(_g(s, "name", "")).byte(_g(s, "avatar")).short(_g(s, "stars"))
    b.byte(_g(s, "attacks")).byte(_g(s, "wins")).short(_g(s, "destruction"))
    b.byte(_g(s, "one_star")).byte(_g(s, "two_stars")).byte(_g(s, "three_stars"))


def war_history(h):
    """15039: byte n; n x (long time, the clan's side, the opponent's, byte kind); byte reward key."""
    b = wire.Body()
    _each(b.byte, _g(h, "wars", []), lambda w: (b.long(_g(w, "time")), _war_history_side(b, _g(w, "clan", {})),
                                               _war_history_side(b, _g(w, "enemy", {})), b.byte(_g(w, "kind"))))
    b.byte(_g(h, "reward_key"))
    return b.bytes()


def _war_rank_side(b, s, wide):
    b.int(_g(s, "clan_id")).string(_g(s, "name", "")).byte(_g(s, "avatar")).short(_g(s, "stars"))
    (b.short if wide else b.byte)(_g(s, "destruction"))
    b.byte(_g(s, "members"))


def war_rank(r):
    """15015: byte n; n x (the clan's side, the opponent's): id, name, avatar, stars, destruction
    (two bytes when "wide", as from the client's switch time on, else one), members."""
    b = wire.Body()
    wide = bool(_g(r, "wide", True))
    _each(b.byte, _g(r, "rows", []), lambda row: (_war_rank_side(b, _g(row, "clan", {}), wide),
                                                  _war_rank_side(b, _g(row, "enemy", {}), wide)))
    return b.bytes()


def war_army(a):
    """15019: int n; n x (string type, short count, byte level)."""
    b = wire.Body()
    _each(b.int, _g(a, "troops", []), lambda t: b.string(_g(t, "type", "")).short(_g(t, "count")).byte(_g(t, "level")))
    return b.bytes()


def war_attacking(a):
    """15009: int defender, string attacker's name."""
    return wire.Body().int(_g(a, "defender")).string(_g(a, "name", "")).bytes()


def war_attacked(a):
    """15010: int attacker, int defender, string attacker's name, byte stars, byte percent."""
    b = wire.Body().int(_g(a, "attacker")).int(_g(a, "defender")).string(_g(a, "name", ""))
    return b.byte(_g(a, "stars")).byte(_g(a, "percent")).bytes()


ENCODERS.update({
    "war_history": war_history,
    "war_rank": war_rank,
    "war_army": war_army,
    "war_attacking": war_attacking,
    "war_attacked": war_attacked,
})


# ---- the clan challenges: the state (15029), a clan's members (15030) and the broadcasts (15032
# to 15037)


def challenge_state(c):
    """15029: int matched clan, int target clan, string target name, byte target n, byte k, k x
    (int clan id, string name, byte n, byte status)."""
    b = wire.Body().int(_g(c, "matched")).int(_g(c, "target")).string(_g(c, "target_name", ""))
    b.byte(_g(c, "target_members"))
    _each(b.byte, _g(c, "received", []), lambda r: b.int(_g(r, "clan_id")).string(_g(r, "name", "")).byte(
        _g(r, "members")).byte(_g(r, "status")))
    return b.bytes()


def challenge_members(m):
    """15030: byte m, m x (int user id, string name, byte town-hall level, int level, int trophies)."""
    b = wire.Body()
    _each(b.byte, _g(m, "members", []), lambda u: b.int(_g(u, "user_id")).string(_g(u, "name", "")).byte(
        _g(u, "town_hall")).int(_g(u, "level")).int(_g(u, "trophies")))
    return b.bytes()


def challenge_notice(n):
    """15032, 15033: int clan id, string name, byte n."""
    return wire.Body().int(_g(n, "clan_id")).string(_g(n, "name", "")).byte(_g(n, "members")).bytes()


def challenge_answer(a):
    """15034: bool accepted; 15035: bool accepted, int clan id (when the record names one)."""
    b = wire.Body().bool(bool(_g(a, "accepted", False)))
    if a and "clan_id" in a:
        b.int(_g(a, "clan_id"))
    return b.bytes()


def challenge_cancelled(c):
    """15037: int clan id."""
    return wire.Body().int(_g(c, "clan_id")).bytes()


ENCODERS.update({
    "challenge_state": challenge_state,
    "challenge_members": challenge_members,
    "challenge_notice": challenge_notice,
    "challenge_answer": challenge_answer,
    "challenge_cancelled": challenge_cancelled,
})


def encode(name, record, scenario=None):
    """The body of message `name` for the record; for "city" the shown player's clan comes from
    the record or, failing that, from the scenario's player record."""
    if name not in ENCODERS:
        raise ValueError("unknown message %r" % name)
    if name == "city":
        flag = record.get("shown_player_has_clan") if isinstance(record, dict) else None
        if flag is None and scenario:
            flag = _g(scenario.get("data", {}).get("player", {}), "clan_id") > 0
        return city(record, bool(flag))
    return ENCODERS[name](record)


def record_for(spec, scenario):
    if "data" in spec:
        return spec["data"]
    return scenario.get("data", {}).get(spec.get("ref", spec["message"]))


# Actions of the game server whose answer is built on a scenario record: (command, message).
SERVER_BUILT = {"replay_list": (9010, "replay_list"), "replay": (9011, "replay"), "revenge": (9013, "battle")}


def scenario_replies(scenario):
    """Every message frame of the scenario's replies as (command, payload)."""
    out = []
    groups = list(scenario.get("replies", {}).values()) + list(scenario.get("once", {}).values())
    for actions in groups:
        for spec in actions:
            if "message" in spec:
                body = encode(spec["message"], record_for(spec, scenario), scenario)
                out.append((spec["command"], wire.reply_payload(spec["command"], spec.get("error", 0), body)))
            elif spec.get("action") in SERVER_BUILT:
                # The game server's own 9010, 9011 and 9013 start from these records.
                command, name = SERVER_BUILT[spec["action"]]
                record = scenario.get("data", {}).get(spec.get("ref", name))
                out.append((command, wire.reply_payload(command, 0, encode(name, record, scenario))))
    return out


def main(argv):
    import json
    if len(argv) == 4 and argv[1] == "seeds":
        with open(argv[2], encoding="utf-8") as f:
            scenario = json.load(f)
        for command, payload in scenario_replies(scenario):
            os.makedirs(argv[3], exist_ok=True)
            with open(os.path.join(argv[3], "reply_%d" % command), "wb") as f:
                f.write(payload)
        return 0
    sys.stderr.write("usage: messages.py seeds <scenario.json> <dir>\n")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
