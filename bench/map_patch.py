"""The small patch of a map image that tells that a window shows the map: pixels near the image's centre
of one colour (so that a picture drawn a pixel off still shows it), neither white nor black (so that an
empty window, whose area the X server leaves black, cannot pass for it), far from every point of the map
(so that the markers the quiz and the editor draw over the points never cover it) and, when the window
replaces one showing another map, clearly unlike that map's pixels there. The image is read with the
standard library: PNG's zlib stream and filters."""

import functools
import struct
import zlib

PATCH_SIDE = 3
POINT_CLEARANCE = 25  # pixels: a marker reaches 5 from its point, the editor's name of a point further
SEARCH_STEP = 4
SEARCH_REACH = 200  # pixels from the centre, each way
CLEAR_DIFFERENCE = 40  # in one channel of one pixel at least, to be unlike another map
CHANNELS = {2: 3, 6: 4}  # PNG colour types read here: RGB, RGBA


class NoPatch(Exception):
    """The image has no patch that can tell it apart on the screen."""


class Patch:
    """PATCH_SIDE x PATCH_SIDE pixels at (x, y) of the image: colours row by row, as (r, g, b)."""

    def __init__(self, x, y, colours):
        self.x, self.y, self.colours = x, y, colours

    def arguments(self):
        """The patch as bench/tools/firstpaint.c takes it: X,Y WIDTHxHEIGHT COLOURS."""
        return ["%d,%d" % (self.x, self.y), "%dx%d" % (PATCH_SIDE, PATCH_SIDE),
                ",".join("%02x%02x%02x" % colour for colour in self.colours)]


def map_patch(image_path, points, unlike_path=None):
    """The patch nearest the image's centre (on a SEARCH_STEP grid) of one colour, neither white nor black, lies
    POINT_CLEARANCE pixels from every one of `points` ((x, y) in image pixels) and, given `unlike_path`,
    differs clearly from that image's pixels at the same place."""
    width, height, rows = rgb_rows(image_path)
    unlike_rows = rgb_rows(unlike_path)[2] if unlike_path else None
    centre_x, centre_y = (width - PATCH_SIDE) // 2, (height - PATCH_SIDE) // 2
    offsets = [(dx, dy) for dx in range(-SEARCH_REACH, SEARCH_REACH + 1, SEARCH_STEP)
               for dy in range(-SEARCH_REACH, SEARCH_REACH + 1, SEARCH_STEP)]
    for dx, dy in sorted(offsets, key=lambda offset: offset[0] ** 2 + offset[1] ** 2):
        x, y = centre_x + dx, centre_y + dy
        if not (0 <= x <= width - PATCH_SIDE and 0 <= y <= height - PATCH_SIDE) or near_a_point(x, y, points):
            continue
        colours = patch_colours(rows, x, y)
        if len(set(colours)) > 1 or white_or_black(colours[0]):
            continue
        if unlike_rows is None or clearly_unlike(colours, patch_colours(unlike_rows, x, y)):
            return Patch(x, y, colours)
    unlike = " and unlike " + unlike_path if unlike_path else ""
    raise NoPatch("no %dx%d patch within %d pixels of the centre of %s is of one colour (not white or black), "
                  "free of points%s" % (PATCH_SIDE, PATCH_SIDE, SEARCH_REACH, image_path, unlike))


def patch_colours(rows, x, y):
    """The patch's colours at (x, y), row by row; an image too small to hold it gives black there."""
    return [rows[y + row][x + column] if y + row < len(rows) and x + column < len(rows[y + row]) else (0, 0, 0)
            for row in range(PATCH_SIDE) for column in range(PATCH_SIDE)]


def clearly_unlike(colours, others):
    return any(abs(a - b) >= CLEAR_DIFFERENCE
               for colour, other in zip(colours, others) for a, b in zip(colour, other))


def near_a_point(x, y, points):
    middle_x, middle_y = x + PATCH_SIDE // 2, y + PATCH_SIDE // 2
    return any(abs(px - middle_x) < POINT_CLEARANCE and abs(py - middle_y) < POINT_CLEARANCE for px, py in points)


def white_or_black(colour):
    return min(colour) >= 225 or max(colour) <= 30


def points_of(points_path):
    """The (x, y) of every point of a points file ("name x y" a line)."""
    with open(points_path) as points:
        fields = [line.split() for line in points]
    return [(int(float(f[-2])), int(float(f[-1]))) for f in fields if len(f) >= 3]


@functools.lru_cache(maxsize=4)
def rgb_rows(path):
    """Width, height and the rows of (r, g, b) tuples of an 8-bit RGB or RGBA, non-interlaced PNG."""
    with open(path, "rb") as image:
        data = image.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise NoPatch("%s is not a PNG image" % path)
    chunks, position = {}, 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunks.setdefault(kind, []).append(data[position + 8:position + 8 + length])
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or colour_type not in CHANNELS or interlace:
        raise NoPatch("%s: only 8-bit RGB or RGBA PNG images without interlacing are read" % path)
    channels = CHANNELS[colour_type]
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        if raw[start] > 4:
            raise NoPatch("%s: unknown PNG filter %d in row %d" % (path, raw[start], y))
        line = unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, channels)
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def unfilter(kind, line, previous, step):
    """One row with PNG's filter `kind` undone, given the row above it, already undone."""
    if kind == 0:
        return bytes(line)
    if kind == 2:
        return bytes((a + b) & 0xFF for a, b in zip(line, previous))
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 0xFF
        else:
            up_left = previous[i - step] if i >= step else 0
            out[i] = (out[i] + paeth(left, up, up_left)) & 0xFF
    return bytes(out)


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left
