"""Packs files into a ustar TAR under their bare names, with fixed owner, mode and time, so that
the main edition's archive reader finds each picture by its top-level name and every build gives the
same bytes.

Usage: make_tar.py OUTPUT FILE...
"""

import os
import sys

BLOCK = 512
MTIME = 0


def _octal(value, width):
    """Zero-padded octal digits ending in a NUL, `width` bytes in all."""
    return ("%0*o" % (width - 1, value)).encode() + b"\0"


def header(name, size):
    raw = name.encode("ascii")
    if len(raw) > 100:
        raise ValueError(f"name longer than 100 bytes: {name}")
    h = bytearray(BLOCK)
    h[0:len(raw)] = raw
    h[100:108] = _octal(0o644, 8)
    h[108:116] = _octal(0, 8)
    h[116:124] = _octal(0, 8)
    h[124:136] = _octal(size, 12)
    h[136:148] = _octal(MTIME, 12)
    h[148:156] = b" " * 8
    h[156:157] = b"0"
    h[257:263] = b"ustar\0"
    h[263:265] = b"00"
    checksum = sum(h)
    h[148:156] = ("%06o" % checksum).encode() + b"\0 "
    return bytes(h)


def archive(files):
    out = bytearray()
    for path in sorted(files, key=os.path.basename):
        with open(path, "rb") as f:
            data = f.read()
        out += header(os.path.basename(path), len(data))
        out += data + b"\0" * (-len(data) % BLOCK)
    return bytes(out + b"\0" * (2 * BLOCK))


def main(output, files):
    names = [os.path.basename(p) for p in files]
    if len(set(names)) != len(names):
        sys.exit("make_tar.py: two files share a name")
    data = archive(files)
    with open(output + ".tmp", "wb") as f:
        f.write(data)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
