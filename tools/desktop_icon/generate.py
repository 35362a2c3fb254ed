#!/usr/bin/env python3
"""Generates the 48 px desktop icon desktop/trebin-48.png from the program's logo resources/bitmaps/TRBNLOGO.png:
the round badge without the grey square around it (transparent, with an anti-aliased edge), scaled down by area
averaging. Deterministic; standard library only.

Run without arguments to rewrite the icon, or with --check to fail when the committed icon's pixels differ.
"""

import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
LOGO = ROOT / "resources" / "bitmaps" / "TRBNLOGO.png"
ICON = ROOT / "desktop" / "trebin-48.png"
SIZE = 48
BADGE_RADIUS = 97.3  # the outer edge of the logo's white ring, in logo pixels from the centre
SAMPLES = 12  # sample points per icon pixel along each axis


def read_png(path):
    """(width, height, channels, rows of bytes) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: not an 8-bit, non-interlaced RGB or RGBA PNG")
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                predicted = left
            elif kind == 2:
                predicted = up
            elif kind == 3:
                predicted = (left + up) // 2
            elif kind == 4:
                estimate = left + up - up_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
                predicted = (left, up, up_left)[distances.index(min(distances))]
            else:
                predicted = 0
            line[i] = (line[i] + predicted) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def write_png(width, height, rows):
    """An 8-bit RGBA PNG of the given rows."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_rows():
    width, height, channels, logo = read_png(LOGO)
    centre_x, centre_y, scale = width / 2, height / 2, width / SIZE
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            total, inside = [0, 0, 0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    lx = (x + (sx + 0.5) / SAMPLES) * scale
                    ly = (y + (sy + 0.5) / SAMPLES) * scale
                    if (lx - centre_x) ** 2 + (ly - centre_y) ** 2 > BADGE_RADIUS ** 2:
                        continue
                    at = int(lx) * channels
                    for c in range(3):
                        total[c] += logo[int(ly)][at + c]
                    inside += 1
            if inside:
                row += bytes(round(t / inside) for t in total) + bytes([round(255 * inside / SAMPLES ** 2)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def main(argv):
    rows = icon_rows()
    if argv[1:] == ["--check"]:
        if not ICON.exists() or read_png(ICON)[3] != rows:
            print("out of date, run tools/desktop_icon/generate.py: desktop/trebin-48.png", file=sys.stderr)
            return 1
        return 0
    ICON.write_bytes(write_png(SIZE, SIZE, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
