"""What the sample pack's writers share: finding an interpreter with Pillow, PNG and sheet output,
and the letters of the bitmap fonts. Every output is a pure function of the inputs (no dates, no
hash order), so two runs write the same bytes."""
import os
import subprocess
import sys

# The interpreters tried, in order, when the one running lacks Pillow (the distribution's python3
# has it through python3-pil; a pyenv one on PATH often does not).
CANDIDATES = ["/usr/bin/python3", "/usr/local/bin/python3", "/bin/python3"]
_REEXEC = "BRAKMOOR_PACK_REEXEC"


def require_pillow():
    """Returns when PIL can be imported; else runs this script again with an interpreter that has it,
    or ends with a message naming the package."""
    try:
        import PIL  # noqa: F401
        return
    except ImportError:
        pass
    if not os.environ.get(_REEXEC):
        here = os.path.realpath(sys.executable)
        for candidate in CANDIDATES:
            if not os.path.exists(candidate) or os.path.realpath(candidate) == here:
                continue
            probe = subprocess.run([candidate, "-c", "import PIL"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
            if probe.returncode == 0:
                os.environ[_REEXEC] = "1"
                os.execv(candidate, [candidate] + sys.argv)
    sys.stderr.write("%s: no Python here has Pillow (tried %s and %s); install the distribution's "
                     "python3-pil (scripts/install-deps.sh --run)\n"
                     % (os.path.basename(sys.argv[0]), sys.executable, ", ".join(CANDIDATES)))
    sys.exit(2)


def png_bytes(image):
    import io
    out = io.BytesIO()
    image.save(out, format="PNG", compress_level=9)
    return out.getvalue()


def save_png(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Level 9, no optimiser pass: the bytes depend only on the pixels.
    image.save(path, format="PNG", compress_level=9)


# ---- the bitmap fonts' letters ------------------------------------------------------------------

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/tlwg"]
LATIN_FACE = "DejaVuSansCondensed-Bold.ttf"
THAI_FACE = "Loma-Bold.ttf"
_faces = {}


def _face(file_name, pixels):
    from PIL import ImageFont
    key = (file_name, pixels)
    if key not in _faces:
        path = None
        for d in FONT_DIRS:
            if os.path.exists(os.path.join(d, file_name)):
                path = os.path.join(d, file_name)
        _faces[key] = ImageFont.truetype(path, pixels) if path else None
    return _faces[key]


def is_thai(code):
    return 0x0E00 <= code <= 0x0E7F


def missing_faces():
    """The font files the letters need that are not installed."""
    return [f for f in (LATIN_FACE, THAI_FACE) if not any(os.path.exists(os.path.join(d, f)) for d in FONT_DIRS)]


def glyph(code, gw, gh):
    """The letter `code` drawn white inside a gw x gh cell, as an 'L' coverage image. The cell is the
    one the font's metrics give every glyph; the letter is fitted into it, its first column left
    clear as the old boxes had it."""
    from PIL import Image, ImageDraw
    cell = Image.new("L", (gw, gh), 0)
    if code == 32:
        return cell
    pixels = max(6, round(gh * 0.82))
    face = _face(THAI_FACE if is_thai(code) else LATIN_FACE, pixels)
    if face is None:
        # No font with the letter: a hollow box keeps the place readable as "a letter is here".
        d = ImageDraw.Draw(cell)
        d.rectangle([1, gh // 4, gw - 1, gh - 2], outline=255)
        return cell
    canvas = Image.new("L", (pixels * 3, pixels * 3), 0)
    baseline = pixels * 2
    ImageDraw.Draw(canvas).text((pixels, baseline), chr(code), font=face, fill=255, anchor="ls")
    box = canvas.getbbox()
    if box is None:
        return cell
    ink = canvas.crop(box)
    room_w = max(1, gw - 1)
    # The letter's baseline sits at 4/5 of the cell; what reaches past an edge is scaled to fit.
    cell_base = round(gh * 0.8)
    top = cell_base - (baseline - box[1])
    bottom = top + ink.height
    scale_y = 1.0
    if top < 0 or bottom > gh:
        scale_y = min(1.0, gh / ink.height)
    w = min(room_w, ink.width)
    h = max(1, min(gh, round(ink.height * scale_y)))
    if (w, h) != ink.size:
        ink = ink.resize((w, h), Image.LANCZOS)
    top = min(max(0, top if scale_y == 1.0 else (gh - h) // 2), gh - h)
    cell.paste(ink, (1 + (room_w - w) // 2, top))
    return cell
