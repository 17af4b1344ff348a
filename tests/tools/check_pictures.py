"""Checks the generated pictures, data.dat, the resource pictures and the help pages in a program
folder: exact sizes and formats, where the key colour may appear, transparent tiles, that every
region the game cuts holds a picture, that the menu cursor is large, stands out on every menu, keeps
clear of the menu frames as it swings and never covers the chosen stage's number, that the menu
screens' double frames are whole, and that the classic's copies are made for 16-bit colour.

Usage: check_pictures.py GAME_DIR RESOURCE_DIR PICTURE_TOOLS_DIR
"""

import os
import struct
import sys
import zlib

SIZES = {"pres": (800, 600), "help": (800, 600), "options": (800, 600), "credit": (800, 600),
         "episode": (800, 600), "options_cadre": (346, 184), "panel1": (800, 300), "panel2": (800, 300),
         "plaque": (310, 158), "sprites": (800, 480)}
SIZES.update({f"bg{e}": (800, 600) for e in range(1, 6)})
SIZES.update({f"table{e}": (96, 576) for e in range(1, 6)})
KEYED = {"sprites"} | {f"table{e}" for e in range(1, 6)}
KEY = (0, 0, 255)
OBJECT_CODES = (0, 1, 4, 5, 8, 9, 25, 26, 44, 61, 97, 133, 169, 205)
CLASS_CODES = (2, 3, 6, 7, 10, 36, 38, 39, 42, 43, 72, 74, 75, 79, 108, 115, 151)

failures = []


def fail(message):
    failures.append(message)


class Picture:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows  # rows top first, RGB bytes

    def pixel(self, x, y):
        r = self.rows[y]
        return tuple(r[3 * x:3 * x + 3])

    def region(self, x, y, w, h):
        return [self.pixel(i, j) for j in range(y, y + h) for i in range(x, x + w)]


def read_bmp(path):
    return bmp_from_bytes(open(path, "rb").read())


def bmp_from_bytes(data):
    if data[:2] != b"BM" or len(data) < 54:
        raise ValueError("not a BMP")
    offset, = struct.unpack_from("<I", data, 10)
    size, width, height, planes, bpp, compression = struct.unpack_from("<IiiHHI", data, 14)
    if size != 40 or planes != 1 or bpp != 24 or compression != 0 or height <= 0 or offset != 54:
        raise ValueError(f"not a 24-bit bottom-up BI_RGB BMP with a 40-byte header ({size} {bpp} {compression})")
    stride = (3 * width + 3) & ~3
    if len(data) != 54 + stride * height:
        raise ValueError("file size does not match the header")
    rows = []
    for y in range(height):
        start = 54 + stride * (height - 1 - y)
        bgr = bytearray(data[start:start + 3 * width])
        bgr[0::3], bgr[2::3] = bgr[2::3], bgr[0::3]
        rows.append(bytes(bgr))
    return Picture(width, height, rows)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, ihdr = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack_from(">I", data, pos + 8 + length)[0]:
            raise ValueError(f"bad CRC in {kind}")
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color_type, _, _, interlace = ihdr
    if depth != 8 or color_type != 2 or interlace != 0:
        raise ValueError("not 8-bit RGB without interlace")
    raw = zlib.decompress(idat)
    stride = 3 * width
    rows, prev = [], bytes(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            line[i] = (line[i] + [0, a, b, (a + b) // 2, _paeth(a, b, c)][f]) & 255
        rows.append(bytes(line))
        prev = bytes(line)
    return Picture(width, height, rows)


def near_key(p):
    return p[0] <= 7 and p[1] <= 7 and p[2] >= 248


def check_colours(name, pic):
    for y, row in enumerate(pic.rows):
        for x in range(pic.width):
            p = (row[3 * x], row[3 * x + 1], row[3 * x + 2])
            if near_key(p) and (name not in KEYED or p != KEY):
                fail(f"{name}: colour {p} at ({x},{y}) is the key or near it")
                return


# A channel value that a 16-bit display (5 or 6 bits) shows as it is: its top bits repeated below.
ON_GRID = [{(q << (8 - bits)) | (q >> (2 * bits - 8)) for q in range(1 << bits)} for bits in (5, 6, 5)]


def check_16_bit(name, classic, main):
    """The classic's copy: every channel on the 5-6-5 grid, and the key exactly where the main edition's
    picture has it."""
    for y in range(classic.height):
        row, main_row = classic.rows[y], main.rows[y]
        for c in range(3):
            if not set(row[c::3]) <= ON_GRID[c]:
                fail(f"{name}: gfx/ row {y} holds a value off the 16-bit grid")
                return
        for x in range(classic.width):
            at = slice(3 * x, 3 * x + 3)
            if (tuple(row[at]) == KEY) != (tuple(main_row[at]) == KEY):
                fail(f"{name}: gfx/ has the key at ({x},{y}) where data.dat has not, or the reverse")
                return


def read_tar(path):
    data = open(path, "rb").read()
    entries, pos = {}, 0
    while True:
        block = data[pos:pos + 512]
        if len(block) < 512:
            fail("data.dat: no end blocks")
            return entries
        if block == bytes(512):
            if data[pos + 512:pos + 1024] != bytes(512) or len(data) != pos + 1024:
                fail("data.dat: does not end in exactly two zero blocks")
            return entries
        name = block[:100].rstrip(b"\0").decode()
        stored = int(block[148:156].split(b"\0")[0].strip() or b"0", 8)
        if stored != sum(block[:148]) + 8 * 32 + sum(block[156:]):
            fail(f"data.dat: bad checksum for {name}")
        if block[257:263] != b"ustar\0" or block[156:157] != b"0":
            fail(f"data.dat: {name} is not a plain ustar file entry")
        if "/" in name:
            fail(f"data.dat: {name} is not a top-level name")
        size = int(block[124:136].split(b"\0")[0], 8)
        entries[name] = data[pos + 512:pos + 512 + size]
        pos += 512 + (size + 511) // 512 * 512


def visible(pixels):
    return any(p != KEY for p in pixels)


def check_sheet(sheet, layout):
    def region(name, x, y, w, h):
        if not visible(sheet.region(x, y, w, h)):
            fail(f"sprites: {name} at ({x},{y}) is empty")

    for spec_name in ("PLAYER", "FAST_ENEMY", "SLOW_ENEMY", "GOLD", "DOOR", "SPRING", "BOMB", "EXPLOSION"):
        x0, y0, size, frames, dirs = getattr(layout, spec_name)
        for d in range(dirs):
            for f in range(frames):
                region(f"{spec_name} dir {d} frame {f}", x0 + size * f, y0 + size * d, size, size)
    if sheet.region(1 + 16 * 31, 401, 16, 16) != sheet.region(513, 401, 16, 16):
        fail("sprites: the bomb frame at x 513 is not a copy of frame 31")
    for name in ("HUD_BAR", "TITLE_ART", "EPISODE_BANNER", "SPIRAL", "CLOCK", "HELP_ON", "HELP_OFF", "EASY",
                 "NORMAL", "HARD", "VOLUME_BAR", "PROGRESS_BAR", "STAGE_BOXES", "MENU_CURSOR", "EXTRA_LIFE_POPUP"):
        region(name, *getattr(layout, name))
    for name, r in layout.BANNERS.items():
        region(name, *r)
    for bonus_x in layout.BONUS_XS.values():
        region(f"bonus at {bonus_x}", bonus_x, layout.BONUS_Y, 16, 16)
    for d, (x, w) in enumerate(layout.LARGE_DIGITS):
        region(f"large digit {d}", x, layout.LARGE_DIGIT_Y, w, 20)
    for d in range(10):
        region(f"small digit {d}", 1 + 6 * d, 472, 6, 7)
    offs = layout.FONT_GLYPH_OFFSETS
    if len(offs) != 76 or offs[0] != 0 or offs[-1] != 532:
        fail("font offsets table is not the game's")
    for i in range(75):
        if offs[i + 1] > offs[i]:
            region(f"glyph {chr(48 + i)}", 266 + offs[i], 362, offs[i + 1] - offs[i], 12)
    if any(p == KEY for p in sheet.region(0, 375, 800, 24)):
        fail("sprites: the HUD bar, drawn opaque, holds the key colour")
    if visible(sheet.region(209, 192, 200, 4)):
        fail("sprites: rows 192-195 shared by the game-over and pause banners are not clear")


def luminance(p):
    """Relative luminance of an sRGB colour, 0 (black) to 1 (white)."""
    lin = [(v / 255 / 12.92) if v <= 10 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in p]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


CURSOR_MIN_SIZE = (10, 16)  # visible width and height that read at a glance, also scaled down
CURSOR_MIN_CONTRAST = 4.5  # its fill against the screen under it
FRAME_CLEARANCE = 2  # pixels kept between the cursor and a menu frame, at every point of its swing


def cursor_places(layout):
    """(screen picture, x, y, bob in x, bob in y) for every item the game points the cursor at."""
    tx, ty, tstep = layout.TITLE_CURSOR
    ox, oy, ostep = layout.OPTIONS_CURSOR
    bob = layout.CURSOR_BOB
    places = [("pres", tx, ty + tstep * i, bob, 0) for i in range(4)]
    places += [("options", ox, oy + ostep * k, 0, bob) for k in range(6)]
    _, ey, estep = layout.EPISODE_CURSOR
    places += [("episode", layout.episode_cursor_x(s), ey + estep * row, 0, bob)
               for row in range(5) for s in range(1, 21)]
    return places


def cursor_pixels(sheet, layout):
    """The cursor's visible pixels, relative to where the game places it."""
    cx, cy, cw, ch = layout.MENU_CURSOR
    return {(x, y) for y in range(ch) for x in range(cw) if sheet.pixel(cx + x, cy + y) != KEY}


def check_menu_cursor(pictures, layout):
    sheet = pictures["sprites"]
    cx, cy = layout.MENU_CURSOR[:2]
    shown = cursor_pixels(sheet, layout)
    if not shown:
        return
    left, top = min(x for x, _ in shown), min(y for _, y in shown)
    right, bottom = max(x for x, _ in shown), max(y for _, y in shown)
    if right - left + 1 < CURSOR_MIN_SIZE[0] or bottom - top + 1 < CURSOR_MIN_SIZE[1]:
        fail(f"menu cursor: {right - left + 1}x{bottom - top + 1} visible pixels, under {CURSOR_MIN_SIZE}")
    fill = [(x, y) for x, y in shown if all(n in shown for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))]
    fill_light = sum(luminance(sheet.pixel(cx + x, cy + y)) for x, y in fill) / max(1, len(fill))
    frames = {"pres": layout.TITLE_ART_AT + layout.TITLE_ART[2:],
              "options": layout.OPTIONS_FRAME_AT + layout.OPTIONS_FRAME_SIZE}
    for name, x, y, bob_x, bob_y in cursor_places(layout):
        screen = pictures[name]
        under = [luminance(screen.pixel(x + bob_x // 2 + i, y + bob_y // 2 + j)) for i, j in fill]
        if contrast(fill_light, sum(under) / max(1, len(under))) < CURSOR_MIN_CONTRAST:
            fail(f"menu cursor: too little contrast with {name} at ({x},{y})")
        if name in frames:
            fx, fy, fw, fh = frames[name]
            for b in range(max(bob_x, bob_y) + 1):
                x0, y0 = x + left + (b if bob_x else 0), y + top + (b if bob_y else 0)
                x1, y1 = x + right + (b if bob_x else 0), y + bottom + (b if bob_y else 0)
                if (x1 + FRAME_CLEARANCE >= fx and x0 - FRAME_CLEARANCE < fx + fw
                        and y1 + FRAME_CLEARANCE >= fy and y0 - FRAME_CLEARANCE < fy + fh):
                    fail(f"menu cursor: at ({x0},{y0}) it comes within {FRAME_CLEARANCE} px of the {name} frame")
                    break


def box_numbers(picture, x0, y0, stages, layout, at=(0, 0)):
    """Screen pixels of the numbers in stage boxes drawn in picture with their row at (x0, y0) and
    shown with that point at screen point at: inside each box's border of 2, what is not its fill."""
    pixels = set()
    for s in stages:
        left, top = x0 + layout.stage_offset(s) + 2, y0 + 2
        inner = [(x, y) for y in range(top, y0 + 27) for x in range(left, x0 + layout.stage_offset(s)
                                                                      + layout.stage_box_width(s) - 3)]
        colours = [picture.pixel(x, y) for x, y in inner]
        fill = max(set(colours), key=colours.count)
        number = {(x - x0 + at[0], y - y0 + at[1]) for (x, y), c in zip(inner, colours) if c != fill}
        if not number:
            fail(f"stage box {s} drawn at {at} holds no number")
        pixels |= number
    return pixels


def check_chosen_number_uncovered(edition, pictures, layout):
    """Whichever stage is chosen, in every row and however far the cursor has swung, the cursor
    beside the chosen box hides none of that box's number (it may cover the box before)."""
    sheet = pictures["sprites"]
    cursor = cursor_pixels(sheet, layout)
    _, ey, estep = layout.EPISODE_CURSOR
    for row in range(5):
        box_y = layout.STAGE_BOX_Y + layout.EPISODE_ROW_STEP * row
        for s in range(1, 21):
            number = box_numbers(sheet, *layout.STAGE_BOXES[:2], [s], layout, (layout.EPISODE_ROW_X, box_y))
            x, y = layout.episode_cursor_x(s), ey + estep * row
            for b in range(layout.CURSOR_BOB + 1):
                covered = {(x + i, y + b + j) for i, j in cursor} & number
                if covered:
                    fail(f"{edition}: menu cursor at ({x},{y + b}) covers chosen stage {s}'s number at {min(covered)}")
                    break


FRAMED_SCREENS = ("pres", "help", "options", "episode", "credit")


def check_screen_frame(name, pic, layout):
    """Nothing drawn on a menu screen crosses its double frame: every line of it is one colour."""
    w, h = pic.width, pic.height
    for inset, thickness in layout.SCREEN_FRAME_LINES:
        for t in range(inset, inset + thickness):
            lines = {"top": pic.region(t, t, w - 2 * t, 1), "bottom": pic.region(t, h - 1 - t, w - 2 * t, 1),
                     "left": pic.region(t, t, 1, h - 2 * t), "right": pic.region(w - 1 - t, t, 1, h - 2 * t)}
            for side, pixels in lines.items():
                if len(set(pixels)) != 1:
                    fail(f"{name}: something covers the {side} line of its frame {t} px from the edge")


def check_tiles(name, sheet):
    for code in OBJECT_CODES:
        x, y = (code // 36) * 16, (code % 36) * 16
        if visible(sheet.region(x, y, 16, 16)):
            fail(f"{name}: tile of code {code} is not fully transparent")
    for code in CLASS_CODES:
        x, y = (code // 36) * 16, (code % 36) * 16
        if not visible(sheet.region(x, y, 16, 16)):
            fail(f"{name}: tile of code {code} is empty")


def check_icon(path):
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    sizes = set()
    for i in range(count):
        w, h, _, _, _, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        bits, = struct.unpack_from("<H", data, offset + 14)
        if bits != 8 or offset + length > len(data):
            fail(f"icon: image {i} is not a 256-colour image inside the file")
        sizes.add((w, h))
    if (reserved, kind) != (0, 1) or not {(16, 16), (32, 32)} <= sizes:
        fail("icon: not an icon file with 16x16 and 32x32 images")


def main(game, resources, tools):
    sys.path.insert(0, tools)
    import layout

    archive = read_tar(os.path.join(game, "data.dat"))
    if sorted(archive) != sorted(n + ".bmp" for n in SIZES):
        fail(f"data.dat: holds {sorted(archive)}")
    main_pictures, classic_pictures = {}, {}
    for name, size in sorted(SIZES.items()):
        bmp_path = os.path.join(game, "gfx", name + ".bmp")
        try:
            pic = read_bmp(bmp_path)
            png = read_png(os.path.join(game, "gfx", name + ".png"))
        except (OSError, ValueError, TypeError) as e:
            fail(f"{name}: {e}")
            continue
        if (pic.width, pic.height) != size or (png.width, png.height) != size:
            fail(f"{name}: size {pic.width}x{pic.height} / {png.width}x{png.height}, wanted {size}")
            continue
        if png.rows != pic.rows:
            fail(f"{name}: the PNG and the BMP differ")
        try:
            main = bmp_from_bytes(archive.get(name + ".bmp", b""))
        except ValueError as e:
            fail(f"{name}: data.dat: {e}")
            continue
        if (main.width, main.height) != size:
            fail(f"{name}: data.dat holds it at {main.width}x{main.height}, wanted {size}")
            continue
        check_16_bit(name, pic, main)
        check_colours(name, pic)
        check_colours(name, main)
        main_pictures[name] = main
        classic_pictures[name] = pic
        if name in FRAMED_SCREENS:
            check_screen_frame(name, main, layout)
        if name == "sprites":
            check_sheet(main, layout)
        elif name in KEYED:
            check_tiles(name, main)
    if {"sprites", "pres", "options", "episode"} <= main_pictures.keys():
        check_menu_cursor(main_pictures, layout)
        check_chosen_number_uncovered("data.dat", main_pictures, layout)
        check_chosen_number_uncovered("gfx", classic_pictures, layout)
    tables = [open(os.path.join(game, "gfx", f"table{e}.bmp"), "rb").read() for e in range(1, 6)]
    if len(set(tables)) != 5:
        fail("tile sheets: two episodes look the same")
    if open(os.path.join(game, "plaque.bmp"), "rb").read() != archive.get("plaque.bmp"):
        fail("plaque.bmp beside data.dat differs from the archived one")
    launcher = read_bmp(os.path.join(resources, "launcher.bmp"))
    if (launcher.width, launcher.height) != (200, 128):
        fail("launcher bitmap is not 200x128")
    check_icon(os.path.join(resources, "quarvel.ico"))
    for language in ("eng", "fr", "esp"):
        page = open(os.path.join(game, "help", language, "index.html"), encoding="utf-8").read()
        if "<html" not in page or "</html>" not in page:
            fail(f"help page {language} is not an HTML page")
        if 'href="../help.css"' in page and not os.path.isfile(os.path.join(game, "help", "help.css")):
            fail("help pages: their style sheet is missing")
    for f in failures:
        print("FAIL:", f)
    print(f"picture checks: {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
