#!/usr/bin/env python3
"""Draws the game's icon (a stick fighter swinging a sword on a rounded tile) as PNG files.

    tools/icongen/icongen.py [OUT_DIR]     default: assets/icons

Writes tumblekin.png (256x256, the window's and the desktop's icon). Only the standard library:
shapes are signed distances, sampled 4x4 per pixel for smooth edges.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4


def rounded_square(x, y, half, radius):
    qx, qy = abs(x) - (half - radius), abs(y) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment(x, y, ax, ay, bx, by, width):
    px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - vx * t, py - vy * t) - width / 2


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


# Layers from the back to the front: (distance function, RGBA).
def layers():
    tile_top, tile_bottom = (58, 134, 255), (28, 64, 160)
    white, ink, blade, hilt = (255, 255, 255, 255), (14, 20, 40, 255), (255, 210, 63, 255), (230, 57, 70, 255)
    limbs = [((128, 112), (128, 168)),   # body
             ((128, 168), (100, 212)), ((128, 168), (158, 208)),   # legs
             ((128, 126), (92, 150)), ((128, 126), (166, 104))]    # arms, the right one raised
    shapes = []
    shapes.append((lambda x, y: rounded_square(x - 128, y - 128, 120, 44), ("gradient", tile_top, tile_bottom)))
    shapes.append((lambda x, y: circle(x, y, 128, 222, 70) if y > 214 else 1e9, (0, 0, 0, 40)))
    outline = 10
    for (a, b) in limbs:
        shapes.append(((lambda a, b: lambda x, y: segment(x, y, *a, *b, 18 + outline))(a, b), ink))
    shapes.append((lambda x, y: circle(x, y, 128, 84, 26 + outline / 2), ink))
    shapes.append((lambda x, y: segment(x, y, 166, 104, 214, 40, 16 + outline), ink))
    for (a, b) in limbs:
        shapes.append(((lambda a, b: lambda x, y: segment(x, y, *a, *b, 18))(a, b), white))
    shapes.append((lambda x, y: circle(x, y, 128, 84, 26), white))
    shapes.append((lambda x, y: segment(x, y, 174, 94, 214, 40, 14), blade))
    shapes.append((lambda x, y: segment(x, y, 156, 96, 180, 116, 12), hilt))
    return shapes


def colour_at(fill, y):
    if fill[0] == "gradient":
        t = y / SIZE
        top, bottom = fill[1], fill[2]
        return tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
    return fill


def render():
    shapes = layers()
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES
                    r = g = b = a = 0.0
                    for distance, fill in shapes:
                        if distance(x, y) > 0:
                            continue
                        cr, cg, cb, ca = colour_at(fill, y)
                        alpha = ca / 255
                        r, g, b = r + (cr - r) * alpha, g + (cg - g) * alpha, b + (cb - b) * alpha
                        a = a + (1 - a) * alpha
                    acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(round(acc[i] / acc[3]) for i in range(3)) + bytes([round(alpha * 255)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(width, height, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "icons")
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "tumblekin.png")
    with open(path, "wb") as f:
        f.write(png(SIZE, SIZE, render()))
    print(path)


if __name__ == "__main__":
    main()
