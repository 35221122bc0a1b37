#!/usr/bin/env python3
"""Draws the program's icons (globe, gear, bin, pencil) into Files/, and the
application icon for the desktop's menu into desktop/icons/.

Every shape is a list of closed outlines filled with the non-zero winding rule.
The window and chooser icons are painted by the standard library alone on a
supersampled grid of palette indices; the grid is averaged down to the final
size, which gives anti-aliased edges.  The application icon is the same globe
written as SVG, and its PNG sizes are rendered from that SVG by rsvg-convert
(Debian's librsvg2-bin).  No output carries a timestamp, so running the script
twice gives identical bytes.
"""
import math
import struct
import subprocess
import zlib
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
FILES_DIR = REPOSITORY / "Files"
HICOLOR_DIR = REPOSITORY / "desktop" / "icons" / "hicolor"
APP_ICON_NAME = "mapownik"
APP_ICON_SIZES = (16, 32, 48, 64, 128, 256)
TRANSPARENT = (0, 0, 0, 0)


# ---------------------------------------------------------------- PNG output

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_bytes(width, height, raw_rows):
    """raw_rows: the RGBA rows, each already prefixed with its filter byte."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(raw_rows, 9))
            + png_chunk(b"IEND", b""))


# ------------------------------------------------------------------ SVG output

class SvgCanvas:
    """Collects the same painting calls as Canvas as SVG elements, in a square picture of `size` units
    that shows the drawing's area from (left, top)."""

    def __init__(self, left, top, size):
        self.view_box = "%s %s %s %s" % (number(left), number(top), number(size), number(size))
        self.clips = {}
        self.elements = []

    def paint(self, outlines, rgba, clip=None):
        self.elements.append('<path d="%s" fill="%s"%s%s/>'
                             % (path_data(outlines, closed=True), hex_colour(rgba),
                                opacity_attribute("fill-opacity", rgba), self.clip_attribute(clip)))

    def paint_lines(self, polylines, width, rgba, clip=None):
        # One group with its opacity, so that where lines cross the colour is blended once, as Canvas does.
        self.elements.append('<g%s%s><path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                             'stroke-linecap="round" stroke-linejoin="round"/></g>'
                             % (opacity_attribute("opacity", rgba), self.clip_attribute(clip),
                                path_data(polylines, closed=False), hex_colour(rgba), number(width)))

    def clip_attribute(self, clip):
        if clip is None:
            return ""
        data = path_data(clip, closed=True)
        if data not in self.clips:
            self.clips[data] = "clip%d" % (len(self.clips) + 1)
        return ' clip-path="url(#%s)"' % self.clips[data]

    def svg(self):
        clips = "".join('<clipPath id="%s"><path d="%s"/></clipPath>' % (name, data)
                        for data, name in self.clips.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (self.view_box, clips, "\n".join(self.elements))).encode()


def number(value):
    """A coordinate to a tenth of a unit, without needless zeros."""
    text = "%.1f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def hex_colour(rgba):
    return "#%02x%02x%02x" % rgba[:3]


def opacity_attribute(name, rgba):
    return "" if rgba[3] == 255 else ' %s="%s"' % (name, "%.3g" % (rgba[3] / 255))


def path_data(lines, closed):
    commands = []
    for line in lines:
        points = simplified(line, closed)
        commands.append("M" + " ".join("%s,%s" % (number(x), number(y)) for x, y in points)
                        + ("Z" if closed else ""))
    return "".join(commands)


def simplified(points, closed, tolerance=0.25):
    """The points without those closer than `tolerance` to the line through their neighbours that are
    kept (Douglas-Peucker): the fine circles of the raster drawing need far fewer points in SVG."""
    points = list(points)
    if closed:
        points.append(points[0])
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    pending = [(0, len(points) - 1)]
    while pending:
        first, last = pending.pop()
        farthest, distance = None, tolerance
        for i in range(first + 1, last):
            d = distance_to_line(points[i], points[first], points[last])
            if d > distance:
                farthest, distance = i, d
        if farthest is not None:
            keep[farthest] = True
            pending += [(first, farthest), (farthest, last)]
    kept = [p for p, k in zip(points, keep) if k]
    return kept[:-1] if closed else kept


def distance_to_line(point, start, end):
    (px, py), (ax, ay), (bx, by) = point, start, end
    length = math.hypot(bx - ax, by - ay)
    if length == 0:
        return math.hypot(px - ax, py - ay)
    return abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / length


# ------------------------------------------------------------------- outlines

def signed_area(points):
    return sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def solid(points):
    """An outline that adds to the covered area (holes use hole())."""
    points = list(points)
    return points if signed_area(points) > 0 else points[::-1]


def hole(points):
    return solid(points)[::-1]


def ellipse(cx, cy, rx, ry, steps=256):
    return solid((cx + rx * math.cos(2 * math.pi * i / steps),
                  cy + ry * math.sin(2 * math.pi * i / steps)) for i in range(steps))


def circle(cx, cy, r, steps=256):
    return ellipse(cx, cy, r, r, steps)


def ring(cx, cy, outer, inner):
    return [circle(cx, cy, outer), hole(circle(cx, cy, inner))]


def rectangle(x0, y0, x1, y1):
    return solid([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rounded_polygon(corners, radius, steps=8):
    """A convex polygon whose corners are rounded with the given radius."""
    corners = solid(corners)
    points = []
    count = len(corners)
    for i, (x, y) in enumerate(corners):
        (px, py), (nx, ny) = corners[i - 1], corners[(i + 1) % count]
        to_prev = unit(px - x, py - y)
        to_next = unit(nx - x, ny - y)
        half_angle = math.acos(max(-1.0, min(1.0, dot(to_prev, to_next)))) / 2
        cut = radius / math.tan(half_angle)
        start = (x + to_prev[0] * cut, y + to_prev[1] * cut)
        end = (x + to_next[0] * cut, y + to_next[1] * cut)
        for k in range(steps + 1):
            t = k / steps
            # quadratic Bezier through the corner: close to a circular arc
            points.append(((1 - t) ** 2 * start[0] + 2 * t * (1 - t) * x + t * t * end[0],
                           (1 - t) ** 2 * start[1] + 2 * t * (1 - t) * y + t * t * end[1]))
    return points


def unit(dx, dy):
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def stroke(polyline, width):
    """Outlines covering a polyline drawn with round joins and caps."""
    half = width / 2
    outlines = [circle(x, y, half, 24) for x, y in polyline]
    for (x0, y0), (x1, y1) in zip(polyline, polyline[1:]):
        if (x0, y0) == (x1, y1):
            continue
        dx, dy = unit(x1 - x0, y1 - y0)
        nx, ny = -dy * half, dx * half
        outlines.append(solid([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                               (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    return outlines


def smooth_closed(points, steps=8):
    """A closed Catmull-Rom curve through the given points."""
    count = len(points)
    curve = []
    for i in range(count):
        p0, p1, p2, p3 = (points[(i + k) % count] for k in (-1, 0, 1, 2))
        for s in range(steps):
            t = s / steps
            curve.append(tuple(
                0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                       + (3 * b - a - 3 * c + d) * t ** 3)
                for a, b, c, d in zip(p0, p1, p2, p3)))
    return curve


class Frame:
    """Maps (along, across) coordinates of a tilted part to picture coordinates."""

    def __init__(self, origin, angle_degrees):
        self.origin = origin
        self.axis = (math.cos(math.radians(angle_degrees)), math.sin(math.radians(angle_degrees)))

    def place(self, points):
        (ox, oy), (ax, ay) = self.origin, self.axis
        return solid((ox + u * ax - v * ay, oy + u * ay + v * ax) for u, v in points)


# --------------------------------------------------------------------- canvas

class Canvas:
    """A grid of palette indices, `scale` x `scale` samples per final pixel."""

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale
        self.palette = [TRANSPARENT]
        self.palette_index = {TRANSPARENT: 0}
        self.samples = [bytearray(width * scale) for _ in range(height * scale)]

    def paint_lines(self, polylines, width, rgba, clip=None):
        """Blends rgba over the polylines drawn with round joins and caps."""
        self.paint([outline for line in polylines for outline in stroke(line, width)], rgba, clip)

    def paint(self, outlines, rgba, clip=None):
        """Blends rgba over the area of the outlines (limited to clip, if given)."""
        spans = self.spans(outlines)
        if clip is not None:
            clip_spans = self.spans(clip)
            spans = {y: intersect(row, clip_spans.get(y, [])) for y, row in spans.items()}
        table = self.blend_table(rgba, self.indices_under(spans))
        for y, row_spans in spans.items():
            row = self.samples[y]
            for start, end in row_spans:
                row[start:end] = row[start:end].translate(table)

    def indices_under(self, spans):
        present = set()
        for y, row_spans in spans.items():
            for start, end in row_spans:
                present.update(self.samples[y][start:end])
        return present

    def blend_table(self, rgba, indices):
        """Maps each palette index in indices to the index of rgba blended over it."""
        table = bytearray(range(256))
        for index in sorted(indices):
            table[index] = self.colour(blend(rgba, self.palette[index]))
        return bytes(table)

    def colour(self, rgba):
        if rgba not in self.palette_index:
            if len(self.palette) == 256:
                raise ValueError("more than 256 colours in one icon")
            self.palette_index[rgba] = len(self.palette)
            self.palette.append(rgba)
        return self.palette_index[rgba]

    def spans(self, outlines):
        """Per sample row, the [start, end) sample ranges inside the outlines."""
        spans = {}
        for y, crossings in self.crossings(outlines).items():
            crossings.sort()
            winding, row = 0, []
            for x, direction in crossings:
                if winding == 0:
                    start = x
                winding += direction
                if winding == 0:
                    row.append((start, x))
            spans[y] = merge(self.to_samples(row))
        return spans

    def crossings(self, outlines):
        """Where each sample row's centre line crosses the outlines, with direction."""
        scale, rows = self.scale, self.height * self.scale
        crossings = {}
        for outline in outlines:
            points = [(x * scale, y * scale) for x, y in outline]
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if y0 == y1:
                    continue
                direction = 1 if y1 > y0 else -1
                if y0 > y1:
                    x0, y0, x1, y1 = x1, y1, x0, y0
                first = max(0, math.ceil(y0 - 0.5))
                last = min(rows, math.ceil(y1 - 0.5))
                for y in range(first, last):
                    x = x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0)
                    crossings.setdefault(y, []).append((x, direction))
        return crossings

    def to_samples(self, row):
        limit = self.width * self.scale
        covered = []
        for start, end in row:
            first = min(limit, max(0, math.ceil(start - 0.5)))
            last = min(limit, max(0, math.ceil(end - 0.5)))
            if first < last:
                covered.append((first, last))
        return covered

    def png(self):
        scale, cache = self.scale, {}
        raw = bytearray()
        for y in range(self.height):
            band = self.samples[y * scale:(y + 1) * scale]
            raw.append(0)
            for x in range(0, self.width * scale, scale):
                block = b"".join(row[x:x + scale] for row in band)
                pixel = cache.get(block)
                if pixel is None:
                    pixel = cache[block] = self.average(block)
                raw += pixel
        return png_bytes(self.width, self.height, bytes(raw))

    def average(self, block):
        colours = [self.palette[i] for i in block]
        alpha = sum(c[3] for c in colours)
        if alpha == 0:
            return bytes(4)
        rgb = (round(sum(c[k] * c[3] for c in colours) / alpha) for k in range(3))
        return bytes((*rgb, round(alpha / len(colours))))


def blend(over, under):
    """Source-over compositing of two straight-alpha RGBA colours."""
    top, bottom = over[3] / 255, under[3] / 255
    alpha = top + bottom * (1 - top)
    if alpha == 0:
        return TRANSPARENT
    rgb = tuple(round((o * top + u * bottom * (1 - top)) / alpha)
                for o, u in zip(over[:3], under[:3]))
    return (*rgb, round(alpha * 255))


def merge(row):
    merged = []
    for start, end in sorted(row):
        if merged and start <= merged[-1][1]:
            merged[-1] = (merged[-1][0], max(end, merged[-1][1]))
        else:
            merged.append((start, end))
    return merged


def intersect(first, second):
    result, i, j = [], 0, 0
    while i < len(first) and j < len(second):
        start = max(first[i][0], second[j][0])
        end = min(first[i][1], second[j][1])
        if start < end:
            result.append((start, end))
        if first[i][1] < second[j][1]:
            i += 1
        else:
            j += 1
    return result


# ---------------------------------------------------------------------- globe

GLOBE_CENTRE = (297.5, 286.0)
GLOBE_RADIUS = 248.0
AXIS_TILT = 23.5      # the axis leans right in the picture, as on a desk globe
VIEW_TILT = 20.0      # the north pole leans towards the viewer
VIEW_LONGITUDE = 12.0

CONTINENTS = [
    # Europe with western Asia
    [(-9, 38), (-9, 43), (-2, 44), (-5, 48), (2, 51), (8, 54), (8, 58), (5, 61), (12, 66),
     (20, 70), (30, 71), (42, 68), (60, 70), (68, 56), (60, 45), (50, 40), (42, 41),
     (36, 36), (28, 37), (24, 40), (20, 38), (16, 41), (12, 44), (8, 44), (3, 42), (-2, 37)],
    # Africa with Arabia
    [(-17, 21), (-10, 30), (-5, 36), (10, 37), (20, 31), (33, 31), (47, 30), (58, 23),
     (52, 14), (44, 11), (51, 11), (41, -2), (40, -15), (33, -26), (26, -34), (18, -34),
     (12, -18), (12, -5), (8, 4), (-8, 5), (-17, 14)],
    # South America
    [(-78, 8), (-62, 10), (-50, 0), (-35, -6), (-40, -22), (-54, -34), (-68, -52),
     (-74, -40), (-71, -18), (-81, -4)],
    # Greenland
    [(-52, 62), (-42, 60), (-22, 70), (-18, 80), (-40, 83), (-62, 79), (-56, 70)],
]


def sphere_to_picture(latitude, longitude):
    """Orthographic view of the tilted globe: (x, y) in pixels and depth (> 0 is visible)."""
    phi, lam = math.radians(latitude), math.radians(longitude - VIEW_LONGITUDE)
    x, y, z = math.cos(phi) * math.sin(lam), math.sin(phi), math.cos(phi) * math.cos(lam)
    beta = math.radians(VIEW_TILT)
    y, z = y * math.cos(beta) - z * math.sin(beta), y * math.sin(beta) + z * math.cos(beta)
    gamma = math.radians(AXIS_TILT)
    x, y = x * math.cos(gamma) + y * math.sin(gamma), -x * math.sin(gamma) + y * math.cos(gamma)
    cx, cy = GLOBE_CENTRE
    return (cx + GLOBE_RADIUS * x, cy - GLOBE_RADIUS * y), z


def onto_front(latitude, longitude):
    """The picture point; points on the far side are pushed onto the rim."""
    (x, y), depth = sphere_to_picture(latitude, longitude)
    if depth >= 0:
        return x, y
    cx, cy = GLOBE_CENTRE
    dx, dy = unit(x - cx, y - cy)
    return cx + GLOBE_RADIUS * dx, cy + GLOBE_RADIUS * dy


def continent_outlines():
    return [solid(onto_front(lat, lon) for lon, lat in smooth_closed(coast, 12))
            for coast in CONTINENTS]


def visible_runs(points_on_sphere):
    """Splits a line on the sphere into the polylines on the visible side."""
    runs, current = [], []
    for latitude, longitude in points_on_sphere:
        point, depth = sphere_to_picture(latitude, longitude)
        if depth > 0:
            current.append(point)
        elif current:
            runs.append(current)
            current = []
    if current:
        runs.append(current)
    return runs


def graticule_lines():
    lines = [[(lat, lon) for lat in range(-90, 91, 2)] for lon in range(0, 360, 30)]
    lines += [[(lat, lon) for lon in range(0, 361, 2)] for lat in range(-60, 61, 30)]
    return [run for line in lines for run in visible_runs(line)]


def globe_stand(canvas):
    cx, cy = GLOBE_CENTRE
    metal, metal_dark = (150, 120, 60, 255), (105, 82, 40, 255)
    base_y = 668.0
    canvas.paint([rounded_polygon([(cx - 20, 540), (cx + 20, 540), (cx + 30, base_y),
                                   (cx - 30, base_y)], 6)], metal_dark)
    canvas.paint([ellipse(cx, base_y + 4, 175, 27)], metal_dark)
    canvas.paint([ellipse(cx, base_y, 170, 22)], metal)
    canvas.paint([ellipse(cx - 30, base_y - 6, 110, 9)], (255, 255, 255, 55))
    canvas.paint(meridian_ring(cx, cy), metal)
    for end in (-1, 1):
        pin = end * (GLOBE_RADIUS + 22)
        canvas.paint([circle(cx + pin * math.sin(math.radians(AXIS_TILT)),
                             cy - pin * math.cos(math.radians(AXIS_TILT)), 13)], metal_dark)


def meridian_ring(cx, cy):
    """The half ring that holds the globe by its poles, on the right-hand side."""
    inner, outer = GLOBE_RADIUS + 12, GLOBE_RADIUS + 32
    angles = [math.radians(AXIS_TILT + degree) for degree in range(181)]
    outside = [(cx + outer * math.sin(a), cy - outer * math.cos(a)) for a in angles]
    inside = [(cx + inner * math.sin(a), cy - inner * math.cos(a)) for a in reversed(angles)]
    return [solid(outside + inside)]


def draw_globe():
    return paint_globe(Canvas(595, 699, 4))


def draw_app_icon():
    """The globe on its stand, centred in a square."""
    return paint_globe(SvgCanvas((595 - 699) / 2, 0, 699))


def paint_globe(canvas):
    cx, cy = GLOBE_CENTRE
    disc = [circle(cx, cy, GLOBE_RADIUS, 720)]
    globe_stand(canvas)
    canvas.paint(disc, (40, 110, 200, 255))
    canvas.paint(continent_outlines(), (70, 165, 70, 255), clip=disc)
    canvas.paint_lines(graticule_lines(), 4.5, (255, 255, 255, 110), clip=disc)
    shade_globe(canvas, disc)
    canvas.paint(ring(cx, cy, GLOBE_RADIUS, GLOBE_RADIUS - 5), (20, 55, 110, 255))
    return canvas


def shade_globe(canvas, disc):
    """Darkens the lower right and lights the upper left, so the disc reads as a ball."""
    cx, cy = GLOBE_CENTRE
    for step in range(1, 13):
        shift = 11 * step
        canvas.paint(disc + [hole(circle(cx - shift * 0.6, cy - shift, GLOBE_RADIUS))],
                     (0, 20, 50, 14), clip=disc)
    for step in range(5):
        canvas.paint([ellipse(cx - 100, cy - 125, 80 - 14 * step, 50 - 9 * step)],
                     (255, 255, 255, 16), clip=disc)


# ----------------------------------------------------------------------- gear

def arc_points(cx, cy, radius, start, end, steps=4):
    return [(cx + radius * math.cos(start + (end - start) * k / steps),
             cy + radius * math.sin(start + (end - start) * k / steps)) for k in range(steps + 1)]


def gear_body(cx, cy, teeth, tip_radius, root_radius):
    """The toothed wheel, with a tooth pointing straight up."""
    pitch = 2 * math.pi / teeth
    outline = []
    for tooth in range(teeth):
        centre = -math.pi / 2 + tooth * pitch
        outline += arc_points(cx, cy, root_radius, centre - 0.5 * pitch, centre - 0.25 * pitch, 8)
        outline += arc_points(cx, cy, tip_radius, centre - 0.16 * pitch, centre + 0.16 * pitch, 8)
        outline += arc_points(cx, cy, root_radius, centre + 0.25 * pitch, centre + 0.5 * pitch, 8)
    return solid(outline)


def draw_gear():
    canvas = Canvas(840, 843, 4)
    cx, cy = 420.0, 421.5
    body = gear_body(cx, cy, 8, 402, 320)
    bore = circle(cx, cy, 130, 360)
    edge = (55, 62, 72, 255)
    canvas.paint([body, hole(bore)], (105, 115, 130, 255))
    canvas.paint(ring(cx, cy, 255, 228), edge)
    canvas.paint(stroke(body + body[:1], 16), edge)
    canvas.paint(stroke(bore + bore[:1], 16), edge)
    return canvas


# ------------------------------------------------------------------------ bin

def draw_bin():
    canvas = Canvas(25, 25, 16)
    dark, red, red_light = (45, 45, 50, 255), (205, 50, 40, 255), (235, 95, 80, 255)
    # edges sit on whole pixels so that the one-pixel outline stays sharp
    body = rounded_polygon([(5, 10), (20, 10), (18, 23), (7, 23)], 1.0)
    canvas.paint([rounded_polygon([(9, 1), (16, 1), (16, 5), (9, 5)], 1.0)], dark)
    canvas.paint([rounded_polygon([(2, 3), (23, 3), (23, 8), (2, 8)], 1.0)], dark)
    canvas.paint([rounded_polygon([(4, 9), (21, 9), (19, 24), (6, 24)], 1.5)], dark)
    canvas.paint([rectangle(3, 4, 22, 7)], red)
    canvas.paint([body], red)
    canvas.paint([rectangle(5, 10, 7, 23)], red_light, clip=[body])
    for x in (9, 12, 15):
        canvas.paint([rectangle(x, 12, x + 1, 21)], dark)
    return canvas


# --------------------------------------------------------------------- pencil

def draw_pencil():
    canvas = Canvas(25, 25, 16)
    dark = (45, 40, 40, 255)
    frame = Frame((3.0, 22.0), -45.0)     # runs from the tip (bottom left) to the eraser
    # lengths along the pencil from its tip, and half its width
    lead, cone, ferrule, eraser, end, half = 2.8, 7.0, 19.5, 22.0, 26.0, 3.3
    canvas.paint([rounded_polygon(frame.place([(-1.6, 0), (cone, half + 1), (end + 1, half + 1),
                                               (end + 1, -half - 1), (cone, -half - 1)]), 1.0)],
                 dark)
    canvas.paint([frame.place([(0, 0), (cone, half), (cone, -half)])], (240, 200, 145, 255))
    lead_half = half * lead / cone
    canvas.paint([frame.place([(0, 0), (lead, lead_half), (lead, -lead_half)])], dark)
    # three facets across the body, shadowed side first
    for low, high, colour in ((-half, -half / 3, (215, 150, 15, 255)),
                              (-half / 3, half / 3, (245, 190, 30, 255)),
                              (half / 3, half, (255, 225, 110, 255))):
        canvas.paint([frame.place([(cone, low), (ferrule, low), (ferrule, high), (cone, high)])],
                     colour)
    canvas.paint([frame.place([(ferrule, -half), (eraser, -half), (eraser, half),
                               (ferrule, half)])], (175, 180, 190, 255))
    canvas.paint([rounded_polygon(frame.place([(eraser, -half), (end, -half), (end, half),
                                               (eraser, half)]), 1.0)], (240, 135, 160, 255))
    return canvas


ICONS = {"glob.png": draw_globe, "sett.png": draw_gear,
         "kosz.png": draw_bin, "edit.png": draw_pencil}


def write_app_icon():
    svg = HICOLOR_DIR / "scalable" / "apps" / (APP_ICON_NAME + ".svg")
    write(svg, draw_app_icon().svg())
    for size in APP_ICON_SIZES:
        png = HICOLOR_DIR / ("%dx%d" % (size, size)) / "apps" / (APP_ICON_NAME + ".png")
        write(png, subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), str(svg)],
                                  capture_output=True, check=True).stdout)


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)
    print("wrote", path.relative_to(REPOSITORY))


def main():
    for name, draw in ICONS.items():
        write(FILES_DIR / name, draw().png())
    write_app_icon()


if __name__ == "__main__":
    main()
