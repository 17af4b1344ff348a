"""An RGB picture in memory with the few drawing operations our pixel art needs.

Pure blue is the transparency key of the game; a Canvas made with `keyed=True` starts filled with it.
"""

KEY = (0, 0, 255)


class Canvas:
    def __init__(self, width, height, fill=KEY):
        self.width = width
        self.height = height
        self.data = bytearray(bytes(fill) * (width * height))

    def _clip(self, x, y, w, h):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        return x0, y0, x1, y1

    def get(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = 3 * (y * self.width + x)
            self.data[i:i + 3] = bytes(color)

    def rect(self, x, y, w, h, color):
        x0, y0, x1, y1 = self._clip(x, y, w, h)
        if x1 <= x0:
            return
        row = bytes(color) * (x1 - x0)
        for yy in range(y0, y1):
            i = 3 * (yy * self.width + x0)
            self.data[i:i + len(row)] = row

    def frame(self, x, y, w, h, color, thickness=1):
        t = thickness
        self.rect(x, y, w, t, color)
        self.rect(x, y + h - t, w, t, color)
        self.rect(x, y, t, h, color)
        self.rect(x + w - t, y, t, h, color)

    def line(self, x0, y0, x1, y1, color, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            self.rect(x, y, thickness, thickness, color)

    def disc(self, cx, cy, rx, ry, color):
        """Filled ellipse centred on (cx, cy); half-pixel centres keep even sizes symmetric."""
        if rx <= 0 or ry <= 0:
            return
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * (1 - dy * dy) ** 0.5
            xa, xb = round(cx - half), round(cx + half)
            self.rect(xa, y, xb - xa, 1, color)

    def pattern(self, x, y, rows, palette, scale=1):
        """Draws character art: each character of `rows` names a colour in `palette`; others are skipped."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                color = palette.get(ch)
                if color is not None:
                    self.rect(x + i * scale, y + j * scale, scale, scale, color)

    def blit(self, src, dx, dy, sx=0, sy=0, w=None, h=None, keyed=True, scale=1):
        w = src.width if w is None else w
        h = src.height if h is None else h
        for j in range(h):
            for i in range(w):
                c = src.get(sx + i, sy + j)
                if keyed and c == KEY:
                    continue
                self.rect(dx + i * scale, dy + j * scale, scale, scale, c)

    def copy_region(self, x, y, w, h):
        out = Canvas(w, h)
        for j in range(h):
            i0 = 3 * ((y + j) * self.width + x)
            out.data[3 * j * w:3 * (j + 1) * w] = self.data[i0:i0 + 3 * w]
        return out

    def mirrored(self):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                out.put(self.width - 1 - x, y, self.get(x, y))
        return out

    def outline(self, color):
        """Paints `color` on key pixels that touch a non-key pixel (4-neighbourhood)."""
        src = bytes(self.data)
        w, h = self.width, self.height
        key = bytes(KEY)

        def solid(x, y):
            if not (0 <= x < w and 0 <= y < h):
                return False
            i = 3 * (y * w + x)
            return src[i:i + 3] != key

        for y in range(h):
            for x in range(w):
                if not solid(x, y) and (solid(x - 1, y) or solid(x + 1, y) or solid(x, y - 1) or solid(x, y + 1)):
                    self.put(x, y, color)

    def rows_bottom_up_bgr(self):
        """Pixel rows for a BMP: bottom row first, blue-green-red, each row padded to 4 bytes."""
        pad = b"\0" * ((4 - (3 * self.width) % 4) % 4)
        rows = []
        for y in range(self.height - 1, -1, -1):
            row = bytearray(self.data[3 * y * self.width:3 * (y + 1) * self.width])
            row[0::3], row[2::3] = row[2::3], row[0::3]
            rows.append(bytes(row) + pad)
        return b"".join(rows)

    def rows_rgb(self):
        return [bytes(self.data[3 * y * self.width:3 * (y + 1) * self.width]) for y in range(self.height)]
