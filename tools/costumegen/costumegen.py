#!/usr/bin/env python3
"""Writes the costume patterns the opponents wear (assets/images/costumes/*.png): white marks on
a clear ground, tinted by the sprite that draws them. Run it after changing a pattern and commit
the pictures:

    python3 tools/costumegen/costumegen.py [assets dir]
"""
import os
import struct
import sys
import zlib

SIZE = 64


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def mark(on):
    return (255, 255, 255, 255) if on else (255, 255, 255, 0)


PATTERNS = {
    # No marks: the opponent in its plain colour.
    "plain": lambda x, y: False,
    "stripes": lambda x, y: (y // 8) % 2 == 0,
    "spots": lambda x, y: ((x % 21) - 10) ** 2 + ((y % 21) - 10) ** 2 < 28,
    "zigzag": lambda x, y: abs(((x + 2 * abs((y % 16) - 8)) % 16) - 8) < 3,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = os.path.join(assets, "images", "costumes")
    os.makedirs(out, exist_ok=True)
    for name, pattern in PATTERNS.items():
        path = os.path.join(out, name + ".png")
        with open(path, "wb") as f:
            f.write(png(SIZE, SIZE, lambda x, y: mark(pattern(x, y))))
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()
