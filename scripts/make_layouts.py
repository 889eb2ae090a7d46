#!/usr/bin/env python3
"""Writes the sample layouts of the battle and match-finding screens under
resources/tarn_gui/NewProject/ (the widget-tree JSON the layout reader reads). Standard library
only; run from anywhere: python3 scripts/make_layouts.py. Each screen's layouts come from its own
function below; the helpers give every widget the options the reader needs (a visible, opaque
widget with its name, place, size and anchor)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tarn_gui", "NewProject")
DESIGN = (1136, 640)


def widget(classname, name, x=0, y=0, w=0, h=0, children=(), anchor=(0.5, 0.5), touch=False, visible=True,
           tag=0, **options):
    o = {"name": name, "x": x, "y": y, "width": w, "height": h, "tag": tag, "touchAble": touch,
         "visible": visible, "ZOrder": 0, "colorR": 255, "colorG": 255, "colorB": 255, "opacity": 255,
         "anchorPointX": anchor[0], "anchorPointY": anchor[1]}
    o.update(options)
    return {"classname": classname, "options": o, "children": list(children)}


def picture(path):
    # A frame of a loaded sheet, else a file (a missing one is drawn as a box).
    return {"resourceType": 1, "path": path}


def panel(name, x=0, y=0, w=0, h=0, children=(), anchor=(0, 0), **options):
    return widget("Panel", name, x, y, w, h, children, anchor, clipAble=False, layoutType=0,
                  backGroundImageData=None, colorType=0, bgColorOpacity=0, **options)


def image(name, path, x=0, y=0, children=(), **options):
    return widget("ImageView", name, x, y, 0, 0, children, fileNameData=picture(path), **options)


def label(name, text="", x=0, y=0, size=20, children=(), **options):
    return widget("Label", name, x, y, 0, 0, children, text=text, fontSize=size, fontName="Arial", **options)


def button(name, path, x=0, y=0, tag=0, children=(), **options):
    return widget("Button", name, x, y, 0, 0, children, touch=True, tag=tag, normalData=picture(path),
                  pressedData=picture(path), disabledData=picture(path), scale9Enable=False, **options)


def scroll(name, x, y, w, h, inner_w, inner_h, direction, children=(), **options):
    # direction: 1 vertical, 2 horizontal
    return widget("ScrollView", name, x, y, w, h, children, anchor=(0, 0), innerWidth=inner_w,
                  innerHeight=inner_h, direction=direction, bounceEnable=True, clipAble=True,
                  backGroundImageData=None, colorType=0, bgColorOpacity=0, **options)


def loading_bar(name, path, x=0, y=0, percent=100, **options):
    return widget("LoadingBar", name, x, y, 0, 0, texture=path, textureData=picture(path), percent=percent,
                  direction=0, **options)


def pressable(name, x=0, y=0, tag=0, children=(), **options):
    # The pack's own button picture, read as a file beside the layouts: a button is made only over a
    # picture that is there, so the host can see and tap every one.
    b = button(name, "img/btn_common.png", x, y, tag=tag, children=children, **options)
    for key in ("normalData", "pressedData", "disabledData"):
        b["options"][key] = {"resourceType": 0, "path": "img/btn_common.png"}
    return b


def bar(name, x, y):
    b = loading_bar(name, "img/bar_red.png", x, y, percent=0)
    b["options"]["textureData"] = {"resourceType": 0, "path": "img/bar_red.png"}
    return b


def document(root, textures=()):
    return {"version": "1.0.0.0", "designWidth": DESIGN[0], "designHeight": DESIGN[1], "textures": list(textures),
            "widgetTree": root, "animation": {"classname": None, "name": "AnimationManager", "actionlist": []}}


# ---- one function per screen family: {file name: document} --------------------------------------

def battle_hud_layouts():
    w, h = DESIGN
    center = panel("panel", 0, 0, w, h, [
        label("label_Text", "", w / 2, h - 20, 18),
        label("label_Time", "", w / 2, h - 48, 28),
        label("label_Effect_Theme", "", w / 2, h - 78, 16, visible=False),
    ])
    rows = [
        # The rows from the top: loot first, then dark elixir, seeds and trophies close up.
        panel("dElixir_panel", 0, 84, 220, 26, [
            image("image_DarkElixir", "dark_elixir_battle.png", 14, 13),
            label("label_DarkElixir", "0", 40, 13, 20, anchor=(0, 0.5)),
        ]),
        panel("panel_seed", 0, 56, 220, 26, [
            image("seed_vip", "seed_vip.png", 14, 13),
            image("seed_normal", "seed_normal.png", 14, 13),
            label("label_Seed", "0", 40, 13, 20, anchor=(0, 0.5)),
        ]),
        panel("trophy_panel", 0, 0, 220, 54, [
            image("image_TrophyWin", "trophy_battle.png", 14, 40),
            label("label_TrophyWin", "0", 40, 40, 20, anchor=(0, 0.5)),
            label("label_Text2", "", 14, 26, 14, anchor=(0, 0.5)),
            image("image_TrophyLost", "trophy_battle.png", 14, 12),
            label("label_TrophyLost", "0", 40, 12, 20, anchor=(0, 0.5)),
        ]),
    ]
    top_left = panel("panel", 0, 0, 300, 290, [
        label("label_Name", "", 10, 270, 22, anchor=(0, 0.5)),
        panel("panelRes", 0, 112, 300, 150, [
            label("get_loot_label", "", 10, 140, 16, anchor=(0, 0.5)),
            panel("panel_normal", 0, 64, 300, 64, [
                image("image_Elixir", "elixir_battle.png", 14, 14),
                label("label_Elixir", "0", 40, 14, 20, anchor=(0, 0.5)),
            ]),
            image("image_Gold", "gold_battle.png", 14, 112),
            label("label_Gold", "0", 40, 112, 20, anchor=(0, 0.5)),
            image("image_Uranium", "uranium_battle.png", 14, 112, visible=False),
            label("label_Uranium", "0", 40, 112, 20, anchor=(0, 0.5), visible=False),
        ]),
        panel("infoPanel", 0, 0, 300, 112, rows),
        panel("panelOlympus", 0, 112, 300, 150, [
            image("buff_dam", "buff_damage.png", 14, 100),
            label("buff_dam_value", "0%", 40, 100, 20, anchor=(0, 0.5)),
            image("buff_speed", "buff_speed.png", 14, 60),
            label("buff_speed_value", "0", 40, 60, 20, anchor=(0, 0.5)),
        ], visible=False),
    ])
    bottom_right = panel("panel", 0, 0, w, h, [
        image("bgImage", "bg_star_battle.png", w - 120, 70, [
            image("imageStar1", "star_battle.png", -50, 0),
            image("imageStar2", "star_battle.png", 0, 0),
            image("imageStar3", "star_battle.png", 50, 0),
        ]),
        label("labelText1", "", w - 120, 130, 16),
        label("labelPercent", "0%", w - 120, 108, 24),
    ])
    bar = panel("panel", 0, 0, 200, 40, [
        label("labelLevel", "1", 16, 20, 18),
        loading_bar("black_hp_bar", "black_hp_bar.png", 116, 20),
    ])
    return {
        "BattleGui_Center.json": document(center),
        "BattleGui_TopLeft.json": document(top_left),
        "BattleGui_BottomRight.json": document(bottom_right),
        "Black_Progress_Bar.json": document(bar),
    }


def army_bar_layouts():
    # The army bar: a horizontal strip of slots along the bottom; the slots are made in code.
    w, h = DESIGN[0], 110
    root = panel("root", 0, 0, w, h, children=[
        scroll("scrollview", 0, 0, w, h, w, 96, 2, touch=True),
    ])
    return {"BattleTroopGui.json": document(root)}


def result_layouts():
    W, H = DESIGN
    cx = W // 2

    def stars(y):
        return [image("imageStar%d" % i, "end_game/star_big.png", cx + (i - 2) * 120, y + (20 if i == 2 else 0),
                      visible=False) for i in (1, 2, 3)]

    def outcome(y):
        return [image("imageWin", "end_game/victory.png", cx, y), image("imageLost", "end_game/defeat.png", cx, y,
                                                                         visible=False)]

    def used_row(y):
        return [label("quan_da_su_dung", "", cx, y, 22)]

    def row(bg, picture, value, x, y, bonus=None, visible=True):
        kids = [image(bg + "_icon", picture, 30, 20), label(value, "0", 150, 20, 24)]
        if bonus:
            kids.append(label(bonus, "+0", 290, 20, 22, visible=False))
        return panel(bg, x, y, 360, 40, kids, visible=visible)

    # The loot rows on the left of the middle, the seed panel below them.
    loot = panel("panel_result", cx - 260, 210, 520, 200, [
        label("ban_nhan_duoc", "", 260, 190, 22),
        row("bgGold", "gold_battle.png", "labelGold", 80, 130, "labelGoldBonus"),
        row("bgElixir", "elixir_battle.png", "labelElixir", 80, 90, "labelElixirBonus"),
        row("bgDarkElixir", "darkElixir_battle.png", "labelDarkElixir", 80, 50, "labelDarkElixirBonus"),
        row("bgTrophy", "trophy_battle.png", "labelTrophy", 80, 10),
        panel("panel_seed", 80, -30, 360, 40, [
            image("seed_vip", "event_rose/seed_vip.png", 30, 20),
            image("seed_normal", "event_rose/seed_normal.png", 30, 20),
            label("labelSeed", "", 150, 20, 24),
        ], visible=False),
    ])
    rockmaze = panel("panel_rockmaze", cx - 260, 210, 520, 200, [
        label("rockmaze_result", "", 260, 120, 24),
    ], visible=False)
    olympus = panel("panel_olympus", cx - 260, 210, 520, 200, [
        panel("L_WIN_FOR_TICKET", 260, 120, 0, 0),
    ], visible=False)
    spells = panel("panel_spells", W - 220, 150, 200, 40, [
        label("num_spell_%d" % i, "x0", 30 + 60 * i, 20, 20) for i in range(3)
    ])
    ordinary = panel("panel", 0, 0, W, H, outcome(560) + stars(470) + [
        loot, rockmaze, olympus, spells,
        label("tich_luy", "", cx, 190, 22),
    ] + used_row(170) + [
        button("shareFB", "btn_share.png", cx - 150, 50, 0, [label("share_label", "", 0, 0, 22)]),
        button("buttonHome", "pop_up/btn_green.png", cx + 150, 50, 0, [label("buttonHomeLabel", "", 0, 0, 22)]),
    ])

    island = panel("panel", 0, 0, W, H, outcome(560) + stars(470) + [
        panel("panel_result", cx - 200, 250, 400, 120, [
            image("ic_uranium", "uranium_battle.png", 120, 60),
            label("labelUranium", "0", 240, 60, 26),
        ]),
        panel("panel_bonus_ticket", cx - 200, 190, 400, 50, [
            image("ic_ticket", "select_island/ic_gold_ticket.png", 200, 25),
        ], visible=False),
    ] + used_row(170) + [
        button("button_ok", "pop_up/btn_green.png", cx, 50, 0),
    ])

    res_island = panel("panel", 0, 0, W, H, [
        image("img_island", "select_island/gold_island.png", cx, 480),
        label("lb_island", "", cx, 400, 26),
        panel("panel_res", cx - 200, 320, 400, 60, [
            image("img_res", "gold_battle.png", 120, 30),
            label("lb_rop_res", "0", 240, 30, 26),
        ]),
        panel("panel_bonus_gift", cx - 300, 210, 600, 100),
    ] + used_row(170) + [
        button("btn_ok", "pop_up/btn_green.png", cx, 50, 0),
    ])

    return {
        "BattleGui_End.json": document(ordinary),
        "BattleIslandEnd.json": document(island),
        "BattleGui_End_ResIsland.json": document(res_island),
    }


def find_match_layouts():
    w, h = DESIGN

    # The multiplayer half on the left.
    search = panel("root", 0, 0, w, h, [
        panel("Panel", 0, 0, w, h, [
            image("bgFindMatch", "find_match/bg_pvp.png", 280, 330),
            label("labelFM", "", 280, 560, 30),
            label("labelTrophy_Text", "", 220, 470, 22),
            image("iconTrophy", "find_match/icon_trophy.png", 320, 470),
            label("labelTrophy", "0", 360, 470, 24, anchor=(0, 0.5)),
            pressable("buttonFindMatch", 280, 320, tag=1000),
            image("iconGold", "find_match/icon_gold.png", 250, 240),
            label("labelCostFind", "0", 280, 240, 24, anchor=(0, 0.5)),
        ]),
    ])

    # The single-player map on the right: 50 points climbing a map taller than the screen. The
    # first point is near the bottom, the last near the top, so the map scrolls both ways.
    map_w, map_h = 560, 576
    inner_h = 2560
    points = []
    for i in range(1, 51):
        x = 130 + (i % 4) * 100 if (i // 4) % 2 == 0 else 430 - (i % 4) * 100
        y = 90 + (i - 1) * 48
        points.append(panel("point%d" % i, x, y, 80, 60, [
            pressable("button", 40, 30, tag=i),
            label("name", str(i), 40, 6, 14),
            image("bgStar1", "find_match/bg_star.png", 16, 54),
            image("bgStar2", "find_match/bg_star.png", 40, 58),
            image("bgStar3", "find_match/bg_star.png", 64, 54),
            image("star1", "find_match/star.png", 16, 54, visible=False),
            image("star2", "find_match/star.png", 40, 58, visible=False),
            image("star3", "find_match/star.png", 64, 54, visible=False),
        ], anchor=(0.5, 0.5)))
    map_children = [image("map1", "find_match/map_single.png", map_w / 2, inner_h / 2)] + points + [
        pressable("attackButton", 130, 60, tag=1002),
    ]
    single = panel("root", 0, 0, map_w, h, [
        panel("Panel", 0, 0, map_w, h, [
            scroll("scrollview", 0, 0, map_w, map_h, map_w, inner_h, 1, map_children),
            label("text1", "", map_w / 2, 616, 24),
            label("text2", "", 90, 592, 18),
            image("iconStar", "find_match/star.png", 170, 592),
            label("labelStarNumber", "0/0", 190, 592, 18, anchor=(0, 0.5)),
            pressable("buttonClose", map_w - 30, h - 30, tag=1001),
            panel("avaiable_loot", 330, 580, 220, 40, [
                label("text2_0", "", 0, 30, 14, anchor=(0, 0.5)),
                image("iconGoldLoot", "find_match/icon_gold.png", 10, 10),
                label("gold_number", "0", 26, 10, 16, anchor=(0, 0.5)),
                image("iconElixirLoot", "find_match/icon_elixir.png", 120, 10),
                label("elixir_number", "0", 136, 10, 16, anchor=(0, 0.5)),
            ]),
            pressable("buttonReport", 80, 30, children=[
                label("button_label", "", 0, 0, 14),
            ]),
            panel("panel_Event", 10, 400, 140, 150, [
                label("labelSeed", "", 70, 20, 14),
                panel("panel_text", 0, 110, 140, 40, [
                    label("labelEvent", "", 70, 20, 12),
                ]),
            ], visible=False),
        ]),
    ])
    return {"FindMathGUi.json": document(search), "SingleMapGui.json": document(single)}


def replay_layouts():
    W, H = DESIGN
    cx = W // 2

    def clan_line(x, y):
        # The clan's badge, then its name beside it.
        return [panel("panel_icon", x, y - 20, 40, 40), label("clanname", "", x + 48, y, 16, anchor=(0, 0.5))]

    def loot_row(picture, value, x, y):
        return [image(value + "_icon", picture, x, y), label(value, "0", x + 22, y, 20, anchor=(0, 0.5))]

    # The attacker at the top right: name, clan, and the loot taken so far.
    top_right = panel("root", 0, 0, 300, 170, [
        panel("panel", 0, 0, 300, 170, [
            label("label_Name", "", 290, 150, 22, anchor=(1, 0.5)),
            panel("clan", 90, 100, 210, 40, clan_line(0, 20)),
            panel("panel_loot", 90, 0, 210, 100, loot_row("gold_battle.png", "label_Gold", 14, 84) +
                  loot_row("elixir_battle.png", "label_Elixir", 14, 54) + [
                      panel("dElixir_panel", 0, 10, 210, 30, loot_row("dark_elixir_battle.png", "label_DarkElixir",
                                                                      14, 14)),
                  ]),
        ]),
    ])
    # The defender at the top left: name, clan and whether the base keeps dark elixir.
    top_left = panel("root", 0, 0, 300, 170, [
        panel("panel", 0, 0, 300, 170, [
            label("label_Name", "", 10, 150, 22, anchor=(0, 0.5)),
            panel("clan", 10, 100, 210, 40, clan_line(0, 20)),
            panel("dElixir_panel", 10, 60, 40, 30, [image("image_DarkElixir", "dark_elixir_battle.png", 14, 14)]),
            panel("panel_loot", 10, 0, 210, 60, visible=False),
        ]),
    ])
    # The speed button, and play again in its place at the end.
    bottom_right = panel("root", 0, 0, 220, 120, [
        panel("panel", 0, 0, 220, 120, [
            label("lblSpeed", "1X", 110, 100, 24),
            button("btnNextSpeed", "replay/btn_speed.png", 110, 45),
            button("buttonPlayAgain", "pop_up/btn_green.png", 110, 45, children=[
                label("L_PLAY_AGAIN", "", 0, 0, 20),
            ], visible=False),
        ]),
    ])
    # The result: stars and percent at the top, the defender on the left, the attacker and the
    # loot on the right, the troops used along the bottom.
    result = panel("root", 0, 0, W, H, [
        panel("panel", 0, 0, W, H, [
            panel("panel_result", cx - 200, 440, 400, 160, [
                image("imageStar%d" % i, "end_game/star_big.png", 200 + (i - 2) * 120, 100 + (20 if i == 2 else 0),
                      visible=False) for i in (1, 2, 3)
            ] + [label("labelPercent", "0%", 200, 20, 28)]),
            panel("panel_defense", 60, 250, 400, 160, [
                label("label_Name", "", 10, 130, 24, anchor=(0, 0.5)),
                panel("clan", 10, 70, 300, 40, clan_line(0, 20)),
            ]),
            panel("panel_attack", W - 460, 230, 400, 200, [
                label("label_Name", "", 10, 180, 24, anchor=(0, 0.5)),
                panel("clan", 10, 130, 300, 40, clan_line(0, 20)),
                panel("panel_loot", 10, 0, 380, 120, loot_row("gold_battle.png", "label_Gold", 14, 100) +
                      loot_row("elixir_battle.png", "label_Elixir", 14, 64) + [
                          panel("dElixir_panel", 0, 14, 380, 30, loot_row("dark_elixir_battle.png",
                                                                          "label_DarkElixir", 14, 14)),
                      ]),
            ]),
            # Three rows of slots (the first centred in the panel, the others below it) stay
            # on the screen and under the name panels.
            panel("panel_troop", cx - 520, 10, 1040, 360),
        ]),
    ])
    return {
        "replay_topright.json": document(top_right),
        "replay_topleft.json": document(top_left),
        "replay_bottomright.json": document(bottom_right),
        "GuiReplayEnd.json": document(result),
    }


def report_layouts():
    w, h = DESIGN

    # The report window's page: the table goes where "scrollview" stands.
    page = panel("root", 0, 0, 860, 480, [
        scroll("scrollview", 20, 20, 820, 420, 820, 420, 1),
    ])
    # One log row, 820 x 150.
    row = panel("root", 0, 0, 820, 150, [
        panel("slot_0", 0, 0, 820, 150, [
            image("background", "history_gui/slot0.png", 410, 75),
            label("user_name", "", 20, 130, 20, anchor=(0, 0.5)),
            label("user_trophy_label", "0", 240, 130, 18, anchor=(0, 0.5)),
            label("time_label", "", 800, 130, 16, anchor=(1, 0.5)),
            label("gold_label", "0", 20, 95, 18, anchor=(0, 0.5)),
            label("elixir_label", "0", 120, 95, 18, anchor=(0, 0.5)),
            label("dElixir_label", "0", 220, 95, 18, anchor=(0, 0.5)),
            label("battle_result", "", 410, 130, 22),
            label("destroy_percent_label", "0%", 410, 100, 20),
            label("trophy_add_label", "0", 410, 75, 18),
            image("star_1", "history_gui/star.png", 370, 50),
            image("star_2", "history_gui/star.png", 410, 50),
            image("star_3", "history_gui/star.png", 450, 50),
            # The clan beside the result, clear of the troop table along the bottom.
            panel("clan_panel", 480, 75, 40, 40),
            label("clan_name", "", 528, 95, 16, anchor=(0, 0.5)),
            scroll("troop__scrollview", 20, 5, 330, 60, 330, 60, 2),
            pressable("revenge_button", 740, 90, children=[label("revenge_label", "", 0, 0, 14)]),
            pressable("replay_button", 740, 50, children=[label("replay_label", "", 0, 0, 14)]),
            pressable("share_button", 640, 50, visible=False, children=[label("share_label", "", 0, 0, 14)]),
        ]),
    ])
    attacked = panel("root", 0, 0, w, h, [
        image("bgImage", "been_attacked/bg.png", w / 2, h / 2, children=[
            pressable("reportCity", -120, 200, children=[label("reportCity_label", "", 0, 0, 18)]),
            pressable("reportIsland", 120, 200, children=[label("reportIsland_label", "", 0, 0, 18)]),
            image("imageTrophy", "history_gui/trophy.png", -60, -200),
            image("uranium", "history_gui/uranium.png", -60, -200, visible=False),
            label("labelTrophy", "0", 0, -200, 22),
            panel("panelItem", -250, -150, 500, 320),
            pressable("button_ok", 0, -260, children=[label("textbutton", "", 0, 0, 18)]),
        ]),
    ])
    item = panel("root", 0, 0, 500, 80, [
        image("image_Exp_0", "history_gui/level.png", 40, 40, children=[label("labelLevel", "", 0, 0, 16)]),
        label("labelName", "", 90, 50, 20, anchor=(0, 0.5)),
        label("labelTime", "", 90, 20, 16, anchor=(0, 0.5)),
    ])
    return {"join_clan.json": document(page), "History_GUI.json": document(row),
            "BeenAttackedGui.json": document(attacked), "BeenAttackedItem.json": document(item)}


def research_layouts():
    w, h = DESIGN
    cx = w / 2

    # The research screen: the grid of troops and spells (two rows of eleven slots) under the title,
    # the research in progress or the waiting note below it, the finish-now button beside them.
    screen = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", cx, h / 2, children=[
            label("title", "", 0, 280, 28),
            pressable("close", 520, 280, children=[label("close_label", "X", 0, 0, 18)]),
            panel("list_research", -540, -80, 1080, 300),
            panel("training", -540, -280, 1080, 180, [
                panel("avatar_panel", 20, 20, 140, 140),
                label("upgrade_title", "", 180, 140, 22, anchor=(0, 0.5)),
                label("time", "", 180, 100, 22, anchor=(0, 0.5)),
                label("g_cost", "", 820, 90, 22, anchor=(1, 0.5)),
                pressable("quick_finish", 920, 90, children=[label("quick_finish_label", "", 0, 0, 16)]),
            ]),
            label("waiting_notify", "", 0, -190, 22),
        ]),
    ])

    # The information popups' upgrade view: the type and level, the next level's price and time,
    # and the research button.
    def info():
        return panel("root", 0, 0, w, h, [
            image("bgImage", "pop_up/bg_popup.png", cx, h / 2, children=[
                label("GUI_title", "", 0, 250, 26),
                label("title", "", 0, 220, 22),
                pressable("close", 300, 220, children=[label("close_label", "X", 0, 0, 18)]),
                panel("avatar_panel", -280, -60, 200, 200),
                panel("info_bar_panel", -40, -60, 320, 200),
                # The information view's facts beside the picture.
                label("f_target", "", -180, 170, 16, anchor=(0, 0.5)),
                label("ATK_type", "", -180, 150, 16, anchor=(0, 0.5)),
                label("target", "", -180, 130, 16, anchor=(0, 0.5)),
                label("move_speed", "", -180, 110, 16, anchor=(0, 0.5)),
                label("L_TRAINING_TIME", "L_TRAINING_TIME", 60, 170, 16, anchor=(0, 0.5)),
                label("train_time", "", 200, 170, 16, anchor=(0, 0.5)),
                label("L_HOUSING_SPACE", "L_HOUSING_SPACE", 60, 150, 16, anchor=(0, 0.5)),
                label("space", "", 200, 150, 16, anchor=(0, 0.5)),
                label("level_required", "", 0, -180, 18, visible=False),
                label("time_upgrade", "", 0, -120, 20),
                label("cost", "", 0, -160, 20),
                pressable("upgrade", 0, -210, children=[label("upgrade_button_label", "", 0, 0, 18)]),
            ]),
        ])
    return {"upgrade_troop.json": document(screen), "troop_info.json": document(info()),
            "spell_info.json": document(info())}

def settings_layouts():

    def bitmap(name, text="", x=0, y=0, anchor=(0.5, 0.5)):
        return widget("LabelBMFont", name, x, y, 0, 0, anchor=anchor, text=text,
                      fileNameData={"resourceType": 0, "path": "font/fista_20_non.fnt"})

    def captioned(name, caption, x, y):
        return pressable(name, x, y, children=[bitmap(caption, "", 0, 0)])

    # The settings dialog's pages, centred on the small tabbed window's background.
    pw, ph = 700, 340
    # Page 1: the switches on the left, the account buttons and their marker on the right, the
    # other actions along the bottom.
    page1 = panel("root_setting1", -pw / 2, -ph / 2, pw, ph, [
        bitmap("title_music", "", 90, 300), captioned("buttonMusic", "title_buttonMusic", 90, 260),
        bitmap("title_sound", "", 230, 300), captioned("buttonSound", "title_buttonSound", 230, 260),
        captioned("buttonNotify", "title_buttonNotify", 90, 170),
        captioned("btn_theme", "L_THEME", 230, 170),
        captioned("show_troop", "L_SHOW_TROOP", 160, 120),
        bitmap("titleAccount", "", 520, 300),
        image("image_select", "img/btn_common.png", 400, 250),
        pressable("button_lumome", 400, 210), pressable("button_facebook", 480, 210),
        pressable("button_google", 560, 210), pressable("button_pontix", 640, 210),
        bitmap("title_buttonCode", "", 420, 150), pressable("buttonCode", 420, 110),
        pressable("buttonSupport", 90, 40), pressable("rename", 230, 40),
        pressable("changeLanguage", 370, 40), pressable("buttonQuit", 610, 40),
    ])
    # Page 2: the community links.
    page2 = panel("root_setting2", -pw / 2, -ph / 2, pw, ph, [
        pressable("youtube_btn", 140, 170), pressable("fb_btn", 280, 170),
        pressable("web_btn", 420, 170), pressable("group_btn", 560, 170),
    ])
    # The small tabbed window: its background and close button; tabs and pages are added in code.
    small = panel("Panel_bg_tab_small", 0, 0, 800, 480, [
        widget("ImageView", "bgImage", 400, 240, 0, 0, [
            widget("Button", "close", 340, 170, 0, 0, touch=True, tag=1,
                   normalData=picture("clan_gui/btn_close.png"), pressedData=picture("clan_gui/btn_close.png"),
                   disabledData=picture("clan_gui/btn_close.png"), scale9Enable=False),
        ], fileNameData=picture("clan_gui/bg_clan.png")),
    ])
    # The gift-code window: the title, the hint, the entry field and the two buttons.
    w, h = DESIGN
    code = panel("root_gift_code", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            bitmap("title", "", 0, 110),
            bitmap("label_num_to_use", "", 0, 60),
            panel("bgInput", -160, -10, 320, 40),
            pressable("close", -90, -80, children=[bitmap("cancel_label", "", 0, 0)]),
            pressable("button", 90, -80, children=[bitmap("accept_label", "", 0, 0)]),
        ]),
    ])
    return {"SettingGui1.json": document(page1), "SettingGui2.json": document(page2),
            "nap_the_bg_GUI.json": document(small, ["clan_gui.plist"]),
            "input_gift_code.json": document(code, ["pop_up.plist"])}


def ticker_layouts():
    # The city's news strip: texts scroll inside "scrollView", which fills "panel".
    w, h = 600, 40
    root = panel("root", 0, 0, w, h, [
        panel("panel", 0, 0, w, h, [scroll("scrollView", 0, 0, w, h, w, h, 2)]),
    ])
    return {"ServerNotification.json": document(root)}


def settings_popup_layouts():
    w, h = DESIGN
    cx = w / 2

    def bm_label(name, text="", x=0, y=0, font="font/font_title.fnt"):
        return widget("LabelBMFont", name, x, y, 0, 0, text=text,
                      fileNameData={"resourceType": 0, "path": font})
    # The language popup: a localised title, the four languages in a row, accept and close.
    language = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", cx, h / 2, children=[
            bm_label("L_CHOOSE_LANGUAGE", "", 0, 150),
            pressable("btn_exit", 260, 150, children=[label("exit_label", "X", 0, 0, 18)]),
            pressable("btn_vietnamese", -210, 30, tag=0, children=[label("vietnamese_label", "Tieng Viet", 0, 0, 18)]),
            pressable("btn_english", -70, 30, tag=3, children=[label("english_label", "English", 0, 0, 18)]),
            pressable("btn_thailand", 70, 30, tag=1, children=[label("thailand_label", "Thai", 0, 0, 18)]),
            pressable("btn_indo", 210, 30, tag=2, children=[label("indo_label", "Indonesia", 0, 0, 18)]),
            pressable("btn_accept", 0, -120, tag=101, children=[bm_label("L_ACCEPT_LANGUAGE", "", 0, 0)]),
        ]),
    ])
    # The rename popup: a localised title, the renames left, the name field, the price on the
    # accept button, and close.
    rename = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", cx, h / 2, children=[
            bm_label("L_RENAME_TITLE", "", 0, 140),
            pressable("close", 240, 140, children=[label("close_label", "X", 0, 0, 18)]),
            label("L_NUM_CHANGE_NAME", "", 0, 80, 20),
            panel("bgInput", -150, -20, 300, 44),
            pressable("button", 0, -110, children=[label("accept_label", "", 0, 0, 20)]),
        ]),
    ])
    return {"LanguaeSetting.json": document(language), "rename.json": document(rename)}


# ---- the city's side panels, the top-centre panel and the attack warning --------------------------

def city_hud_side_layouts():
    w, h = DESIGN

    # The left panel at the bottom left: attack at the bottom, the clan war and the army manager
    # above it.
    left = panel("root", 0, 0, 160, 200, [
        panel("panel", 0, 0, 160, 200, [
            pressable("buttonAttack", 50, 30, tag=1),
            pressable("buttonClanWar", 50, 90, tag=4),
            pressable("btn_army_manager", 50, 150, tag=5),
        ]),
    ])
    # The right panel at the bottom right: the shop in the corner, the store and the friends to
    # its left, the achievements and the settings above it.
    right = panel("root", 0, 0, 300, 200, [
        panel("panel", 0, 0, 300, 200, [
            pressable("buttonShop", 250, 30, tag=1),
            pressable("kho_do", 170, 30, tag=4),
            pressable("buttonFriend", 90, 30, tag=4),
            pressable("buttonAchievement", 250, 90, tag=2),
            pressable("buttonSetting", 250, 150, tag=3),
        ]),
    ])
    # The top centre: builders with the add-builder button, the army housing, the shield.
    center = panel("root", 0, 0, 420, 60, [
        panel("panel", 0, 0, 420, 60, [
            label("text_builder", "", 60, 46, 14),
            label("label_Builder", "0/0", 60, 22, 20),
            pressable("btn_AddBuilder", 120, 22),
            label("text_army", "", 210, 46, 14),
            label("label_Army", "0/0", 210, 22, 20),
            label("text_shield", "", 330, 46, 14),
            label("label_Shield", "", 330, 22, 20),
            pressable("btn_Shield", 395, 22),
        ]),
    ])
    # The warning over the whole screen: its texts and the time the attack may still take.
    warning = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("labelNotice", "", 0, 150, 18),
            label("labelTitle", "", 0, 100, 26),
            label("labelMsg", "", 0, 40, 20),
            label("labelTimeRemain", "", 0, -40, 20),
            label("labelTime", "", 0, -90, 28),
        ]),
    ])
    return {"MainGui_Left.json": document(left), "MainGui_Right.json": document(right),
            "MainGui_TopCenter.json": document(center), "WarningGui.json": document(warning)}


FAMILIES = (battle_hud_layouts, army_bar_layouts, result_layouts, find_match_layouts, replay_layouts,
            report_layouts, research_layouts, settings_popup_layouts, ticker_layouts, settings_layouts,
            city_hud_side_layouts)


# ---- the city's top panels (top left and top right) -------------------------------------------


def city_top_layouts():

    # The top left: the player's level, name, experience and trophies; below, the inbox, the
    # ranking, the daily quest (whose place the event slider and the tournament button share),
    # the month gift (a widget holding its button), the treasure hunt, the level investment, the
    # bomber and the news; the 18+ mark and the day of the month.
    lw, lh = 460, 220
    top_left = panel("root", 0, 0, lw, lh, [
        panel("panel", 0, 0, lw, lh, [
            label("label_Level", "1", 30, lh - 30, 22),
            label("label_Name", "", 70, lh - 20, 20, anchor=(0, 0.5)),
            bar("progressBar_Exp", 150, lh - 48),
            label("label_Exp", "0", 150, lh - 48, 14),
            label("label_Trophy", "0", 70, lh - 76, 18, anchor=(0, 0.5)),
            pressable("buttonInbox", 40, 90, tag=3),
            pressable("buttonRanking", 110, 90),
            pressable("daily_quest", 180, 90),
            pressable("buttonClanTournament", 180, 90, tag=4),
            panel("month_gift", 220, 60, 60, 60, [pressable("btn_month_gift", 30, 30)]),
            pressable("GiftForUseG", 320, 90),
            pressable("btn_lv_investment", 390, 90, tag=5),
            pressable("btn_bomber", 390, 90, tag=6),
            pressable("event", 40, 30),
            image("img_18", "img/icon_gray.png", lw - 30, lh - 30, visible=False),
            label("lb_date", "", 320, 30, 16),
        ]),
    ])
    # The top right: gold, elixir, dark elixir and G, each a group with its icon place, amount,
    # capacity, bar and buy button; the crazy deal's button with its notice.
    rw, rh = 380, 230

    def row(key, y, bar_tag):
        return panel("group_" + key, 0, y, rw, 44, [
            image("image_" + key, "img/icon_gray.png", rw - 30, 22),
            label("label_" + key, "0", rw - 60, 22, 20, anchor=(1, 0.5)),
            label("label_Max" + key, "", rw - 60, 38, 12, anchor=(1, 0.5)),
            bar("progressBar_" + key, rw - 150, 22),
            pressable("buttonAdd" + key, 30, 22, tag=bar_tag),
        ])
    g = panel("group_G", 0, rh - 4 * 50, rw, 44, [
        image("image_G", "img/icon_gray.png", rw - 30, 22),
        label("label_G", "0", rw - 60, 22, 20, anchor=(1, 0.5)),
        pressable("buttonBuyG", 30, 22, tag=4),
    ])
    top_right = panel("root", 0, 0, rw, rh, [
        row("Gold", rh - 50, 1),
        row("Elixir", rh - 2 * 50, 2),
        row("DarkElixir", rh - 3 * 50, 3),
        g,
        pressable("buttonCrazyDeal", 30, 10, tag=5, children=[image("notice", "img/icon_gray.png", 20, 20)]),
    ])
    return {"MainGui_TopLeft.json": document(top_left), "MainGui_TopRight.json": document(top_right)}



FAMILIES += (city_top_layouts,)


# ---- the army: the training window, its troop and spell pages ---------------------------------


def army_layouts():
    w, h = DESIGN
    cx = w / 2

    # The window: the title, the exit and the arrows above; the column of building buttons (the
    # army, four barracks, two dark barracks, the spell factory) on the left, each with its
    # selection mark and state icon; the page's place ("bgImage") on the right, the tips below.
    def building(name, pressed, state, y):
        return pressable(name, 70, y, children=[
            image(pressed, "img/icon_gray.png", 0, 0, visible=False),
            image(state, "img/icon_gray.png", 24, 24, visible=False),
        ])
    column = [building("bg_button_army_manager", "bg_button_army_pressed", "ic_btn_army_state", 540)]
    for k in range(1, 5):
        column.append(building("bg_button_troop_house_%d" % k, "bg_button_troop_house_pressed_%d" % k,
                               "ic_btn_troop_house_state_%d" % k, 540 - 62 * k))
    for k in range(1, 3):
        column.append(building("bg_button_dark_troop_house_%d" % k, "bg_button_dark_troop_house_pressed_%d" % k,
                               "ic_btn_dark_troop_house_state_%d" % k, 540 - 62 * (4 + k)))
    column.append(building("bg_button_magic_house", "bg_button_magic_house_pressed", "ic_btn_magic_house_state",
                           540 - 62 * 7))
    control = panel("root", 0, 0, w, h, [
        image("ImageView_1024", "pop_up/bg_popup.png", cx, h / 2),
        label("GUI_title", "", cx, h - 40, 28),
        pressable("btn_exit", w - 60, h - 40, children=[label("btn_exit_label", "X", 0, 0, 18)]),
        pressable("previous", 200, h - 40, children=[label("previous_label", "<", 0, 0, 18)]),
        pressable("forward", w - 160, h - 40, children=[label("forward_label", ">", 0, 0, 18)]),
        panel("buildings", 0, 0, 140, h, column),
        image("bgImage", "pop_up/bg_popup.png", cx + 60, h / 2 - 20),
        label("tips", "", cx + 60, 24, 16),
    ])

    # A page: the slots in rows on top, the queue strip with the troop in training below, the
    # finish-now button with its time and price on the right, the totals at the bottom.
    pw, ph = 900, 500

    def slot(key, number, x, y, with_discount=True):
        n = str(number)
        inner = [
            pressable("info_" + n, 34, 40, children=[label("info_label_" + n, "i", 0, 0, 14)]),
            image("cost_bar", "img/icon_gray.png", 0, -34),
            label("num_troop", "", -30, 40, 16, visible=False),
        ]
        if with_discount:
            inner += [image("km", "img/icon_gray.png", -30, -10, visible=False),
                      label("labelDiscount", "", -30, -10, 14, visible=False),
                      image("icon_elixir", "img/icon_gray.png", 30, -34),
                      image("icon_dElixir", "img/icon_gray.png", 30, -34, visible=False)]
        return [pressable(key, x, y, children=inner), label("label_cost_" + n, "", x, y - 34, 14)]

    def queue_part(strip_y):
        return [
            panel("panel_queue", 20, strip_y - 45, 640, 90),
            panel("queue", 20, strip_y - 45, 640, 90),
            panel("training", 20, strip_y - 45, 200, 90, [
                image("training_bar_bg", "img/icon_gray.png", 60, 20),
                bar("training_bar", 100, 10),
                label("trainTime", "", 100, 30, 16),
            ]),
            pressable("quick_finish", 780, strip_y, children=[label("quick_finish_label", "", 0, 0, 14)]),
            label("total_time", "", 780, strip_y + 40, 16),
            label("g_cost", "", 780, strip_y - 40, 16),
        ]
    slots = []
    numbers = list(range(1, 11)) + [16, 17]
    for i, number in enumerate(numbers):
        slots += slot("ARM_%d" % number, number, 80 + 120 * (i % 6), ph - 90 - 150 * (i // 6))
    troops = panel("root", 0, 0, pw, ph, slots + queue_part(110) + [label("queue_info", "", pw / 2, 20, 18)],
                   anchor=(0.5, 0.5))
    spell_slots = []
    for k in range(1, 6):
        spell_slots += slot("SPE_%d" % k, k, 80 + 130 * (k - 1), ph - 90, with_discount=False)
    spells = panel("root", 0, 0, pw, ph, spell_slots + queue_part(230) + [
        label("queue_info", "", pw / 2, 150, 18),
        panel("panel_item", 20, 40, 640, 80),
        label("label_item", "", 760, 80, 16),
    ], anchor=(0.5, 0.5))
    return {"ArmyManagerControlGUI.json": document(control), "train_troop.json": document(troops),
            "spell_factory.json": document(spells)}


FAMILIES += (army_layouts,)


# ---- the shop and the building information screen -------------------------------------------


def shop_layouts():
    w, h = DESIGN

    # The frame over the whole screen: its title, close and back (back only inside a tab).
    frame = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2),
        label("title", "", w / 2, h - 40, 28),
        pressable("close", w - 60, h - 40, children=[label("close_label", "X", 0, 0, 18)]),
        pressable("back", 60, h - 40, visible=False, children=[label("back_label", "<", 0, 0, 18)]),
    ])
    # The catalogue: the six tabs in two rows, the decoration discount mark on its tab.
    tabs = [("button_buy_res", "TITLE_SHOP_BUY_RES"), ("button_res_building", "TITLE_SHOP_RES"),
            ("button_army", "TITLE_SHOP_ARMY"), ("button_defense", "TITLE_SHOP_DEF"),
            ("button_trang_tri", "TITLE_SHOP_DEC"), ("button_sheild", "TITLE_SHOP_SHEILD")]
    buttons = []
    for i, (name, caption) in enumerate(tabs):
        x = w / 2 + (i % 3 - 1) * 300
        y = h / 2 + (70 if i < 3 else -90)
        children = [label(name + "_label", caption, 0, -40, 18)]
        if name == "button_trang_tri":
            children.append(image("km_1", "img/icon_gray.png", 30, 12, visible=False))
        buttons.append(pressable(name, x, y, children=children))
    catalogue = panel("root", 0, 0, w, h, buttons)
    # The list page: the rows side by side, the purse bar under them.
    page = panel("root", 0, 0, w, h, [
        scroll("ScrollView", 40, 90, w - 80, 420, w - 80, 420, 2),
        panel("res_infoBar", 0, 0, w, 80),
    ])

    def row(extra):
        # One entry, 200 x 280: picture, title, count, time, price; the row's button in its
        # middle (where a tap on the row lands), the information button in the corner.
        return panel("root", 0, 0, 200, 280, [
            panel("building_type", 0, 0, 200, 280, [
                panel("icon_BG", 40, 90, 120, 120),
                label("title", "", 100, 255, 18),
                label("number", "", 100, 230, 16),
                pressable("button", 100, 140),
                pressable("info_button", 175, 255, children=[label("info_label", "i", 0, 0, 16)]),
                panel("panel_time", 20, 35, 160, 24, [label("time", "", 80, 12, 16)]),
                label("label_require", "", 100, 47, 14, visible=False),
                label("cost", "", 100, 15, 18),
                image("icon_gold", "img/icon_gray.png", 170, 15, visible=False),
                image("icon_elixir", "img/icon_gray.png", 170, 15, visible=False),
                image("icon_dElixir", "img/icon_gray.png", 170, 15, visible=False),
                image("icon_g", "img/icon_gray.png", 170, 15, visible=False),
            ] + extra),
        ])
    building = row([])
    deco = row([
        panel("panel_discount", 20, 180, 160, 40, [
            label("cost_old", "", 80, 30, 14),
            label("labelDiscount", "", 80, 10, 14),
        ], visible=False),
        image("km_2", "img/icon_gray.png", 30, 250, visible=False),
        pressable("btn_buy", 100, 40, visible=False, children=[label("btn_buy_label", "", 0, 0, 14)]),
    ])
    shield = row([label("L_TIME_TYPE", "", 100, 60, 14)])
    buy_res = panel("root", 0, 0, 200, 280, [
        panel("building_type", 0, 0, 200, 280, [
            panel("icon_BG", 40, 90, 120, 120),
            label("title", "", 100, 255, 18),
            label("buy_value", "", 100, 230, 18),
            pressable("button", 100, 140),
            label("cost", "", 100, 15, 18),
            image("icon_gold", "img/icon_gray.png", 170, 230, visible=False),
            image("icon_elixir", "img/icon_gray.png", 170, 230, visible=False),
            image("icon_dElixir", "img/icon_gray.png", 170, 230, visible=False),
            panel("panel_uranium", 0, 30, 200, 40, [
                label("L_REQUIRE_BUY_URANIUM", "", 100, 20, 14, visible=False),
                label("number", "", 100, 20, 14),
                image("icon_uranium_0", "img/icon_gray.png", 180, 20),
            ], visible=False),
        ]),
    ])
    return {"shop_gui.json": document(frame), "shop_catalogy.json": document(catalogue),
            "shop_res_building.json": document(page), "buildingButton.json": document(building),
            "buy_decoButton.json": document(deco), "buySheildButton.json": document(shield),
            "buy_res_button.json": document(buy_res)}


def building_info_layouts():
    w, h = DESIGN
    cx = w / 2

    # A backdrop of its own, so the screen reads over the city without the frame picture.
    backdrop = panel("backdrop", -560, -300, 1120, 600)
    backdrop["options"].update(colorType=1, bgColorR=28, bgColorG=36, bgColorB=52, bgColorOpacity=235)
    # The information and upgrade screen: the picture on the left, the bars on the right, the
    # description or the cost under them, the row of small items along the bottom, the accept
    # button with the upgrade's price.
    screen = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", cx, h / 2, children=[
            backdrop,
            label("title", "", 0, 260, 26),
            pressable("close", 480, 260, children=[label("close_label", "X", 0, 0, 18)]),
            pressable("back", -480, 260, visible=False),
            panel("avatar_panel", -460, -40, 300, 260),
            panel("info_bar_panel", -100, 20, 500, 200),
            panel("clan_skill_panel", -100, -30, 500, 50, visible=False),
            panel("info_BG", -100, -120, 560, 90),
            label("time_upgrade_0", "", -320, -150, 16),
            label("time_upgrade", "", -320, -175, 18),
            label("title_info", "", 0, -140, 18, visible=False),
            scroll("scroll_view", -300, -260, 600, 100, 600, 100, 2),
            label("level_required", "", 340, -130, 16),
            pressable("upgrade", 340, -200, children=[label("upgrade_button_label", "", 0, 0, 18)]),
        ]),
    ])
    return {"building_info.json": document(screen)}


FAMILIES += (shop_layouts, building_info_layouts)


# ---- the clan pages: the clan, create and edit, search, members and their rows, levels ------


def clan_layouts():

    def marker(name, x, y, **options):
        return image(name, "img/icon_gray.png", x, y, **options)

    # A page stands centred on the window's picture: its root starts half its size down-left.
    pw, ph = 700, 380

    def page(children):
        return panel("root", -pw / 2, -ph / 2, pw, ph, children)

    bar = loading_bar("upgrade_bar", "img/bar_red.png", 0, 0, percent=0)
    bar["options"]["textureData"] = {"resourceType": 0, "path": "img/bar_red.png"}
    # The clan: emblem, name and figures on the left, the god in the middle, the buttons along
    # the bottom and the upgrade on the right.
    god_clan = page([
        panel("clan_avatar_bg", 20, 250, 110, 110),
        label("clan_name", "", 150, 340, 24, anchor=(0, 0.5)),
        label("L_ID_CLAN", "", 150, 310, 14, anchor=(0, 0.5)),
        label("clan_trophy", "0", 150, 285, 16, anchor=(0, 0.5)),
        label("num_mem", "0/50", 150, 260, 16, anchor=(0, 0.5)),
        label("type_clan", "", 150, 235, 16, anchor=(0, 0.5)),
        label("req_trophy", "0", 150, 210, 16, anchor=(0, 0.5)),
        label("lb_cur_uranium", "0/0", 150, 185, 16, anchor=(0, 0.5)),
        label("lb_clan_lv", "", 150, 160, 16, anchor=(0, 0.5)),
        panel("clan_info_panel", 20, 90, 300, 50, [label("clan_info", "", 150, 25, 14)]),
        panel("panel_god_img", 380, 150, 140, 200, [
            marker("need_unlock_god", 70, 100),
            label("L_GOD", "", 70, 20, 14),
        ]),
        marker("lock_god", 450, 130),
        pressable("unlock_god", 450, 120, children=[label("L_UNLOCK_GOD", "", 0, 0, 14)]),
        pressable("info_god", 510, 330),
        pressable("leave_clan", 80, 40, children=[label("join_leave_label", "", 0, 0, 16)]),
        pressable("list_mem_btn", 200, 40),
        pressable("skill_clan", 300, 40),
        pressable("challenge_clan", 400, 40),
        pressable("edit_button", 330, 340),
        pressable("info_button", 640, 340),
        pressable("upgrade_clan", 620, 260),
        panel("upgrading", 560, 180, 130, 60, [
            bar,
            label("lb_time_remain", "", 65, 10, 14),
        ]),
        label("lb_upgrade_stt", "", 620, 160, 14),
        pressable("quick_finish", 620, 120),
    ])
    # Create and edit: name and description boxes, the emblem, type and trophy steppers.
    create = page([
        label("clan_name", "", 20, 350, 16, anchor=(0, 0.5)),
        label("clan_name_limit", "", 20, 330, 12, anchor=(0, 0.5)),
        panel("bg_clan_name", 20, 280, 300, 40),
        label("avatar", "", 400, 350, 16, anchor=(0, 0.5)),
        panel("avatar_panel", 400, 240, 100, 100),
        pressable("select_avatar", 560, 290),
        label("detail", "", 20, 250, 16, anchor=(0, 0.5)),
        label("detail_limit", "", 20, 230, 12, anchor=(0, 0.5)),
        panel("bg_clan_detail", 20, 140, 300, 80, [label("label_detail", "", 150, 40, 12)]),
        label("req1", "", 400, 200, 16, anchor=(0, 0.5)),
        pressable("previous1", 420, 170),
        label("label_req1", "", 520, 170, 16),
        pressable("next1", 620, 170),
        label("req2", "", 400, 130, 16, anchor=(0, 0.5)),
        pressable("previous2", 420, 100),
        label("label_req2", "0", 520, 100, 16),
        pressable("next2", 620, 100),
        pressable("accept", 350, 40, children=[label("cost", "40000", 0, 0, 16)]),
    ])
    # Search: the text box, by name or by id, and the table below.
    search = page([
        label("clan_name", "", 20, 350, 16, anchor=(0, 0.5)),
        panel("bg_clan_name", 20, 300, 300, 40),
        pressable("search", 380, 320, children=[label("search_label", "", 0, 0, 14)]),
        pressable("btn_name_clan", 480, 340, children=[marker("check_name", 0, 0)]),
        pressable("btn_id_clan", 480, 300, children=[marker("check_id", 0, 0)]),
        label("L_Advance_Search", "", 600, 340, 14),
        pressable("btn_open_advance", 640, 300),
        scroll("scrollview", 0, 0, pw, 280, pw, 280, 1),
    ])
    advance = panel("root", 0, 0, pw, 280, [
        pressable("btn_close", pw - 40, 240, children=[label("L_CLOSE", "", 0, 0, 14)]),
    ])
    # One clan of a list.
    slot = panel("root", 0, 0, 693, 58, [
        panel("rank_button", 0, 0, 693, 58, [
            label("name", "", 120, 40, 18, anchor=(0, 0.5)),
            label("type", "", 120, 16, 14, anchor=(0, 0.5)),
            label("clan_lv", "", 330, 29, 14),
            label("num_mem", "", 460, 29, 14),
            label("trophy", "0", 620, 29, 16),
        ]),
    ])
    request = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            panel("bgInput", -150, -20, 300, 40),
            pressable("button", 0, -90),
            pressable("close", 170, 110),
        ]),
    ])
    # The members: the three tabs and the table.
    members = page([
        pressable("trophy_rank", 100, 350),
        pressable("uranium_rank", 250, 350),
        pressable("request_btn", 400, 350),
        scroll("scrollview", 0, 0, pw, 320, pw, 320, 1),
    ])
    member_row = panel("root", 0, 0, 693, 58, [
        panel("rank_button", 0, 0, 693, 58, [
            label("number", "", 20, 29, 16),
            label("level", "", 60, 29, 14),
            label("name", "", 100, 40, 18, anchor=(0, 0.5)),
            label("clan_title", "", 100, 16, 14, anchor=(0, 0.5)),
            label("donated", "", 300, 29, 12),
            label("received", "", 380, 29, 12),
            label("uranium", "", 460, 29, 12),
            label("lb_uranium_in_week", "", 550, 29, 12),
            label("trophy", "0", 650, 29, 16),
        ]),
    ])
    request_row = panel("root", 0, 0, 693, 58, [
        panel("rank_button", 0, 0, 693, 58, [
            label("number", "", 20, 29, 16),
            label("level", "", 60, 29, 14),
            label("name", "", 100, 40, 18, anchor=(0, 0.5)),
            label("message", "", 100, 16, 12, anchor=(0, 0.5)),
            label("trophy", "0", 450, 29, 16),
            pressable("accept_btn", 560, 29),
            pressable("refuse_btn", 640, 29),
        ]),
    ])
    # The next level's confirmation and the nine levels.
    upgrade = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("L_CLAN_TITLE", "", 0, 130, 22),
            label("lb_feature_title", "", 0, 80, 16),
            label("lb_feature", "", 0, 55, 16),
            label("lb_benefit", "", 0, 70, 16),
            label("lb_cost", "0", -80, 10, 16),
            label("lb_time_upgrade", "", 80, 10, 16),
            label("lb_only_leader", "", 0, -40, 14),
            pressable("btn_accept", 0, -90),
            pressable("btn_exit", 200, 130),
        ]),
    ])
    levels = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            panel("scr_clan_level", -300, -140, 600, 280),
            pressable("btn_previous", -340, 0, tag=102),
            pressable("btn_next", 340, 0, tag=101),
            pressable("btn_exit", 320, 170),
        ]),
    ])
    level_item = panel("root", 0, 0, 200, 280, [
        image("bgImage", "img/icon_gray.png", 100, 140),
        label("L_CLAN_LEVEL", "", 100, 260, 18),
        image("img_benefit", "img/icon_gray.png", 100, 200),
        label("lb_clan_benefit", "", 100, 150, 14),
        label("lb_island_number", "", 100, 120, 14),
        image("img_uranium", "img/icon_gray.png", 40, 70),
        label("lb_upgrade_cost", "0", 110, 70, 14),
        image("img_time_upgrade", "img/icon_gray.png", 40, 40),
        label("lb_upgrade_time", "", 110, 40, 14),
        label("L_NO_REQUIRE", "", 100, 55, 14),
    ])
    return {"god_clan.json": document(god_clan), "create_clan.json": document(create),
            "search_clan.json": document(search), "SearchClanAdvance.json": document(advance),
            "clan_slot.json": document(slot), "send_request.json": document(request),
            "clan_tab_god.json": document(members), "clan_mem_uranium.json": document(member_row),
            "clan_request_slot.json": document(request_row), "UpgradeClan.json": document(upgrade),
            "ClanLevelGUI.json": document(levels), "ClanLeveItem.json": document(level_item)}


FAMILIES += (clan_layouts,)


# ---- the clan skills: the window and its rows, the upgrade dialog, the skill tooltip --------


def clan_skill_layouts():

    # The window: the uranium and its shop button over the table of the six skills.
    window = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("L_CLAN_SKILL", "", 0, 250, 24),
            label("labelUranium", "0", 200, 250, 18, anchor=(1, 0.5)),
            pressable("btn_add_uranium", 250, 250),
            pressable("close", 330, 250),
            scroll("scrollview", -310, -260, 620, 480, 620, 480, 1),
        ]),
    ])
    # One skill: icon, name and level on the left, its buff in the middle, the upgrade and its
    # price on the right.
    item = panel("root", 0, 0, 620, 90, [
        panel("slot_0", 0, 0, 620, 90, [
            panel("avatarPanel", 10, 10, 70, 70),
            label("labelName", "", 100, 65, 18, anchor=(0, 0.5)),
            label("labelStatus", "", 100, 35, 14, anchor=(0, 0.5)),
            label("labelIndex", "", 330, 50, 16),
            label("L_OVER_LIMIT_CLAN_LEVEL", "", 330, 15, 12),
            label("L_NOTIFY_MAX_LV", "", 530, 45, 16),
            pressable("buttonUpgrade", 530, 45, children=[label("cost", "0", 0, 0, 16)]),
        ]),
    ])
    # The next level of one skill, and what it needs.
    upgrade = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("labelName", "", 0, 130, 22),
            label("labelTitle", "", 0, 100, 16),
            panel("avatarPanel", -35, 20, 70, 70),
            label("labelIndex", "", 0, 0, 18),
            label("labelRequire", "", 0, -40, 14),
            pressable("buttonOK", 0, -90, children=[label("cost", "0", 0, 0, 16)]),
            pressable("close", 200, 130),
        ]),
    ])
    # The tooltip: a panel the text grows, with a title the skills do not use.
    tip = panel("panel", 0, 0, 220, 80, [label("title", "", 110, 70, 14)])
    tip["options"].update(colorType=1, bgColorR=30, bgColorG=30, bgColorB=40, bgColorOpacity=220)
    info = panel("root", 0, 0, 220, 80, [tip])
    return {"clan_skill.json": document(window), "clan_skill_item.json": document(item),
            "clan_skill_upgrade.json": document(upgrade), "itemInfo.json": document(info)}


FAMILIES += (clan_skill_layouts,)


# ---- the town-hall event: the gift popup, the overview and its rows -------------------------


def town_hall_gift_layouts():

    # The gift popup: the title, the level reached, the row of items and the accept button.
    gift = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("title", "", 0, 200, 26),
            label("label_upgrade_TH", "", 0, 150, 18),
            label("recieve_gift", "", 0, 100, 18),
            panel("panel_gift", -300, -60, 600, 130),
            pressable("button", 0, -150, children=[label("accept_label", "", 0, 0, 18)]),
        ]),
    ])
    # The overview: the title, the event's dates and the list of levels.
    overview = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("title", "", 0, 260, 24),
            label("eventTime", "", 0, 225, 16),
            pressable("close", 330, 260),
            scroll("scrollview_1", -320, -270, 640, 470, 640, 470, 1),
        ]),
    ])
    # One level: the town hall's picture, the level, five item places, the button or the mark.
    row = panel("root", 0, 0, 640, 110, [
        panel("slot_0", 0, 0, 640, 110, [
            panel("bgGift", 10, 5, 100, 100),
            label("labelDay", "", 120, 90, 18, anchor=(0, 0.5)),
            panel("panelItem", 120, 10, 380, 60),
            pressable("button", 570, 55, children=[label("button_label", "", 0, 0, 16)]),
            image("received_img", "img/icon_gray.png", 570, 55),
        ]),
    ])
    # The received mark is the pack's own picture beside the layouts.
    row["children"][0]["children"][-1]["options"]["fileNameData"] = {"resourceType": 0, "path": "img/icon_gray.png"}
    return {"qua_up_TH.json": document(gift), "UpgradeTownhall.json": document(overview),
            "GiftItem.json": document(row)}


FAMILIES += (town_hall_gift_layouts,)
def achievement_layouts():

    # The achievements: the title, the star total and the close button over the table of rows.
    window = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("title", "", 0, 250, 24),
            label("total_progress_label", "0/80", 200, 250, 18, anchor=(1, 0.5)),
            pressable("close", 330, 250),
            scroll("scrollview", -310, -260, 620, 480, 620, 480, 1),
        ]),
    ])
    # One achievement: icon, five stars, title and detail, the progress bar or the finished mark,
    # the rewards and their button.
    stars = [image("star_%d" % k, "Achievement/star.png", 100 + 22 * k, 80) for k in range(1, 6)]
    item = panel("root", 0, 0, 620, 100, [
        panel("slot_0", 0, 0, 620, 100, anchor=(0.5, 0.5), children=[
            panel("icon_bg", 10, 10, 80, 80),
            *stars,
            label("quest_title_label", "", 100, 58, 18, anchor=(0, 0.5)),
            label("quest_info_label", "", 100, 34, 14, anchor=(0, 0.5)),
            panel("progressBar_bg", 100, 4, 260, 20, [
                bar("progressBar", 130, 10),
                label("progress_label", "0/0", 130, 10, 14),
            ]),
            label("finished", "", 230, 14, 14),
            panel("reward_panel", 380, 10, 230, 80, [
                label("reward_label", "", 60, 66, 14),
                label("reward_exp_label", "0", 30, 40, 16),
                label("reward_g_label", "0", 90, 40, 16),
                pressable("reward_button", 175, 40),
            ]),
        ]),
    ])
    # The victory stars: the countdown over the table of tiers.
    star_window = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            label("labelTime", "", 0, 250, 20),
            pressable("close", 330, 250),
            scroll("scrollview", -310, -260, 620, 480, 620, 480, 1),
        ]),
    ])
    # One tier: the stars it needs, its gifts, the bar and the button with its price or caption.
    gifts = []
    for k in range(1, 4):
        gifts.append(panel("panel_gift_%d" % k, 150 + 70 * (k - 1), 20, 60, 60))
        gifts.append(label("num_gift_%d" % k, "0", 180 + 70 * (k - 1), 12, 14))
    slot = panel("root", 0, 0, 620, 100, [
        panel("slot_0", 0, 0, 620, 100, anchor=(0.5, 0.5), children=[
            label("labelRequireStar", "0", 60, 50, 22),
            *gifts,
            bar("progressBar", 420, 80),
            label("progress_label", "0/0", 420, 80, 14),
            image("finished", "not_finish_yet.png", 530, 40),
            pressable("reward_button", 530, 40, children=[
                panel("panel_reward", -40, -15, 80, 30, [label("cost", "0", 40, 15, 16)]),
            ]),
        ]),
    ])
    return {"AchievementGUI.json": document(window), "AchievementItem.json": document(item),
            "gui_sao_chien_thang.json": document(star_window), "slot_sao_chien_thang.json": document(slot)}


FAMILIES += (achievement_layouts,)

def chat_layouts():

    # The chat panel at the left edge: the lines' column ("nen") and the members' column ("nen_2"),
    # the tabs on top, the input box and its buttons under the lines, the show button outside the
    # right edge so that it stays in sight while the panel is away.
    lines_w, members_w, h = 342, 160, DESIGN[1]
    window = panel("Panel", 0, 0, lines_w + members_w, h, [
        panel("nen", 0, 0, lines_w, h),
        panel("nen_2", lines_w, 0, members_w, h, [
            label("L_MEMBER", "", members_w / 2, h - 20, 14),
            label("lbOnlineSTT", "0/0", members_w / 2, h - 40, 14),
            panel("list_mem", 5, 60, members_w - 10, h - 110),
        ]),
        pressable("button_global", 60, h - 25, children=[label("lblTextGlobal", "", 0, 0, 14)]),
        pressable("button_clan", 170, h - 25, children=[label("lblTextClan", "", 0, 0, 14)]),
        pressable("button_challenge", 280, h - 25),
        panel("panel_chat", 0, 60, lines_w, h - 110, [
            panel("scroll_view", 0, 0, lines_w, h - 110),
            panel("scroll_view_global", 0, 0, lines_w, h - 110),
        ]),
        panel("panel_challenge", 0, 60, lines_w, h - 110, [
            label("lb_challenge_tip_1", "", 20, h - 140, 14, anchor=(0, 0.5)),
            label("lb_challenge_tip_2", "", lines_w / 2, 20, 14),
        ], visible=False),
        panel("Panel_Join", 0, 60, lines_w, h - 110, [
            label("labelJoinClan", "", lines_w / 2, (h - 110) / 2 + 40, 16),
            pressable("buttonJoin", lines_w / 2, (h - 110) / 2 - 20, children=[label("button_title_join", "", 0, 0, 16)]),
        ]),
        panel("input_text", 10, 10, 220, 40),
        pressable("button_emoticon", 255, 30),
        pressable("button_message", 310, 30),
        pressable("button_info", lines_w + members_w / 2, 30),
        pressable("btn_suggest", lines_w + members_w / 2, 80, children=[label("lb_suggest", "", 0, 0, 12)]),
        pressable("button_show", lines_w + members_w + 30, h / 2),
        pressable("button_hide", lines_w + members_w + 30, h / 2),
    ])
    # The emoticon picker: its background and the panel the grid goes into.
    backing = panel("bgImage", 0, 0, 300, 300, [panel("panel_emoticon", 150, 150, 0, 0)])
    backing["options"].update(colorType=1, bgColorR=30, bgColorG=30, bgColorB=40, bgColorOpacity=220)
    picker = panel("root", 0, 0, 300, 300, [backing])
    return {"ChatGui.json": document(window), "EmoticonGUI.json": document(picker)}


FAMILIES += (chat_layouts,)


def base_layout_layouts():

    # The layout list: the two camp tabs, three slots in each camp's panel with the in-use mark,
    # and the actions below them.
    def slots(first):
        return [pressable("map_%d" % n, -260 + 260 * (n - first), 0, children=[label("L_MAP_OBJ", "", 0, -70, 16)])
                for n in range(first, first + 3)]
    listing = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=[
            pressable("close", 360, 240, children=[label("close_label", "X", 0, 0, 18)]),
            pressable("main_camp_btn", -120, 240, children=[label("main_camp_label", "Home", 0, 0, 16)]),
            pressable("clan_camp_btn", 120, 240, children=[label("clan_camp_label", "War", 0, 0, 16)]),
            panel("main_camp_panel", 0, 40, 0, 0, slots(0)),
            panel("clan_camp_panel", 0, 40, 0, 0, slots(3)),
            label("L_USING", "L_USING", -260, 150, 16),
            pressable("edit", -240, -200, children=[label("edit_label", "Edit", 0, 0, 16)]),
            pressable("copy", -80, -200, children=[label("copy_label", "Copy", 0, 0, 16)]),
            pressable("use", 80, -200, children=[label("use_label", "Use", 0, 0, 16)]),
            pressable("cancel", 240, -200, children=[label("cancel_label", "Cancel", 0, 0, 16)]),
        ]),
    ])
    # The editor's tray along the bottom: the strip of slots and the four buttons above it.
    tray = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        panel("panel", 0, 0, DESIGN[0], 150, [
            image("bgImage", "sort_building/bg_tray.png", DESIGN[0] / 2, 55),
            scroll("scrollview", 0, 0, DESIGN[0], 110, DESIGN[0], 110, 2),
            pressable("edit_later", DESIGN[0] - 90, 130, children=[label("save_label", "Save", 0, 0, 16)]),
            pressable("cancel", DESIGN[0] - 250, 130, children=[label("cancel_label", "Cancel", 0, 0, 16)]),
            pressable("remove_all", 90, 130, children=[label("remove_all_label", "Remove all", 0, 0, 16)]),
            pressable("erase_mode", 250, 130, children=[label("L_ERASE", "L_ERASE", 0, 0, 16)]),
        ]),
    ])
    return {"list_map_gui.json": document(listing), "queue_building.json": document(tray)}


FAMILIES += (base_layout_layouts,)
# ---- troop requests, donations, replay sharing and the army overview ------------------------


def donate_layouts():
    w, h = DESIGN
    # The request and share dialog: its title, the text box's place, send and close.
    ask = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_REQUEST_NAME_TITLE", "", 0, 110, 22),
            panel("bgInput", -150, -20, 300, 40),
            pressable("button", 0, -90),
            pressable("close", 170, 110),
        ]),
    ])
    # The donation dialog: its title, the count of own donations and close; the slots go on
    # "bgImage" from its top left.
    donate = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("lblDonate", "", 0, 130, 22),
            label("lblNumber", "0/5", 200, 130, 18),
            pressable("button_close", 330, 130),
        ]),
    ])
    # The army overview page: four rows (camps, castle, spells, heroes), each with its counter,
    # state mark and slot strip; the edit, confirm and ask buttons below.
    rows = []
    for k, (key, name) in enumerate((("L_USER_ARMY", "user_army"), ("L_GUILD_ARMY", "guild_army"),
                                     ("L_MAGIC", "magic"), ("L_HERO", "hero"))):
        y = 440 - 105 * k
        rows += [
            label(key, "", 20, y + 40, 18, anchor=(0, 0.5)),
            image("img_%s_state" % name, "img/icon_gray.png", 300, y + 40),
            label("lb_%s_state" % name, "", 340, y + 40, 14, anchor=(0, 0.5)),
            scroll("scroll_%s" % name, 20, y - 72, 860, 100, 860, 100, 2),
        ]
    page = panel("root", 0, 0, 900, 500, rows + [
        pressable("btn_edit", 120, 20, children=[label("L_EDIT_ARMY_MANAGER", "", 0, 0, 14)]),
        pressable("btn_confirm", 300, 20),
        pressable("btn_ask_troop", 760, 20, children=[
            label("L_ASK_TROOP", "", 0, 0, 14),
            label("lb_time_remain_asktroop", "", 0, 0, 14),
        ]),
    ], anchor=(0.5, 0.5))
    return {"clan_request_name.json": document(ask), "DonateGui.json": document(donate),
            "ArmyManagerGUI.json": document(page)}


FAMILIES += (donate_layouts,)


def gshop_layouts():
    w, h = DESIGN
    # The G shop: the channel buttons down its left edge with their icons and the selection
    # frame, the balance, and the panel the grids go into.
    channels = []
    for k, (button, icon, text) in enumerate((("btn_iap", "ic_store", "STORE"), ("btn_telco", "ic_telco", "BUY_CARD"),
                                              ("btn_sms", "ic_sms", ""))):
        y = 150 - 90 * k
        channels += [pressable(button, -370, y, children=[label(text, "", 0, -30, 14)] if text else []),
                     image(icon, "img/icon_gray.png", -370, y)]
    shop = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=channels + [
            label("LABEL_BUY_G", "", 0, 230, 24),
            pressable("btn_exit", 400, 230),
            pressable("btn_eventCardGift", -370, -150),
            image("bg_border_selected_button", "img/icon_gray.png", -370, 150),
            label("lb_g", "0", 250, 230, 20),
            panel("panel_item_list", -280, -180, 640, 380),
        ]),
    ])
    # One offer of a grid: the tappable frame, the G, the price, the channel's icon and the
    # bonus badge.
    item = panel("root", 0, 0, 170, 150, [
        pressable("bgImage", 85, 75),
        label("num_g_old", "", 85, 112, 20),
        label("cost", "", 85, 28, 16),
        image("ic_type", "img/icon_gray.png", 85, 70),
        image("bg_g_bonus", "img/icon_gray.png", 140, 132),
        label("num_g_bonus", "", 160, 132, 14),
    ])
    # The store's grid: a scroll view the items are placed in from the top.
    store = panel("root", 0, 0, 600, 340, [scroll("scr_buy_g", 0, 0, 600, 340, 600, 340, 1)])
    # The store-only window.
    only = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("lb_title", "", 0, 230, 24),
            pressable("btn_exit", 400, 230),
            panel("panel_item_list", -260, -190, 520, 390),
        ]),
    ])
    # The older card page of the small tabbed window: the promotion's text and picture, and eight
    # card buttons with their price, bonus, G and promotion mark.
    cards = []
    for i in range(8):
        x, y = -300 + 200 * (i % 4), 60 - 150 * (i // 4)
        cards.append(pressable("btn_%d" % i, x, y, children=[
            label("vnd_label_%d" % i, "", 0, -40, 14),
            label("bonus_%d" % i, "", 30, 20, 14),
            label("g_label_%d" % i, "", -10, 0, 16),
            image("icon_g_%d" % i, "img/icon_gray.png", -60, 0),
            image("bg_km_%d" % i, "img/icon_gray.png", 60, 40),
            label("label_km_%d" % i, "", 60, 40, 12),
        ]))
    card_page = panel("root", 0, 0, 900, 460, [
        panel("gift_card", 20, 360, 80, 80),
        label("labelText", "", 450, 400, 16),
        panel("panel_gift_card", 700, 360, 180, 80),
        panel("cards", 450, 200, 0, 0, cards),
    ], anchor=(0.5, 0.5))
    # The older SMS page: its time left and the row of SMS items.
    sms_page = panel("root", 0, 0, 900, 460, [
        label("timeRemain", "", 450, 420, 16),
        panel("panel_sms", 50, 80, 800, 300),
    ], anchor=(0.5, 0.5))
    sms_item = panel("root", 0, 0, 150, 180, [
        pressable("bgImage", 75, 90),
        label("num_g", "", 75, 140, 20),
        label("num_g_old", "", 75, 115, 14),
        label("cost", "", 75, 30, 16),
    ])
    return {"AddGGui.json": document(shop), "SmsItemNew.json": document(item), "BuyGByUSDGUI.json": document(store),
            "OnlyIapGUI.json": document(only), "nap_the_loai.json": document(card_page),
            "ty_gia_g.json": document(sms_page), "sms_item.json": document(sms_item)}


FAMILIES += (gshop_layouts,)
# ---- the war panels, the war member choice, the past wars, the ranking and the result --------


def warpanels_layouts():
    w, h = DESIGN
    # The left panel: home, the ranking window and the guide, stacked on the left edge.
    left = panel("root", 0, 0, 140, h, [
        panel("panel", 0, 0, 140, 420, [
            pressable("buttonHome", 70, 360, children=[label("L_HOME", "", 0, 0, 14)]),
            pressable("buttonRank", 70, 240, children=[label("L_RANK", "", 0, 0, 14)]),
            pressable("buttonNPC", 70, 120, children=[label("L_GUIDE", "", 0, 0, 14)]),
        ]),
    ])
    # The top centre: both clans' names, emblems, stars with their bars and attacks, the day and
    # its countdown, the attacks left and the result button.
    top = panel("root", 0, 0, 560, 150, [
        panel("panel", 0, 0, 560, 150, [
            panel("panel_icon", 10, 70, 60, 60),
            panel("panel_enemy_icon", 490, 70, 60, 60),
            label("clan_name", "", 150, 125, 16),
            label("clan_enemy_name", "", 410, 125, 16),
            image("star_own", "find_match/star.png", 90, 95),
            label("numStar", "0", 120, 95, 16),
            image("star_enemy", "find_match/star.png", 440, 95),
            label("numStarEnemy", "0", 470, 95, 16),
            panel("myBar", 80, 60, 180, 20, [bar("progressBar", 90, 10)]),
            panel("enermyBar", 300, 60, 180, 20, [bar("progressBar", 90, 10)]),
            label("numBattle", "0/0", 170, 40, 14),
            label("numBattleEnemy", "0/0", 390, 40, 14),
            label("day_in_war", "", 280, 125, 16),
            label("time", "", 280, 95, 18),
            label("numBattleRemain", "", 280, 15, 14),
            pressable("buttonResult", 280, 60, children=[label("L_RESULT", "", 0, 0, 14)]),
        ]),
    ])
    # The board: one message under the map.
    board = panel("root", 0, 0, 600, 70, [
        panel("panel", 0, 0, 600, 70, [
            image("bgImage", "img/icon_gray.png", 300, 35),
            label("msg", "", 300, 35, 16),
        ]),
    ])
    # The top left: the scouted player with his clan, and the loot he offers.
    top_left = panel("root", 0, 0, 320, 170, [
        panel("panel", 0, 0, 320, 170, [
            panel("panel_icon", 10, 100, 60, 60),
            label("label_Name", "", 80, 140, 16, anchor=(0, 0.5)),
            label("clanname", "", 80, 110, 14, anchor=(0, 0.5)),
            panel("panel_loot", 10, 0, 300, 95, [
                image("gold", "gold_battle.png", 20, 75),
                label("label_Gold", "0", 50, 75, 16, anchor=(0, 0.5)),
                image("elixir", "elixir_battle.png", 20, 45),
                label("label_Elixir", "0", 50, 45, 16, anchor=(0, 0.5)),
                image("dark", "dark_elixir_battle.png", 20, 15),
                label("label_DarkElixir", "0", 50, 15, 16, anchor=(0, 0.5)),
            ]),
        ]),
    ])
    # The scouting's buttons: previous, the land's name or attack, next.
    bottom = panel("root", 0, 0, 520, 90, [
        panel("panel", 0, 0, 520, 90, [
            pressable("buttonPrev", 60, 45, children=[label("L_PREVIOUS", "", 0, 0, 14)]),
            label("L_CLAN_TERRITORY", "", 260, 45, 18),
            pressable("buttonAttack", 260, 45, children=[label("L_ATTACK", "", 0, 0, 16)]),
            pressable("buttonNext", 460, 45, children=[label("L_NEXT", "", 0, 0, 14)]),
        ]),
    ])
    # The member choice: the count, the list and the register button.
    choose = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_CHOOSE_MEMBER", "", 0, 250, 24),
            label("L_MEMBER_COUNT", "", -200, 210, 16),
            pressable("close", 330, 250),
            scroll("scrollview", -310, -200, 620, 390, 620, 390, 1),
            pressable("register", 0, -250, children=[label("L_REGISTER", "", 0, 0, 16)]),
        ]),
    ])
    # One member to choose: his figures, his title or "out of the clan", add and remove.
    member = panel("root", 0, 0, 620, 70, [
        panel("member_button", 0, 0, 620, 70, [
            label("level", "", 30, 35, 16),
            label("name", "", 80, 45, 16, anchor=(0, 0.5)),
            label("message", "", 80, 18, 12, anchor=(0, 0.5)),
            label("townHall_level", "", 330, 35, 16),
            label("trophy", "", 420, 35, 16),
            pressable("accept_btn", 550, 35, children=[label("L_ADD", "", 0, 0, 14)]),
            pressable("refuse_btn", 550, 35, children=[label("L_REMOVE", "", 0, 0, 14)]),
        ]),
    ])

    def emblems(y):
        return [panel("avatar_1", 10, y, 50, 50), panel("avatar_2", 630, y, 50, 50)]

    # A past war: both clans, the stars, how long ago, a challenge's mark and the detail button.
    history = panel("root", 0, 0, 693, 70, [
        panel("rank_button", 0, 0, 693, 70, emblems(10) + [
            label("name1", "", 70, 45, 16, anchor=(0, 0.5)),
            label("name2", "", 620, 45, 16, anchor=(1, 0.5)),
            label("result_lb", "", 346, 45, 20),
            label("time_lb", "", 346, 15, 12),
            label("lb_type", "", 200, 15, 12),
            pressable("detail_btn", 500, 18, children=[label("L_DETAIL", "", 0, 0, 12)]),
        ]),
    ])
    # A ranking row: the place, both clans with their stars, destruction and members.
    rank = panel("root", 0, 0, 693, 70, [
        panel("rank_button", 0, 0, 693, 70, emblems(10) + [
            label("lb_rank", "", 30, 60, 14),
            label("name1", "", 70, 50, 16, anchor=(0, 0.5)),
            label("numStar1", "", 70, 28, 14, anchor=(0, 0.5)),
            label("percent_destroy_lb_1", "", 120, 28, 14, anchor=(0, 0.5)),
            label("numMem1", "", 70, 10, 12, anchor=(0, 0.5)),
            label("name2", "", 620, 50, 16, anchor=(1, 0.5)),
            label("numStar2", "", 620, 28, 14, anchor=(1, 0.5)),
            label("percent_destroy_lb_2", "", 570, 28, 14, anchor=(1, 0.5)),
            label("numMem2", "", 620, 10, 12, anchor=(1, 0.5)),
        ]),
    ])
    # One war's statistics: the clans and their score above seven pairs of figures.
    figures = []
    for k, name in enumerate(("battle_use", "battle_win", "battle_lose", "battle_destroy", "3_star", "2_star",
                              "1_star")):
        y = 100 - 35 * k
        figures += [label("lb_num_%s_0" % name, "0", -200, y, 16), label("lb_num_%s_1" % name, "0", 200, y, 16)]
    status = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("avatar_1", -330, 170, 50, 50),
            panel("avatar_2", 280, 170, 50, 50),
            label("name1", "", -200, 200, 20),
            label("name2", "", 200, 200, 20),
            label("result_lb", "", 0, 200, 24),
            pressable("close", 330, 250),
        ] + figures),
    ])
    # The newest war's result: win, loss or draw, both clans with their figures and rewards.
    result = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            image("imageWin", "end_game/victory.png", 0, 220),
            image("imageLost", "end_game/defeat.png", 0, 220),
            label("imageDraw", "=", 0, 220, 40),
            panel("panel_icon", -300, 100, 90, 90),
            panel("panel_enemy_icon", 210, 100, 90, 90),
            label("clanName", "", -200, 160, 20),
            label("enemyName", "", 200, 160, 20),
            label("num_star", "0", -200, 80, 16),
            label("num_enemy_star", "0", 200, 80, 16),
            label("num_win", "0", -200, 50, 16),
            label("num_enemy_win", "0", 200, 50, 16),
            label("num_battle", "0", -200, 20, 16),
            label("num_enemy_battle", "0", 200, 20, 16),
            label("num_percent", "0", -200, -10, 16),
            label("num_enemy_percent", "0", 200, -10, 16),
            label("num_reward", "0", -200, -60, 18),
            label("num_enemy_reward", "0", 200, -60, 18),
            pressable("buttonOK", 0, -200, children=[label("L_OK", "", 0, 0, 16)]),
        ]),
    ])
    # An own member's war: his title, level and stars, two attacks of three stars each with their
    # opponents, and his best defence.
    stars = [image("star_%d_%d" % (a, s), "find_match/star.png", 330 + 30 * s, 48 - 30 * a)
             for a in range(2) for s in range(3)]
    mem = panel("root", 0, 0, 693, 80, [
        panel("rank_button", 0, 0, 693, 80, stars + [
            label("number", "", 25, 40, 16),
            label("level", "", 60, 40, 14),
            label("name", "", 90, 55, 16, anchor=(0, 0.5)),
            label("clan_title", "", 90, 25, 12, anchor=(0, 0.5)),
            label("trophy", "", 270, 40, 16),
            label("status_battle_1", "", 440, 48, 14, anchor=(0, 0.5)),
            label("rival0", "", 500, 48, 12, anchor=(0, 0.5)),
            label("status_battle_2", "", 440, 18, 14, anchor=(0, 0.5)),
            label("rival1", "", 500, 18, 12, anchor=(0, 0.5)),
            label("def_win_num", "", 650, 40, 16),
        ]),
    ])
    return {"clanwar_left.json": document(left), "clanwar_topcenter.json": document(top),
            "clanwar_board.json": document(board), "clanwar_topleft.json": document(top_left),
            "clanwar_bottomcenter.json": document(bottom), "clanwar_choosemember.json": document(choose),
            "clanwar_memberdetail.json": document(member), "clanwar_clan_history0.json": document(history),
            "clanwar_clan_history.json": document(rank), "ClanWarStatus.json": document(status),
            "clanwar_result.json": document(result), "clanwar_mem_history.json": document(mem)}


FAMILIES += (warpanels_layouts,)
# ---- the clan challenges' member dialog, the war map's member slot, the war castle and the
# war information panels ------------------------------------------------------------------------


def warmap_layouts():
    w, h = DESIGN
    # The challenge's member dialog: its titles, the count chosen and its bet, the list, send,
    # the clan button and close.
    choose = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_TITLE_CHOOSE_MEMBER_CHALLENGE", "", 0, 230, 22),
            panel("panel_info", -300, 150, 600, 60, [
                label("L_CHALLENGE_MEMBER_COUNT", "", 300, 45, 14),
                label("lb_choose", "0", 200, 15, 18),
                label("lb_cost", "0", 400, 15, 18),
            ]),
            panel("scrollview", -200, -160, 400, 300),
            pressable("register", 0, -200, children=[label("L_SEND_CHALLENGE_CLAN", "", 0, 0, 14)]),
            pressable("button_view_clan", 0, -200, visible=False),
            pressable("close", 320, 230),
        ]),
    ])
    # A member on the war map: the town-hall button with the name, the castle-room mark and the
    # three stars over it.
    slot = panel("root", 0, 0, 120, 120, [
        pressable("TH_btn", 60, 60, children=[
            label("name_lb", "", 0, 50, 14),
            panel("req_troop_panel", -20, -50, 40, 20, visible=False),
            panel("panel_star", -40, 30, 80, 20, [
                image("star_%d" % i, "clan_war/star.png", 15 + 25 * i, 10) for i in range(3)
            ], visible=False),
        ]),
    ])
    # The war castle panel at the bottom: the member's castle strip, the donation area with the
    # war army grid, the request text and the buttons.
    donate = panel("root", 0, 0, w, 300, [
        label("player_name", "", w / 2, 280, 18),
        label("L_DONATE_TROOP", "", 200, 240, 16),
        scroll("scrollview", 100, 150, 600, 70, 600, 70, 2),
        label("donate_stt_lb", "0/0", 760, 185, 16),
        label("req_msg_lb", "", 400, 130, 14),
        pressable("donate_btn", 900, 185),
        pressable("visit_btn", 1000, 185),
        pressable("previous", 40, 185),
        pressable("next", w - 40, 185),
        panel("bgImage", 100, 0, 900, 120, [
            scroll("scr_troop_list", 0, 0, 800, 110, 800, 110, 1),
            label("lblNumber", "", 850, 100, 14),
            pressable("button_close", 870, 60),
        ]),
    ])
    # The information panels: 0 attacks and defence, 1 those and the loot, 2 the loot alone.
    def stars(name, x, y, text_name):
        return panel(name, x, y, 200, 30, [label(text_name, "", 100, 40, 14)] +
                     [image("star_%d" % i, "clan_war/star.png", 40 + 60 * i, 15) for i in range(3)])

    def info(kind):
        parts = [
            label("title", "", w / 2, 270, 18),
            pressable("visit_btn", 800, 60),
            pressable("previous", 40, 150),
            pressable("next", w - 40, 150),
        ]
        if kind in (0, 1):
            parts += [
                stars("L_ATK", 100, 180, "status_ATK"),
                stars("L_BATTLE_1", 350, 180, "status_battle_1"),
                stars("L_BATTLE_2", 600, 180, "status_battle_2"),
                pressable("replay_btn", 700, 60),
            ]
        if kind in (1, 2):
            parts += [
                label("L_INFO", "", 900, 230, 14),
                panel("panel_res", 850, 100, 150, 120),
                pressable("atk_btn", 1000, 60),
            ]
        return panel("root", 0, 0, w, 300, parts)

    docs = {"challenge_clan_choosemember.json": document(choose), "clanwar_mem_on_map.json": document(slot),
            "clanwar_donate_gui.json": document(donate)}
    for kind in range(3):
        docs["clanwar_info_gui%d.json" % kind] = document(info(kind))
    return docs


FAMILIES += (warmap_layouts,)
# ---- the clan tournament: window and bracket, pop-ups, bets, roster, tutorials, champion --------

def tournament_layouts():

    def backing(name, w, h, children):
        b = panel(name, 0, 0, w, h, children)
        b["options"].update(colorType=1, bgColorR=30, bgColorG=30, bgColorB=40, bgColorOpacity=220)
        return b

    def window(name, w, h, children):
        # A framed panel in the middle of the design screen, children from its lower left corner.
        x, y = (DESIGN[0] - w) / 2, (DESIGN[1] - h) / 2
        frame = backing(name, w, h, children)
        frame["options"].update(x=x, y=y)
        return panel("root", 0, 0, DESIGN[0], DESIGN[1], [frame])

    def tapped(name, x, y, text="", size=14, **options):
        return pressable(name, x, y, children=[label(name + "_label", text, 0, 0, size)], **options)

    # The window: round tabs and dates on top, the group buttons on the left, the bracket view's
    # place in the middle, the action buttons at the bottom.
    rounds = ["btn_round64", "btn_round32", "btn_round16", "btn_quaterfinal", "btn_semifinal", "btn_final"]
    dates = ["L_ROUND64_DATE", "L_ROUND32_DATE", "L_ROUND16_DATE", "L_QUATERFINAL_DATE", "L_SEMIFINAL_DATE",
             "L_FINAL_DATE"]
    tops = []
    for i, (r, d) in enumerate(zip(rounds, dates)):
        tops.append(tapped(r, 170 + i * 150, 590, r[4:]))
        tops.append(label(d, "", 170 + i * 150, 560, 12))
    groups = []
    for i, letter in enumerate("abcdefgh"):
        groups.append(pressable("btn_group_" + letter, 50, 520 - i * 50,
                                children=[label("L_GROUP_" + letter.upper(), letter.upper(), 0, 0, 12)]))
    groups.append(pressable("btn_group_final", 50, 70, children=[label("FINAL_GROUP", "F", 0, 0, 12)]))
    main = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        backing("panel_bg", DESIGN[0], DESIGN[1], tops + groups + [
            label("L_PREPARATION_TIME", "", 900, 520, 14),
            label("lb_preparation_time", "", 900, 495, 14),
            tapped("btn_member_list", 350, 30, "members"),
            tapped("btn_bet_history", 500, 30, "bets"),
            tapped("btn_battle_field", 650, 30, "field"),
            tapped("btn_tutorial", 800, 30, "?"),
            tapped("btn_exit", 1100, 610, "X"),
        ]),
    ])

    # The bracket of one group: eight clans at the bottom up to the winner at the top.
    def slot(suffix, x, y):
        return [pressable("btn_clan" + suffix, x, y),
                label("lb_clan_name" + suffix, "", x, y - 32, 11),
                image("img_resource" + suffix, "history_gui/gold.png", x + 30, y + 20),
                panel("bg_item" + suffix, x - 30, y - 30, 60, 60),
                panel("bg_clan_name" + suffix, x - 40, y - 40, 80, 16)]
    places = []
    for i in range(8):
        places += slot("_1_%d" % (i + 1), 160 + i * 110, 140)
    for i in range(4):
        places += slot("_2_%d" % (i + 1), 215 + i * 220, 260)
    for i in range(2):
        places += slot("_3_%d" % (i + 1), 325 + i * 440, 380)
    places += slot("_4", 545, 480)
    group = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        label("lb_title", "", 545, 540, 18),
        panel("bg_group_round", 0, 0, DESIGN[0], DESIGN[1], places),
    ])

    tools = backing("root", 200, 120, [
        tapped("btn_view_clan", 50, 90, "clan"), tapped("btn_view_battle", 150, 90, "battle"),
        tapped("btn_bet_battle", 50, 30, "bet"), tapped("btn_bet_winner", 150, 30, "winner"),
    ])
    values = ["lb_battle_number", "lb_star_number", "lb_bet_number", "lb_bet_champion_number", "lb_percent_life"]
    info_children = [image("bgImage", "img/icon_gray.png", 150, 100),
                     label("lb_clan_name", "", 75, 180, 14), label("lb_clan_name_0", "", 225, 180, 14)]
    for i, v in enumerate(values):
        info_children.append(label(v, "", 75, 150 - i * 28, 12))
        info_children.append(label(v + "_0", "", 225, 150 - i * 28, 12))
    info = backing("root", 300, 200, info_children)

    bet = window("bgImage", 600, 400, [
        label("L_BATTLE_BET", "", 300, 375, 20), label("lb_round", "", 300, 350, 14),
        label("lb_odds", "", 300, 325, 14),
        image("img_clan_1", "img/icon_gray.png", 150, 270), image("img_clan_2", "img/icon_gray.png", 450, 270),
        image("img_win_1", "img/icon_gray.png", 150, 230), image("img_win_2", "img/icon_gray.png", 450, 230),
        image("img_battle", "img/icon_gray.png", 300, 270),
        label("lb_clan_name_1", "", 150, 200, 14), label("lb_clan_name_2", "", 450, 200, 14),
        label("lb_winer", "", 300, 170, 16),
        tapped("btn_back_resource", 180, 130, "<"), label("lb_resource", "", 300, 130, 14),
        tapped("btn_next_resource", 420, 130, ">"),
        tapped("btn_minus", 180, 90, "-"), label("lb_bet_number", "", 300, 90, 16), tapped("btn_add", 420, 90, "+"),
        label("lb_winer_receive", "", 300, 60, 14),
        tapped("btn_accept", 200, 25, "OK"), tapped("btn_cancel", 400, 25, "cancel"),
        tapped("btn_exit", 580, 380, "X"),
    ])

    history = window("bg_bet_history", 700, 460, [
        tapped("btn_battle_bet", 150, 430, "battle"), tapped("btn_top_clan_bet", 350, 430, "champion"),
        image("img_battle_bet", "img/icon_gray.png", 150, 405), image("img_top_clan_bet", "img/icon_gray.png", 350, 405),
        tapped("btn_exit", 680, 440, "X"),
    ])
    content = panel("root", 0, 0, 700, 400, [scroll("scr_bet_history", 20, 10, 660, 380, 660, 380, 1)])

    def bet_row(names):
        cells = [label("lb_number", "", 20, 40, 14)] + names + [
            label("lb_bet_number", "", 360, 50, 14), label("lb_receive_number", "", 460, 50, 14),
            image("img_bet_resource", "history_gui/gold.png", 400, 50),
            image("img_receive_resource", "history_gui/gold.png", 500, 50),
            image("img_received", "img/icon_gray.png", 580, 55), label("L_NOW_PLAYING", "", 580, 30, 12),
            image("img_received_0", "img/icon_gray.png", 600, 40), image("img_lose", "img/icon_gray.png", 560, 40),
            tapped("btn_receive", 600, 40, "get"),
        ]
        return panel("root", 0, 0, 660, 80, [panel("slot_0", 0, 0, 660, 80, [panel("bgImage", 0, 0, 660, 80, cells)])])
    battle_row = bet_row([label("lb_clan_name_1", "", 110, 55, 12), label("lb_clan_name_2", "", 240, 55, 12),
                          image("img_clan_1", "img/icon_gray.png", 110, 30), image("img_clan_2", "img/icon_gray.png", 240, 30),
                          image("img_win_1", "img/icon_gray.png", 80, 30), image("img_win_2", "img/icon_gray.png", 270, 30)])
    champion_row = bet_row([label("lb_clan_name", "", 160, 55, 12), image("img_clan", "img/icon_gray.png", 160, 30)])

    members = window("panel_bg", 700, 480, [
        label("lb_register_number", "0/0", 100, 450, 16), label("lb_time_to_reselect_member", "", 350, 450, 12),
        scroll("scr_member_list", 20, 70, 660, 360, 660, 360, 1),
        pressable("btn_select_member", 350, 35, children=[label("L_SELECT_MEMBER", "", 0, 0, 14)]),
        tapped("btn_exit", 680, 460, "X"),
    ])
    member_row = panel("root", 0, 0, 660, 50, [panel("slot_0", 0, 0, 660, 50, [panel("bgImage", 0, 0, 660, 50, [
        label("lb_number", "", 20, 25, 14), label("lb_name", "", 150, 25, 14), label("lb_level", "", 300, 25, 14),
        label("lb_member_type", "", 400, 25, 14), label("lb_trophy", "", 500, 25, 14),
        tapped("btn_select", 610, 25, "[x]"), tapped("btn_unselect", 610, 25, "[ ]"),
    ])])])

    def slides(w, h):
        return window("bgImage", w + 60, h + 100, [
            panel("panel_image", 30 + w / 2, 80 + h / 2, 0, 0),
            image("img_loading", "img/icon_gray.png", 30 + w / 2, 80 + h / 2),
            pressable("btn_previous", 30 + w / 4, 35, children=[label("previous_label", "<", 0, 0, 14)]),
            pressable("btn_forward", 30 + 3 * w / 4, 35, children=[label("L_FORWARD", "", 0, 0, 14)]),
            tapped("btn_exit", w + 40, h + 85, "X"),
        ])
    guide = window("panel_bg", 680, 420, [
        tapped("btn_previous", 170, 35, "<"),
        pressable("btn_next", 510, 35, children=[label("L_FORWARD", "", 0, 0, 14)]),
        tapped("btn_exit", 660, 400, "X"),
    ])

    def champion():
        return window("panel_bg", 560, 380, [
            label("lb_congration_clan", "", 280, 350, 18), label("lb_message", "", 280, 310, 14),
            panel("bg_item", 250, 190, 60, 60), image("ic_cup", "img/icon_gray.png", 280, 220),
            image("img_clan_uranium", "img/icon_gray.png", 150, 120),
            label("lb_clan_gift", "0", 200, 120, 14), label("lb_individual_gift", "0", 400, 120, 14),
            pressable("btn_receive", 280, 40, children=[label("L_RECEIVE", "", 0, 0, 14)]),
        ])

    form = window("bgImage", 600, 360, [
        label("L_USER_NAME", "", 40, 280, 14, anchor=(0, 0.5)), panel("bg_input_user_name", 200, 262, 360, 36),
        label("L_PHONE", "", 40, 220, 14, anchor=(0, 0.5)), panel("bg_input_phone", 200, 202, 360, 36),
        label("L_Address", "", 40, 160, 14, anchor=(0, 0.5)), panel("bg_input_email", 200, 142, 360, 36),
        pressable("btn_resgiter", 200, 50, children=[label("REGISTER", "", 0, 0, 14)]),
        pressable("btn_later", 400, 50, children=[label("L_LATER", "", 0, 0, 14)]),
        tapped("btn_exit", 580, 340, "X"),
    ])
    return {"TopClanGUI.json": document(main), "TopClanGroupRound.json": document(group),
            "TopClanToolDialog.json": document(tools), "TopClanInfoDialog.json": document(info),
            "BattleBet.json": document(bet), "BetHistoryGUI.json": document(history),
            "BattleBetHistoryContent.json": document(content), "BattleBetHistoryItem.json": document(battle_row),
            "TopClanBetHistory.json": document(champion_row), "TopClanMemberList.json": document(members),
            "TopClanMemberListItem.json": document(member_row),
            "OlympusTutorialDialog.json": document(slides(620, 320)),
            "SmallTutorialDialog.json": document(slides(450, 200)), "TopClanTutorial.json": document(guide),
            "TopClanChampionDialog.json": document(champion()), "TopClanChampionDialog_2.json": document(champion()),
            "RegisterClanTournamentChampion.json": document(form)}


FAMILIES += (tournament_layouts,)
def items_layouts():
    w, h = DESIGN
    # The inventory: the title and tips over a horizontal paged grid, and close.
    store = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("title", "", 0, 250, 26),
            label("tips", "", 0, -250, 14),
            pressable("close", 400, 250),
            scroll("scrollview", -420, -220, 840, 440, 840, 440, 2),
        ]),
    ])
    # The reward pop-up: the title, the item holder with its glow, and accept.
    receive = panel("root", 0, 0, w, h, [
        label("title", "", w / 2, h / 2 + 180, 26),
        panel("bg_item", w / 2 - 300, h / 2 - 110, 600, 260, [image("glow", "img/icon_gray.png", 300, 130)]),
        pressable("accept", w / 2, h / 2 - 200),
    ])
    # The gift list: title, message, the row of gifts, accept with its label, and exit.
    gifts = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("lb_title", "", 0, 170, 24),
            label("lb_message", "", 0, 120, 16),
            panel("panel_gift", -200, -40, 400, 120),
            pressable("btn_accept", 0, -140, children=[label("lb_accept", "", 0, 0, 18)]),
            pressable("btn_exit", 260, 170),
        ]),
    ])
    # How many items to spend: the count between "-" and "+", what they give and the storage after.
    use = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("title", "", 0, 170, 22),
            label("L_NUM_TO_USE", "", 0, 120, 16),
            pressable("-", -120, 60),
            label("num", "1", 0, 60, 22),
            pressable("+", 120, 60),
            label("L_SUM_WHEN_USE", "", -100, 0, 16),
            label("sum", "0", 100, 0, 18),
            label("L_FUTURE_RESOURCE", "", -100, -40, 16),
            label("total_resource", "0", 100, -40, 18),
            pressable("button", 90, -130, children=[label("accept_label", "", 0, 0, 16)]),
            pressable("close", -90, -130, children=[label("cancel_label", "", 0, 0, 16)]),
        ]),
    ])
    # A decoration's sockets: its name and picture, nine sockets, the jewels held, the buff.
    sockets = [pressable("slot_%d" % i, -300 + 75 * (i % 3), 90 - 75 * (i // 3), tag=i) for i in range(9)]
    jewels = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("name", "", 0, 230, 24),
            panel("avatar_panel", -380, 120, 120, 100),
            *sockets,
            panel("jewel_panel", 40, -120, 300, 300),
            label("info_lb", "", -220, -160, 16),
            pressable("accept", 0, -230),
            pressable("close", 400, 230),
        ]),
    ])
    # The jewel merge: the jewel now and the one made, the count between "-" and "+", the list.
    merge = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("panel_cur_lv", -260, 80, 100, 100),
            panel("panel_next_lv", 160, 80, 100, 100),
            label("succes_percentage", "", 0, 200, 16),
            pressable("-", -120, 20),
            label("num_will_get", "1", 0, 20, 22),
            pressable("+", 120, 20),
            label("num_to_use", "0", 0, -20, 16),
            pressable("maxium", 230, 20),
            scroll("scrollview", -400, -200, 800, 110, 800, 110, 2),
            pressable("accept", 0, -240),
            pressable("close", 400, 230),
        ]),
    ])
    return {"kho_do.json": document(store), "receive_item.json": document(receive),
            "ReceiveGiftDialog.json": document(gifts), "useItem.json": document(use),
            "add_jewels.json": document(jewels), "upgrade_jewels.json": document(merge)}


FAMILIES += (items_layouts,)


def daily_gift_layouts():
    # The daily gift window the seasonal events, the Olympus event and the maze's free dice share.
    w, h = DESIGN
    window = panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
        label("L_ROSE_EVENT_DAILY_GIFT_TITLE", "", 0, 170, 24),
        label("L_ROSE_EVENT_DAILY_GIFT_MSG", "", 0, 110, 18),
        label("L_ROSE_EVENT_DAILY_GIFT_MSG_SD", "", 0, 80, 16),
        panel("panel_gift", -200, -40, 400, 120),
        pressable("button_ok", 0, -150, children=[label("L_BUTTON_RECIEVE", "", 0, 0, 18)]),
    ])])
    return {"RoseEvent_DailyGift.json": document(window)}


FAMILIES += (daily_gift_layouts,)


def maze_layouts():

    # The rock-maze board: the counters and buttons around the 15 x 10 board's panel.
    w, h = DESIGN
    board = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("home", 520, 280),
            pressable("help", 460, 280),
            label("lb_time", "", 0, 280, 18),
            label("lb_g", "0", -360, 280, 18),
            pressable("add_g", -300, 280),
            pressable("dice", 470, -40),
            label("num_dice", "x0", 470, -110, 18),
            pressable("add_dice", 530, -110),
            pressable("buy_troop", 470, 120),
            pressable("chest", 470, 40),
            pressable("quick_finish", 470, -200),
            panel("panel_map", -520, -250, 900, 500),
        ]),
    ])

    def popup(children):
        return panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=children)])

    # What a camp or a chest holds.
    army_info = panel("root", 0, 0, 420, 160, [panel("panel_troop", 10, 10, 400, 140)])
    gift_info = panel("root", 0, 0, 420, 240, [
        panel("panel_gift", 10, 130, 400, 100),
        panel("panel_random", 10, 10, 400, 100),
    ])
    # The dice shop: three packs.
    packs = []
    for i in range(3):
        x = -200 + 200 * i
        packs += [image("dice_%d" % i, "rock_maze/dice/1.png", x, 60),
                  label("num_dice_%d" % i, "x0", x, 0, 18),
                  pressable("buy_%d" % i, x, -80, children=[label("cost_%d" % i, "0", 0, 0, 18)])]
    dice_shop = popup([pressable("close", 330, 250), *packs])
    how_to = popup([label("L_HOW_TO_GET_DICE", "", 0, 100, 18), pressable("buttonOK", -100, -150),
                    pressable("buttonBuyDice", 100, -150)])

    def troop_panel(name, x, y):
        return panel(name, x, y, 160, 200, [
            pressable("button", 80, 120),
            panel("cost_bar", 10, 60, 140, 20),
            label("num_troop", "x1", 80, 40, 16),
            label("label_cost", "0", 80, 15, 16),
            pressable("info", 140, 180),
        ])

    troop_shop = popup([pressable("close", 330, 250),
                        *[troop_panel("TROOP_%d" % (k + 1), -340 + 170 * k, 0) for k in range(4)],
                        scroll("scrollview1", -300, -230, 600, 100, 600, 100, 2)])
    free_troop = popup([panel("panel_gift", -250, -60, 500, 160), pressable("button_ok", 0, -180)])
    challenge = popup([label("L_BATTLE_POINT", "", 0, 150, 20),
                       pressable("buttonAttack", 0, -150),
                       pressable("buttonAttackAgain", -100, -150, children=[label("cost", "0", 0, 0, 18)]),
                       pressable("buttonQuit", 100, -150),
                       pressable("buttonBuyTroop", 0, -60)])
    battle_shop = panel("root", 0, 0, w, h, [
        label("countdown", "", w / 2, h - 40, 20),
        pressable("buttonStart", w - 120, 160),
        panel("panel_shop", w / 2 - 260, h / 2 - 100, 520, 220,
              [troop_panel("TROOP_%d" % (k + 1), 10 + 170 * k, 10) for k in range(3)]),
    ])
    finish = popup([
        panel("panelFinish", -300, 120, 600, 60, [label("L_ROCK_MAZE_QUICK_FINISH_MSG", "", 300, 30, 18)]),
        panel("panelQuickFinish", -300, 120, 600, 60, [label("cost_0", "0", 300, 30, 18),
                                                       pressable("buttonQuickFinish", 500, 30)]),
        panel("panel_gift", -300, -100, 600, 200),
        pressable("buttonOk", 0, -180),
        pressable("buttonCancel", 330, 250),
    ])
    retry = popup([label("labelNum", "", 0, 100, 18), label("cost_0", "0", 0, 0, 18),
                   pressable("buttonRetry", 0, -120), pressable("buttonClose", 330, 250)])
    return {"map_rock_maze.json": document(board), "maze_army_info.json": document(army_info),
            "maze_gift_info.json": document(gift_info), "shop_dice.json": document(dice_shop),
            "RockMazeHowToGetDice.json": document(how_to),
            "buy_maze_troop.json": document(troop_shop), "maze_free_troop_gui.json": document(free_troop),
            "RockMaze_BattlePoint.json": document(challenge), "RockMaze_BattleGUI.json": document(battle_shop),
            "RockMaze_Finish.json": document(finish), "maze_reward.json": document(retry)}


FAMILIES += (maze_layouts,)


def worldmap_layouts():
    w, h = DESIGN

    def popup(children):
        return panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=children)])

    # A free island: attack or close.
    attack = popup([label("title", "", 0, 170, 24), pressable("button_ok", 0, -140), pressable("close", 260, 170)])
    # A taken island: who holds it, its clan, and attack, visit and paid help.
    occupy = popup([
        label("owner_name", "", 0, 170, 22),
        label("attacker_name", "", 0, 120, 18),
        panel("panel_icon", -260, 20, 100, 100),
        label("clan_name", "", 0, 60, 18),
        pressable("button_atk", -180, -140),
        pressable("button_visit", 0, -140),
        pressable("button_help", 180, -140, children=[label("cost", "", 0, 0, 16)]),
        pressable("close", 260, 170),
    ])
    # The reward chests: five chests, more for G, and home.
    chests = [panel("chest_%d" % k, 120 + 200 * k, h / 2 - 60, 160, 160, [pressable("button", 80, 80, tag=k)])
              for k in range(5)]
    chest = panel("root", 0, 0, w, h, [panel("panel", 0, 0, w, h, [
        *chests,
        panel("panel_button", w / 2 - 150, 60, 300, 80, [
            pressable("buttonGetMore", 80, 40, children=[label("cost", "", 0, 0, 16)]),
            pressable("buttonHome", 220, 40),
        ]),
    ])])
    # Uranium bought for G: the amount between "-" and "+", the store after, the costs and limits.
    buy = popup([
        pressable("buttonSub", -120, 100),
        label("labelNum", "0", 0, 100, 22),
        pressable("buttonAdd", 120, 100),
        label("labelSum", "", 0, 50, 18),
        label("labelContribution", "", 0, 10, 16),
        label("L_MAX_CONTRIBUTION_CLAN", "", 0, -30, 14),
        label("lb_uranium_buy_in_week", "", 0, -70, 14),
        pressable("buttonOK", 0, -140, children=[label("cost", "", 0, 0, 16)]),
        pressable("close", 260, 170),
    ])
    # The uranium held and bought this week, and the way to the shop.
    use = popup([
        label("lb_current_uranium", "", 0, 80, 22),
        label("lb_buy_uranium", "", 0, 30, 18),
        pressable("btn_shop", 0, -120),
        pressable("close", 260, 170),
    ])
    # The clan's god: three gods to choose, each with its information.
    gods = []
    for i, name in enumerate(("ZEUS", "HERA", "ARES")):
        x = -300 + 300 * i
        gods += [pressable("btn_choose_god_%d" % i, x, -120, tag=i, children=[label("L_SELECT_" + name, "", 0, 0, 16)]),
                 pressable("btn_detail_%d" % i, x, 120, tag=i)]
    choose = popup([*gods, pressable("close", 400, 220)])
    confirm = popup([
        image("god_0", "img/icon_gray.png", 0, 60), image("god_1", "img/icon_gray.png", 0, 60),
        image("god_2", "img/icon_gray.png", 0, 60),
        label("L_CONFIRM_CHOOSE_GOD", "", 0, -40, 18),
        pressable("accept_btn", -100, -140), pressable("cancel_btn", 100, -140), pressable("close", 260, 170),
    ])
    # A hero's or god's figures: the picture, the bars, the description and the buttons.
    info = popup([
        label("title", "", 0, 250, 24),
        panel("avatar_panel", -420, -40, 300, 300),
        panel("info_bar_panel", 0, -60, 420, 260),
        panel("panel_info", -100, -220, 520, 420, [
            label("move_speed", "", 40, 380, 14), label("ATK_type", "", 40, 350, 14),
            label("target", "", 40, 320, 14), label("f_target", "", 40, 290, 14),
        ]),
        pressable("btn_next_level", -380, 200, tag=101),
        label("L_VIEW_NEXT_LEVEL", "", -380, 160, 14),
        pressable("btn_more", 380, -230, tag=100),
        label("level_required", "", 0, -200, 16),
        pressable("upgrade", 0, -250, children=[panel("upgrade_button_label", -60, -15, 120, 30)]),
        pressable("close", 420, 250),
    ])

    def skill_pages():
        # The hero and god window's second page, the size of its figures panel: a skill's button, its
        # name and level, the bars beside them and the bubble its button shows while held.
        def skill(kind, y):
            return [
                pressable("btn_%s_skill" % kind, 60, y),
                label("lb_%s_skill_name" % kind, "", 120, y + 20, 18, anchor=(0, 0.5)),
                label("lb_%s_skill_level" % kind, "", 120, y - 10, 14, anchor=(0, 0.5)),
                panel("bg_message_%s_skill_info" % kind, 110, y - 40, 380, 80),
            ]

        hero = panel("root", 0, 0, 520, 420, [
            image("bgImage", "pop_up/bg_popup.png", 260, 210),
            *skill("active", 340),
            panel("panel_skill_bar", 60, 260, 420, 240),
        ])
        god = panel("root", 0, 0, 520, 420, [
            image("ImageView_162710", "pop_up/bg_popup.png", 260, 315),
            image("ImageView_162711", "pop_up/bg_popup.png", 260, 105),
            *skill("active", 360),
            panel("panel_active_skill_bar_info", 60, 230, 420, 80),
            *skill("passive", 150),
            panel("panel_passive_skill_bar_info", 60, 10, 420, 100),
        ])
        return {"KQSkillInfo.json": document(hero), "god_info_page2.json": document(god)}

    return {"atk_island.json": document(attack), "occupy_island.json": document(occupy),
            "chest_island.json": document(chest), "buy_uranium.json": document(buy),
            "UseUraniumGUI.json": document(use), "chooseGod.json": document(choose),
            "confirmGod.json": document(confirm), "god_info.json": document(info),
            **skill_pages()}


FAMILIES += (worldmap_layouts,)


def olympus_layouts():

    # The mountain: nine quest buttons up a tall scroll view, Zeus's shadow under quest 9.
    quests = []
    for n in range(1, 10):
        x = 200 + 200 * ((n - 1) % 3) if (n - 1) // 3 % 2 == 0 else 600 - 200 * ((n - 1) % 3)
        quests.append(pressable("quest_%d" % n, x, 150 + 200 * (n - 1), tag=n - 1))
    mountain = panel("root", 0, 0, DESIGN[0], DESIGN[1], [
        scroll("scroll_view", 0, 0, DESIGN[0], DESIGN[1], DESIGN[0], 1900, 1, children=[
            image("zeus_shadow", "olympus/zeus_shadow.png", 400, 1700),
            *quests,
        ]),
    ])
    left = panel("root", 0, 0, 90, 260, [
        pressable("btn_home", 45, 40, tag=0),
        pressable("btn_reset", 45, 130, tag=1),
        pressable("btn_tutorial", 45, 220, tag=2),
    ])
    gifts = [pressable("btn_gift_%d" % n, 40, 40 + 60 * n, tag=n - 1) for n in range(1, 7)]
    right = panel("root", 0, 0, 120, 440, [
        panel("bg_progressbar", 20, 40, 30, 360, [bar("progressbar", 15, 180)]),
        label("lb_star", "0", 35, 20, 18),
        pressable("btn_gift", 90, 20, children=[image("img_director", "ic_down_arrow.png", 0, 0)]),
        panel("panel_scroll", 50, 0, 70, 420, [
            scroll("scroll_view", 0, 0, 70, 420, 70, 420, 1, children=gifts),
        ]),
    ])
    top_left = panel("root", 0, 0, 360, 90, [
        pressable("btn_health_item", 30, 50, tag=40),
        label("lb_health_item_num", "x0", 30, 15, 14),
        pressable("btn_strength_item", 90, 50, tag=41),
        label("lb_strength_item_num", "x0", 90, 15, 14),
        pressable("btn_speed_item", 150, 50, tag=42),
        label("lb_speed_item_num", "x0", 150, 15, 14),
        panel("panel_penka", 180, 20, 60, 60, [pressable("btn_penka", 30, 30, tag=46)]),
        label("label_G", "0", 280, 50, 18),
        pressable("buttonBuyG", 330, 50),
    ])
    spin_button = panel("root", 0, 0, 160, 70, [
        image("bg_spin_machine", "olympus/bg_spin.png", 80, 35),
        pressable("btn_spin_machine", 80, 35),
    ])
    star_panel = panel("root", 0, 0, 90, 30, [
        image("star_%d" % i, "ic_star_off.png", 15 + 30 * i, 15) for i in range(3)
    ])

    def dialog(children):
        return panel("root", 0, 0, DESIGN[0], DESIGN[1], [
            image("bgImage", "pop_up/bg_popup.png", DESIGN[0] / 2, DESIGN[1] / 2, children=children),
        ])

    message = dialog([
        label("L_MESSAGE", "", 0, 60, 20),
        pressable("btn_accept", -90, -100, tag=0),
        pressable("btn_cancel", 90, -100, tag=1),
    ])
    reset = dialog([
        label("L_OLYMPUS_RESET", "", 0, 120, 22),
        image("ic_reset_ticket", "tarn_gui/NewProject/ic_olympus_reset.png", 90, 10),
        pressable("btn_accept", -120, -100, tag=0, children=[label("lb_accept_cost", "0", 0, 0, 16)]),
        pressable("btn_accept_by_ticket", 60, -100, tag=2, children=[label("lb_accept_by_ticket_cost", "0 / 1", 0, 0, 16)]),
        pressable("btn_cancel", 200, 120, tag=1),
    ])
    notify = dialog([
        label("L_OLYMPUS_QUEST_COMPLETE", "L_OLYMPUS_QUEST_COMPLETE", 0, 40, 20),
        pressable("btn_accept", 0, -100, tag=0),
    ])
    slot_machine = dialog([
        panel("panel", -200, -150, 400, 300),
        label("L_NUM_SPIN", "0", -260, 150, 18),
        pressable("button_spin", -100, -200),
        pressable("button_spin_10", 100, -200),
        pressable("buy_turn", -260, 110),
        pressable("close", 300, 200),
    ])
    buy_spin = dialog([
        *[pressable("buy_%d" % i, -200 + 200 * i, -40, tag=(1, 5, 10)[i],
                    children=[label("cost_%d" % i, "0", 0, -40, 16)]) for i in range(3)],
        pressable("close", 300, 150),
    ])
    gift = panel("root", 0, 0, 320, 220, [
        image("bgImage", "pop_up/bg_popup.png", 160, 110, children=[
            label("lb_title", "L_GIFT", 0, 80, 18),
            panel("panel_gift", -140, -20, 280, 80),
            panel("panel_message", -140, -90, 280, 50, [label("lb_message", "", 140, 25, 14)]),
            label("L_HAS_RECEIVED", "L_HAS_RECEIVED", 0, -70, 16),
            pressable("btn_recive", 0, -70),
        ]),
    ])
    receive_all = dialog([
        label("L_OLYMPUS_RECEIVE_ALL", "L_OLYMPUS_RECEIVE_ALL", 0, 140, 20),
        panel("panel_gift", -250, -40, 500, 130),
        pressable("btn_accept", -90, -130, tag=1),
        pressable("btn_cancel", 90, -130, tag=0),
    ])
    return {"OlympusGUIMap.json": document(mountain), "OlympusGUILeft.json": document(left),
            "OlympusGUIRight.json": document(right), "OlympusGUITopLeft.json": document(top_left),
            "OlympusSpinButton.json": document(spin_button), "StarPanel.json": document(star_panel),
            "OlympusMessageDialog.json": document(message), "OlympusResetDialog.json": document(reset),
            "OlympusNotifyDialog.json": document(notify), "Olympus_slot_machine.json": document(slot_machine),
            "Olympus_buy_spin.json": document(buy_spin), "OlympusGiftDialog.json": document(gift),
            "OlympusReceiveAllGift.json": document(receive_all)}


FAMILIES += (olympus_layouts,)


def daily_layouts():
    w, h = DESIGN

    def popup(children):
        return panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=children)])

    # The daily quest track: fifteen quests with their chests in one row across "scrollview",
    # the shop, the restart with the restarts left, and close.
    track = []
    for i in range(15):
        x, y = 75 + 150 * i, 250
        track.append(pressable("quest_%d" % i, x, y, tag=i, children=[label("num", "", 0, 0, 14)]))
        track.append(pressable("chest_%d" % i, x, y - 55, tag=i))
    quests = popup([
        pressable("close", 400, 250),
        pressable("shop", -350, -230),
        pressable("reset", 250, -230),
        label("count_reset", "", 250, -190, 14),
        scroll("scrollview", -380, -160, 760, 360, 150 * 15, 360, 2, children=track, touch=True),
    ])
    # A quest's details: the title, the quest's text, the quick finish with its price, close.
    info = popup([
        label("title", "", 0, 170, 24),
        label("info_quest", "", 0, 60, 18),
        pressable("quick_finish", 0, -100, children=[label("cost", "", 0, 0, 16)]),
        pressable("close", 260, 170),
    ])
    # The goblin shop: six goods with their counts and prices, the coins held, the renewal.
    goods = []
    for k in range(1, 7):
        x, y = -270 + 180 * ((k - 1) % 3), 90 - 170 * ((k - 1) // 3)
        goods += [pressable("slot_%d" % k, x, y, tag=k - 1), label("num_%d" % k, "", x, y - 50, 14),
                  label("cost_%d" % k, "", x, y - 75, 14)]
    shop = popup([label("num_coin", "0", -300, 230, 18), label("time_reset", "", 100, 230, 14),
                  pressable("reset", 300, -230), pressable("close", 400, 250), *goods])
    # The seven days: the list takes the place of "scrollview_1".
    login = popup([label("title", "", 0, 260, 24), pressable("close", 330, 260),
                   panel("scrollview_1", -320, -270, 640, 470)])
    # The month gift: the dates and a grid of 31 days.
    month = popup([label("time_info", "", 0, 260, 16), pressable("close", 400, 260),
                   scroll("scrollview", -420, -250, 840, 480, 840, 480, 1)])
    # An event's daily gift: title, message, the gifts and the one button.
    # The spend-G board: a ring of 20 slots round the die, the dice held and the G spent.
    ring = []
    for i in range(20):
        if i < 6:
            x, y = -375 + 150 * i, 200
        elif i < 10:
            x, y = 375, 200 - 100 * (i - 5)
        elif i < 16:
            x, y = 375 - 150 * (i - 10), -200
        else:
            x, y = -375, -200 + 100 * (i - 15)
        ring.append(pressable("slot_%d" % i, x, y, tag=i))
    board = popup([
        *ring,
        pressable("dice_img", 0, 40),
        label("L_NUM_DICE", "0", 0, -30, 20),
        label("lb_curG", "", 0, -70, 16),
        panel("panel_dice_info", -150, -130, 300, 40, children=[label("dice_info", "", 150, 20, 14)]),
        label("L_NOTIFY_NO_MORE_DICE", "", 0, -110, 14),
        label("L_ITEM_INFO", "", 0, 110, 16),
        label("L_OUT_OF_GIFT_WAIT", "", 0, 140, 16),
        panel("panel_normal", -150, 130, 300, 40),
        label("L_TIME", "", 0, -160, 14),
        pressable("close", 480, 270),
    ])
    # One message of the inbox: title, text, gift row, the action button, the marks and panels.
    item = panel("root", 0, 0, 640, 130, [
        panel("slot_0", 0, 0, 640, 130, [
            label("title", "", 20, 110, 18, anchor=(0, 0.5)),
            panel("panelMessage", 20, 30, 420, 60),
            panel("panel_gift", 300, 5, 200, 40),
            panel("panel_limit_time", 450, 95, 120, 30, children=[label("lb_limit_time", "", 60, 15, 14)]),
            panel("gift_card_panel", 20, 5, 300, 30, children=[
                image("icon_g", "img/icon_gray.png", 10, 15),
                label("num_reward", "", 60, 15, 14),
                label("num_day_remain", "", 160, 15, 14),
                label("L_DAY", "", 220, 15, 14),
            ]),
            pressable("button", 570, 65),
            image("received_img", "img/icon_gray.png", 570, 65),
        ]),
    ])
    for node in item["children"][0]["children"]:
        if node["options"]["name"] == "received_img":
            node["options"]["fileNameData"] = {"resourceType": 0, "path": "img/icon_gray.png"}
    return {"gui_daily_quest.json": document(quests), "info_goblin.json": document(info),
            "shop_goblin.json": document(shop), "login7day.json": document(login),
            "month_gift.json": document(month),
            "tieu_g_nhan_qua.json": document(board), "MessageItem.json": document(item)}


FAMILIES += (daily_layouts,)


def friends_layouts():
    w, h = DESIGN
    # The friends window: the title, four tab buttons over their four panels, the tip and close.
    tabs = [pressable(n, -420 + 150 * i, 200) for i, n in
            enumerate(("show_friend", "show_invite", "show_message", "show_offline"))]
    panels = [panel(n, -460, -260, 920, 420) for n in ("panel_friend", "panel_invite", "panel_message", "panel_offline")]
    window = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_FRIEND", "", 0, 260, 24),
            pressable("close", 440, 260),
            *tabs,
            *panels,
            label("L_TO_ADD_FRIEND_1", "", 0, 0, 18),
            pressable("btn_invite_all", -200, -280),
            pressable("btn_invite", 200, -280),
        ]),
    ])
    # One friend: number, name, level, trophies, town hall, clan; the messenger row adds a request.
    def friend_row(extra=()):
        return panel("root", 0, 0, 900, 80, [
            panel("friend_slot", 0, 0, 900, 80, [
                label("lb_number", "", 30, 40, 18),
                label("lb_name", "", 80, 52, 18, anchor=(0, 0.5)),
                label("lb_level", "", 80, 24, 14, anchor=(0, 0.5)),
                label("lb_trophy", "", 340, 40, 16),
                image("img_town_hall", "img/icon_gray.png", 440, 40),
                label("lb_town_hall_level", "", 480, 40, 16),
                image("img_clan_icon", "img/icon_gray.png", 560, 40),
                label("lb_clan_name", "", 600, 40, 16, anchor=(0, 0.5)),
                *extra,
            ]),
        ])
    # One message: sender, time, the text panel, the attack result, accept and delete.
    stars = [image("star_%d" % k, "img/icon_gray.png", 40 + 30 * k, 20) for k in range(3)]
    message = panel("root", 0, 0, 900, 110, [
        panel("friend_message", 0, 0, 900, 110, [
            label("title", "", 20, 90, 18, anchor=(0, 0.5)),
            label("L_TIME", "", 600, 90, 14, anchor=(1, 0.5)),
            panel("panelMessage", 20, 10, 560, 70),
            panel("panel_battle_result", 20, 10, 560, 40, [*stars, label("lb_percent_life", "", 200, 20, 16)]),
            pressable("btn_accept", 700, 55, children=[label("lb_accept", "", 0, 0, 16)]),
            pressable("btn_delete", 840, 55),
        ]),
    ])
    # Writing to a friend: the text box, send and close.
    write = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("bgInput", -200, 0, 400, 60),
            pressable("button", 0, -120),
            pressable("close", 260, 150),
        ]),
    ])
    # The invitation screen: the two lists, the counters, select-all, invite, the chests.
    chests = [pressable("btn_gift_%d" % i, -300 + 200 * (i - 1), 130, children=[
        image("ic_chest_%d" % i, "img/icon_gray.png", 0, 0)]) for i in range(1, 5)]
    invite = panel("root", 0, 0, 920, 420, [
        pressable("btn_friend_facebook", 60, 380),
        pressable("btn_friend_pontix", 220, 380),
        label("lb_invited_number", "", 460, 390, 16),
        label("lb_end_time", "", 760, 390, 14),
        panel("chests", 460, 180, 0, 0, chests),
        label("lb_bonus_for_invite", "", 460, 240, 14),
        panel("panel_friend_list", 0, 40, 600, 180),
        pressable("btn_select_all", 700, 120, children=[label("L_FAST_SELECT", "", 0, 0, 14)]),
        label("lb_selected_friend_number", "0", 700, 170, 16),
        pressable("btn_invite", 840, 120),
        pressable("btn_reset", 300, 130),
        image("img_loading", "img/icon_gray.png", 300, 130),
    ])
    invite_row = panel("root", 0, 0, 600, 60, [
        panel("invite_friend_slot", 0, 0, 600, 60, [
            label("number", "", 20, 30, 16),
            panel("avatar_panel", 50, 5, 50, 50),
            label("name", "", 120, 30, 16, anchor=(0, 0.5)),
            image("unselect", "img/icon_gray.png", 560, 30),
            image("select", "img/icon_gray.png", 560, 30),
        ]),
    ])
    # The visited city's bar: the friend request or the friendly attack.
    bar_ = panel("root", 0, 0, 300, 120, [
        panel("panel", 0, 0, 300, 120, [
            pressable("buttonAdd", 150, 60),
            label("L_ADD_FRIEND", "", 150, 20, 14),
            pressable("buttonTryAttack", 150, 60),
            label("L_ATTACK_FRIEND", "", 150, 20, 14),
        ]),
    ])
    # The in-game row's own button opens the friend's menu (the row's layer takes the touches).
    return {"friend_gui.json": document(window),
            "friend_in_game_slot.json": document(friend_row([pressable("btn_friend", 820, 40)])),
            "friend_in_pontix.json": document(friend_row([pressable("btn_add_friend", 820, 40)])),
            "friend_slot.json": document(friend_row()), "friend_message.json": document(message),
            "friend_message_gui.json": document(write), "FriendInvite.json": document(invite),
            "invite_friend_slot.json": document(invite_row), "friend_bottomright.json": document(bar_)}


FAMILIES += (friends_layouts,)


def strip_layouts():
    w, h = DESIGN
    # The event strip: the fold button, and behind the scroll view's clip the sliding background
    # with the daily quest and the seven event buttons one step apart.
    step, x0, size = 70, 40, 80
    buttons = [pressable("buttonDailyQuest", x0, size / 2)]
    for k, name in enumerate(("buttonMedal", "buttonSeed", "buttonVicStar", "stableBtn", "rockMazeBtn",
                              "olympusBtn", "btn_res_island"), start=1):
        buttons.append(pressable(name, x0 + k * step, size / 2))
    width = 2 * x0 + 7 * step
    strip = panel("root", 0, 0, width + size, size, [
        pressable("buttonEvent", size / 2, size / 2),
        scroll("scrollView", size, 0, width, size, width, size, 2, children=[
            # Centred on its x: folded away it lies left of the clip, out it fills it.
            panel("bgImage", -width / 2, 0, width, size, children=buttons, anchor=(0.5, 0)),
        ]),
    ])
    # The bomber event: eight chests behind their walls (four above the ground, four below), the
    # soldier's ground in the middle, the bombers held, the G charged, the dates and the buttons.
    chests = []
    for i in range(8):
        x = -300 + 200 * (i % 4)
        y = 170 if i < 4 else -170
        wall = -60 if i < 4 else 60
        chests.append(pressable("btn_chest_%d" % (i + 1), x, y, tag=i))
        chests.append(image("img_wall_%d" % (i + 1), "bomber/ic_wall.png", x, y + wall))
    bomber = panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
        *chests,
        image("bg_ground", "bomber/bg_ground.png", 0, 0),
        label("lb_num_bomber", "x0", -420, -260, 20),
        label("lb_g_need_charge", "", -200, -260, 16),
        label("lb_date", "", 0, 260, 16),
        pressable("btn_exit", 480, 270),
        pressable("btn_charge", 150, -260),
        pressable("btn_tutorial", -480, 270),
        pressable("btn_spin", 380, -260),
    ])])
    # The walls and the ground are drawn from a file of the pack; the code swaps the walls' frames.
    def plain(node):
        for child in node["children"]:
            if child["classname"] == "ImageView":
                child["options"]["fileNameData"] = {"resourceType": 0, "path": "img/icon_gray.png"}
            plain(child)
    plain(bomber["children"][0])
    return {"EventSlider.json": document(strip), "BomberGUI.json": document(bomber)}


FAMILIES += (strip_layouts,)


def rankings_layouts():
    w, h = DESIGN
    # The farm ranking page: the two week buttons, the title, the resource, the countdown, the
    # table's place and the rewards of the first three places.
    # Both pages stand centred on the tabbed window's picture: their roots start half a size left
    # and down of its centre.
    farm = panel("root", -500, -260, 1000, 520, [
        label("top_title", "", 500, 500, 24),
        label("top_type", "", 500, 470, 18),
        label("reset_time_label", "", 760, 500, 14),
        label("reset_time", "", 760, 475, 16),
        pressable("nextWeek", 120, 490),
        pressable("lastWeek", 120, 490),
        scroll("scrollview", 20, 120, 720, 330, 720, 330, 1),
        *[panel("panel_stt_%d" % k, 760, 360 - 120 * (k - 1), 220, 100) for k in range(1, 4)],
    ])
    farm_row = panel("root", 0, 0, 700, 60, [
        panel("rank_button", 0, 0, 700, 60, [
            label("number", "", 40, 30, 18),
            label("level", "", 100, 30, 16),
            label("name", "", 160, 30, 18, anchor=(0, 0.5)),
            label("trophy", "", 560, 30, 18, anchor=(1, 0.5)),
            panel("panel_icon_res", 590, 10, 40, 40),
            label("clan_name", "", 640, 30, 14, anchor=(0, 0.5)),
        ]),
    ])
    # The reward of last week's place: the title, the text, the gifts, the cup and the button.
    reward = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("title", "", 0, 200, 24),
            label("recieve_gift", "", 0, 150, 18),
            panel("panel_gift", -250, -60, 500, 160),
            panel("panel_image_cup", -60, 110, 120, 0),
            pressable("button", 0, -170, children=[label("accept_label", "", 0, 0, 16)]),
        ]),
    ])
    # The player ranking page: the level and trophy buttons, the share button, the table's place.
    rank = panel("root", -500, -260, 1000, 520, [
        pressable("level_rank", 200, 490, children=[label("rank_label", "", 0, 0, 16)]),
        pressable("trophy_rank", 420, 490, children=[label("tropy_label", "", 0, 0, 16)]),
        pressable("shareFB", 880, 490),
        label("share_label", "", 880, 460, 14),
        scroll("scrollview1", 40, 20, 920, 420, 920, 420, 1),
        scroll("scrollview", 40, 20, 920, 420, 920, 420, 1),
    ])
    rank_row = panel("root", 0, 0, 900, 60, [
        panel("rank_button", 0, 0, 900, 60, [
            label("number", "", 40, 30, 18),
            label("level", "", 100, 30, 16),
            label("name", "", 150, 40, 18, anchor=(0, 0.5)),
            label("atk_win", "", 150, 16, 12, anchor=(0, 0.5)),
            label("def_win", "", 330, 16, 12, anchor=(0, 0.5)),
            label("trophy", "", 560, 30, 18),
            panel("avatar_clan_panel", 640, 10, 40, 40),
            label("clan_name", "", 700, 30, 14, anchor=(0, 0.5)),
        ]),
    ])
    return {"top_farmer_GUI.json": document(farm), "top_farmer.json": document(farm_row),
            "TopRewardGUI.json": document(reward), "rank_tab.json": document(rank),
            "rank_slot.json": document(rank_row)}


FAMILIES += (rankings_layouts,)


def goat_layouts():
    w, h = DESIGN
    # The goat list: medals, the stable's counters, the shop, stable and ranking buttons, the list.
    goat_list = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            label("total_buy_0", "0", -300, 200, 18),
            label("L_LIST_DE", "", 0, 230, 20),
            label("L_NUM_DE_CAN_SEND", "", -200, 190, 16),
            label("L_NUM_DE_RECEIVE", "", 200, 190, 16),
            pressable("shop_de", -300, -260),
            pressable("upgrade", 0, -260),
            pressable("rank_de", 300, -260),
            panel("scrollview", -420, -220, 840, 380),
        ]),
    ])
    # One goat: number, giver, level and picture.
    goat_row = panel("root", 0, 0, 820, 70, [
        panel("slot_de", 0, 0, 820, 70, [
            label("stt", "", 30, 35, 18),
            image("icon_de", "img/icon_gray.png", 100, 35),
            label("name", "", 160, 35, 18, anchor=(0, 0.5)),
            label("lb_level", "", 600, 35, 16),
        ]),
    ])
    # One goat's window: title, picture, giver, the gifts and the giver's menu.
    info = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            label("title", "", 0, 230, 22),
            image("avatar", "img/icon_gray.png", -250, 0, anchorPointY=0),
            label("friend_name", "", -250, -60, 18),
            pressable("friend_btn", -250, -120),
            panel("info_bar_panel", -50, -150, 480, 300),
        ]),
    ])
    # The shop: three goat offers and three food packs, the resource bar.
    offers = [pressable("de_%d" % i, -330 + 220 * (i % 3), 80 if i < 3 else -120, tag=i, children=[
        label("cost", "", 0, -50, 16), label("num", "", 0, 50, 16)]) for i in range(6)]
    shop = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            panel("res_infoBar", -560, 220, 1120, 60),
            *offers,
        ]),
    ])
    # The ranking: the list and the player's own row.
    def rank_row(name):
        return panel(name, 0, 0, 820, 70, [
            image("stt_bg", "img/icon_gray.png", 40, 35),
            label("stt", "", 40, 35, 18),
            image("icon_rank", "img/icon_gray.png", 40, 35),
            panel("avatar_clan_panel", 90, 10, 50, 50),
            label("name", "", 160, 48, 18, anchor=(0, 0.5)),
            label("clan_name", "", 160, 20, 14, anchor=(0, 0.5)),
            label("num_de_coin", "", 720, 35, 18),
        ])
    rank = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            panel("scrollview", -420, -170, 840, 380),
            panel("rank_player_panel", -410, -270, 820, 70, [rank_row("rank_player")]),
        ]),
    ])
    slot_rank = panel("root", 0, 0, 820, 70, [rank_row("rank_button")])
    # The stable: its level, the three figures with their bars, the upgrade and its price.
    figures = []
    for i, (key, bars) in enumerate((("L_DE_GIVE_PER_DAY", ("de_per_day_new", "de_per_day")),
                                     ("L_DE_RECEIVE_PER_DAY", ("num_de_new", "num_de")),
                                     ("L_MAX_NUM_DE", ("max_num_de_new", "max_num_de")))):
        y = 120 - 90 * i
        figures += [label(key, "", -200, y + 25, 16, anchor=(0, 0.5)), bar(bars[0], 0, y), bar(bars[1], 0, y)]
    stable = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            label("L_TRAI_DE_CAP", "", 0, 230, 22),
            *figures,
            pressable("upgrade", 0, -220, children=[label("upgrade_button_label", "", 0, 0, 18)]),
        ]),
    ])
    # The stable's new level: the old and new figures.
    names = ("L_NUM_DE_DROP_PER_DAY", "L_NUM_DE_REC_PER_DAY", "L_NUM_CAPACITY_DE")
    levelup = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("close", 440, 260),
            label("lb_level", "", 0, 230, 24),
            *[label(n, "", -100, 120 - 70 * i, 18) for i, n in enumerate(names)],
            *[label(n + "_NEW", "", 150, 120 - 70 * i, 18) for i, n in enumerate(names)],
        ]),
    ])
    return {"bg_list_de.json": document(goat_list), "slot_de.json": document(goat_row),
            "de_info.json": document(info), "shop_de.json": document(shop), "bg_rank_de.json": document(rank),
            "slot_rank_de.json": document(slot_rank), "trai_de_info.json": document(stable),
            "stable_lv_up.json": document(levelup)}


FAMILIES += (goat_layouts,)


def resisland_layouts():
    w, h = DESIGN

    def popup(children):
        return panel("root", 0, 0, w, h, [image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=children)])

    # Three islands, each with its resources, tickets and raid; the swords; ranking, help, exit.
    islands = []
    for i, (kind, name) in enumerate(((50, "gold"), (51, "elixir"), (52, "dElixir"))):
        x = -360 + 360 * i
        parts = [
            label("lb_%s_island_value" % name, "", x, 120, 20),
            pressable("btn_%s_ticket" % name, x - 60, 40, tag=kind),
            label("lb_%s_ticket_num" % name, "0", x, 40, 18),
            pressable("btn_add_%s_ticket" % name, x + 60, 40, tag=1002),
            pressable("btn_%s_attack" % name, x, -60, tag=kind),
        ]
        if name == "dElixir":
            islands.append(panel("panel_attack_dElixir", 0, 0, 1, 1, parts))
            islands.append(label("lb_level_require", "", x, -120, 16))
        else:
            islands += parts
    select = popup([
        scroll("scr_island", -500, -200, 1000, 400, 1000, 400, 2, [panel("islands", 500, 200, 1, 1, islands)]),
        pressable("btn_ares_sword", -100, 230, tag=53),
        label("lb_ares_sword_num", "0", 0, 230, 18),
        pressable("btn_add_ares_sword", 80, 230, tag=1003),
        pressable("btn_ranking", -440, 230, tag=1001),
        pressable("btn_info", 360, 230, tag=1004),
        pressable("btn_exit", 460, 230),
    ])
    # The ticket shop: per kind the picture, what one purchase brings, its price, the day's count.
    shelves = []
    for i, (name, tag) in enumerate((("elixir", 1001), ("gold", 1002), ("dElixir", 1003))):
        x = -300 + 300 * i
        shelves += [
            pressable("btn_%s_ticket" % name, x, 100),
            label("lb_%s_ticket_num_one_buy" % name, "", x, 40, 18),
            label("lb_%s_ticket_buy_num" % name, "", x, 0, 16),
            pressable("btn_buy_%s" % name, x, -80, tag=tag, children=[label("lb_%s_ticket_cost" % name, "", 0, 0, 16)]),
        ]
    tickets = popup([*shelves, pressable("btn_exit", 400, 200)])
    packs = []
    for i in range(3):
        x = -300 + 300 * i
        packs += [
            pressable("btn_ares_sword_%d" % i, x, 100),
            label("lb_ares_sword_num_%d" % i, "", x, 40, 18),
            pressable("btn_buy_ares_sword_%d" % i, x, -80, tag=i,
                      children=[label("lb_ares_sword_cost_%d" % i, "", 0, 0, 16)]),
        ]
    swords = popup([*packs, pressable("btn_exit", 400, 200)])
    notice = popup([label("L_RECEIVE_ISLAND_TICKET_2", "", -320, 40, 18), pressable("btn_accept", 0, -140)])
    tabs = []
    for i, name in enumerate(("gold", "elixir", "dElixir")):
        x = -300 + 300 * i
        tabs += [panel("bg_btn_%s" % name, x - 120, 180, 240, 60), pressable("btn_%s" % name, x, 210, tag=i + 1)]
    ranking = popup([*tabs, panel("panel_top_list", -450, -260, 900, 420), pressable("btn_exit", 460, 230)])
    item = panel("root", 0, 0, 900, 70, [panel("item", 0, 0, 900, 70, [
        image("img_top", "img/icon_gray.png", 30, 35),
        label("lb_top", "", 30, 35, 18),
        label("lb_name", "", 200, 35, 18),
        panel("panel_clan_avatar", 380, 5, 260, 60, [
            image("img_clan_avatar", "img/icon_gray.png", 30, 30),
            label("lb_clan_name", "", 140, 30, 16),
        ]),
        image("img_res", "img/icon_gray.png", 700, 35),
        label("lb_res_value", "", 800, 35, 18),
    ])])
    return {"ResIslandSelectGUI.json": document(select), "ResIslandBuyTicket.json": document(tickets),
            "ResIslandBuyAresSword.json": document(swords), "ResIslandNotifyWorldMap.json": document(notice),
            "ResIslandRankingGUI.json": document(ranking), "ResIslandRankingItem.json": document(item)}


FAMILIES += (resisland_layouts,)


def seapay_layouts():
    w, h = DESIGN
    # The SMS confirmation: the title, the text, the postpaid switch (Thailand), accept and cancel.
    confirm = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("title", "", 0, 150, 24),
            panel("notify", -220, -40, 440, 140, [label("lb_text", "", 220, 70, 18)]),
            pressable("btn_use_postpaid", -150, -90, children=[image("img_check", "img/icon_gray.png", 0, 0)]),
            pressable("button", -100, -150, children=[label("lb_yes", "", 0, 0, 18)]),
            pressable("close", 100, -150, children=[label("lb_cancel", "", 0, 0, 18)]),
        ]),
    ])
    # The carrier choice of an SMS top-up: three carriers, accept and exit.
    choice = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("panel_carrier", -250, -20, 500, 120,
                  [pressable("btn_carrier_%d" % i, 95 + 155 * (i - 1), 60) for i in range(1, 4)]),
            pressable("btn_accept", 0, -150),
            pressable("btn_exit", 260, 150),
        ]),
    ])
    # The carrier of the game server's SMS: Viettel, Mobifone, Vinaphone, close.
    pick = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            pressable("viettel", -200, 0),
            pressable("mobi", 0, 0),
            pressable("vina", 200, 0),
            pressable("close", 260, 150),
        ]),
    ])
    return {"ConfirmSMSGUI.json": document(confirm), "SelectCarrierGUI.json": document(choice),
            "PickCarrier.json": document(pick)}


FAMILIES += (seapay_layouts,)


def offers_layouts():
    w, h = DESIGN
    # The first top-up offer: title, message, picture, the gift row, accept and close.
    first_buy = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("lb_title", "", 0, 200, 24),
            label("lb_message", "", 0, 120, 18),
            image("img_message_1", "img/icon_gray.png", -260, 40),
            panel("panel_gift", -250, -110, 500, 110),
            pressable("btn_accept", 0, -200, children=[label("lb_accept", "", 0, 0, 18)]),
            pressable("btn_exit", 330, 220),
        ]),
    ])
    # The top-up bonus page: the total, the event's dates, the tier list and the buy button.
    bonus_page = panel("root", 0, 0, 900, 420, [
        label("total_buy", "0", 200, 390, 20),
        label("time_info", "", 600, 390, 16),
        panel("scrollview", 20, 70, 860, 300),
        pressable("buy_btn", 450, 35),
    ])
    # One bonus tier: its picture, threshold, rewards, the claim button and the claimed mark.
    bonus_slot = panel("root", 0, 0, 860, 90, [
        panel("slot", 0, 0, 860, 90, [
            image("day_icon", "img/icon_gray.png", 50, 45),
            label("check_point", "", 160, 45, 18),
            panel("panelItem", 240, 5, 420, 80),
            pressable("fb_btn", 760, 45),
            image("finished", "img/icon_gray.png", 760, 45),
        ]),
    ])
    # The level investment: the price, the reward table and the invest button.
    invest = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_LEVEL_INVESTMENT_REQUIRE", "", 0, 230, 18),
            label("L_REQUEST", "", -300, 190, 16),
            panel("panel_gift_list", -400, -170, 800, 340),
            pressable("btn_invest", 0, -220, children=[label("L_INVEST", "", 0, 0, 18)]),
            image("img_selected", "img/icon_gray.png", 0, -220),
            pressable("btn_exit", 430, 250),
        ]),
    ])
    gifts = []
    for j in range(1, 5):
        gifts += [panel("panel_gift_%d" % j, 180 + 140 * (j - 1), 10, 70, 70),
                  label("lb_gift_num_%d" % j, "", 180 + 140 * (j - 1) + 100, 45, 16)]
    invest_item = panel("root", 0, 0, 800, 90, [
        panel("item", 0, 0, 800, 90, [
            image("th_avatar", "img/icon_gray.png", 50, 45),
            label("lb_level", "", 120, 45, 18),
            *gifts,
        ]),
    ])
    # The crazy deal: the countdown, the amount, the gift row with its counts, buy and close.
    deal = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("L_DEAL_SMS", "", 0, 200, 20),
            label("grossSMS", "", 0, 150, 24),
            label("timeRemain", "", 0, 100, 18),
            panel("panel_gift", -250, -60, 500, 80,
                  [label("gift%d" % i, "", 40 + 120 * i, 40, 16) for i in range(4)]),
            pressable("buynow", 0, -180),
            pressable("close", 330, 220),
        ]),
    ])
    # A theme's purchase: name, picture, price, lasting, notice, buy and close.
    theme = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("lb_title", "", 0, 220, 24),
            panel("panel_image_map", -330, -60, 300, 220, [image("img_map", "img/icon_gray.png", 150, 110)]),
            label("lb_formality", "", 150, 120, 18),
            label("lb_dead_line", "", 150, 80, 18),
            panel("panel_info", 10, -80, 320, 120, [label("lb_info", "", 0, 60, 14, anchor=(0, 0.5))]),
            pressable("btn_buy", 150, -200, children=[label("lb_buy", "", 0, 0, 18)]),
            pressable("btn_exit", 330, 240),
        ]),
    ])
    return {"FirstBuyGDialog.json": document(first_buy), "the_tich_luy_GUI.json": document(bonus_page),
            "the_tich_luy.json": document(bonus_slot), "LevelInvestGUI.json": document(invest),
            "LevelInvestItem.json": document(invest_item), "CrazyDeal.json": document(deal),
            "BuyThemeDialog.json": document(theme)}


FAMILIES += (offers_layouts,)


def rose_layouts():
    w, h = DESIGN
    # The chest: the 3 x 3 gift area, the draw button with its two captions and the next price,
    # finish and close.
    chest = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("panel_gift", -240, -110, 480, 330),
            pressable("open", 330, -200, children=[
                label("L_OPEN_CHEST", "", 0, 0, 18),
                label("L_OPEN_CHEST_AGAIN", "", 0, 10, 16),
                label("cost_label", "0", 0, -12, 16),
            ]),
            pressable("finish", 330, -90),
            pressable("close", 400, 250),
        ]),
    ])
    # The seed shop: the seed cell, what is left today, the price and the buy button.
    seeds = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            panel("panel_gift", -60, 0, 120, 120),
            label("labelText", "", 0, -40, 18),
            pressable("button", 0, -120, children=[label("labelG", "0", 0, 0, 18)]),
            pressable("close", 300, 180),
        ]),
    ])

    # The medal exchange: one panel per decoration with its info button and status, the random
    # gift with its list, the two exchanges and the medals held.
    def exchange(decorations):
        panels = [panel(code, -380 + 190 * i, 20, 170, 200, [
            pressable("info", 150, 180, tag=32 + i),
            label("status", "", 85, 20, 16),
        ]) for i, code in enumerate(decorations)]
        return panel("root", 0, 0, w, h, [
            image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
                *panels,
                pressable("GIFT", 330, 120, tag=100),
                label("RECIEVE_RANDOM", "", 330, 60, 16),
                pressable("exchange_btn", -100, -150),
                pressable("exchange_btn_1", 330, -150),
                label("num_medal", "0/0", -100, -100, 18),
                label("num_medal_0", "0/0", 330, -100, 18),
                pressable("close", 420, 250),
            ]),
        ])
    # The decoration won: its name and picture, accept and close.
    received = panel("root", 0, 0, w, h, [
        image("bgImage", "pop_up/bg_popup.png", w / 2, h / 2, children=[
            label("type_dec_lb", "", 0, 150, 22),
            pressable("dec_btn", 0, 30, children=[image("type_dec_img", "img/icon_gray.png", 0, 0)]),
            pressable("accept", 0, -130),
            pressable("close", 260, 170),
        ]),
    ])
    return {"open_chest.json": document(chest), "RoseEvent_BuySeed.json": document(seeds),
            "exchange_medal.json": document(exchange(("DEC_7", "DEC_8", "DEC_9", "DEC_10"))),
            "exchange_medal_old.json": document(exchange(("DEC_7", "DEC_8", "DEC_9"))),
            "received_dec.json": document(received)}


FAMILIES += (rose_layouts,)


def main():
    for family in FAMILIES:
        for name, doc in family().items():
            path = os.path.join(ROOT, name)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(doc, f, indent=1, ensure_ascii=False)
                f.write("\n")


if __name__ == "__main__":
    main()
