"""Renders an SVG to a square PNG of the given size, for the icon theme's larger sizes.

usage: svg_to_png.py SOURCE.svg SIZE OUTPUT.png

rsvg-convert draws; the PNG is then written anew by PIL, so that the file holds nothing but the
pixels and comes out the same on every run.
"""

import io
import os
import subprocess
import sys
import tempfile

from PIL import Image

import dib


def render(svg_path, size):
    with tempfile.TemporaryDirectory(prefix='kelmoran-render-') as work:
        png_path = os.path.join(work, 'out.png')
        subprocess.run(['rsvg-convert', '--format=png', f'--width={size}', f'--height={size}',
                        f'--output={png_path}', svg_path], check=True)
        with Image.open(png_path) as rendered:
            image = rendered.convert('RGBA')
    if image.size != (size, size):
        sys.exit(f'{svg_path}: rendered {image.size}, expected {(size, size)}')
    out = io.BytesIO()
    image.save(out, format='PNG')
    return out.getvalue()


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip())
    dib.write_if_changed(argv[3], render(argv[1], int(argv[2])))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except subprocess.CalledProcessError as error:
        sys.exit(str(error))
