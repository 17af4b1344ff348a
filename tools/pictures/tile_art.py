"""Drawing of single 16x16 tiles: materials, ladders, hazards, ropes and scenery motifs."""

from canvas import Canvas
from rng import Rng

OUTLINE = (16, 12, 24)


def shade(color, amount):
    return tuple(max(0, min(247 if i == 2 else 255, round(v * amount))) for i, v in enumerate(color))


def bricks(color, mortar, seed):
    c = Canvas(16, 16, mortar)
    rng = Rng(seed)
    for row in range(4):
        y = 4 * row
        offset = 0 if row % 2 == 0 else 4
        for bx in range(-1, 3):
            x = offset + 8 * bx
            col = rng.jitter(color, 14)
            c.rect(x, y, 7, 3, col)
            c.rect(x, y, 7, 1, shade(col, 1.25))
            c.rect(x + 6, y, 1, 3, shade(col, 0.7))
    return c


def blocks(color, seed, size=8):
    c = Canvas(16, 16, shade(color, 0.5))
    rng = Rng(seed)
    for by in range(0, 16, size):
        for bx in range(0, 16, size):
            col = rng.jitter(color, 12)
            c.rect(bx, by, size - 1, size - 1, col)
            c.rect(bx, by, size - 1, 1, shade(col, 1.3))
            c.rect(bx, by, 1, size - 1, shade(col, 1.15))
            c.rect(bx + size - 2, by + 1, 1, size - 2, shade(col, 0.75))
            c.rect(bx + 1, by + size - 2, size - 2, 1, shade(col, 0.75))
            for _ in range(2):
                c.put(bx + 1 + rng.below(size - 3), by + 1 + rng.below(size - 3), shade(col, 0.85))
    return c


def ice(color, seed):
    c = Canvas(16, 16, color)
    rng = Rng(seed)
    c.rect(0, 0, 16, 1, (245, 252, 255))
    c.rect(0, 0, 1, 16, (225, 245, 250))
    c.rect(15, 0, 1, 16, shade(color, 0.7))
    c.rect(0, 15, 16, 1, shade(color, 0.6))
    for i in range(5):
        c.put(3 + i, 8 - i, (250, 255, 255))
        c.put(9 + i // 2, 12 - i, (240, 250, 255))
    for _ in range(4):
        c.put(2 + rng.below(12), 2 + rng.below(12), shade(color, 0.85))
    return c


def earth(color, seed):
    c = Canvas(16, 16, color)
    rng = Rng(seed)
    for _ in range(26):
        c.put(rng.below(16), rng.below(16), shade(color, 0.7 + 0.6 * (rng.below(2))))
    for _ in range(3):
        x, y = rng.below(14), 3 + rng.below(11)
        c.rect(x, y, 2, 2, (150, 140, 120))
    c.rect(0, 15, 16, 1, shade(color, 0.6))
    return c


def bevelled(color, width, light, dark):
    """A tile of one colour with lit top and left edges and shaded right and bottom edges."""
    c = Canvas(16, 16, color)
    c.rect(0, 0, 16, width, shade(color, light))
    c.rect(0, 0, width, 16, shade(color, light * 0.9))
    c.rect(16 - width, 0, width, 16, shade(color, dark))
    c.rect(0, 16 - width, 16, width, shade(color, dark * 0.85))
    return c


def plates(color, seed):
    c = bevelled(color, 1, 1.4, 0.6)
    rng = Rng(seed)
    c.rect(0, 7, 16, 1, shade(color, 0.7))
    c.rect(0, 8, 16, 1, shade(color, 1.2))
    for y in (2, 5, 10, 13):
        for x in range(3, 13, 3):
            c.put(x + rng.below(2), y, shade(color, 0.8))
    return c


def with_cap(tile, cap, cap_dark):
    c = Canvas(16, 16)
    c.blit(tile, 0, 0)
    c.rect(0, 0, 16, 3, cap)
    c.rect(0, 3, 16, 1, cap_dark)
    for x in range(0, 16, 3):
        c.put(x + 1, 4, cap_dark)
    return c


def cracked(tile):
    c = Canvas(16, 16)
    c.blit(tile, 0, 0)
    for x, y in ((4, 2), (5, 3), (5, 4), (6, 5), (7, 6), (7, 7), (8, 8), (10, 9), (9, 9), (11, 10), (6, 9), (5, 10)):
        c.put(x, y, OUTLINE)
    return c


def hard_block(color, seed):
    """Bomb-proof: a thick riveted plate, the same look in every episode so it reads as 'no digging'."""
    c = bevelled(color, 2, 1.5, 0.55)
    c.rect(4, 4, 8, 8, shade(color, 0.8))
    c.rect(5, 5, 6, 6, shade(color, 1.1))
    for x, y in ((3, 3), (12, 3), (3, 12), (12, 12)):
        c.put(x, y, (235, 235, 240))
        c.put(x + 1, y + 1, shade(color, 0.4))
    if seed % 2:
        c.line(5, 5, 10, 10, shade(color, 0.7))
    return c


def ladder(rail, rung):
    c = Canvas(16, 16)
    for x in (2, 12):
        c.rect(x, 0, 2, 16, rail)
        c.rect(x, 0, 1, 16, shade(rail, 1.3))
    for y in (1, 5, 9, 13):
        c.rect(4, y, 8, 2, rung)
        c.rect(4, y + 1, 8, 1, shade(rung, 0.7))
    c.outline(OUTLINE)
    return c


def spikes(metal, base):
    c = Canvas(16, 16)
    c.rect(0, 13, 16, 3, base)
    for i in range(4):
        x0 = 4 * i
        for y in range(10):
            half = (y + 1) * 2 // 10
            c.rect(x0 + 2 - half, 3 + y, 2 * half or 1, 1, metal if y < 7 else shade(metal, 0.75))
        c.put(x0 + 1, 4, (255, 255, 255))
    c.outline(OUTLINE)
    return c


def lava(seed):
    c = Canvas(16, 16)
    rng = Rng(seed)
    for y in range(5, 16):
        col = (255, 200 - 12 * (y - 5), 40) if y < 9 else (230, 90 - 4 * (y - 9), 20)
        c.rect(0, y, 16, 1, col)
    for x in range(16):
        if rng.below(3) == 0:
            c.put(x, 4, (255, 220, 60))
    for _ in range(3):
        c.rect(rng.below(14), 8 + rng.below(6), 2, 1, (255, 240, 140))
    return c


def electric(seed):
    c = Canvas(16, 16)
    c.rect(0, 13, 16, 3, (70, 70, 80))
    c.rect(0, 13, 16, 1, (150, 150, 160))
    zig = [(0, 10), (3, 5), (6, 10), (9, 4), (12, 9), (15, 5)]
    for (x0, y0), (x1, y1) in zip(zig, zig[1:]):
        c.line(x0, y0 - seed % 2, x1, y1, (255, 255, 120))
    for (x0, y0), (x1, y1) in zip(zig, zig[1:]):
        c.line(x0, y0 + 2, x1, y1 + 2, (120, 255, 255))
    c.outline((90, 40, 120))
    return c


def thorns(seed):
    c = Canvas(16, 16)
    rng = Rng(seed)
    c.rect(0, 11, 16, 5, (60, 100, 30))
    for i in range(6):
        x = 1 + 3 * i - (i % 2)
        c.line(x, 13, x + 1, 3 + rng.below(4), (120, 60, 140))
        c.put(x + 1, 2 + rng.below(3), (255, 90, 200))
    c.line(0, 12, 15, 9, (40, 140, 40))
    c.outline(OUTLINE)
    return c


def rope(color, style):
    c = Canvas(16, 16)
    if style == "chain":
        for x in range(0, 16, 4):
            c.frame(x, 1, 4, 3, color)
        c.outline(OUTLINE)
        return c
    c.rect(0, 1, 16, 2, color)
    for x in range(0, 16, 3):
        c.put(x, 1, shade(color, 1.3))
        c.put(x + 1, 2, shade(color, 0.65))
    c.outline(OUTLINE)
    return c


# Scenery motifs: small and dim beside the solid tiles, so they read as the backdrop.
MOTIFS = {
    "tuft": ["................", "................", "................", "................", "................",
             "................", "................", "................", "................", "................",
             "..........g.....", "...g.....gg.....", "...gg.g..g..g...", "....g.gg.g.gg...", ".g..gggggggg..g.",
             "..gggggggggggg.."],
    "flower": ["", "", "", "", "", "", "", "......r.r.......", ".....rryrr......", "......rrr.......",
               ".......g........", ".....g.g........", "......gg....g...", ".......g...gg...", ".......g..g.....",
               "....gggggggg...."],
    "window": ["", "", "..bbbbbbbbbbbb..", "..byyyyb.yyyyb..", "..byyyyb.yyyyb..", "..byyyyb.yyyyb..",
               "..bbbbbbbbbbbb..", "..byyyyb.yyyyb..", "..byyyyb.yyyyb..", "..byyyyb.yyyyb..",
               "..bbbbbbbbbbbb..", "................"],
    "torch": ["", "", "", ".......y........", "......yry.......", "......yrry......", ".......rr.......",
              "......bbbb......", ".......bb.......", ".......bb.......", ".......bb.......", ".......bb.......",
              "......bbbb......"],
    "skull": ["", "", "", "", "", "", "", "", "", "", ".....wwwwww.....", "....wwwwwwww....", "....wk.ww.kw....",
              "....wwww.www....", ".....w.w.w.w....", "................"],
    "web": ["w..............w", ".w....w.......w.", "..w...w......w..", "...wwwwwwwwwww...", "...w..w...w.w...",
            "..w...w..w...w..", ".w....wwww....w.", "w.....w........w"],
    "mushroom": ["", "", "", "", "", "", "", "", "", "......rrrr......", ".....rrwrrr.....", "....rrrrrwrr....",
                 "......wwww......", ".......ww.......", ".......ww.......", "......wwww......"],
    "crystal": ["", "", "", "", "", "", ".......c........", "......ccw.......", "......ccw...c...",
                "......ccw..ccw..", "..c...ccw..ccw..", ".ccw..ccw..ccw..", ".ccw.cccww.ccw..", "................"],
    "snowflake": ["", "", "", ".......w........", ".....w.w.w......", "......www.......", "...w..www..w....",
                  "....wwwwwww.....", "...w..www..w....", "......www.......", ".....w.w.w......", ".......w........"],
    "pine": ["", ".......g........", "......ggg.......", ".....gwggg......", "......ggg.......", ".....ggwgg......",
             "....ggggggg.....", ".....ggggg......", "....gggggwg.....", "...ggggggggg....", ".......b........",
             ".......b........"],
    "snowpile": ["", "", "", "", "", "", "", "", "", "", "", "......www.......", "...wwwwwwww.....",
                 ".wwwwwwwwwwwww..", "wwwwwwwwwwwwwwww", ""],
    "leaf": ["", "", "", "", "..........gg....", "........gggg....", "......ggggg.....", ".....gg.gg......",
             "....g..g........", "...g............", "................", "................"],
    "vine": [".......g........", ".......g........", "......gg........", ".......gg.......", "........g.......",
             ".......gg.......", "......gg........", "......g.........", ".....ggg........", "......gg........",
             ".......g........", ".......gg......."],
    "butterfly": ["", "", "", "", "", "....rr...rr.....", "...rrrr.rrrr....", "....rrrbrrr.....",
                  "......rbr.......", ".....rr.rr......", "................"],
    "vent": ["", "", "", "...bbbbbbbbbb...", "...b........b...", "...bbbbbbbbbb...", "...b........b...",
             "...bbbbbbbbbb...", "...b........b...", "...bbbbbbbbbb...", "................"],
    "light": ["", "", "", "", "", ".......bb.......", "......bbbb......", ".....brrrrb.....", ".....brwrrb.....",
              ".....brrrrb.....", "......bbbb......", "................"],
    "pipe": ["", "", "", "", "", "", "bbbbbbbbbbbbbbbb", "wwwwwwwwwwwwwwww", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
             "kkkkkkkkkkkkkkkk", "....b......b....", "....b......b...."],
    "screen": ["", "", "..bbbbbbbbbbbb..", "..bkkkkkkkkkkb..", "..bkgkkkkkkkkb..", "..bkggkgkkkkkb..",
               "..bkkkggkgkgkb..", "..bkkkkkkggkkb..", "..bbbbbbbbbbbb..", "......bbbb......", ".....bbbbbb....."],
    "star": ["", "", "", "", ".......y........", "......yyy.......", "...yyyyyyyyy....", ".....yyyyy......",
             "......y.y.......", ".....y...y......", "................"],
    "chain": [".......b........", "......b.b.......", ".......b........", "......b.b.......", ".......b........",
              "......b.b.......", ".......b........", "......b.b.......", ".......b........", "......b.b.......",
              ".......b........", "......b.b.......", ".......b........", "......bbb.......", ".....b...b......",
              "......bbb......."],
}


def motif(name, palette):
    c = Canvas(16, 16)
    rows = MOTIFS[name]
    c.pattern(0, 0, rows, palette)
    return c
