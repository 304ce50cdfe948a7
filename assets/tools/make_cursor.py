"""Builds the link cursor: one 32x32 image, 4 bits per pixel in the standard 16-colour
palette, transparency through the AND mask, hot spot as the source states it.

usage: make_cursor.py SOURCE.txt OUTPUT.cur
"""

import sys

import dib
from pixelgrid import PixelGridFile, GridError, TRANSPARENT

SIZE = 32


def cursor_image(source):
    if source.hotspot is None:
        raise GridError(f'{source.path}: no "hotspot:" line')
    index_of = {colour: i for i, colour in enumerate(dib.STANDARD_16_COLOURS)}
    for char, colour in source.legend.items():
        if colour is not TRANSPARENT and colour not in index_of:
            raise GridError(f'{source.path}: {char!r} is not one of the 16 standard colours')
    rows = source.grid(SIZE, SIZE)
    x, y = source.hotspot
    if not (0 <= x < SIZE and 0 <= y < SIZE) or source.legend[rows[y][x]] is TRANSPARENT:
        raise GridError(f'{source.path}: the hot spot {x},{y} must lie on a drawn pixel')
    indices = []
    mask = []
    for row in rows:
        colours = [source.legend[c] for c in row]
        # Transparent: AND 1 with colour 0 (black) leaves the screen as it is.
        indices.append([0 if c is TRANSPARENT else index_of[c] for c in colours])
        mask.append([1 if c is TRANSPARENT else 0 for c in colours])
    return indices, mask, source.hotspot


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    indices, mask, hotspot = cursor_image(PixelGridFile(argv[1]))
    dib.write_if_changed(argv[2], dib.cur_bytes(indices, mask, hotspot))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except GridError as error:
        sys.exit(str(error))
