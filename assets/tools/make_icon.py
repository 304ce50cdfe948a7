"""Builds the application icon: a 16x16 and a 32x32 image, 8 bits per pixel with a 256-colour
palette, no transparent pixel.

usage: make_icon.py SOURCE.txt OUTPUT.ico
"""

import sys

import dib
from pixelgrid import PixelGridFile, GridError, TRANSPARENT

SIZES = (16, 32)


def icon_images(source):
    palette = []
    index_of = {}
    for char in source.legend_order:
        colour = source.legend[char]
        if colour is TRANSPARENT:
            raise GridError(f'{source.path}: the icon has no transparent pixels')
        if colour not in index_of:
            index_of[colour] = len(palette)
            palette.append(colour)
    images = []
    for size in SIZES:
        rows = source.grid(size, size)
        images.append(([[index_of[source.legend[c]] for c in row] for row in rows], palette))
    return images


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    source = PixelGridFile(argv[1])
    dib.write_if_changed(argv[2], dib.ico_bytes(icon_images(source)))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except GridError as error:
        sys.exit(str(error))
