#!/usr/bin/env python3
"""Line scrambling of the unstable-isotope and decay files.

Alphabet S = TAB, 0x20-0x7E, 0xA0-0xFF (192 bytes in this order).  Byte i
(from 0) of a line with parity p (1 for the file's 1st, 3rd, ... line, else 0)
is stored as S[(index + 7*i + 40 + 101*p) mod 192].  Stored lines therefore
never hold NUL, CR, LF or 0x1A.  A plain line "\\" is a record separator; no
data line may begin with a backslash, so the stored separator byte of each
parity is unique to separators.

Usage: scramble.py scramble|unscramble < in > out   (Windows-1252 bytes, LF)
"""
import sys

ALPHABET = bytes([9]) + bytes(range(0x20, 0x7F)) + bytes(range(0xA0, 0x100))
INDEX = {b: i for i, b in enumerate(ALPHABET)}
SIZE = len(ALPHABET)


def _shift(position, parity):
    return 7 * position + 40 + 101 * parity


def scramble_line(plain: bytes, parity: int) -> bytes:
    """Stored form of one plain line (without its line end)."""
    out = bytearray()
    for i, b in enumerate(plain):
        if b not in INDEX:
            raise ValueError(f"byte 0x{b:02X} at {i} cannot be scrambled: {plain!r}")
        out.append(ALPHABET[(INDEX[b] + _shift(i, parity)) % SIZE])
    return bytes(out)


def unscramble_line(stored: bytes, parity: int) -> bytes:
    """Plain text of one stored line (without its line end)."""
    out = bytearray()
    for i, b in enumerate(stored):
        if b not in INDEX:
            raise ValueError(f"byte 0x{b:02X} at {i} is not a stored byte")
        out.append(ALPHABET[(INDEX[b] - _shift(i, parity)) % SIZE])
    return bytes(out)


def _parity(line_number: int) -> int:
    """Parity of the line with 0-based number line_number in its file."""
    return 1 if line_number % 2 == 0 else 0


def scramble_file(plain: bytes) -> bytes:
    lines = plain.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return b"".join(scramble_line(l, _parity(n)) + b"\n" for n, l in enumerate(lines))


def unscramble_file(stored: bytes) -> bytes:
    lines = stored.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return b"".join(unscramble_line(l, _parity(n)) + b"\n" for n, l in enumerate(lines))


def main(argv):
    if len(argv) != 2 or argv[1] not in ("scramble", "unscramble"):
        sys.stderr.write(__doc__)
        return 2
    data = sys.stdin.buffer.read()
    convert = scramble_file if argv[1] == "scramble" else unscramble_file
    sys.stdout.buffer.write(convert(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
