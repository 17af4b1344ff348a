"""Writes the main edition's icon (icon group 101 of its resource script) to the path given."""

import os
import sys

import resource_pictures
from canvas import KEY
from image_files import ico_bytes


def main(path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as out:
        out.write(ico_bytes([resource_pictures.icon(size) for size in (16, 32, 48)], KEY))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
