"""Writers for the Windows bitmap formats that Kelmoran ships: BMP, ICO and CUR.

Every header field is written explicitly, so that the files come out byte for byte the same on
every run and on every machine.
"""

import os
import struct
import tempfile

# 96 dots per inch, expressed in pixels per metre as the BMP header wants it.
PIXELS_PER_METRE_96_DPI = 3780

# The standard 16-colour Windows palette, in palette order.
STANDARD_16_COLOURS = [
    (0, 0, 0),        # black
    (128, 0, 0),      # maroon
    (0, 128, 0),      # green
    (128, 128, 0),    # olive
    (0, 0, 128),      # navy
    (128, 0, 128),    # purple
    (0, 128, 128),    # teal
    (192, 192, 192),  # silver
    (128, 128, 128),  # grey
    (255, 0, 0),      # red
    (0, 255, 0),      # lime
    (255, 255, 0),    # yellow
    (0, 0, 255),      # blue
    (255, 0, 255),    # fuchsia
    (0, 255, 255),    # aqua
    (255, 255, 255),  # white
]


def _row_stride(width, bits_per_pixel):
    """Bytes per stored row: DIB rows are padded to a multiple of four bytes."""
    return (width * bits_per_pixel + 31) // 32 * 4


def _info_header(width, height, bits_per_pixel, image_size, colours_used=0, ppm=0):
    """A 40-byte BITMAPINFOHEADER; rows are stored bottom-up (positive height)."""
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits_per_pixel, 0, image_size,
                       ppm, ppm, colours_used, 0)


def _palette(colours, size):
    """RGBQUAD entries (blue, green, red, 0), padded with black up to `size` entries."""
    if len(colours) > size:
        raise ValueError(f'{len(colours)} colours do not fit a palette of {size}')
    padded = list(colours) + [(0, 0, 0)] * (size - len(colours))
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in padded)


def _pack_rows(rows, width, bits_per_pixel):
    """Packs rows of palette indices (top row first) into bottom-up, padded DIB rows."""
    stride = _row_stride(width, bits_per_pixel)
    out = bytearray()
    for row in reversed(rows):
        if len(row) != width:
            raise ValueError(f'row of {len(row)} pixels, expected {width}')
        packed = bytearray()
        if bits_per_pixel == 8:
            packed.extend(row)
        elif bits_per_pixel in (4, 1):
            per_byte = 8 // bits_per_pixel
            for start in range(0, width, per_byte):
                byte = 0
                for i, value in enumerate(row[start:start + per_byte]):
                    byte |= value << (8 - bits_per_pixel * (i + 1))
                packed.append(byte)
        else:
            raise ValueError(f'{bits_per_pixel} bits per pixel is not supported here')
        packed.extend(b'\0' * (stride - len(packed)))
        out.extend(packed)
    return bytes(out)


def bmp_bytes(rgb_rows, width, height):
    """A 24-bit uncompressed BMP at 96 dpi from rows of (r, g, b) tuples, top row first."""
    stride = _row_stride(width, 24)
    pixels = bytearray()
    for row in reversed(rgb_rows):
        line = bytearray()
        for r, g, b in row:
            line.extend((b, g, r))
        line.extend(b'\0' * (stride - len(line)))
        pixels.extend(line)
    if len(pixels) != stride * height:
        raise ValueError('pixel rows do not match the stated size')
    offset = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = _info_header(width, height, 24, len(pixels), ppm=PIXELS_PER_METRE_96_DPI)
    return file_header + info + bytes(pixels)


def _icon_image(indices, palette, palette_size, bits_per_pixel, and_mask):
    """One DIB image as an icon or cursor stores it: header with doubled height, palette,
    colour (XOR) bitmap, then the 1-bit AND mask."""
    height = len(indices)
    width = len(indices[0])
    xor = _pack_rows(indices, width, bits_per_pixel)
    mask = _pack_rows(and_mask, width, 1)
    header = _info_header(width, height * 2, bits_per_pixel, len(xor) + len(mask))
    return header + _palette(palette, palette_size) + xor + mask


def ico_bytes(images):
    """An icon file from a list of (indices, palette) pairs, 8 bits per pixel each, with a
    256-colour palette and an all-zero AND mask: every pixel is opaque."""
    blobs = []
    for indices, palette in images:
        mask = [[0] * len(row) for row in indices]
        blobs.append((len(indices[0]), len(indices), _icon_image(indices, palette, 256, 8, mask)))
    out = struct.pack('<HHH', 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for width, height, blob in blobs:
        # Colour count 0 means 256 colours; the byte cannot hold 256.
        out += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 8, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blob for _, _, blob in blobs)


def cur_bytes(indices, and_mask, hotspot):
    """A cursor file with one image at 4 bits per pixel in the standard 16-colour palette.
    A pixel with AND bit 1 must have colour index 0 (black), so that it is transparent and
    never inverts the screen."""
    for row_indices, row_mask in zip(indices, and_mask):
        for index, transparent in zip(row_indices, row_mask):
            if transparent and index != 0:
                raise ValueError('a transparent pixel with a colour would invert the screen')
    width, height = len(indices[0]), len(indices)
    blob = _icon_image(indices, STANDARD_16_COLOURS, 16, 4, and_mask)
    out = struct.pack('<HHH', 0, 2, 1)
    # For a cursor the planes and bit count fields of the entry hold the hot spot.
    out += struct.pack('<BBBBHHII', width % 256, height % 256, 16, 0, hotspot[0], hotspot[1],
                       len(blob), 6 + 16)
    return out + blob


def write_if_changed(path, data):
    """Writes `data` to `path` through a temporary file, and leaves the file (and its time
    stamp) alone when it already holds exactly these bytes, so that the build does not redo
    the resources for nothing."""
    try:
        with open(path, 'rb') as existing:
            if existing.read() == data:
                return False
    except FileNotFoundError:
        pass
    directory = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=directory, prefix='.render-')
    try:
        with os.fdopen(fd, 'wb') as out:
            out.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        if os.path.exists(temporary):
            os.unlink(temporary)
        raise
    return True
