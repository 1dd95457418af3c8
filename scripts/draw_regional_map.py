#!/usr/bin/env python3
"""Draws the regional map of Germany: 640 x 480 cells, one palette index per region.

Each cell belongs to the nearest regional centre. The cities of the world database lie around the same centres.
"""

import pathlib
import struct

WIDTH, HEIGHT = 640, 480
REACH = 85  # a cell further than this from every centre is sea or abroad
PIXEL_OFFSET = 1074

# Centre and palette index of the regions 0 to 8.
REGIONS = [
    ((280, 95), 239),  # north
    ((410, 120), 150),  # north-east, northern half
    ((175, 225), 203),  # Lower and Middle Rhine
    ((235, 185), 126),  # Westphalia
    ((385, 225), 80),  # north-east, southern half
    ((195, 315), 47),  # south-west
    ((270, 270), 32),  # Hesse
    ((265, 385), 116),  # Baden-Wuerttemberg
    ((370, 360), 167),  # Bavaria
]


def cell(x, y):
    distance, value = min(((x - cx) ** 2 + (y - cy) ** 2, value) for (cx, cy), value in REGIONS)
    return value if distance <= REACH**2 else 0


def bitmap():
    pixels = bytes(cell(x, y) for y in reversed(range(HEIGHT)) for x in range(WIDTH))
    # 255 greys are what fits between the headers and the offset at which the library reads the cells.
    palette = b"".join(bytes((grey, grey, grey, 0)) for grey in range(255))
    header = struct.pack("<2sIHHI", b"BM", PIXEL_OFFSET + len(pixels), 0, 0, PIXEL_OFFSET)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, 255, 0)
    return header + info + palette + pixels


if __name__ == "__main__":
    target = pathlib.Path(__file__).resolve().parent.parent / "data/Support/012_Deutschland_Regionalkarte.bmp"
    target.write_bytes(bitmap())
