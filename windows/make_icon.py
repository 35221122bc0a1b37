"""Packs PNG images into one Windows icon file (.ico): make_icon.py OUTPUT.ico IMAGE.png... Windows takes
PNG-compressed entries as they are, so each image goes in byte for byte, at the size its header names."""

import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG image")
    return struct.unpack(">II", data[16:24])


def icon_file(images):
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for data in images:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("an icon image is at most 256 pixels a side")
        # 0 stands for 256; 32 bits per pixel, no palette.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + directory + b"".join(images)


def main():
    if len(sys.argv) < 3:
        raise SystemExit("usage: make_icon.py OUTPUT.ico IMAGE.png...")
    images = []
    for path in sys.argv[2:]:
        with open(path, "rb") as image:
            images.append(image.read())
    with open(sys.argv[1], "wb") as icon:
        icon.write(icon_file(images))


if __name__ == "__main__":
    main()
