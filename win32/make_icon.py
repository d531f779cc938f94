#!/usr/bin/env python3
"""Packs the project's rendered PNG icons (app/icons/tarnlib-<size>.png) into
win32/tarnlib.ico, the program's icon 128. Each image is stored as PNG inside
the .ico (supported by every Windows since Vista). Run it after the PNGs
change; the .ico is committed so that a build needs no image tools."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
SIZES = (16, 32, 48, 256)


def main():
    images = [(size, (HERE.parent / "app" / "icons" / f"tarnlib-{size}.png")
               .read_bytes()) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, icon, count
    offset = len(header) + 16 * len(images)
    directory = b""
    for size, data in images:
        side = 0 if size >= 256 else size  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    (HERE / "tarnlib.ico").write_bytes(
        header + directory + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
