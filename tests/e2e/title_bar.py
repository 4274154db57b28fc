#!/usr/bin/env python3
"""Finds a window's title bar on a screenshot (xwd -root) of a private
compositor's desktop: its top is the first row with a long run of the title
bar's colour; its left and right edges are read a few rows lower, below
the rounded corners. Prints left, right and top, in pixels.

    title_bar.py SCREENSHOT.xwd RRGGBB [MIN_WIDTH]

Exits with 1 when no row has such a run."""
import struct
import sys


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"title_bar.py: {bits_per_pixel} bits per pixel, not 32")
    start = header_size + 12 * ncolors
    fmt = "<I" if byte_order == 0 else ">I"
    return width, height, lambda x, y: struct.unpack_from(fmt, data, start + y * bytes_per_line + 4 * x)[0] & 0xFFFFFF


def main():
    width, height, pixel = pixels(sys.argv[1])
    colour = int(sys.argv[2], 16)
    min_width = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    for y in range(height):
        run = 0
        for x in range(width):
            run = run + 1 if pixel(x, y) == colour else 0
            if run >= min_width:
                below = min(y + 3, height - 1)
                left = right = x
                while left > 0 and pixel(left - 1, below) == colour:
                    left -= 1
                while right + 1 < width and pixel(right + 1, below) == colour:
                    right += 1
                print(left, right, y)
                return
    sys.exit(1)


main()
