#!/usr/bin/env python3
"""Checks the host's pictures with the standard library only: a PNG reader (zlib) and a reader of
the X screen dumps xwd writes.

  pngcheck.py picture <file.png> <W> <H> <x> <y> [<min colours>]
      the picture is W x H, the square around x,y (window pixels, top-left origin; e.g. a
      building's middle) is drawn: most of its pixels are not the clear colour (black), and the
      picture holds at least <min colours> distinct colours (default 16)
  pngcheck.py window <screen.xwd> <file.png> <X> <Y> [<min share>]
      the screen's W x H area at X,Y (W x H: the picture's) shows the picture: of the picture's
      drawn pixels (not the clear colour) at least <min share> (default 0.9) are on the screen
      within a small tolerance
  pngcheck.py reduce <file.png> <out.png> <factor>
      writes the picture made smaller by a whole factor (each pixel the mean of a factor x factor
      square) as an RGB PNG: how a reference picture is made
  pngcheck.py compare <file.png> <reference.png> <factor> [<max share>]
      the picture reduced by the factor is the reference's size, and of its pixels at most <max
      share> (default 0.03) differ from the reference's by more than a small tolerance in a channel

Prints one line saying what is wrong and exits with 1, or with 0 when it holds."""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
MAX_SIDE = 16384
# Channels per pixel by PNG colour type (8-bit only: what the engine writes).
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}
TOLERANCE = 24  # per channel: the window and the console's picture are different frames
CLEAR = (0, 0, 0)
# The square around the point: inside the footprint of a building of 4 x 4 cells at any zoom.
AROUND = 40
# What of it is drawn at least: most of it, since a building without its art still stands there
# as the boxes of its ground and shadow pictures.
MIN_DRAWN = 0.5


class Refused(Exception):
    pass


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(kind, line, prior, bpp):
    if kind == 0:
        return line
    out = bytearray(line)
    n = len(out)
    if kind == 1:
        for i in range(bpp, n):
            out[i] = (out[i] + out[i - bpp]) & 0xFF
    elif kind == 2:
        for i in range(n):
            out[i] = (out[i] + prior[i]) & 0xFF
    elif kind == 3:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + prior[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            upleft = prior[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + paeth(left, prior[i], upleft)) & 0xFF
    else:
        raise Refused("row filter %d is not one of PNG's" % kind)
    return out


def read_png(path):
    """(width, height, rows): each row a list of (r, g, b) tuples, top row first."""
    try:
        data = open(path, "rb").read()
    except OSError as e:
        raise Refused("cannot read %s (%s)" % (path, e.strerror))
    if not data.startswith(PNG_SIGNATURE):
        raise Refused("%s is not a PNG" % path)
    at, header, idat = len(PNG_SIGNATURE), None, []
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if len(body) != length:
            raise Refused("%s: the %s chunk is cut short" % (path, kind.decode("latin-1")))
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise Refused("%s has no header" % path)
    width, height, depth, colour, _, _, interlace = header
    if not (1 <= width <= MAX_SIDE and 1 <= height <= MAX_SIDE):
        raise Refused("%s: a %dx%d picture is refused" % (path, width, height))
    if depth != 8 or colour not in CHANNELS or interlace:
        raise Refused("%s: depth %d colour type %d interlace %d is not read here" % (path, depth, colour, interlace))
    bpp = CHANNELS[colour]
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        raise Refused("%s: its pixels do not inflate (%s)" % (path, e))
    stride = width * bpp
    if len(raw) < height * (stride + 1):
        raise Refused("%s: %d bytes of pixels, not %d" % (path, len(raw), height * (stride + 1)))
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = unfilter(raw[start], raw[start + 1:start + 1 + stride], prior, bpp)
        prior = line
        if bpp >= 3:
            rows.append([tuple(line[i:i + 3]) for i in range(0, stride, bpp)])
        else:
            rows.append([(line[i],) * 3 for i in range(0, stride, bpp)])
    return width, height, rows


def read_xwd(path):
    """(width, height, pixel(x, y) -> (r, g, b)) of a ZPixmap screen dump."""
    try:
        data = open(path, "rb").read()
    except OSError as e:
        raise Refused("cannot read %s (%s)" % (path, e.strerror))
    if len(data) < 100:
        raise Refused("%s is too short for a screen dump" % path)
    fields = struct.unpack(">25I", data[:100])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries,
     ncolours) = fields[:20]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise Refused("%s: version %d format %d at %d bits a pixel is not read here"
                      % (path, version, pixmap_format, bits_per_pixel))
    if not (1 <= width <= MAX_SIDE and 1 <= height <= MAX_SIDE) or bytes_per_line < width * bits_per_pixel // 8:
        raise Refused("%s: a %dx%d screen of %d bytes a line is refused" % (path, width, height, bytes_per_line))
    start = header_size + ncolours * 12
    if len(data) < start + height * bytes_per_line:
        raise Refused("%s is cut short" % path)
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return ((value & mask) >> shift) * 255 // (mask >> shift)

    def pixel(x, y):
        at = start + y * bytes_per_line + x * step
        value = int.from_bytes(data[at:at + step], order)
        return channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask)

    return width, height, pixel


def check_picture(path, width, height, x, y, min_colours=16):
    w, h, rows = read_png(path)
    if (w, h) != (width, height):
        raise Refused("%s is %dx%d, not the window's %dx%d" % (path, w, h, width, height))
    if not (0 <= x < w and 0 <= y < h):
        raise Refused("%d,%d is outside the %dx%d picture" % (x, y, w, h))
    square = [rows[j][i] for j in range(max(0, y - AROUND), min(h, y + AROUND + 1))
              for i in range(max(0, x - AROUND), min(w, x + AROUND + 1))]
    drawn = sum(1 for p in square if p != CLEAR)
    if drawn < MIN_DRAWN * len(square):
        raise Refused("%s: around %d,%d only %d of %d pixels are not the clear colour %s"
                      % (path, x, y, drawn, len(square), CLEAR))
    colours = len({p for row in rows for p in row})
    if colours < min_colours:
        raise Refused("%s holds %d distinct colours, fewer than %d" % (path, colours, min_colours))
    return "%s: %dx%d, %d of %d pixels drawn around %d,%d, %d colours" % (path, w, h, drawn, len(square), x, y,
                                                                          colours)


def check_window(screen, path, left, top, min_share=0.9):
    sw, sh, pixel = read_xwd(screen)
    w, h, rows = read_png(path)
    if left < 0 or top < 0 or left + w > sw or top + h > sh:
        raise Refused("a %dx%d window at %d,%d is not inside the %dx%d screen" % (w, h, left, top, sw, sh))
    # A black window matches a mostly black picture: only what is drawn counts.
    close = drawn = black = 0
    for y in range(h):
        row = rows[y]
        for x in range(w):
            want = row[x]
            if want == CLEAR:
                continue
            drawn += 1
            got = pixel(left + x, top + y)
            if got == CLEAR:
                black += 1
            if all(abs(a - b) <= TOLERANCE for a, b in zip(got, want)):
                close += 1
    if drawn == 0:
        raise Refused("%s is all the clear colour" % path)
    share = close / float(drawn)
    if share < min_share:
        # How it differs tells a window not painted yet (black) from one showing the picture
        # elsewhere on the screen.
        raise Refused("the screen's window area matches %s at %.3f of its pixels, less than %.3f (%.3f of them"
                      " black on the screen; %s)" % (path, share, min_share, black / float(drawn),
                                                     best_offset(rows, w, h, pixel, left, top, sw, sh)))
    return "the window at %d,%d shows %s (%.3f of its %d drawn pixels)" % (left, top, path, share, drawn)


def best_offset(rows, w, h, pixel, left, top, sw, sh, reach=40):
    """Where on the screen, within reach pixels of left,top, a sample of the picture's drawn
    pixels matches best: "best at dx,dy: share"."""
    sample = [(x, y, rows[y][x]) for y in range(0, h, 7) for x in range(0, w, 11) if rows[y][x] != CLEAR]
    if not sample:
        return "nothing drawn to place"

    def share_at(dx, dy, points):
        close = 0
        for x, y, want in points:
            sx, sy = left + dx + x, top + dy + y
            if 0 <= sx < sw and 0 <= sy < sh and all(abs(a - b) <= TOLERANCE for a, b in zip(pixel(sx, sy), want)):
                close += 1
        return close / float(len(points))

    coarse = sample[::5] or sample
    best = max(((share_at(dx, dy, coarse), dx, dy) for dy in range(-reach, reach + 1, 2)
                for dx in range(-reach, reach + 1, 2)))
    _, bx, by = best
    best = max(((share_at(dx, dy, sample), dx, dy) for dy in range(by - 2, by + 3) for dx in range(bx - 2, bx + 3)))
    return "best at %+d,%+d: %.3f" % (best[1], best[2], best[0])


# Per channel, of a reduced picture: above it a pixel counts as changed. A moved label or figure
# changes whole squares by far more; the frames of two runs differ by no more than rounding.
CHANGED = 32
MAX_CHANGED_SHARE = 0.03


def reduce_rows(w, h, rows, factor):
    if factor < 1 or w % factor or h % factor:
        raise Refused("a %dx%d picture is not reduced by whole squares of %d" % (w, h, factor))
    out, area = [], factor * factor
    for y in range(0, h, factor):
        band = rows[y:y + factor]
        line = []
        for x in range(0, w, factor):
            sums = [0, 0, 0]
            for row in band:
                for p in row[x:x + factor]:
                    sums[0] += p[0]
                    sums[1] += p[1]
                    sums[2] += p[2]
            line.append(tuple((v + area // 2) // area for v in sums))
        out.append(line)
    return w // factor, h // factor, out


def write_png(path, w, h, rows):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError as e:
        raise Refused("cannot write %s (%s)" % (path, e.strerror))


def reduce_picture(path, out, factor):
    w, h, rows = reduce_rows(*read_png(path), factor)
    write_png(out, w, h, rows)
    return "%s: %dx%d from %s" % (out, w, h, path)


def compare_picture(path, reference, factor, max_share=MAX_CHANGED_SHARE):
    w, h, rows = reduce_rows(*read_png(path), factor)
    rw, rh, want = read_png(reference)
    if (w, h) != (rw, rh):
        raise Refused("%s reduced by %d is %dx%d, the reference %s is %dx%d" % (path, factor, w, h, reference, rw, rh))
    changed = sum(1 for y in range(h) for a, b in zip(rows[y], want[y])
                  if any(abs(i - j) > CHANGED for i, j in zip(a, b)))
    share = changed / float(w * h)
    if share > max_share:
        raise Refused("%s differs from %s in %d of %d pixels (%.3f, more than %.3f)"
                      % (path, reference, changed, w * h, share, max_share))
    return "%s matches %s: %d of %d pixels differ (%.3f)" % (path, reference, changed, w * h, share)


def main(argv):
    try:
        if len(argv) in (7, 8) and argv[1] == "picture":
            print(check_picture(argv[2], *map(int, argv[3:7]), *map(int, argv[7:])))
        elif len(argv) in (6, 7) and argv[1] == "window":
            print(check_window(argv[2], argv[3], int(argv[4]), int(argv[5]), *map(float, argv[6:])))
        elif len(argv) == 5 and argv[1] == "reduce":
            print(reduce_picture(argv[2], argv[3], int(argv[4])))
        elif len(argv) in (5, 6) and argv[1] == "compare":
            print(compare_picture(argv[2], argv[3], int(argv[4]), *map(float, argv[5:])))
        else:
            print(__doc__.strip().splitlines()[0] + " (see the file for its use)")
            return 2
    except Refused as e:
        print(e)
        return 1
    except ValueError as e:
        print("a number is expected (%s)" % e)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
