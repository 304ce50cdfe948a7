"""Renders one SVG to a 24-bit BMP at the SVG's own pixel size, flattened onto white.

usage: svg_to_bmp.py SOURCE.svg OUTPUT.bmp

The pixel size is the SVG's width and height attributes, which must be whole pixels (plain
numbers or 'px'). rsvg-convert does the drawing; the BMP itself is written by dib.py so that its
header is exactly what the program expects (24 bits, uncompressed, 96 dpi).
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from PIL import Image

import dib


class RenderError(Exception):
    pass


def svg_pixel_size(path):
    root = ElementTree.parse(path).getroot()
    size = []
    for attribute in ('width', 'height'):
        value = root.get(attribute)
        match = re.fullmatch(r'\s*(\d+)(?:px)?\s*', value or '')
        if not match:
            raise RenderError(f'{path}: {attribute}="{value}" is not a whole number of pixels')
        size.append(int(match.group(1)))
    return tuple(size)


def render(svg_path):
    width, height = svg_pixel_size(svg_path)
    with tempfile.TemporaryDirectory(prefix='kelmoran-render-') as work:
        png_path = os.path.join(work, 'out.png')
        subprocess.run(['rsvg-convert', '--format=png', f'--width={width}',
                        f'--height={height}', f'--output={png_path}', svg_path], check=True)
        with Image.open(png_path) as rendered:
            rendered.load()
            if rendered.size != (width, height):
                raise RenderError(f'{svg_path}: rendered {rendered.size}, expected '
                                  f'{(width, height)}')
            white = Image.new('RGBA', rendered.size, (255, 255, 255, 255))
            flat = Image.alpha_composite(white, rendered.convert('RGBA')).convert('RGB')
    pixels = list(flat.getdata())
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    return dib.bmp_bytes(rows, width, height)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    dib.write_if_changed(argv[2], render(argv[1]))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except (RenderError, subprocess.CalledProcessError, ElementTree.ParseError) as error:
        sys.exit(str(error))
