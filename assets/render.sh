#!/usr/bin/env bash
# Renders every generated asset in assets/ from its editable source in assets/src/:
#   src/NAME.svg          -> NAME.bmp      (24-bit BMP at the SVG's pixel size, on white)
#   src/kelmoran_icon.txt -> kelmoran.ico  (16x16 and 32x32, 256 colours)
#   src/link_cursor.txt   -> link.cur      (32x32, 16 colours)
#   kelmoran.ico          -> icons/16.png, icons/32.png  (the icon's two images, same pixels)
#   src/kelmoran_icon.txt -> icons/kelmoran.svg          (the icon as a scalable drawing)
#   icons/kelmoran.svg    -> icons/48.png, 64.png, 128.png
# The icons/ files are what the desktop's icon theme gets when Kelmoran is installed.
# SVGs in src/parts/ are pieces that the pictures above include (the circuit that both circuit
# pictures share); they are not rendered on their own.
# The output is deterministic: a second run leaves every file byte for byte as it was (files
# whose bytes do not change are not rewritten at all). The rendered files are committed, so
# the build itself needs none of these tools.
#
# usage: assets/render.sh        (from any directory)
set -euo pipefail

assets="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tools="$assets/tools"
python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1  # keep assets/tools free of __pycache__

command -v rsvg-convert >/dev/null || { echo "render.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
"$python" -c 'import PIL' 2>/dev/null || { echo "render.sh: $python lacks PIL (apt-get install python3-pil)" >&2; exit 1; }

shopt -s nullglob
for svg in "$assets"/src/*.svg; do
    name="$(basename "$svg" .svg)"
    "$python" "$tools/svg_to_bmp.py" "$svg" "$assets/$name.bmp"
    echo "rendered $name.bmp"
done

"$python" "$tools/make_icon.py" "$assets/src/kelmoran_icon.txt" "$assets/kelmoran.ico"
echo "rendered kelmoran.ico"
"$python" "$tools/make_cursor.py" "$assets/src/link_cursor.txt" "$assets/link.cur"
echo "rendered link.cur"

"$python" "$tools/icon_to_png.py" "$assets/kelmoran.ico" "$assets/icons"
echo "rendered icons/16.png icons/32.png"
"$python" "$tools/make_icon_svg.py" "$assets/src/kelmoran_icon.txt" "$assets/icons/kelmoran.svg"
echo "rendered icons/kelmoran.svg"
# The larger sizes are drawn from the SVG: the 32x32 pixels scaled up would look blocky.
for size in 48 64 128; do
    "$python" "$tools/svg_to_png.py" "$assets/icons/kelmoran.svg" "$size" "$assets/icons/$size.png"
    echo "rendered icons/$size.png"
done
