"""Pictures compiled into the programs: the classic launcher's bitmap 106 and the programs' icon."""

import characters
import items
import layout
import screens
import tile_sheets
from canvas import Canvas, KEY
from pixel_font import draw_text_centered

LAUNCHER_SIZE = (200, 128)


def launcher_bitmap():
    c = Canvas(*LAUNCHER_SIZE)
    for y in range(128):
        t = y / 127
        c.rect(0, y, 200, 1, (round(30 - 14 * t), round(18 - 8 * t), round(60 - 26 * t)))
    c.frame(0, 0, 200, 128, (90, 70, 140), 2)
    draw_text_centered(c, 102, 14, "QUARVEL", [(10, 6, 20)], scale=3)
    draw_text_centered(c, 100, 12, "QUARVEL", screens.GOLD_RAMP, scale=3, outline=(16, 12, 24))
    brick = tile_sheets.tile_sheet(1).copy_region(*layout.tile_origin(10), 16, 16)
    for x in range(2, 198, 16):
        c.blit(brick, x, 110)
    c.blit(characters.player_rows()[1][2], 40, 78, scale=2)
    c.blit(items.gold_frame(0), 90, 94)
    c.blit(items.gold_frame(4), 110, 94)
    c.blit(characters.enemy_rows("fast")[1][0], 140, 78, scale=2)
    return c


def icon(size):
    c = Canvas(size, size)
    scale = size // 16
    c.rect(0, 0, size, size, (40, 28, 80))
    c.frame(0, 0, size, size, (230, 180, 40), max(1, scale))
    for corner in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
        c.put(*corner, KEY)
    c.blit(items.gold_frame(0), 0, 0, scale=scale)
    return c
