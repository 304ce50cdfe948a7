"""Writes each image of the application icon as a PNG of exactly the same pixels, for the
desktop's icon theme (which wants PNG, not ICO): SIZE.png for every SIZE x SIZE image.

usage: icon_to_png.py ICON.ico OUTPUT_DIR

Only what make_icon.py writes is read: 8 bits per pixel with a palette, every pixel opaque.
"""

import io
import os
import struct
import sys

from PIL import Image

import dib


class IconError(Exception):
    pass


def icon_images(path):
    """(size, rows of (r, g, b), top row first) for every image of the icon."""
    with open(path, 'rb') as source:
        data = source.read()
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved != 0 or kind != 1:
        raise IconError(f'{path}: not an icon file')
    images = []
    for index in range(count):
        width, height, _, _, _, bits, _, offset = struct.unpack_from('<BBBBHHII', data,
                                                                     6 + 16 * index)
        width, height = width or 256, height or 256
        if width != height or bits != 8:
            raise IconError(f'{path}: image {index} is not square at 8 bits per pixel')
        header_size = struct.unpack_from('<I', data, offset)[0]
        palette_at = offset + header_size
        palette = [struct.unpack_from('<BBB', data, palette_at + 4 * i)[::-1]
                   for i in range(256)]
        pixels_at = palette_at + 4 * 256
        stride = (width + 3) // 4 * 4
        # DIB rows are stored bottom-up.
        rows = [[palette[data[pixels_at + (height - 1 - y) * stride + x]] for x in range(width)]
                for y in range(height)]
        images.append((width, rows))
    return images


def png_bytes(size, rows):
    image = Image.new('RGB', (size, size))
    image.putdata([pixel for row in rows for pixel in row])
    out = io.BytesIO()
    image.save(out, format='PNG')
    return out.getvalue()


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    os.makedirs(argv[2], exist_ok=True)
    for size, rows in icon_images(argv[1]):
        dib.write_if_changed(os.path.join(argv[2], f'{size}.png'), png_bytes(size, rows))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except (IconError, struct.error) as error:
        sys.exit(str(error))
