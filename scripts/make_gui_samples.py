#!/usr/bin/env python3
"""Writes the small sample fonts, pictures and sprite sheets under resources/ that the labels,
buttons and sheet tests (and the host) use. The fonts' letters are drawn with Pillow and the DejaVu
and Tlwg fonts (pack_common); scripts/make_pack.py runs this first, then writes the rest of the pack."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack_common  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tarn_gui", "NewProject")


def png(path, w, h, pixel):
    """RGBA PNG; pixel(x, y) -> (r, g, b, a)."""
    raw = b""
    for y in range(h):
        raw += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# The letters of the sample tables beyond ASCII: Latin-1, Latin Extended-A, the Vietnamese horned
# letters and tone marks, and Thai.
EXTRA_LETTERS = (list(range(160, 384)) + [416, 417, 431, 432] + list(range(0x1EA0, 0x1EFA)) +
                 list(range(0x0E01, 0x0E5C)))
LETTERS = list(range(32, 127)) + EXTRA_LETTERS


def letter_page(path, gw, gh, cols, rows):
    """The font's page: each letter of LETTERS white in its cell, its coverage the alpha."""
    from PIL import Image
    alpha = Image.new("L", (cols * gw, rows * gh), 0)
    for i, c in enumerate(LETTERS):
        alpha.paste(pack_common.glyph(c, gw, gh), ((i % cols) * gw, (i // cols) * gh))
    page = Image.new("RGBA", alpha.size, (255, 255, 255, 0))
    page.putalpha(alpha)
    pack_common.save_png(page, path)


def font(name, size):
    """Monospaced bitmap font of LETTERS: cells size/2 wide and size high, 16 to a row, each with its
    letter drawn in. Returns the page's size."""
    gw, gh = max(1, size // 2), size
    cols, rows = 16, (len(LETTERS) + 15) // 16
    page = name + ".png"
    letter_page(os.path.join(ROOT, "font", page), gw, gh, cols, rows)
    lines = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1' % (name, size),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (size + size // 4, size, cols * gw, rows * gh),
        'page id=0 file="%s"' % page,
        "chars count=%d" % len(LETTERS),
    ]
    for i, c in enumerate(LETTERS):
        x, y = (i % cols) * gw, (i // cols) * gh
        w, h = (0, 0) if c == 32 else (gw, gh)
        adv = size // 3 if c == 32 else gw + 1
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=%d xadvance=%d page=0 chnl=15"
                     % (c, x, y, w, h, size // 8, adv))
    lines.append("kernings count=1")
    lines.append("kerning first=65 second=86 amount=-1")
    with open(os.path.join(ROOT, "font", name + ".fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return cols * gw, rows * gh


def sheet(name, texture, frames, picture=True, fmt=2, tw=64, th=64):
    """frames: name -> (x, y, w, h)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>", "    <key>frames</key>", "    <dict>"]
    for fname, (x, y, w, h) in frames.items():
        out += ["        <key>%s</key>" % fname, "        <dict>",
                "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                "            <key>offset</key><string>{0,0}</string>",
                "            <key>rotated</key><false/>",
                "            <key>sourceColorRect</key><string>{{0,0},{%d,%d}}</string>" % (w, h),
                "            <key>sourceSize</key><string>{%d,%d}</string>" % (w, h), "        </dict>"]
    out += ["    </dict>", "    <key>metadata</key>", "    <dict>",
            "        <key>format</key><integer>%d</integer>" % fmt,
            "        <key>size</key><string>{%d,%d}</string>" % (tw, th),
            "        <key>textureFileName</key><string>%s</string>" % texture, "    </dict>", "</dict>", "</plist>"]
    with open(os.path.join(ROOT, name), "w") as f:
        f.write("\n".join(out) + "\n")
    if picture:
        png(os.path.join(ROOT, texture), tw, th, lambda x, y: (x * 4 % 256, y * 4 % 256, 128, 255))


def dds_dxt1(path, w, h, levels):
    """DXT1 file whose every block is solid red (colour0 = colour1 = 0xF800, all indices 0)."""
    header = bytearray(128)
    header[0:4] = b"DDS "
    struct.pack_into("<I", header, 4, 124)
    struct.pack_into("<I", header, 12, h)
    struct.pack_into("<I", header, 16, w)
    struct.pack_into("<I", header, 28, levels)
    struct.pack_into("<I", header, 76, 32)
    struct.pack_into("<I", header, 80, 4)
    header[84:88] = b"DXT1"
    body = b""
    lw, lh = w, h
    for _ in range(levels):
        blocks = ((lw + 3) // 4) * ((lh + 3) // 4)
        body += struct.pack("<HHI", 0xF800, 0xF800, 0) * blocks
        lw, lh = max(1, lw // 2), max(1, lh // 2)
    with open(path, "wb") as f:
        f.write(bytes(header) + body)


def main():
    pages = {}
    for name, size in [("soji_12", 12), ("soji_16", 16), ("soji_20", 20), ("soji_24", 24),
                       ("fista_16_non", 16), ("fista_20_non", 20), ("fista_24_non", 24)]:
        pages[name] = font(name, size)
    sheet("gui_common.plist", "gui_common.png",
          {"home.png": (0, 0, 40, 30), "accept.png": (40, 0, 24, 24), "cancel.png": (0, 30, 24, 24),
           "upgrade_icon.png": (24, 30, 20, 20), "train_icon.png": (44, 30, 20, 20)})
    sheet("local_img_vn.plist", "local_img_vn.png", {"local_title.png": (0, 0, 30, 10), "logo.png": (0, 16, 48, 24)})
    sheet("local_img_th.plist", "local_img_th.png", {"local_title.png": (0, 0, 50, 12), "logo.png": (0, 16, 48, 24)})
    # The preload screen's sheet over the font page it shares its picture with.
    pw, ph = pages["fista_16_non"]
    sheet("font/fista_16_non.plist", "fista_16_non.png", {"fista_16_non/page.png": (0, 0, pw, ph)}, picture=False,
          tw=pw, th=ph)
    # One of the start-up atlases; it carries the loading curtain's spinner frames.
    main_gui = {"main_gui_sample.png": (0, 0, 32, 32)}
    for i in range(15):
        main_gui["loading/%02d.png" % i] = ((i % 4) * 32, 32 + (i // 4) * 32, 32, 32)
    sheet("main_gui.plist", "main_gui.png", main_gui, tw=128, th=160)
    sheet("olympus.plist", "olympus.png", {"olympus_icon.png": (0, 0, 16, 16)}, tw=16, th=16)
    sheet("event_tet.plist", "event_tet.png", {"tet_icon.png": (0, 0, 16, 16)}, tw=16, th=16)
    # Names a picture that is not there: the sheet is loaded from the DDS file beside it.
    sheet("dds_sheet.plist", "dds_sheet.png", {"dds_frame.png": (0, 0, 8, 8)}, picture=False, tw=16, th=16)
    dds_dxt1(os.path.join(ROOT, "dds_sheet.dds"), 16, 16, 3)
    # The sheets and fonts of the sample layouts (pop-up, waiting overlay, shop and notice lists).
    for name, size in [("font_white", 20), ("font_title", 24)]:
        font(name, size)
    sheet("pop_up.plist", "pop_up.png",
          {"pop_up/bg_popup.png": (0, 0, 200, 120), "pop_up/btn_green.png": (0, 120, 80, 32),
           "pop_up/btn_red.png": (80, 120, 80, 32), "pop_up/icon_close.png": (160, 120, 24, 24)}, tw=256, th=256)
    sheet("waiting.plist", "waiting.png", {"waiting/loading.png": (0, 0, 32, 32), "waiting/shade.png": (32, 0, 8, 8)})
    shop = {"shop/item_bg.png": (0, 0, 120, 140)}
    for i in range(6):
        shop["shop/icon_%d.png" % (i + 1)] = (120 + (i % 3) * 40, (i // 3) * 40, 40, 40)
    sheet("shop.plist", "shop.png", shop, tw=256, th=256)
    sheet("common.plist", "common.png",
          {"common/bg_list.png": (0, 0, 200, 120), "common/row.png": (0, 120, 200, 20),
           "common/btn_open.png": (0, 140, 48, 24), "common/btn_close.png": (48, 140, 24, 24)}, tw=256, th=256)
    # The tabbed window's sheet (its layout is clan_gui.json) and the button badge.
    sheet("clan_gui.plist", "clan_gui.png",
          {"clan_gui/bg_clan.png": (0, 0, 720, 440), "clan_gui/button_tab.png": (0, 440, 120, 40),
           "clan_gui/button_tab1.png": (120, 440, 120, 40), "clan_gui/bg_label_tab1.png": (240, 440, 100, 24),
           "clan_gui/bg_label_tab2.png": (340, 440, 100, 24), "clan_gui/btn_close.png": (440, 440, 32, 32),
           "clan_gui/btn_info.png": (472, 440, 32, 32), "newmessage.png": (504, 440, 16, 16)}, tw=1024, th=512)
    png(os.path.join(ROOT, "notify_icon.png"), 24, 24, lambda x, y: (230, 40, 40, 255))
    img = os.path.join(ROOT, "img")
    png(os.path.join(img, "bar_red.png"), 100, 10, lambda x, y: (220, 30, 30, 255))
    png(os.path.join(img, "bar_bg.png"), 104, 14, lambda x, y: (40, 40, 40, 255))
    png(os.path.join(img, "btn_common.png"), 60, 24, lambda x, y: (30, 90, 200, 255))
    png(os.path.join(img, "icon_gray.png"), 3, 2, lambda x, y: (x * 100, y * 100, 50, 128))


if __name__ == "__main__":
    pack_common.require_pillow()
    main()
