"""Writers of the picture file formats the programs read: 24-bit BMP, RGB PNG and 256-colour icons."""

import struct
import zlib


def bmp_bytes(canvas):
    """Uncompressed 24-bit bottom-up BMP with a 40-byte info header."""
    pixels = canvas.rows_bottom_up_bgr()
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def _png_chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def png_bytes(canvas):
    """8-bit RGB PNG (colour type 2), not interlaced, no alpha."""
    raw = b"".join(b"\0" + row for row in canvas.rows_rgb())
    ihdr = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", ihdr) + _png_chunk(b"IDAT", zlib.compress(raw, 9))
            + _png_chunk(b"IEND", b""))


def _icon_image(canvas, transparent):
    """One icon image: 8-bit palettised DIB of double height (colour rows, then the 1-bit mask)."""
    colors = []
    index = {}
    for y in range(canvas.height):
        for x in range(canvas.width):
            c = canvas.get(x, y)
            if c != transparent and c not in index:
                index[c] = len(colors)
                colors.append(c)
    if len(colors) > 256:
        raise ValueError("icon has more than 256 colours")
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colors) + b"\0\0\0\0" * (256 - len(colors))
    w, h = canvas.width, canvas.height
    xor_rows, and_rows = [], []
    mask_stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray()
        bits = bytearray(mask_stride)
        for x in range(w):
            c = canvas.get(x, y)
            if c == transparent:
                row.append(0)
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                row.append(index[c])
        row += b"\0" * ((4 - len(row) % 4) % 4)
        xor_rows.append(bytes(row))
        and_rows.append(bytes(bits))
    body = b"".join(xor_rows) + b"".join(and_rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 8, 0, len(body), 0, 0, 256, 0)
    return info + palette + body


def ico_bytes(canvases, transparent):
    """An .ico file holding each canvas as a 256-colour image; `transparent` pixels are masked out."""
    images = [_icon_image(c, transparent) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 8, len(img), offset)
        offset += len(img)
    return out + b"".join(images)
