"""bg1..5.bmp: dark, quiet backdrops behind the stages (one per episode), so that tiles and sprites
stand out; the bottom 24 rows lie under the HUD bar."""

import math

from canvas import Canvas
from rng import Rng


def gradient(c, top, bottom, y0=0, y1=None):
    y1 = c.height if y1 is None else y1
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        c.rect(0, y, c.width, 1, tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))


def stars(c, rng, count, colors, y_max):
    for _ in range(count):
        c.put(rng.below(c.width), rng.below(y_max), colors[rng.below(len(colors))])


def skyline(c, rng, base_y, color, window):
    x = 0
    while x < c.width:
        w = 40 + rng.below(60)
        h = 60 + rng.below(180)
        c.rect(x, base_y - h, w - 4, h, color)
        for wy in range(base_y - h + 10, base_y - 10, 14):
            for wx in range(x + 6, x + w - 12, 12):
                if rng.below(5) == 0:
                    c.rect(wx, wy, 5, 6, window)
        x += w
    c.rect(0, base_y, c.width, c.height - base_y, color)


def mountains(c, rng, base_y, color, cap):
    peaks = [(x, base_y - 120 - rng.below(200)) for x in range(-100, 900, 140)]
    for x in range(c.width):
        top = int(min(base_y, min(py + abs(x - px) * 1.1 for px, py in peaks)))
        c.rect(x, top, 1, base_y - top, color)
        c.rect(x, top, 1, 6, cap)
    c.rect(0, base_y, c.width, c.height - base_y, color)


def background(episode):
    c = Canvas(800, 600)
    rng = Rng(77 * episode)
    if episode == 1:
        gradient(c, (14, 12, 40), (44, 30, 66))
        stars(c, rng, 160, [(90, 90, 120), (130, 130, 150), (70, 70, 100)], 360)
        c.disc(660, 90, 34, 34, (90, 88, 110))
        c.disc(648, 82, 30, 30, (44, 40, 70))
        skyline(c, rng, 520, (22, 18, 42), (70, 60, 50))
    elif episode == 2:
        gradient(c, (30, 22, 20), (46, 34, 28))
        for _ in range(90):
            k = rng.below(9) - 4
            c.disc(rng.below(800), rng.below(600), 20 + rng.below(50), 12 + rng.below(30), (40 + k, 30 + k, 26 + k))
        for x in range(0, 800, 37):
            length = 20 + rng.below(60)
            for y in range(length):
                c.rect(x + y * 10 // length, y, max(1, 10 - y * 10 // length), 1, (24, 18, 16))
    elif episode == 3:
        gradient(c, (10, 32, 50), (28, 62, 82))
        stars(c, rng, 120, [(80, 110, 130), (110, 140, 160)], 560)
        mountains(c, rng, 560, (14, 36, 52), (60, 90, 110))
    elif episode == 4:
        gradient(c, (10, 30, 18), (22, 50, 28))
        for _ in range(70):
            cx, cy = rng.below(800), rng.below(600)
            k = rng.below(7) - 3
            c.disc(cx, cy, 30 + rng.below(40), 10 + rng.below(14), (16 + k, 44 + k, 24 + k))
        for x in range(20, 800, 63):
            for y in range(0, 200 + rng.below(300)):
                c.put(x + round(4 * math.sin(y / 17)), y, (30, 64, 34))
    else:
        gradient(c, (20, 22, 30), (32, 34, 44))
        for x in range(0, 800, 64):
            c.rect(x, 0, 2, 600, (28, 30, 40))
        for y in range(0, 600, 48):
            c.rect(0, y, 800, 2, (28, 30, 40))
            for x in range(4, 800, 64):
                c.rect(x, y + 4, 2, 2, (44, 46, 58))
        for y in (130, 330, 470):
            c.rect(0, y, 800, 12, (38, 40, 52))
            c.rect(0, y, 800, 2, (52, 54, 68))
    return c
