"""The curtain panels (panel1 on top, panel2 below: shut, they make one picture) and the name-entry
plaque behind the score table."""

import math

import hud_parts
import layout
from canvas import Canvas
from pixel_font import draw_text_centered

GOLD_RAMP = [(255, 250, 200), (255, 220, 80), (240, 170, 30), (200, 110, 10)]


def _curtain():
    c = Canvas(800, 600)
    for x in range(800):
        fold = 0.55 + 0.45 * math.cos(x * 2 * math.pi / 50)
        c.rect(x, 0, 1, 600, (round(70 + 120 * fold), round(10 + 18 * fold), round(24 + 26 * fold)))
    for y in (290, 310):  # gold trim where the two panels meet
        c.rect(0, y - 4, 800, 8, (200, 150, 40))
        c.rect(0, y - 4, 800, 2, (255, 220, 110))
        c.rect(0, y + 2, 800, 2, (130, 84, 10))
    hud_parts.plate(c, 220, 240, 360, 120, (40, 10, 20), (230, 180, 60), light=(90, 30, 40))
    draw_text_centered(c, 404, 274, "QUARVEL", [(10, 4, 10)], scale=6)
    draw_text_centered(c, 400, 270, "QUARVEL", GOLD_RAMP, scale=6, outline=(16, 12, 24))
    return c


def panels():
    whole = _curtain()
    return whole.copy_region(0, 0, 800, 300), whole.copy_region(0, 300, 800, 300)


def plaque():
    w, h = layout.PLAQUE_SIZE
    c = Canvas(w, h)
    for y in range(h):
        t = y / (h - 1)
        c.rect(0, y, w, 1, (round(200 - 80 * t), round(140 - 60 * t), round(60 - 30 * t)))
    c.frame(0, 0, 310, 158, (90, 50, 16), 2)
    c.frame(3, 3, 304, 152, (255, 220, 140), 1)
    c.rect(8, 25, 294, 126, (26, 16, 12))
    c.frame(8, 25, 294, 126, (90, 56, 20), 1)
    for x, y in ((8, 8), (296, 8), (8, 144), (296, 144)):
        c.rect(x, y, 6, 6, (255, 230, 160))
        c.rect(x + 2, y + 2, 4, 4, (120, 70, 20))
    draw_text_centered(c, 155, 6, "NEW HIGH SCORE!", [(60, 30, 0)], scale=1)
    draw_text_centered(c, 155, 5, "NEW HIGH SCORE!", [(255, 250, 220)], scale=1)
    return c
