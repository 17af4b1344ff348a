"""Small object sprites: gold spin, exit door, spring, bonuses, clock, spiral star, bomb fuse,
explosion and the menu cursor."""

import math

from canvas import Canvas

OUTLINE = (16, 12, 24)
GOLD = [(255, 246, 170), (255, 214, 40), (222, 160, 10), (150, 96, 0)]


def gold_frame(f):
    c = Canvas(16, 16)
    half = max(0.6, 5.5 * abs(math.cos(f * math.pi / 16)))
    c.disc(8, 9, half + 0.5, 6, GOLD[3])
    c.disc(8, 9, half, 5.5, GOLD[1])
    if half > 2:
        c.disc(8 - half / 4, 8, half / 2, 3.5, GOLD[0])
        c.disc(8, 9, max(0.6, half - 2), 3.5, GOLD[2])
        c.disc(8 - half / 3, 8, max(0.6, half / 3), 2, GOLD[0])
    if f % 8 == 0:  # glint
        c.put(6, 4, (255, 255, 255))
        c.put(5, 5, (255, 255, 255))
    c.outline(OUTLINE)
    return c


def door_frame(f):
    """Frame 0 closed; the leaf swings open to frame 6, showing the lit way out."""
    c = Canvas(16, 16)
    stone, stone_dark = (150, 150, 160), (90, 90, 104)
    c.rect(1, 1, 14, 15, stone)
    c.rect(1, 1, 14, 1, stone_dark)
    c.rect(2, 0, 12, 1, stone)
    c.rect(3, 3, 10, 13, (20, 16, 30))
    light = [(255, 250, 200), (250, 230, 120), (230, 190, 60)]
    opening = f / 6
    if f > 0:
        for y in range(3, 16):
            c.rect(3, y, 10, 1, light[min(2, (y - 3) // 5)])
    leaf_w = max(1, round(10 * (1 - opening)))
    wood, wood_dark = (160, 96, 40), (104, 56, 20)
    c.rect(3, 3, leaf_w, 13, wood)
    for x in range(3, 3 + leaf_w, 3):
        c.rect(x, 3, 1, 13, wood_dark)
    if leaf_w > 4:
        c.rect(3 + leaf_w - 2, 9, 1, 2, (255, 220, 60))  # knob
    if f == 6:
        c.rect(5, 6, 6, 1, (120, 255, 120))
        c.pattern(6, 8, ["..#.", ".##.", "####", ".##.", "..#."], {"#": (40, 200, 80)})
    c.outline(OUTLINE)
    return c


def spring_frame(f):
    """Frame 0 at rest; a trigger squashes it and lets it fling up."""
    height = [7, 3, 10, 12, 10, 8, 7][f]
    c = Canvas(16, 16)
    base_y = 14
    c.rect(2, base_y, 12, 2, (110, 110, 120))
    top = base_y - height
    coil = (210, 210, 220)
    for i in range(height):
        y = base_y - 1 - i
        x = 4 if (i // max(1, height // 4)) % 2 == 0 else 6
        c.rect(x, y, 6, 1, coil)
    c.rect(2, top - 2, 12, 2, (230, 40, 40))
    c.rect(3, top - 2, 10, 1, (255, 130, 120))
    c.outline(OUTLINE)
    return c


def gem(color, light, dark, big=False):
    c = Canvas(16, 16)
    rows = (["...######...", "..#LLLL###..", ".#LL####DD#.", "############", ".####DDDDD#.",
             "..##DDDDD#..", "...##DDD#...", "....##D#....", ".....##....."] if not big else
            ["..##########..", ".#LLLLL######.", "#LL##########D", "##############", ".#####DDDDDD#.",
             "..####DDDDD#..", "...###DDDD#...", "....##DDD#....", ".....##D#.....", "......##......"])
    x0 = (16 - len(rows[0])) // 2
    c.pattern(x0, 3, rows, {"#": color, "L": light, "D": dark})
    c.put(x0 + 3, 4, (255, 255, 255))
    c.outline(OUTLINE)
    return c


def heart():
    c = Canvas(16, 16)
    rows = [".##...##.", "#LL#.####", "#L#######", "#########", ".#######.", "..#####..", "...###...", "....#...."]
    c.pattern(1, 3, rows, {"#": (240, 40, 70), "L": (255, 180, 190)}, scale=1)
    big = Canvas(16, 16)
    for y in range(8):
        for x in range(9):
            col = c.get(1 + x, 3 + y)
            if col != (0, 0, 255):
                big.rect(round(x * 14 / 9) + 1, round(y * 12 / 8) + 2, 2, 2, col)
    big.outline(OUTLINE)
    return big


def bonuses():
    return {
        "b100": gem((60, 200, 80), (170, 255, 170), (20, 120, 40)),
        "b150": gem((40, 200, 200), (170, 255, 250), (20, 120, 130)),
        "b200": gem((250, 150, 30), (255, 220, 150), (170, 80, 10)),
        "b250": gem((240, 80, 200), (255, 180, 240), (150, 30, 120)),
        "b500": gem((235, 240, 255), (255, 255, 255), (150, 160, 190), big=True),
        "life": heart(),
    }


def clock():
    c = Canvas(16, 16)
    c.disc(3.5, 3, 2.5, 2, (230, 40, 40))
    c.disc(12.5, 3, 2.5, 2, (230, 40, 40))
    c.disc(8, 9, 6.5, 6.5, (230, 40, 40))
    c.disc(8, 9, 5, 5, (255, 255, 240))
    c.rect(7, 5, 2, 5, (20, 16, 24))
    c.rect(8, 9, 3, 1, (20, 16, 24))
    c.rect(3, 15, 2, 1, (230, 40, 40))
    c.rect(11, 15, 2, 1, (230, 40, 40))
    c.outline(OUTLINE)
    return c


def spiral_star():
    c = Canvas(16, 16)
    rows = ["......#......", "......#......", ".....###.....", ".....#W#.....", "....##W##....", "###WWWWWWW###",
            "....##W##....", ".....#W#.....", ".....###.....", "......#......", "......#......"]
    c.pattern(1, 2, rows, {"#": (120, 240, 255), "W": (255, 255, 255)})
    c.put(3, 4, (255, 240, 120))
    c.put(12, 11, (255, 240, 120))
    return c


def bomb_frame(f):
    """32 frames: the fuse burns down, the last ones flash."""
    c = Canvas(16, 16)
    flash = f >= 26 and f % 2 == 0
    body = (200, 40, 40) if flash else (40, 40, 56)
    c.disc(7, 10, 5.5, 5.5, body)
    c.disc(5.5, 8.5, 1.5, 1.5, (255, 160, 160) if flash else (130, 130, 160))
    c.rect(9, 3, 3, 3, (120, 120, 130))
    length = round(4 * (1 - f / 31))
    for i in range(length):
        c.put(12 + i // 2, 2 - i % 2 - i // 3, (200, 170, 110))
    sx, sy = 12 + length // 2, max(0, 2 - length // 2)
    spark = [(255, 255, 200), (255, 200, 40), (255, 110, 20)][f % 3]
    c.put(sx, sy, spark)
    c.put(sx + 1, sy, spark)
    c.put(sx, sy + 1, spark)
    if f % 2:
        c.put(sx + 1, sy + 1, (255, 255, 255))
    c.outline(OUTLINE)
    return c


_DITHER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def explosion_frame(f):
    """23 frames of 32x32: a flash that swells into fire and thins out to smoke."""
    c = Canvas(32, 32)
    grow = min(1.0, (f + 1) / 7)
    radius = 4 + 11.5 * grow
    fade = max(0.0, (f - 9) / 14.5)  # 0 while burning, a last thin puff at the end
    rings = [(255, 255, 230), (255, 236, 90), (255, 160, 30), (220, 60, 20), (110, 90, 90)]
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5) / radius
            wobble = 0.08 * math.sin(7 * math.atan2(y - 15.5, x - 15.5) + f)
            d += wobble
            if d > 1:
                continue
            if fade > 0 and (_DITHER[y % 4][x % 4] + 1) / 16 <= fade:
                continue
            shift = min(4, int(fade * 5))
            band = min(4, int(d * 4) + shift)
            c.put(x, y, rings[band])
    return c


CURSOR_LIGHT = [(235, 255, 255), (120, 240, 255), (40, 200, 250), (20, 140, 220)]
CURSOR_EDGE = (8, 10, 30)


def menu_cursor():
    """A bold pointer triangle with its tip at the sprite's column 25: the title's swing to the right
    then leaves it two pixels short of the menu plate, and on the episode screen, where the cursor
    stands 27 px left of the chosen box, its edge stops a pixel short of that box: it covers part of
    the box before, never the chosen stage's number. Light cyan with a dark edge, so that it shows on
    the dark screens and over the grey and green stage boxes, beside the yellow chosen one."""
    c = Canvas(40, 40)
    tip, centre, half_h, width = 25, 18, 10, 12
    for dy in range(-half_h, half_h + 1):
        shade = CURSOR_LIGHT[min(3, (dy + half_h) * 4 // (2 * half_h + 1))]
        right = tip - round((width - 1) * abs(dy) / (half_h + 1))
        c.rect(tip + 1 - width, centre + dy, right + width - tip, 1, shade)
    c.outline(CURSOR_EDGE)
    return c
