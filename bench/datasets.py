"""Data directories for the benchmark: a copy of the bundled library, or generated ones (map images
drawn with ImageMagick, points files with N points, catalogues with M entries). Generated images are
kept in BENCH_CACHE, as they are the same on every run."""

import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import BUNDLED_FILES, DataDir, settings_text  # noqa: E402

CACHE = os.environ.get("BENCH_CACHE", tempfile.gettempdir())
SETTINGS_KEYS = ("tryb", "screen_x", "screen_y", "map_index", "shown", "menu_page", "screen_x1", "screen_y1")


def new_root():
    return tempfile.mkdtemp(prefix="mapownik-bench-")


def bundled_data(**settings):
    """The bundled Files/, with the named settings (keys of harness.settings_text) changed."""
    root = new_root()
    shutil.copytree(BUNDLED_FILES, os.path.join(root, "Files"))
    with open(os.path.join(root, "Files", "Settings.txt"), "w") as changed:
        changed.write(settings_text(**dict(bundled_settings(), **settings)))
    return root


def bundled_settings():
    """The bundled Settings.txt by the keys of harness.settings_text."""
    with open(os.path.join(BUNDLED_FILES, "Settings.txt")) as saved:
        return dict(zip(SETTINGS_KEYS, (int(float(v)) for v in saved.read().split())))


def bundled_map(index):
    """The image and the points file of the bundled catalogue's entry `index`."""
    with open(os.path.join(BUNDLED_FILES, "mapnames.txt")) as catalogue:
        name = [line.strip() for line in catalogue if line.strip()][index]
    return os.path.join(BUNDLED_FILES, "Maps", name + ".png"), os.path.join(BUNDLED_FILES, "Names", name + ".txt")


def bundled_chooser_line(index):
    """The chooser page's line of the bundled catalogue's entry `index`: the maps stand in the order of
    Files/map-groups.txt, each group's after its heading (chooserLines in library/map_groups.cpp)."""
    with open(os.path.join(BUNDLED_FILES, "mapnames.txt")) as catalogue:
        name = [line.strip() for line in catalogue if line.strip()][index]
    lines, group = [], None
    with open(os.path.join(BUNDLED_FILES, "map-groups.txt")) as groups:
        for map_name, map_group in (entry.split() for entry in groups if entry.strip()):
            if map_group != group:
                lines.append(None)  # the heading
                group = map_group
            lines.append(map_name)
    return lines.index(name)


def generated_data(width, height, point_count, catalogue_size=1, **settings):
    """One map of width x height with point_count points, listed first in a catalogue of catalogue_size
    names (the others have no files: only the current map's are read)."""
    data = DataDir(new_root())
    names = ["Mapa%04d" % i for i in range(catalogue_size)]
    shutil.copy(map_image(width, height), data.path("Files/Maps/%s.png" % names[0]))
    data.write("Files/Names/%s.txt" % names[0], points_text(point_count, width, height))
    data.write("Files/mapnames.txt", "".join(name + "\n" for name in names))
    data.write("Files/Settings.txt", settings_text(**settings))
    return data.root


def points_text(count, width, height):
    spread = random.Random(count)
    return "".join("Punkt%05d %d %d\n" % (i, spread.randrange(10, width - 10), spread.randrange(10, height - 10))
                   for i in range(count))


TILE_WIDTH, TILE_HEIGHT = 1600, 1000


def map_image(width, height):
    """A map of width x height made of copies of one drawn 1600 x 1000 map (ImageMagick's drawing on an
    image of many megapixels would run past its memory policy onto the disk and take minutes)."""
    return cached("map_%dx%d.png" % (width, height),
                  ["convert", "-size", "%dx%d" % (width, height), "tile:" + drawn_tile(), "-depth", "8"])


def drawn_tile():
    draws = []
    for chunk in chunks(map_drawing(TILE_WIDTH, TILE_HEIGHT), 50):
        draws += ["-draw", " ".join(chunk)]
    return cached("tile_%dx%d.png" % (TILE_WIDTH, TILE_HEIGHT),
                  ["convert", "-size", "%dx%d" % (TILE_WIDTH, TILE_HEIGHT), "xc:#b9d7ee"] + draws + ["-depth", "8"])


def cached(name, command_without_output):
    path = os.path.join(CACHE, name)
    if not os.path.exists(path):
        subprocess.run(command_without_output + [path + ".tmp.png"], check=True, timeout=120)
        os.replace(path + ".tmp.png", path)
    return path


def chunks(items, size):
    return [items[i:i + size] for i in range(0, len(items), size)]


def map_drawing(width, height):
    """ImageMagick drawing primitives that look like a political map: countries as irregular polygons
    with borders, rivers and city dots, so that PNG decoding costs about what a real map costs.
    (Drawing files are refused by the usual ImageMagick policy, hence primitives on the command line.)"""
    shapes = random.Random(width * height)
    stroke = "stroke-width 1.5"
    primitives = []
    for _ in range(120):
        cx, cy = shapes.uniform(0, width), shapes.uniform(0, height)
        radius = shapes.uniform(30, 110)
        corners = []
        for k in range(14):
            angle = 2 * math.pi * k / 14
            reach = radius * shapes.uniform(0.6, 1.3)
            corners.append("%.1f,%.1f" % (cx + reach * math.cos(angle), cy + reach * math.sin(angle)))
        primitives.append("%s fill rgb(%d,%d,%d) stroke #505050 polygon %s"
                          % (stroke, shapes.randrange(170, 250), shapes.randrange(170, 250),
                             shapes.randrange(120, 220), " ".join(corners)))
    for _ in range(40):
        x, y = shapes.uniform(0, width), shapes.uniform(0, height)
        bends = []
        for _ in range(8):
            x, y = x + shapes.uniform(-60, 60), y + shapes.uniform(-60, 60)
            bends.append("%.1f,%.1f" % (x, y))
        primitives.append("%s fill none stroke #3a78c2 polyline %s" % (stroke, " ".join(bends)))
    for _ in range(300):
        x, y = shapes.uniform(0, width), shapes.uniform(0, height)
        primitives.append("fill #c03030 stroke none circle %.1f,%.1f %.1f,%.1f" % (x, y, x + 3, y))
    return primitives


YEARS_RESULTS, YEARS_RECORDS = 100000, 50000


def with_years_of_use(make_data):
    """`make_data` with the files of years of use in a school added: 100,000 finished quizzes in
    Files/Wyniki.txt and 50,000 point records in Files/Pamiec.txt. They are made once for a catalogue and
    copied from BENCH_CACHE after that, so that making them costs the start that follows no more than
    copying files."""
    def make(*args, **settings):
        root = make_data(*args, **settings)
        maps = catalogue_names(root)
        made = os.path.join(CACHE, "years_%08x" % zlib.crc32("\n".join(maps).encode()))
        if not os.path.isdir(made):
            os.makedirs(made + ".tmp/Files/Names", exist_ok=True)
            shutil.copy(os.path.join(root, "Files", "mapnames.txt"), made + ".tmp/Files")
            for name in maps:
                points = os.path.join(root, "Files", "Names", name + ".txt")
                if os.path.exists(points):
                    shutil.copy(points, made + ".tmp/Files/Names")
            add_years_of_use(made + ".tmp")
            os.replace(made + ".tmp", made)
        for name in ("Wyniki.txt", "Pamiec.txt"):
            shutil.copyfile(os.path.join(made, "Files", name), os.path.join(root, "Files", name))
        return root
    return make


def with_a_result_a_map(make_data):
    """`make_data` with one result of every map of the catalogue in every quiz in Files/Wyniki.txt, so that
    the chooser shows a best result on every row, as with years of use, from a short file."""
    def make(*args, **settings):
        root = make_data(*args, **settings)
        add_results(root, 2 * len(catalogue_names(root)))
        return root
    return make


def with_a_quiz_in_the_journal(make_data, map_index=0):
    """`make_data` with the records of a quiz on every point of the catalogue's map `map_index` in the point
    memory's journal, Files/Pamiec-dziennik.txt, as a run that answered leaves it for the fold at its end."""
    def make(*args, **settings):
        root = make_data(*args, **settings)
        name = catalogue_names(root)[map_index]
        with open(os.path.join(root, "Files", "Pamiec-dziennik.txt"), "a") as journal:
            for point in point_names(os.path.join(root, "Files", "Names", name + ".txt")):
                journal.write("%s\t%s\t1\t1\t2\t2026-12-18\n" % (name, point))
        return root
    return make


def catalogue_names(root):
    with open(os.path.join(root, "Files", "mapnames.txt")) as catalogue:
        return [line.strip() for line in catalogue if line.strip()]


def add_results(root, count):
    """`count` finished quizzes, the first ones of every map in both quizzes, then at random."""
    maps = catalogue_names(root)
    spread = random.Random(count)
    with open(os.path.join(root, "Files", "Wyniki.txt"), "w") as results:
        results.write("data\tmapa\ttryb\twynik (%)\tczas (s)\tpunkty\n")
        for i in range(count):
            day = i // 60
            name = maps[i // 2] if i < 2 * len(maps) else maps[spread.randrange(len(maps))]
            results.write("%d-%02d-%02d %02d:%02d:00\t%s\t%s\t%.4g\t%d\t%d\n" % (
                2016 + day // 336, day // 28 % 12 + 1, day % 28 + 1, 8 + i % 60 // 6, i % 6 * 10, name,
                ("Quiz latwy", "Quiz trudny")[i % 2], spread.uniform(0, 100), spread.randrange(20, 900),
                spread.randrange(1, 60)))


def add_years_of_use(root):
    """The records cover every point of every map of the catalogue, then points of maps that are no longer
    in it; the results are spread over the catalogue's maps and both quizzes. The same files every time."""
    files = os.path.join(root, "Files")
    maps = catalogue_names(root)
    points = [(name, point) for name in maps for point in point_names(os.path.join(files, "Names", name + ".txt"))]
    points += [("Dawna%03d" % (i // 100), "Punkt%02d" % (i % 100)) for i in range(YEARS_RECORDS - len(points))]
    spread = random.Random(YEARS_RECORDS)
    with open(os.path.join(files, "Pamiec.txt"), "w") as memory:
        memory.write("mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio\n")
        for name, point in points[:YEARS_RECORDS]:
            asked = spread.randrange(1, 40)
            memory.write("%s\t%s\t%d\t%d\t%d\t2026-%02d-%02d\n" % (name, point, asked, spread.randrange(asked + 1),
                                                                    spread.randrange(1, 6), spread.randrange(1, 13),
                                                                    spread.randrange(1, 29)))
    add_results(root, YEARS_RESULTS)


def point_names(points_file):
    """The names of a points file's points ("Name X Y" lines); none when the map has no points file."""
    if not os.path.exists(points_file):
        return []
    with open(points_file) as points:
        return [line.split()[0] for line in points if line.split()]
