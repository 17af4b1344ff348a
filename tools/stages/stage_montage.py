# Draws the twenty stages of an episode into one PNG, five across and four down, at half size,
# with the episode's own background, tiles and sprites, for reviewing a whole episode at a glance.
import argparse
import os
import struct
import sys
import zlib

from stage_format import COLUMNS, ROWS, parse_design, DesignError
from stage_timing import STAGES_PER_EPISODE
from stage_solver import OBJECT_CODES

CELL = 16
SCALE = 2
ACROSS = 5
GAP = 6
KEY = (0, 0, 255)
BORDER = (40, 40, 48)
# Where the sprite sheet keeps the still frame of each object the stage scan creates.
SPRITE_OF_CODE = {1: (537, 6 + 16 * 7), 4: (1, 1), 5: (1, 35), 8: (537, 166), 9: (1, 18),
                  26: (18, 277), 44: (537, 263), 25: (1, 52), 61: (17, 52), 97: (33, 52),
                  133: (49, 52), 169: (65, 52), 205: (81, 52)}


class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels   # rows of (r, g, b) lists

    def at(self, x, y):
        return self.pixels[y][x]


def read_bmp(path):
    """A 24-bit uncompressed BMP, as the picture tool writes them."""
    with open(path, 'rb') as file:
        data = file.read()
    if data[:2] != b'BM' or len(data) < 54:
        raise ValueError(f"{path}: not a BMP file")
    offset, = struct.unpack_from('<I', data, 10)
    width, height, _, bits, compression = struct.unpack_from('<iiHHI', data, 18)
    if bits != 24 or compression != 0 or width <= 0 or height == 0:
        raise ValueError(f"{path}: only uncompressed 24-bit BMP files are read")
    stride = (width * 3 + 3) // 4 * 4
    rows = abs(height)
    if offset + stride * rows > len(data):
        raise ValueError(f"{path}: cut short")
    pixels = []
    for y in range(rows):
        source = rows - 1 - y if height > 0 else y
        start = offset + source * stride
        line = data[start:start + width * 3]
        pixels.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, width * 3, 3)])
    return Picture(width, rows, pixels)


def png_bytes(width, height, rows):
    def chunk(kind, payload):
        return struct.pack('>I', len(payload)) + kind + payload + struct.pack('>I', zlib.crc32(kind + payload))
    raw = b''.join(b'\0' + bytes(row) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b'')


def _draw_square(canvas, left, top, picture, sx, sy):
    """A 16 x 16 square of picture at (sx, sy), halved, its key colour left out. Each pixel of
    the half-size square takes the first unkeyed pixel of its block, so thin ropes stay seen."""
    for y in range(0, CELL, SCALE):
        row = canvas[top + y // SCALE]
        for x in range(0, CELL, SCALE):
            block = [picture.at(sx + x + dx, sy + y + dy) for dy in range(SCALE) for dx in range(SCALE)]
            colour = next((pixel for pixel in block if pixel != KEY), None)
            if colour is not None:
                i = 3 * (left + x // SCALE)
                row[i:i + 3] = bytes(colour)


def draw_stage(canvas, left, top, grid, background, tiles, sprites):
    thumb_rows = ROWS * CELL // SCALE
    for y in range(thumb_rows):
        source = background.pixels[y * SCALE]
        canvas[top + y][3 * left:3 * (left + COLUMNS * CELL // SCALE)] = bytes(
            value for x in range(0, COLUMNS * CELL, SCALE) for value in source[x])
    for r in range(ROWS):
        for c in range(COLUMNS):
            code = grid[r][c]
            x, y = left + c * CELL // SCALE, top + r * CELL // SCALE
            if code in OBJECT_CODES:
                if code in SPRITE_OF_CODE:
                    _draw_square(canvas, x, y, sprites, *SPRITE_OF_CODE[code])
            elif code > 0:
                _draw_square(canvas, x, y, tiles, (code // 36) * CELL, (code % 36) * CELL)


def montage(episode, designs, pictures):
    gfx = os.path.join(pictures, 'gfx')
    background = read_bmp(os.path.join(gfx, f"bg{episode}.bmp"))
    tiles = read_bmp(os.path.join(gfx, f"table{episode}.bmp"))
    sprites = read_bmp(os.path.join(gfx, 'sprites.bmp'))
    thumb_w, thumb_h = COLUMNS * CELL // SCALE, ROWS * CELL // SCALE
    down = (STAGES_PER_EPISODE + ACROSS - 1) // ACROSS
    width = ACROSS * thumb_w + (ACROSS + 1) * GAP
    height = down * thumb_h + (down + 1) * GAP
    canvas = [bytearray(bytes(BORDER) * width) for _ in range(height)]
    for stage in range(1, STAGES_PER_EPISODE + 1):
        name = f"e{episode}s{stage}"
        with open(os.path.join(designs, name + '.txt'), encoding='ascii') as design:
            grid = parse_design(design.read(), name)
        slot = stage - 1
        left = GAP + (slot % ACROSS) * (thumb_w + GAP)
        top = GAP + (slot // ACROSS) * (thumb_h + GAP)
        draw_stage(canvas, left, top, grid, background, tiles, sprites)
    return png_bytes(width, height, canvas)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--designs', required=True, help='folder of the e<E>s<S>.txt designs')
    parser.add_argument('--pictures', required=True, help='program folder whose gfx/ holds the BMP pictures')
    parser.add_argument('--episode', type=int, choices=range(1, 6), required=True)
    parser.add_argument('--out', required=True, help='PNG file to write')
    args = parser.parse_args()
    try:
        data = montage(args.episode, args.designs, args.pictures)
    except (OSError, ValueError, DesignError) as error:
        print(f"stage_montage: {error}", file=sys.stderr)
        return 1
    with open(args.out, 'wb') as out:
        out.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
