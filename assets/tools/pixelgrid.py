"""Reader for the text pixel grids in assets/src (the icon and the cursor).

A grid file has one character per pixel. Its layout, top to bottom:

    # comment lines, anywhere outside a grid ('#' is therefore no pixel character)
    hotspot: X Y            (cursors only)
    legend:
      C #rrggbb  free text  (one line per character C; 'transparent' instead of a colour)
    grid WxH:
      W characters on each of H lines
    grid WxH:               (further images, e.g. the larger icon)

Any error (unknown character, ragged row, wrong count) stops the render with the file name and
line number, so that a slip in hand editing cannot produce a broken image.
"""

import re

TRANSPARENT = None


class GridError(Exception):
    pass


class PixelGridFile:
    def __init__(self, path):
        self.path = path
        self.legend = {}        # character -> (r, g, b) or TRANSPARENT
        self.legend_order = []  # characters in the order the legend lists them
        self.hotspot = None
        self.grids = []         # list of (width, height, rows of characters)
        self._parse()

    def _fail(self, number, message):
        raise GridError(f'{self.path}:{number}: {message}')

    def _parse(self):
        with open(self.path, encoding='utf-8') as source:
            lines = source.read().split('\n')
        section = None
        grid = None
        for number, raw in enumerate(lines, start=1):
            line = raw.rstrip()
            if section == 'grid' and len(grid[2]) < grid[1]:
                if len(line) != grid[0]:
                    self._fail(number, f'row of {len(line)} pixels, expected {grid[0]}')
                for char in line:
                    if char not in self.legend:
                        self._fail(number, f'character {char!r} is not in the legend')
                grid[2].append(line)
                continue
            stripped = line.strip()
            if not stripped or stripped.startswith('#'):
                continue
            if stripped.startswith('hotspot:'):
                match = re.fullmatch(r'hotspot:\s*(\d+)\s+(\d+)', stripped)
                if not match:
                    self._fail(number, 'expected "hotspot: X Y"')
                self.hotspot = (int(match.group(1)), int(match.group(2)))
                section = None
            elif stripped == 'legend:':
                section = 'legend'
            elif stripped.startswith('grid '):
                match = re.fullmatch(r'grid (\d+)x(\d+):', stripped)
                if not match:
                    self._fail(number, 'expected "grid WxH:"')
                if not self.legend:
                    self._fail(number, 'the legend must come before the grids')
                grid = (int(match.group(1)), int(match.group(2)), [])
                self.grids.append(grid)
                section = 'grid'
            elif section == 'legend':
                self._parse_legend_line(number, line)
            else:
                self._fail(number, f'unexpected line {stripped!r}')
        for width, height, rows in self.grids:
            if len(rows) != height:
                self._fail(len(lines), f'a {width}x{height} grid has only {len(rows)} rows')

    def _parse_legend_line(self, number, line):
        match = re.fullmatch(r'\s+(\S)\s+(transparent|#[0-9a-fA-F]{6})\b.*', line)
        if not match:
            self._fail(number, 'expected "  C #rrggbb description" or "  C transparent"')
        char, value = match.group(1), match.group(2)
        if char in self.legend:
            self._fail(number, f'character {char!r} is listed twice')
        if value == 'transparent':
            self.legend[char] = TRANSPARENT
        else:
            self.legend[char] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
        self.legend_order.append(char)

    def grid(self, width, height):
        """The rows of the one grid of the given size."""
        found = [rows for w, h, rows in self.grids if (w, h) == (width, height)]
        if len(found) != 1:
            raise GridError(f'{self.path}: expected exactly one {width}x{height} grid')
        return found[0]
