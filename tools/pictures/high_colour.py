"""The classic edition's pictures made for its 16-bit display: every channel ordered-dithered onto the
5-6-5 grid, so gradients show no bands, and each value chosen so that the display's truncation to
5 or 6 bits gives back the level meant. Pure blue stays the key, and no other pixel becomes it."""

import re

from canvas import Canvas, KEY

BAYER_4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
CHANNEL_BITS = (5, 6, 5)
# Pixels that a 16-bit surface (5-6-5 or 5-5-5) would take for the key, and the nearest that it does not.
KEY_LOOKALIKES = (bytes((0, 0, 255)), bytes((0, 4, 255)))
NOT_KEY = bytes((0, 8, 255))


def _level_table(bits, threshold):
    top = (1 << bits) - 1
    table = bytearray(256)
    for v in range(256):
        level = min(top, int(v * top / 255 + threshold))
        table[v] = (level << (8 - bits)) | (level >> (2 * bits - 8))
    return bytes(table)


TABLES = [[[_level_table(bits, (BAYER_4[y][x] + 0.5) / 16) for bits in CHANNEL_BITS] for x in range(4)]
          for y in range(4)]


def for_16_bit(canvas):
    out = Canvas(canvas.width, canvas.height)
    src, dst = canvas.data, out.data
    stride = 3 * canvas.width
    for y in range(canvas.height):
        row = y * stride
        for x in range(min(4, canvas.width)):
            for c in range(3):
                start = row + 3 * x + c
                dst[start:row + stride:12] = src[start:row + stride:12].translate(TABLES[y % 4][x][c])
    for lookalike in KEY_LOOKALIKES:
        for found in re.finditer(re.escape(lookalike), dst):
            i = found.start()
            if i % 3 == 0 and tuple(src[i:i + 3]) != KEY:
                dst[i:i + 3] = NOT_KEY
    return out
