"""Writes every picture of both editions: the main edition's BMPs (packed into data.dat by the
archive tool), plaque.bmp beside it, the classic's gfx/ PNGs and BMPs made for its 16-bit display, and
the resource pictures: the launcher's bitmap and both programs' icons.

Usage: make_pictures.py STAGING_DIR GAME_DIR RESOURCE_DIR
"""

import os
import sys

import backgrounds
import curtain_plaque
import high_colour
import resource_pictures
import screens
import sprite_sheet
import tile_sheets
from canvas import KEY
from image_files import bmp_bytes, ico_bytes, png_bytes


def pictures():
    top, bottom = curtain_plaque.panels()
    named = {
        "pres": screens.pres(), "sprites": sprite_sheet.sprite_sheet(), "help": screens.help_screen(),
        "options": screens.options(), "credit": screens.credit(), "episode": screens.episode(),
        "options_cadre": screens.options_frame(), "panel1": top, "panel2": bottom,
        "plaque": curtain_plaque.plaque(),
    }
    for e in range(1, 6):
        named[f"table{e}"] = tile_sheets.tile_sheet(e)
        named[f"bg{e}"] = backgrounds.background(e)
    return named


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(staging, game, resources):
    for name, canvas in sorted(pictures().items()):
        bmp = bmp_bytes(canvas)
        write(os.path.join(staging, name + ".bmp"), bmp)
        classic = high_colour.for_16_bit(canvas)
        write(os.path.join(game, "gfx", name + ".bmp"), bmp_bytes(classic))
        write(os.path.join(game, "gfx", name + ".png"), png_bytes(classic))
        if name == "plaque":
            write(os.path.join(game, "plaque.bmp"), bmp)
    write(os.path.join(resources, "launcher.bmp"), bmp_bytes(resource_pictures.launcher_bitmap()))
    write(os.path.join(resources, "quarvel.ico"),
          ico_bytes([resource_pictures.icon(16), resource_pictures.icon(32)], KEY))
    write(os.path.join(resources, "trevolian.ico"),
          ico_bytes([resource_pictures.icon(size) for size in (16, 32, 48)], KEY))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
