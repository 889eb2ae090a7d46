#!/usr/bin/env python3
"""Writes the sample pack's pictures under resources/: a flat isometric block for every building,
wall, trap, decoration and obstacle kind and level of resources/json, a disc for every troop and
hero, the projectiles and effects, the ground plates, shadows and rubble, the GUI pictures the
layouts name, and (through make_gui_samples.py, run first) the bitmap fonts with their letters.

usage: make_pack.py          write the pack (a few seconds; the same bytes every run)
       make_pack.py --check  write nothing; fail when a kind or level of resources/json, or a picture
                             the layouts name, has no picture in the pack as it stands"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pack_common  # noqa: E402

RES = os.path.normpath(os.path.join(HERE, "..", "resources"))
GUI = os.path.join(RES, "tarn_gui", "NewProject")

HALF_W, HALF_H = 32, 24  # a map cell's half size (resources/Map.json)
ACTIONS = [("idle", 6), ("run", 14), ("attack01", 13), ("attack02", 1), ("dead", 1)]
# Frame sets a direction reaches (|direction - 5|, directions 0 to 10 as storages use them).
DIRECTION_SETS = 6
# Figures of these types take their frames from the start-up atlases, by sheet.
ATLAS_OF_TYPE = {"WAL": "buildings/WALL", "AMC": "buildings/AMC", "BAR": "buildings/AMC", "RES": "buildings/RES_1",
                 "DEC": "buildings/DEC", "ROS": "buildings/ROS"}
# In a battle these show their frames from single pictures (buildings/<figure>/idle/imageNNNN.png).
BATTLE_SHEET_TYPES = {"WAL", "ROS", "DEF", "AMC"}
BATTLE_SHEET_CODES = {"DEC_3", "DEC_4", "BAR_1"}
# The wall sheet's texture is also the city's wall batch picture, which is asked for by this name.
ATLAS_TEXTURES = {"buildings/WALL": "buildings/WALL.pvr.ccz"}

FAMILY_OF_TYPE = {"TOW": "townhall", "DEF": "defence", "RES": "resource", "STO": "resource", "AMC": "army",
                  "BAR": "army", "LAB": "army", "SPF": "army", "KQB": "army", "CLC": "clan", "WAL": "wall",
                  "TRA": "trap", "DEC": "decoration", "ROS": "decoration", "OBS": "obstacle", "BDH": "builder"}
# Top, left and right faces per family.
FAMILY_COLOURS = {
    "townhall": ((236, 196, 64), (176, 132, 30), (140, 100, 20)),
    "defence": ((214, 84, 70), (160, 50, 44), (120, 36, 32)),
    "resource": ((92, 176, 232), (52, 120, 180), (36, 90, 140)),
    "army": ((170, 110, 210), (118, 70, 160), (90, 50, 124)),
    "clan": ((70, 200, 170), (40, 140, 118), (28, 104, 88)),
    "wall": ((200, 200, 200), (140, 140, 140), (104, 104, 104)),
    "trap": ((120, 120, 60), (84, 84, 40), (64, 64, 30)),
    "decoration": ((240, 150, 200), (190, 100, 150), (150, 76, 118)),
    "obstacle": ((110, 150, 80), (74, 104, 52), (56, 80, 40)),
    "builder": ((220, 150, 90), (170, 104, 56), (130, 78, 40)),
}
BUILDING_FILES = ["ArmyCamp", "Barrack", "BuilderHut", "ClanCastle", "Decoration", "Defence", "KingQueenBuilding",
                  "Laboratory", "Obstacle", "Resource", "Rose", "SpellFactory", "Storage", "TownHall", "Trap", "Wall"]
UNIT_FILES = ["Troop", "KingQueen"]

BULLET_PICTURES = ["cannon_bullet.png", "mage_bullet.png", "xbowarrow.png", "heraBullet.png", "batbullet.png",
                   "baby_fire_ball.png", "arrow_small.png", "arrow_small_burning.png", "archerbullet3.png",
                   "cracked.png"]
# Frame effects (folder, frames): the projectiles' flights and hits, spells and the city's work.
EFFECTS = [("mortal_bullet_normal", 10), ("airdefender_bullet", 5), ("healer_bullet", 9), ("sonicgun", 3),
           ("mortalbullet_explosion", 12), ("wizardTowerHit", 7), ("explosion_1", 11), ("airdefender_hit", 8),
           ("healerhit", 6), ("Spelllighting", 15), ("barack_working", 15), ("armycam_1", 15), ("armycam_2", 15),
           ("towhall_flame", 15), ("target", 15), ("drop_troops", 15), ("portal", 15), ("TIME", 15),
           ("levelup", 15), ("high_explosion", 15), ("AtkHit_00", 6), ("AtkHit_01", 5), ("AtkHit_02", 5),
           ("cannon_hit", 11), ("contructs_damaged", 8)]
# The working animation "<type>_<level>_effect" the city plays over these kinds (frames, from level).
WORKING_EFFECTS = {"RES": (10, 0), "BAR_1": (6, 4), "TOW": (5, 9), "LAB": (6, 2)}
# Pictures the city and battle code asks for by name (not from a layout), with their sizes.
CODE_PICTURES = {
    "bg_status_building.png": (96, 28), "collect_res/collect_bg.png": (48, 48), "collect_res/full_bg.png": (48, 48),
    "collect_res/RES_1.png": (32, 32), "collect_res/RES_2.png": (32, 32), "collect_res/RES_3.png": (32, 32),
    "Content/black_crown.png": (32, 32), "gold_star.png": (32, 32), "rip_elixir.png": (40, 40),
    "spell/spell_icon_small/SPE_1.png": (40, 40), "train_troop_gui/small_icon/ARM_1.png": (40, 40),
    "upgrade_building_gui/small/gold.png": (24, 24), "upgrade_building_gui/small/dElixir.png": (24, 24),
    "upgrade_building_gui/small/elixir.png": (24, 24), "been_attacked/bg.png": (520, 360),
    "history_gui/level.png": (32, 32), "history_gui/trophy.png": (32, 32), "history_gui/uranium.png": (32, 32),
}

# The item cells' backgrounds, the socket lock and the item icons the sample's items show.
CODE_PICTURES.update({"login7day/bgItem.png": (96, 96), "train_troop_gui/slot.png": (96, 96),
                      "upgrade_dec/lock_1.png": (40, 40), "kho_do/g1.png": (64, 64)})
CODE_PICTURES.update({"kho_do/ITEM_%d_%d.png" % (t, l): (64, 64)
                      for t, levels in ((1, 2), (2, 2), (3, 2), (4, 2), (8, 1), (9, 9), (14, 1), (16, 1), (17, 1),
                                        (18, 1), (21, 2), (30, 1), (49, 12))
                      for l in range(1, levels + 1)})
# The goat event's pictures: the goat bar's feed and harvest buttons, the food, the goats by level,
# the list's icons and the ranking's first three places.
CODE_PICTURES.update({"event_tet/send_de.png": (64, 64), "event_tet/upgrade_de.png": (64, 64),
                      "event_tet/food.png": (32, 32)})
CODE_PICTURES.update({"event_tet/%s%d.png" % (stem, n): size for stem, size in
                      (("de_", (96, 96)), ("icon_de_", (48, 48)), ("stt", (40, 40))) for n in range(3)})

# Pictures read as files (Sprite::create, buttons), at resources/ or tarn_gui/NewProject/, with
# their sizes and shapes: the battle screen's buttons and sign, the portal, the map's shadow and
# ranges, the city's corner buttons and the army bar's slots and stars.
FILE_PICTURES = {
    "button_next_find.png": (140, 60, "box"), "gold_battle.png": (40, 40, "disc"),
    "history_gui/button1.png": (120, 44, "box"), "home.png": (120, 44, "box"),
    "ic_battle_ares_sword.png": (64, 64, "disc"), "effect_end_game.png": (320, 120, "box"),
    "pt.png": (80, 60, "disc"), "range.png": (256, 192, "ring"), "range_safe.png": (256, 192, "ring"),
    "tarn_gui/NewProject/button_setting.png": (80, 80, "box"), "tarn_gui/NewProject/button_attack.png": (80, 80, "box"),
    "slot_troop_battle.png": (96, 96, "box"), "slot_empty.png": (96, 96, "box"),
    "slot_troop_end_game.png": (64, 72, "box"), "history_gui/slot_troop.png": (64, 72, "box"),
    "train_troop_gui/small_icon/slot.png": (64, 72, "box"), "bg_star_troop_battle.png": (80, 16, "box"),
    "history_gui/star_bar.png": (80, 16, "box"), "bg_star_log.png": (80, 16, "box"),
    "star_troop_battle.png": (12, 12, "disc"), "history_gui/star_small.png": (12, 12, "disc"),
    "star_troop_log.png": (12, 12, "disc"), "train_troop_gui/cancel.png": (28, 28, "disc"),
    "upgrading.png": (28, 28, "box"), "explosion_flame_1/00.png": (48, 48, "disc"),
    "explosionsmokering/00.png": (64, 48, "ring"), "burningsmoke_1.png": (24, 24, "disc"),
    "burningsmoke_2.png": (28, 28, "disc"), "burningsmoke_3.png": (32, 32, "disc"),
    # The tutorial's overlay (speakers, their panels and bubbles, the name field) and its pointers.
    "guid/tutorial_char2.png": (200, 260, "box"), "goblin/tutorial_goblin.png": (200, 260, "box"),
    "guid/tutorial_bg1.png": (420, 300, "box"), "goblin/tutorial_bg2.png": (420, 300, "box"),
    "guid/tutorial_dialog1.png": (360, 170, "box"), "goblin/tutorial_dialog2.png": (360, 170, "box"),
    "guid/1.png": (240, 42, "box"), "goblin/tutorial_target.png": (40, 56, "box"), "arrow.png": (40, 56, "box"),
    "goblin/hand.png": (48, 48, "disc"), "clan_war/circle.png": (96, 96, "ring"),
}
FILE_COLOURS = {"box": (70, 110, 170), "disc": (200, 170, 40), "ring": (240, 240, 240)}
CLAN_BADGE_FOLDERS = ["tarn_gui/NewProject/clan/%s_avatar" % s for s in ("small", "medium", "big")]
CLAN_BADGE_SIZES = (24, 40, 64)
CLAN_BADGES = 21  # icons 0 to 20
# Storages show their fill by idle direction sets 5 to 8 in a battle (sets 0 to 3).
STORAGE_FILL_SETS = 4


def load(name):
    with open(os.path.join(RES, "json", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def type_of(code):
    return code.split("_")[0]


# ---- what the configuration holds ---------------------------------------------------------------

def buildings():
    """code -> (levels, width, height), of every building-like kind."""
    out = {}
    for f in BUILDING_FILES:
        for code, levels in sorted(load(f).items()):
            rows = [v for k, v in levels.items() if k.isdigit() and isinstance(v, dict)]
            if not rows and isinstance(levels, dict) and "width" in levels:
                rows = [levels]
            numbers = sorted(int(k) for k in levels if k.isdigit()) or [1]
            w = max([int(r.get("width", 1)) for r in rows] or [1])
            h = max([int(r.get("height", 1)) for r in rows] or [1])
            out[code] = (numbers, w, h)
    return out


def units():
    out = {}
    for f in UNIT_FILES:
        for code, levels in load(f).items():
            numbers = sorted(int(k) for k in levels if k.isdigit())
            out[code] = sorted(set(out.get(code, [])) | set(numbers))
    return out


def spells():
    return sorted(load("SpellLevel"), key=lambda c: (type_of(c), int(c.split("_")[1])))


def content_numbers(code):
    entry = load("ContentName").get(code, {})
    return sorted({int(v.get("Content", 0)) for v in entry.values() if isinstance(v, dict)})


def building_figures():
    """figure name -> (code, label, width, height): every name the city and battle make of a kind
    and level (code_level, code_content, the kind alone for obstacles and decorations, the ruined
    clan castle, the goblin and themed forms)."""
    themes = sorted(int(t) for t in load("Theme"))
    out = {}
    for code, (levels, w, h) in sorted(buildings().items()):
        t = type_of(code)
        numbers = set(levels) | set(content_numbers(code)) | {0, 1}
        for n in sorted(numbers):
            out["%s_%d" % (code, n)] = (code, "%s L%d" % (code, n), w, h)
        if t in ("OBS", "DEC", "ROS"):
            out[code] = (code, code, w, h)
        if t == "OBS":
            for theme in themes:
                out["OBS_%d_%s" % (theme, code.split("_")[1])] = (code, code, w, h)
        if t == "TOW" or code == "BAR_1":
            out[code + "_GOBLIN_1"] = (code, code + " G", w, h)
    return out


def unit_figures():
    out = {}
    for code, levels in sorted(units().items()):
        for n in sorted(set(levels) | set(content_numbers(code)) | {1}):
            out["%s_%d" % (code, n)] = code
    return out


def frame_names(figure, sets=DIRECTION_SETS, other_sets=DIRECTION_SETS):
    """Every frame name of a figure: idle in `sets` direction sets, the other actions in `other_sets`."""
    names = []
    for action, count in ACTIONS:
        for s in range(sets if action == "idle" else other_sets):
            for frame in range(count):
                number = frame + s * count
                names.append((action, s, "%s/%s/image%04d.png" % (figure, action, number)))
    return names


# The GUI sheets the loader reads at start (ResMgr/ResourceLoader.cpp); a frame of another sheet is
# there only for the layouts that list that sheet.
STARTUP_GUI_SHEETS = ("all_gui.plist", "battle_gui.plist", "icons.plist", "main_gui.plist", "sort_building.plist",
                      "clan_war.plist", "rock_maze2.plist", "pm_sea.plist", "add_g_gui2.plist")
# The windows' backdrop: one size for every window, as wide as the GUI sheet allows.
POPUP_BACKDROP = "pop_up/bg_popup.png"
POPUP_BACKDROP_SIZE = (1016, 572)
# Frames the army window asks for by name, with their sizes; and the pictures its slots read as
# files (the troop's picture, the lock's plate).
ARMY_FRAMES = {"train_troop_gui/star_troop.png": (16, 16), "ic_training.png": (28, 28),
               "ic_building.png": (28, 28), "train_troop_gui/small_icon/slot.png": (64, 72)}
ARMY_LOCK_PLATE = ("train_troop_gui/bg_cost_3.png", (88, 26))


def layout_pictures():
    """Every picture path the screen layouts name, with the widget size when it gives one."""
    found = {}

    def walk(node):
        if isinstance(node, dict):
            options = node.get("options", {}) if "classname" in node else {}
            size = (int(options.get("width", 0) or 0), int(options.get("height", 0) or 0))
            for key, value in node.items():
                if isinstance(value, dict) and isinstance(value.get("path"), str) and value["path"]:
                    found.setdefault(value["path"], size)
                walk(value)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for name in sorted(os.listdir(GUI)):
        if name.endswith(".json"):
            with open(os.path.join(GUI, name), encoding="utf-8") as f:
                walk(json.load(f))
    return found


def unreachable_layout_frames():
    """Frames the layouts name (as sheet frames) that neither a start-up sheet nor the layout's own
    sheets carry, with the widget size when it gives one."""
    from xml.etree import ElementTree

    def frames_of(plist):
        path = os.path.join(GUI, plist)
        if not os.path.exists(path):
            return set()
        children = list(ElementTree.parse(path).getroot().find("dict"))
        for i, child in enumerate(children):
            if child.tag == "key" and child.text == "frames":
                return {k.text for k in children[i + 1] if k.tag == "key"}
        return set()

    at_start = set()
    for plist in STARTUP_GUI_SHEETS:
        if plist != "icons.plist":  # the sheet written here
            at_start |= frames_of(plist)
    found = {}

    def walk(node, own):
        if isinstance(node, dict):
            options = node.get("options", {}) if "classname" in node else {}
            size = (int(options.get("width", 0) or 0), int(options.get("height", 0) or 0))
            for value in node.values():
                if isinstance(value, dict) and value.get("resourceType") == 1 and isinstance(value.get("path"), str) \
                        and value["path"] and value["path"] not in own:
                    found.setdefault(value["path"], size)
                walk(value, own)
        elif isinstance(node, list):
            for v in node:
                walk(v, own)

    for name in sorted(os.listdir(GUI)):
        if name.endswith(".json"):
            with open(os.path.join(GUI, name), encoding="utf-8") as f:
                document = json.load(f)
            own = set(at_start)
            for plist in document.get("textures", []) or []:
                own |= frames_of(plist)
            walk(document, own)
    return found


# ---- drawing --------------------------------------------------------------------------------------

def label_font(pixels):
    from PIL import ImageFont
    return ImageFont.truetype(os.path.join(pack_common.FONT_DIRS[0], pack_common.LATIN_FACE), pixels)


def text_centred(draw, centre, text, pixels, fill=(0, 0, 0, 255)):
    draw.text(centre, text, font=label_font(pixels), fill=fill, anchor="mm")


def block(w, h, family, label, marker=None, marker_colour=(255, 255, 255, 255)):
    """A block standing on a w x h footprint: the diamond's top face raised by a wall, the label
    on it, and an optional marker dot at the facing of direction set `marker`."""
    from PIL import Image, ImageDraw
    top_c, left_c, right_c = FAMILY_COLOURS[family]
    width = (w + h) * HALF_W
    diamond = (w + h) * HALF_H
    rise = max(10, min(w, h) * 10)
    image = Image.new("RGBA", (width, diamond + rise), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    cx = w * HALF_W
    top = [(cx, 0), (width, h * HALF_H), (cx, diamond), (0, w * HALF_H)]
    left = [(0, w * HALF_H), (cx, diamond), (cx, diamond + rise), (0, w * HALF_H + rise)]
    right = [(cx, diamond), (width, h * HALF_H), (width, h * HALF_H + rise), (cx, diamond + rise)]
    d.polygon(left, fill=left_c + (255,), outline=(30, 30, 30, 255))
    d.polygon(right, fill=right_c + (255,), outline=(30, 30, 30, 255))
    d.polygon(top, fill=top_c + (255,), outline=(30, 30, 30, 255))
    pixels = max(9, min(16, width // max(6, len(label))))
    text_centred(d, (cx, diamond // 2), label, pixels)
    if marker is not None:
        import math
        angle = math.pi / 2 - marker * math.pi / 4  # set 0 faces down, set 4 up
        mx = cx + math.cos(angle) * width * 0.3
        my = diamond / 2 + math.sin(angle) * diamond * 0.3
        r = max(3, width // 24)
        d.ellipse([mx - r, my - r, mx + r, my + r], fill=marker_colour, outline=(0, 0, 0, 255))
    return image


UNIT_ACTION_RING = {"idle": (255, 255, 255, 255), "run": (80, 220, 80, 255), "attack01": (240, 60, 40, 255),
                    "attack02": (255, 160, 0, 255), "dead": (90, 90, 90, 255)}


def unit_colour(code):
    # A colour per kind, spread over the hue circle by the kind's number.
    import colorsys
    n = int(code.split("_")[1]) + (11 if type_of(code) == "DAR" else 0)
    r, g, b = colorsys.hsv_to_rgb((n * 0.137) % 1.0, 0.65, 0.9)
    return int(r * 255), int(g * 255), int(b * 255)


def disc(code, action, s, size=44):
    from PIL import Image, ImageDraw
    import math
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.ellipse([2, 2, size - 3, size - 3], fill=unit_colour(code) + (255,), outline=UNIT_ACTION_RING[action], width=3)
    # The avatar flips this picture for the mirrored directions: the code is written once as read
    # and once mirrored below it, so one of the two always reads the right way round.
    from PIL import ImageOps
    pixels = max(9, size // 5)
    line = Image.new("RGBA", (size, pixels + 4), (0, 0, 0, 0))
    text_centred(ImageDraw.Draw(line), (size // 2, line.height // 2), code.replace("_", ""), pixels)
    image.alpha_composite(line, (0, size // 2 - line.height))
    image.alpha_composite(ImageOps.mirror(line), (0, size // 2))
    angle = math.pi / 2 - s * math.pi / 4
    mx, my = size / 2 + math.cos(angle) * size * 0.36, size / 2 + math.sin(angle) * size * 0.36
    d.ellipse([mx - 3, my - 3, mx + 3, my + 3], fill=(0, 0, 0, 255))
    return image


def flat(w, h, colour, text=None, shape="box"):
    from PIL import Image, ImageDraw
    image = Image.new("RGBA", (max(1, w), max(1, h)), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    if shape == "disc":
        d.ellipse([0, 0, w - 1, h - 1], fill=colour + (255,), outline=(20, 20, 20, 255), width=2)
    elif shape == "diamond":
        d.polygon([(w // 2, 0), (w - 1, h // 2), (w // 2, h - 1), (0, h // 2)], fill=colour, outline=(20, 20, 20, 120))
    else:
        d.rounded_rectangle([0, 0, w - 1, h - 1], radius=min(6, w // 4, h // 4), fill=colour + (255,),
                            outline=(20, 20, 20, 255), width=2 if min(w, h) > 8 else 1)
    if text and min(w, h) >= 14:
        text_centred(d, (w // 2, h // 2), text, max(8, min(18, h // 2, int(w / max(1, len(text)) * 1.6))),
                     fill=(255, 255, 255, 255))
    return image


# ---- sheets ---------------------------------------------------------------------------------------

class Sheet:
    """Pictures packed in rows into one texture, written with a format 3 plist whose frames carry
    every other name of the same picture as aliases."""

    def __init__(self, plist, texture, width=1024, write_texture=True):
        self.plist, self.texture, self.width = plist, texture, width
        self.write_texture = write_texture
        self.pictures = []  # (name, image, aliases)

    def add(self, name, image, aliases=()):
        self.pictures.append((name, image, [a for a in aliases if a != name]))

    def names(self):
        out = set()
        for name, _, aliases in self.pictures:
            out.add(name)
            out.update(aliases)
        return out

    def write(self):
        from PIL import Image
        x = y = row_h = 0
        places = []
        for name, image, aliases in self.pictures:
            if x + image.width > self.width:
                x, y, row_h = 0, y + row_h + 1, 0
            places.append((name, image, aliases, x, y))
            x += image.width + 1
            row_h = max(row_h, image.height)
        height = 1
        while height < y + row_h:
            height *= 2
        page = Image.new("RGBA", (self.width, height), (0, 0, 0, 0))
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
               '<plist version="1.0">', "<dict>", "<key>frames</key>", "<dict>"]
        for name, image, aliases, px, py in places:
            page.paste(image, (px, py))
            w, h = image.size
            out += ["<key>%s</key>" % name, "<dict>",
                    "<key>aliases</key><array>%s</array>" % "".join("<string>%s</string>" % a for a in aliases),
                    "<key>spriteOffset</key><string>{0,0}</string>",
                    "<key>spriteSize</key><string>{%d,%d}</string>" % (w, h),
                    "<key>spriteSourceSize</key><string>{%d,%d}</string>" % (w, h),
                    "<key>textureRect</key><string>{{%d,%d},{%d,%d}}</string>" % (px, py, w, h),
                    "<key>textureRotated</key><false/>", "</dict>"]
        out += ["</dict>", "<key>metadata</key>", "<dict>", "<key>format</key><integer>3</integer>",
                "<key>size</key><string>{%d,%d}</string>" % page.size,
                "<key>textureFileName</key><string>%s</string>" % os.path.basename(self.texture), "</dict>",
                "</dict>", "</plist>"]
        if self.write_texture:
            pack_common.save_png(page.quantize(colors=255, method=2, dither=0), os.path.join(RES, self.texture))
        with open(os.path.join(RES, self.plist), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


# ---- the pack -------------------------------------------------------------------------------------

def building_sheets():
    """Sheets of the building figures; plus the single pictures battles read."""
    sheets, files = {}, {}
    for figure, (code, label, w, h) in building_figures().items():
        t = type_of(code)
        family = FAMILY_OF_TYPE.get(t, "army")
        atlas = ATLAS_OF_TYPE.get(t)
        if atlas:
            sheet = sheets.setdefault(atlas, Sheet(atlas + ".plist", ATLAS_TEXTURES.get(atlas, atlas + ".png")))
        else:
            sheet = Sheet("avatar/%s.plist" % figure, "avatar/%s.png" % figure, width=512)
            sheets["avatar/" + figure] = sheet
        plain = block(w, h, family, label)
        turning = t == "DEF"
        # Only defences turn; the others show their other actions facing one way.
        frames = frame_names(figure, DIRECTION_SETS, DIRECTION_SETS if turning else 1)
        still = [n for a, s, n in frames if not (turning and a in ("idle", "attack01", "attack02"))]
        sheet.add(still[0], plain, still)
        if turning:
            for action, colour in (("idle", (255, 255, 255, 255)), ("attack01", (255, 60, 40, 255))):
                for s in range(DIRECTION_SETS):
                    names = [n for a, ss, n in frames if ss == s and (a == action or (action == "attack01" and
                                                                                      a == "attack02"))]
                    sheet.add(names[0], block(w, h, family, label, s, colour), names)
        if t not in BATTLE_SHEET_TYPES and code not in BATTLE_SHEET_CODES:
            for frame in range(ACTIONS[0][1] * (STORAGE_FILL_SETS if t == "STO" else 1)):
                files["buildings/%s/idle/image%04d.png" % (figure, frame)] = plain
    return sheets, files


def unit_sheets():
    """A sheet per figure; the figures of one kind share its texture (written once)."""
    sheets = {}
    images = {}
    written = set()
    for figure, code in unit_figures().items():
        sheet = Sheet("avatar/%s.plist" % figure, "avatar/pack_%s.png" % code, width=512,
                      write_texture=code not in written)
        written.add(code)
        for action, count in ACTIONS:
            # Troops face directions 1 to 8: sets 0 to 4.
            for s in range(5):
                key = (code, action, s)
                if key not in images:
                    images[key] = disc(code, action, s)
                names = ["%s/%s/image%04d.png" % (figure, action, f + s * count) for f in range(count)]
                sheet.add(names[0], images[key], names)
        sheets["avatar/" + figure] = sheet
    return sheets


def map_sheet():
    """Ground plates, shadows, move arrows, signs, rubble and the troops' shadows."""
    sheet = Sheet("Content/new_map_obj.plist", "Content/new_map_obj.png")
    for n in range(1, 7):
        size = (2 * n * HALF_W // 2, 2 * n * HALF_H // 2)
        grounds = ["BG_%d/%d.png" % (t, n) for t in range(3)] + ["BGWAR/%d.png" % n, "GRASS_%d_Goblin.png" % n,
                                                                 "GRASS_%d_Island.png" % n]
        sheet.add(grounds[0], flat(size[0], size[1], (150, 120, 70, 255), shape="diamond"), grounds)
        obstacles = ["GRASS_%d_OBS_Goblin.png" % n, "GRASS_%d_OBS.png" % n] + ["GRASS_%d_%d_OBS.png" % (t, n)
                                                                              for t in range(3)]
        sheet.add(obstacles[0], flat(size[0], size[1], (90, 130, 60, 255), shape="diamond"), obstacles)
        sheet.add("GRASS_%d_Shadow.png" % n, flat(size[0], size[1], (0, 0, 0, 70), shape="diamond"))
        arrows = flat(2 * n * HALF_W, 2 * n * HALF_H, (0, 0, 0, 0), shape="diamond")
        from PIL import ImageDraw
        d = ImageDraw.Draw(arrows)
        aw, ah = arrows.size
        for px, py in ((aw // 2, 6), (aw - 8, ah // 2), (aw // 2, ah - 7), (7, ah // 2)):
            d.ellipse([px - 5, py - 5, px + 5, py + 5], fill=(90, 230, 90, 255), outline=(0, 60, 0, 255))
        sheet.add("BG/arrowmove%d.png" % n, arrows)
    sheet.add("upgrading.png", flat(28, 28, (250, 210, 40), "UP"))
    for name, (w, h) in (("small_shadow_troop.png", (30, 14)), ("big_shadow_troop.png", (50, 22)),
                         ("shadow.png", (40, 18))):
        sheet.add(name, flat(w, h, (0, 0, 0, 80), shape="diamond"))
    for name, n in (("junk_mainhouse.png", 4), ("junk_elixirdrill.png", 3), ("junk_contructs_0.png", 3),
                    ("junk_contructs_1.png", 2), ("junk_wall_0.png", 1), ("junk_wall_1.png", 1),
                    ("junk_wall_2.png", 1), ("junk_wall_3.png", 1)):
        sheet.add(name, rubble(n, name))
    return sheet


def rubble(n, seed_text):
    """A grey heap on an n x n footprint, its stones placed by a fixed pattern."""
    from PIL import Image, ImageDraw
    w, h = 2 * n * HALF_W, 2 * n * HALF_H
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.polygon([(w // 2, 0), (w - 1, h // 2), (w // 2, h - 1), (0, h // 2)], fill=(96, 88, 80, 230),
              outline=(40, 36, 32, 255))
    seed = sum(map(ord, seed_text))
    for i in range(6 * n):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = w // 4 + seed % (w // 2)
        y = h // 4 + (seed >> 8) % (h // 2)
        r = 2 + (seed >> 16) % (3 * n)
        d.ellipse([x - r, y - r // 2 - 1, x + r, y + r // 2 + 1], fill=(60, 56, 52, 255))
    return image


def effect_sheet():
    sheet = Sheet("Content/effect1.plist", "Content/effect1.png")
    import colorsys
    for i, (folder, frames) in enumerate(EFFECTS):
        r, g, b = colorsys.hsv_to_rgb((i * 0.173) % 1.0, 0.7, 1.0)
        names = ["%s/%02d.png" % (folder, f) for f in range(max(frames, 15))]
        sheet.add(names[0], flat(36, 36, (int(r * 255), int(g * 255), int(b * 255)), shape="disc"), names)
    working = []
    for code, (levels, _, _) in sorted(buildings().items()):
        frames, first = WORKING_EFFECTS.get(code, WORKING_EFFECTS.get(type_of(code), (0, 0)))
        for n in sorted(set(levels) | {0}):
            if frames and n >= first:
                working += ["%s_%d_effect/%02d.png" % (code, n, f) for f in range(frames)]
    if working:
        sheet.add(working[0], flat(20, 20, (255, 240, 120), shape="disc"), working)
    return sheet


def gui_picture(path, size):
    base = os.path.basename(path).rsplit(".", 1)[0].lower()
    w, h = size
    if not (w and h):
        if "bg" in base or "panel" in base or "popup" in base:
            w, h = 240, 140
        elif "btn" in base or "button" in base:
            w, h = 120, 44
        elif "bar" in base:
            w, h = 200, 18
        else:
            w, h = 40, 40
    colour = (60, 140, 70) if ("btn" in base or "button" in base) else (70, 90, 150) if "bg" in base else \
        (200, 170, 40) if ("star" in base or "gold" in base or "trophy" in base) else \
        (190, 60, 200) if "elixir" in base else (110, 110, 120)
    # No words on them: the layouts' own labels go over buttons and panels.
    return flat(w, h, colour, None, shape="disc" if min(w, h) <= 48 and w == h else "box")


def popup_backdrop(w, h):
    """A plain window: a dark, nearly opaque panel (light text reads on it) in a gold frame."""
    from PIL import Image, ImageDraw
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=18, fill=(34, 42, 58, 238), outline=(196, 164, 92, 255), width=5)
    d.rounded_rectangle([10, 10, w - 11, h - 11], radius=12, outline=(90, 104, 130, 255), width=2)
    # A darker band under the title.
    d.rectangle([12, 12, w - 13, 64], fill=(26, 32, 46, 238))
    return image


def frame_picture(path, size):
    """A frame for a picture the layouts name: the backdrop, the pack's own file of that name when
    there is one, else a plain picture."""
    if path == POPUP_BACKDROP:
        return popup_backdrop(*POPUP_BACKDROP_SIZE)
    for folder in (GUI, RES):
        if os.path.exists(os.path.join(folder, path)):
            from PIL import Image
            with Image.open(os.path.join(folder, path)) as image:
                return image.convert("RGBA")
    return gui_picture(path, size)


def existing_frames():
    """Frames the committed (not generated) sheets already carry."""
    from xml.etree import ElementTree
    found = set()
    for folder, _, files in os.walk(GUI):
        for name in files:
            if name.endswith(".plist") and name != "icons.plist":
                root = ElementTree.parse(os.path.join(folder, name)).getroot()
                frames = root.find("dict")
                children = list(frames)
                for i, child in enumerate(children):
                    if child.tag == "key" and child.text == "frames":
                        found.update(k.text for k in children[i + 1] if k.tag == "key")
    return found


def gui_sheet():
    sheet = Sheet("tarn_gui/NewProject/icons.plist", "tarn_gui/NewProject/icons.png")
    have = existing_frames()
    # Files this pack writes itself do not count as there: the sheet is the same on every run.
    written = set(file_pictures())
    wanted = dict(CODE_PICTURES)
    for path, size in layout_pictures().items():
        wanted.setdefault(path, size)
    for path in sorted(wanted):
        if path in have or not path.endswith(".png") or (path not in written and (
                os.path.exists(os.path.join(GUI, path)) or os.path.exists(os.path.join(RES, path)))):
            continue
        sheet.add(path, gui_picture(path, wanted[path]))
    # Frames a layout names from a sheet it does not load, and the army window's own.
    added = sheet.names()
    reachable = dict(ARMY_FRAMES)
    reachable.update(unreachable_layout_frames())
    for path in sorted(reachable):
        if path.endswith(".png") and path not in added:
            sheet.add(path, frame_picture(path, reachable[path]))
    return sheet


def pack():
    """Every sheet and single file of the pack, by path."""
    sheets, files = building_sheets()
    sheets.update(unit_sheets())
    for s in (map_sheet(), effect_sheet(), gui_sheet()):
        sheets[s.plist] = s
    for name in BULLET_PICTURES:
        files[name] = flat(16, 16, (250, 120, 30), shape="disc")
    files.update(file_pictures())
    return sheets, files


def ring(w, h, colour):
    from PIL import Image, ImageDraw
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(image).ellipse([1, 1, w - 2, h - 2], fill=colour + (40,), outline=colour + (220,), width=3)
    return image


def map_shadow():
    """The screen's darkened rim over the map, clear in the middle."""
    from PIL import Image, ImageDraw
    w, h = 1136, 640
    alpha = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(alpha)
    for i in range(24):
        d.rectangle([i, i, w - 1 - i, h - 1 - i], outline=int(110 * (24 - i) / 24))
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    image.putalpha(alpha)
    return image


def file_pictures():
    """Every picture the code reads as a file rather than from a sheet, by path under resources/."""
    files = {}
    for path, (w, h, shape) in FILE_PICTURES.items():
        colour = FILE_COLOURS[shape]
        files[path] = ring(w, h, colour) if shape == "ring" else flat(w, h, colour, shape=shape)
    for theme in range(3):
        files["port_base_%d.png" % theme] = flat(96, 72, (120, 80, 160), shape="diamond")
    for folder, size in zip(CLAN_BADGE_FOLDERS, CLAN_BADGE_SIZES):
        for icon in range(CLAN_BADGES):
            files["%s/%d.png" % (folder, icon)] = flat(size, size, unit_colour("ARM_%d" % icon), str(icon), "disc")
    files["shadow.png"] = map_shadow()
    # The battle reads the rubble of the map sheet as files. (Its plates too, but as files they
    # draw over the buildings' blocks on this renderer: they stay out.)
    sheet = map_sheet()
    for name, image, aliases in sheet.pictures:
        for path in [name] + aliases:
            if path.startswith("junk_"):
                files[path] = image
    # The army bar's and end screen's picture of every troop, hero and spell.
    for code in sorted(units()):
        files["%s_Battle.png" % code] = disc(code, "idle", 0, size=80)
    # The army window's slot pictures and the lock's plate.
    for code in sorted(units()):
        files["train_troop_gui/icon/%s.png" % code] = flat(64, 64, unit_colour(code), code.replace("_", ""), "disc")
    plate, (w, h) = ARMY_LOCK_PLATE
    files[plate] = flat(w, h, (60, 60, 70))
    # The troop popup's pictures: every level's picture of a troop on one background; the gods'.
    files["upgrade_troop/icon/troop_bg.png"] = flat(180, 180, (58, 72, 96))
    contents = load("ContentName")
    for code in sorted(units()):
        god = code.startswith("ARM_") and 13 <= int(code.split("_")[1]) <= 15
        if god:
            picture = "tarn_gui/NewProject/unpack_god/big_god_%d.png" % (int(code.split("_")[1]) - 13)
            files[picture] = flat(180, 180, unit_colour(code), code.replace("_", ""), "disc")
            continue
        for n in sorted({int(v.get("Image", 0)) for v in contents.get(code, {}).values() if isinstance(v, dict)}):
            files["upgrade_troop/icon/%s_%d.png" % (code, n)] = flat(120, 150, unit_colour(code),
                                                                     "%s %d" % (code.replace("_", ""), n))
    for code in spells():
        files["spell/spell_item/%s.png" % code] = flat(80, 80, unit_colour(code), code.replace("_", ""), "disc")
    return files


def check():
    """The pack on disk against what the configuration and layouts ask for."""
    sheets, files = pack()
    missing = []
    for plist, sheet in sorted(sheets.items()):
        path = os.path.join(RES, sheet.plist)
        if not os.path.exists(path) or not os.path.exists(os.path.join(RES, sheet.texture)):
            missing.append(sheet.plist)
            continue
        text = open(path, encoding="utf-8").read()
        for name in sorted(sheet.names()):
            if ">%s<" % name not in text:
                missing.append("%s in %s" % (name, sheet.plist))
    missing += [f for f in sorted(files) if not os.path.exists(os.path.join(RES, f))]
    for f in pack_common.missing_faces():
        missing.append("font file " + f)
    figures = set(building_figures()) | set(unit_figures())
    for code, (levels, _, _) in buildings().items():
        for n in levels:
            if "%s_%d" % (code, n) not in figures:
                missing.append("figure %s_%d" % (code, n))
    if missing:
        sys.stderr.write("make_pack: the pack lacks %d pictures, first: %s\n(run scripts/make_pack.py)\n"
                         % (len(missing), ", ".join(missing[:8])))
        return 1
    print("make_pack: %d sheets and %d single pictures cover every kind and level" % (len(sheets), len(files)))
    return 0


def main():
    if "--check" in sys.argv[1:]:
        sys.exit(check())
    import make_gui_samples
    make_gui_samples.main()
    sheets, files = pack()
    for sheet in sheets.values():
        sheet.write()
    smallest = {}
    for path, image in sorted(files.items()):
        # A palette of the picture's own colours when that is smaller (a quarter of the bytes of
        # the full colours on blocks; more on tiny discs).
        if id(image) not in smallest:
            smallest[id(image)] = image
            if image.mode == "RGBA":
                palette = image.quantize(colors=255, method=2, dither=0)
                if len(pack_common.png_bytes(palette)) < len(pack_common.png_bytes(image)):
                    smallest[id(image)] = palette
        pack_common.save_png(smallest[id(image)], os.path.join(RES, path))


if __name__ == "__main__":
    pack_common.require_pillow()
    main()
