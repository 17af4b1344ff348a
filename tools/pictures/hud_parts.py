"""The SpriteSheet's text-like parts: HUD bar, digits, banners, title art, option indicators, bars,
stage boxes and the font strip."""

import layout
from canvas import Canvas, KEY
from pixel_font import draw_text, draw_text_centered, draw_text_right, glyph, text_width

DARK = (16, 12, 24)
TEXT_RAMP = [(255, 255, 255), (255, 255, 230), (255, 244, 170), (255, 226, 110)]
HUD_LABEL = [(200, 220, 255), (160, 190, 240)]


def plate(canvas, x, y, w, h, fill, border, light=None):
    """Rounded plate: corners cut, a border of 2 and a lighter top line."""
    canvas.rect(x + 2, y, w - 4, h, border)
    canvas.rect(x, y + 2, w, h - 4, border)
    canvas.rect(x + 1, y + 1, w - 2, h - 2, border)
    canvas.rect(x + 2, y + 2, w - 4, h - 4, fill)
    if light is not None:
        canvas.rect(x + 3, y + 2, w - 6, 1, light)


def font_strip():
    c = Canvas(layout.FONT_STRIP[2], layout.FONT_STRIP[3])
    offs = layout.FONT_GLYPH_OFFSETS
    for i in range(75):
        ch = chr(48 + i)
        span = offs[i + 1] - offs[i]
        if span == 0:
            continue
        bold_w = len(glyph(ch)[0]) + 1
        x = offs[i] + (span - 1 - bold_w) // 2
        draw_text(c, x, 0, ch, TEXT_RAMP, shadow=DARK)
    return c


# Seven segments as rectangles in a 15x20 cell: a b c d e f g
_SEGMENTS = {"a": (2, 1, 11, 3), "b": (11, 2, 3, 8), "c": (11, 10, 3, 8), "d": (2, 16, 11, 3),
             "e": (1, 10, 3, 8), "f": (1, 2, 3, 8), "g": (2, 8, 11, 3)}
_DIGIT_SEGMENTS = ["abcdef", "", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]
DIGIT_RAMP = [(255, 255, 240), (255, 246, 160), (255, 214, 60), (255, 170, 30)]


def large_digit(d, width):
    c = Canvas(width, 20)
    ink = Canvas(width, 20)
    if d == 1:
        ink.rect(6, 1, 3, 18, (255, 255, 255))
        ink.rect(4, 2, 2, 3, (255, 255, 255))
    for s in _DIGIT_SEGMENTS[d]:
        x, y, w, h = _SEGMENTS[s]
        ink.rect(x, y, w, h, (255, 255, 255))
    for y in range(20):
        for x in range(width):
            if ink.get(x, y) != KEY:
                c.put(x, y, DIGIT_RAMP[min(3, (y - 1) * 4 // 18)])
    c.outline(DARK)
    return c


_TINY = {"0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
         "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
         "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
         "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
         "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
         "U": ["#.#", "#.#", "#.#", "#.#", "###"], "P": ["###", "#.#", "###", "#..", "#.."]}


def tiny_text(text, width, color):
    c = Canvas(width, 7)
    for i, ch in enumerate(text):
        c.pattern(1 + 4 * i, 1, _TINY[ch], {"#": color})
    c.outline(DARK)
    return c


def hud_bar():
    c = Canvas(800, 24, (36, 36, 52))
    for y in range(24):
        shade = 52 - abs(y - 8) * 2
        c.rect(0, y, 800, 1, (shade, shade, shade + 18))
    c.rect(0, 0, 800, 1, (140, 140, 170))
    c.rect(0, 23, 800, 1, (12, 10, 20))
    labels = [("STAGE", 130, 64), ("TIME", 270, 96), ("SCORE", 460, 144), ("LIVES", 690, 64)]
    for text, x, well in labels:
        c.rect(x - 3, 1, well, 22, (12, 10, 22))
        c.rect(x - 3, 22, well, 1, (90, 90, 120))
        draw_text_right(c, x - 8, 3, text, HUD_LABEL, scale=2, shadow=DARK)
    return c


def banner(w, h, text, fill, border, ramp, top=0, used_h=None):
    c = Canvas(w, h)
    ph = used_h if used_h is not None else h
    plate(c, 0, top, w, ph, fill, border, light=tuple(min(255, v + 60) for v in fill))
    draw_text_centered(c, w // 2, top + (ph - 18) // 2, text, ramp, scale=2, outline=DARK)
    return c


def title_art():
    c = Canvas(200, 108)
    plate(c, 0, 0, 200, 108, (30, 24, 62), (230, 180, 40), light=(70, 60, 120))
    for i, label in enumerate(["1 PLAYER", "2 PLAYERS", "OPTIONS", "QUIT"]):
        draw_text_centered(c, 100, 18 + 25 * i - 9, label, TEXT_RAMP, scale=2, outline=DARK)
    return c


def indicator_text_origin(box, word):
    """Top-left of an option word inside its indicator; the options frame dims the same spots."""
    first, w = box
    return first + (w - text_width(word, 2)) // 2, 6


def option_indicator(region, at, word):
    c = Canvas(region[2], region[3])
    first, w = box = layout.indicator_box(region, at)
    h = region[3]
    c.frame(first + 1, 1, w - 2, h - 2, (255, 220, 60), 2)
    for x, y in ((first + 1, 1), (first + w - 2, 1), (first + 1, h - 2), (first + w - 2, h - 2)):
        c.put(x, y, KEY)
    tx, ty = indicator_text_origin(box, word)
    draw_text(c, tx, ty, word, TEXT_RAMP, scale=2, outline=DARK)
    return c


VOLUME_BLOCK = 14  # one volume step of 5


def volume_color(x):
    t = x / 279
    if t < 0.5:
        return (round(60 + 390 * t), 220, 60)
    return (255, round(220 - 300 * (t - 0.5)), 50)


def volume_bar():
    c = Canvas(280, 26)
    for x in range(280):
        if x % VOLUME_BLOCK >= VOLUME_BLOCK - 2:
            continue
        base = volume_color(x)
        c.rect(x, 3, 1, 20, base)
        c.rect(x, 3, 1, 4, tuple(min(255, v + 50) for v in base))
        c.rect(x, 19, 1, 4, tuple(v * 2 // 3 for v in base))
    return c


STAGE_BOX_STYLES = {
    "locked": ((40, 38, 56), (72, 70, 92), [(96, 94, 118)]),
    "open": ((30, 124, 64), (90, 210, 120), TEXT_RAMP),
    "selected": ((255, 212, 50), (255, 250, 210), [(90, 40, 0)]),
}


def stage_boxes(canvas, x0, y0, style):
    """All twenty boxes of an episode row, each in its own span, numbered."""
    fill, border, ramp = STAGE_BOX_STYLES[style]
    for s in range(1, 21):
        x = x0 + layout.stage_offset(s)
        w = layout.stage_box_width(s) - 1
        plate(canvas, x, y0, w, 29, fill, border)
        draw_text_centered(canvas, x + w // 2 + 1, y0 + 6, str(s), ramp, scale=2,
                           outline=DARK if style == "open" else None)


def progress_strip(style):
    c = Canvas(476, 29)
    stage_boxes(c, 0, 0, style)
    return c
