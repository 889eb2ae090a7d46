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


def document(root, textures=()):
    return {"version": "1.0.0.0", "designWidth": DESIGN[0], "designHeight": DESIGN[1], "textures": list(textures),
            "widgetTree": root, "animation": {"classname": None, "name": "AnimationManager", "actionlist": []}}


# ---- one function per screen family: {file name: document} --------------------------------------

def battle_hud_layouts():
    return {}


def army_bar_layouts():
    return {}


def result_layouts():
    return {}


def find_match_layouts():
    w, h = DESIGN

    def pressable(name, x=0, y=0, tag=0, children=()):
        # The pack's own button picture, read as a file beside the layouts: a button is made only
        # over a picture that is there.
        b = button(name, "img/btn_common.png", x, y, tag=tag, children=children)
        for key in ("normalData", "pressedData", "disabledData"):
            b["options"][key] = {"resourceType": 0, "path": "img/btn_common.png"}
        return b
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


FAMILIES = (battle_hud_layouts, army_bar_layouts, result_layouts, find_match_layouts)


def main():
    for family in FAMILIES:
        for name, doc in family().items():
            path = os.path.join(ROOT, name)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(doc, f, indent=1, ensure_ascii=False)
                f.write("\n")


if __name__ == "__main__":
    main()
