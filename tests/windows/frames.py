"""Checks of what a program showed and played, for the Windows runs: pictures are read through
ImageMagick (any format it knows: screenshots, TGA files), sound is the raw file ALSA's file plug-in
wrote. Each command prints what it measured and exits 1 when the check fails.

  frames.py same REFERENCE SHOT [--area X,Y,W,H] [--tolerance T] [--max-percent P]
      the area of SHOT shows the same area of REFERENCE: at most P % of its pixels differ by more
      than T in a channel
  frames.py differ REFERENCE SHOT [--area ...] [--tolerance T] [--min-percent P]
      more than P % of the area's pixels differ (the screen has changed)
  frames.py sprite SHEET SHOT --area X,Y,W,H --at X,Y [--tolerance T] [--min-percent P]
      the sheet's area (a sprite) stands in SHOT at the point: at least P % of its pixels that are
      not the key colour (pure blue) match
  frames.py size FILE W H        the picture is W by H
  frames.py colours FILE [--area X,Y,W,H] [--min-colours N]
      the area holds at least N different colours (a picture is drawn there, not a plain fill)
  frames.py sound FILE [--min-bytes N]
      the file holds at least N bytes of samples that are not silence"""
import argparse
import subprocess
import sys


class Picture:
    def __init__(self, path):
        ppm = subprocess.run(["convert", path + "[0]", "-depth", "8", "ppm:-"], check=True,
                             stdout=subprocess.PIPE).stdout
        fields, position = [], 0
        while len(fields) < 4:  # magic, width, height, maximum; '#' comments never come from convert
            while ppm[position:position + 1].isspace():
                position += 1
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            sys.exit(f"{path}: not an 8-bit colour picture")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.rgb = ppm[position + 1:position + 1 + self.width * self.height * 3]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return self.rgb[offset:offset + 3]


def parse_numbers(text):
    return tuple(int(v) for v in text.split(","))


def differing_percent(reference, shot, area, tolerance):
    x0, y0, width, height = area or (0, 0, reference.width, reference.height)
    for picture in (reference, shot):
        if x0 + width > picture.width or y0 + height > picture.height:
            sys.exit(f"the area {area} lies outside a {picture.width}x{picture.height} picture")
    differing = 0
    for y in range(y0, y0 + height):
        row = slice((y * reference.width + x0) * 3, (y * reference.width + x0 + width) * 3)
        if reference.width == shot.width and reference.rgb[row] == shot.rgb[row]:
            continue  # the common case, quickly
        for x in range(x0, x0 + width):
            a, b = reference.pixel(x, y), shot.pixel(x, y)
            if any(abs(a[c] - b[c]) > tolerance for c in range(3)):
                differing += 1
    percent = 100.0 * differing / (width * height)
    print(f"{differing} of {width * height} pixels differ by more than {tolerance} ({percent:.2f} %)")
    return percent


KEY_COLOUR = b"\x00\x00\xff"


def sprite_match_percent(sheet, shot, area, at, tolerance):
    x0, y0, width, height = area
    drawn = matching = 0
    for dy in range(height):
        for dx in range(width):
            source = sheet.pixel(x0 + dx, y0 + dy)
            if source == KEY_COLOUR:
                continue
            drawn += 1
            shown = shot.pixel(at[0] + dx, at[1] + dy)
            matching += all(abs(source[c] - shown[c]) <= tolerance for c in range(3))
    percent = 100.0 * matching / drawn if drawn else 0.0
    print(f"{matching} of the sprite's {drawn} pixels match ({percent:.2f} %)")
    return percent


def colour_count(picture, area):
    x0, y0, width, height = area or (0, 0, picture.width, picture.height)
    if x0 + width > picture.width or y0 + height > picture.height:
        sys.exit(f"the area {area} lies outside a {picture.width}x{picture.height} picture")
    return len({picture.pixel(x, y) for y in range(y0, y0 + height) for x in range(x0, x0 + width)})


def silent_free_bytes(path):
    with open(path, "rb") as f:
        data = f.read()
    return len(data) - data.count(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["same", "differ", "sprite", "size", "sound", "colours"])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--area", type=parse_numbers)
    parser.add_argument("--tolerance", type=int, default=8)
    parser.add_argument("--max-percent", type=float, default=1.0)
    parser.add_argument("--min-percent", type=float, default=10.0)
    parser.add_argument("--at", type=parse_numbers)
    parser.add_argument("--min-bytes", type=int, default=4096)
    parser.add_argument("--min-colours", type=int, default=8)
    args = parser.parse_intermixed_args()
    if args.command == "sound":
        loud = silent_free_bytes(args.files[0])
        print(f"{loud} bytes of sound that are not silence")
        return loud >= args.min_bytes
    if args.command == "sprite":
        return sprite_match_percent(Picture(args.files[0]), Picture(args.files[1]), args.area, args.at,
                                    args.tolerance) >= args.min_percent
    if args.command == "colours":
        count = colour_count(Picture(args.files[0]), args.area)
        print(f"{count} colours")
        return count >= args.min_colours
    if args.command == "size":
        picture = Picture(args.files[0])
        print(f"{picture.width}x{picture.height}")
        return [picture.width, picture.height] == [int(v) for v in args.files[1:3]]
    percent = differing_percent(Picture(args.files[0]), Picture(args.files[1]), args.area, args.tolerance)
    return percent <= args.max_percent if args.command == "same" else percent > args.min_percent


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
