"""End-to-end harness: builds throw-away data directories, runs the real mapownik binary in them
under the test command's X server and drives it with xdotool like a user would."""

import atexit
import ctypes
import ctypes.util
import hashlib
import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from layout import GREEN, MENU_DESIGN_SIZE

BINARY = os.environ.get("MAPOWNIK_BIN", "")
PREPARE_LIBRARY = os.environ.get("MAPOWNIK_PREPARE_LIBRARY", "")
SOURCE_DIR = os.environ.get("MAPOWNIK_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SEND_WM_DELETE = os.environ.get("MAPOWNIK_SEND_WM_DELETE", "")
RAND_SEQUENCE = os.environ.get("MAPOWNIK_RAND_SEQUENCE", "")
COVER_WINDOW = os.environ.get("MAPOWNIK_COVER_WINDOW", "")
CATCH_COLOUR = os.environ.get("MAPOWNIK_CATCH_COLOUR", "")
BUNDLED_FILES = os.path.join(SOURCE_DIR, "Files")

WAIT_SECONDS = 20.0


def usable_cores():
    """The cores the tests may run on: fewer than the machine has where they are confined to some
    (taskset, a container's cpuset)."""
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


def timeout_scale():
    """How many times longer than on a quiet machine anything may take: MAPOWNIK_TEST_TIMEOUT_SCALE (1 when
    unset), raised to the load average per usable core when the machine is busier than that."""
    configured = float(os.environ.get("MAPOWNIK_TEST_TIMEOUT_SCALE", "1"))
    return max(configured, os.getloadavg()[0] / usable_cores())


def limit(seconds):
    """The limit of a wait that takes at most `seconds` on a quiet machine. Every wait of the scenarios
    takes its limit from here."""
    return seconds * timeout_scale()


def pause(seconds):
    """Lets the program's frames go by for what takes `seconds` on a quiet machine. For input the program
    reads once a frame (where the pointer is, a held button) and must see before the next action; never
    a wait for a result."""
    time.sleep(limit(seconds))


# ---------------------------------------------------------------- fixture files

def png_bytes(width, height, pixel):
    """An 8-bit RGB PNG; pixel(x, y) gives an (r, g, b) tuple, or pass one tuple for a plain image."""
    colour = pixel if isinstance(pixel, tuple) else None
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        if colour:
            rows.extend(bytes(colour) * width)
        else:
            for x in range(width):
                rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixel))


def settings_text(tryb=1, screen_x=0, screen_y=0, map_index=0, shown=0, menu_page=0,
                  screen_x1=MENU_DESIGN_SIZE[0], screen_y1=MENU_DESIGN_SIZE[1]):
    return "\n".join(str(v) for v in (tryb, screen_x, screen_y, map_index, shown, menu_page, screen_x1, screen_y1)) + "\n"


class DataDir:
    """A working directory with a Files/ library: the bundled font and icons plus the given maps."""

    def __init__(self, root):
        self.root = root
        self.files = os.path.join(root, "Files")
        os.makedirs(os.path.join(self.files, "Names"))
        os.makedirs(os.path.join(self.files, "Maps"))
        for name in ("consola.ttf", "glob.png", "sett.png", "kosz.png", "edit.png"):
            shutil.copy(os.path.join(BUNDLED_FILES, name), self.files)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def add_map(self, name, width, height, points, colour=(200, 220, 240)):
        """points: list of (name, x, y). The image is plain `colour` unless colour is a function."""
        write_png(os.path.join(self.files, "Maps", name + ".png"), width, height, colour)
        self.write("Files/Names/%s.txt" % name, "".join("%s %d %d\n" % p for p in points))

    def add_bundled_map(self, name):
        """Copies one of the maps shipped in Files/ (image and points) and returns its points."""
        shutil.copy(os.path.join(BUNDLED_FILES, "Maps", name + ".png"), os.path.join(self.files, "Maps"))
        shutil.copy(os.path.join(BUNDLED_FILES, "Names", name + ".txt"), os.path.join(self.files, "Names"))
        tokens = self.read("Files/Names/%s.txt" % name).split()
        return [(tokens[i], int(tokens[i + 1]), int(tokens[i + 2])) for i in range(0, len(tokens) - 2, 3)]

    def write(self, relative, content):
        mode = "wb" if isinstance(content, bytes) else "w"
        with open(self.path(relative), mode) as out:
            out.write(content)

    def read(self, relative):
        with open(self.path(relative)) as f:
            return f.read()

    def read_bytes(self, relative):
        with open(self.path(relative), "rb") as f:
            return f.read()

    def exists(self, relative):
        return os.path.exists(self.path(relative))

    def settings_numbers(self):
        return [float(v) for v in self.read("Files/Settings.txt").split()]


def prepare_library(bundled_files, data_root):
    """Runs the tool that makes a data directory ready from the bundled library, as run.sh does before
    every start; returns its exit code and console output."""
    done = subprocess.run([PREPARE_LIBRARY, bundled_files, data_root], capture_output=True, text=True, timeout=limit(60))
    return done.returncode, done.stdout + done.stderr


def file_fingerprint(content):
    """64-bit FNV-1a of the bytes as 16 hex digits: how the bundled library's map-versions.txt names a file."""
    value = 0xcbf29ce484222325
    for byte in content:
        value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return "%016x" % value


def write_shipped_versions(bundled, versions):
    """Lists in the bundled library's map-versions.txt the given (map, image bytes, points bytes) as versions
    once shipped."""
    bundled.write("Files/map-versions.txt", "".join(
        "%s image %s\n%s points %s\n" % (name, file_fingerprint(image), name, file_fingerprint(points))
        for name, image, points in versions))


def file_tree(folder, skip=()):
    """Every folder and file under `folder` by relative path: 'folder' or the file's SHA-256."""
    entries = {}
    for where, folders, files in os.walk(folder):
        for name in folders:
            entries[os.path.relpath(os.path.join(where, name), folder)] = "folder"
        for name in files:
            path = os.path.join(where, name)
            with open(path, "rb") as f:
                entries[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return {path: entry for path, entry in entries.items() if path.split(os.sep)[0] not in skip}


def rand_values(count):
    """The C library's first `count` rand() values after srand(0), as every quiz-screen run draws them."""
    output = subprocess.run([RAND_SEQUENCE, str(count)], capture_output=True, text=True, check=True, timeout=limit(15))
    return [int(v) for v in output.stdout.split()]


def easy_quiz_order(point_count, rand_count=1000, rand_sequence=rand_values):
    """The order in which a run asks for the points when each is found at once and nothing else draws:
    the first target is rand() % N; after a point is found, draws repeat until a point not found comes up.
    rand_sequence(count) gives the C library's rand() values (they differ between C libraries)."""
    values = iter(rand_sequence(rand_count))
    target = next(values) % point_count
    order, found = [target], {target}
    while len(found) < point_count:
        while target in found:
            target = next(values) % point_count
        order.append(target)
        found.add(target)
    return order


# ---------------------------------------------------------------- X helpers

def xdotool(*args, check=True):
    result = subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True, timeout=limit(15))
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s failed: %s" % (" ".join(map(str, args)), result.stderr))
    return result.stdout


def answer_in_turn(map_window, names):
    """Types each name and Return, as a pupil answers: the first letter with Shift, the others as they
    come, Space for "_" (the quiz takes either)."""
    for name in names:
        map_window.key_with("Shift_L", name[0].lower())
        map_window.key(*["space" if c == "_" else c.lower() for c in name[1:]], "Return")


def wait_until(condition, timeout=WAIT_SECONDS, interval=0.05, what="condition"):
    deadline = time.monotonic() + limit(timeout)
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


def near_colour(actual, expected, tolerance=3):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


class Screenshot:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def crop(self, box):
        """The pixels inside box (left, top, right, bottom), row by row."""
        left, top, right, bottom = box
        return b"".join(self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3] for y in range(top, bottom))

    def save(self, path):
        subprocess.run(["convert", "-size", "%dx%d" % (self.width, self.height), "-depth", "8", "rgb:-", path],
                       input=self.rgb, check=True, timeout=limit(30))


class Window:
    def __init__(self, wid):
        self.wid = wid

    def geometry(self):
        """(x, y, width, height) of the window on the screen."""
        values = {}
        for line in xdotool("getwindowgeometry", "--shell", self.wid).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def size(self):
        return self.geometry()[2:]

    def is_viewable(self):
        result = subprocess.run(["xwininfo", "-id", str(self.wid)], capture_output=True, text=True, timeout=limit(15))
        return "IsViewable" in result.stdout

    def icon_start(self, count=2):
        """The first `count` numbers of the icon the window gave the window manager (width, height, then
        the pixels as 0xAARRGGBB, row by row), or None without one."""
        result = subprocess.run(["xprop", "-id", str(self.wid), "32c", "_NET_WM_ICON"], capture_output=True,
                                text=True, timeout=limit(15))
        _, _, values = result.stdout.partition("=")
        numbers = [v.strip() for v in values.split(",")[:count]]
        return tuple(int(v) for v in numbers) if len(numbers) == count and all(v.isdigit() for v in numbers) else None

    def icon_size(self):
        """(width, height) of the icon the window gave the window manager, or None without one."""
        return self.icon_start()

    def focus(self):
        xdotool("windowfocus", "--sync", self.wid)

    def move_mouse(self, x, y):
        xdotool("mousemove", "--window", self.wid, int(x), int(y))

    def click(self, x, y, button=1):
        """A press and release at (x, y) in the window's own pixels."""
        self.move_mouse(x, y)
        pause(0.05)
        xdotool("click", button)

    def press(self, x, y, button=1):
        self.move_mouse(x, y)
        pause(0.05)
        xdotool("mousedown", button)

    def release(self, button=1):
        xdotool("mouseup", button)

    def click_held(self, x, y, seconds=0.25, button=1):
        """A click held down for a moment, as a user's is: long enough for widgets that look at the held
        button once per frame to see it."""
        self.press(x, y, button)
        pause(seconds)
        self.release(button)

    def key(self, *keys):
        """Types keys (xdotool key names such as a, shift+a, Return) into the focused window."""
        self.focus()
        for k in keys:
            xdotool("key", "--delay", 30, k)
            pause(0.03)

    def key_with(self, modifiers, *keys):
        """Types keys while the modifier keys (xdotool names such as Shift_L or Control_L, one name or a
        list) are held down, so the program sees them held whenever it handles the keys."""
        modifiers = [modifiers] if isinstance(modifiers, str) else list(modifiers)
        self.focus()
        for modifier in modifiers:
            xdotool("keydown", modifier)
        try:
            for k in keys:
                xdotool("key", "--delay", 30, k)
                pause(0.03)
        finally:
            for modifier in reversed(modifiers):
                xdotool("keyup", modifier)

    def key_without_focus(self, key):
        """Sends one key to the window without giving it the focus (a synthetic event, as no user could):
        a sync point that leaves the focus where a scenario needs it."""
        xdotool("key", "--window", self.wid, key)

    def wait_for_size(self, size, what):
        wait_until(lambda: self.size() == tuple(size), what=what)

    def wait_for_colour(self, point, colour, what, timeout=WAIT_SECONDS):
        """Waits until the window's pixel at `point` has that colour; returns the screenshot that shows it.
        A helper reads the pixel about every millisecond, so a colour shown for a few frames only is seen
        even where a screenshot takes longer than those frames."""
        milliseconds = int(limit(timeout) * 1000)
        arguments = [self.wid, *point, *colour, 3, milliseconds]
        caught = subprocess.run([CATCH_COLOUR, *map(str, arguments)], capture_output=True,
                                timeout=milliseconds / 1000 + limit(30))
        if caught.returncode != 0:
            raise AssertionError("timed out waiting for %s (%s)" % (what, caught.stderr.decode() or caught.returncode))
        size, _, rgb = caught.stdout.partition(b"\n")
        width, height = map(int, size.split())
        return Screenshot(width, height, rgb)

    def act_and_wait_for_change(self, box, action, what):
        """Does action() and waits until the window's pixels inside box (left, top, right, bottom) differ
        from before it: a frame drawn after the program handled the action."""
        before = self.screenshot().crop(box)
        action()
        wait_until(lambda: self.screenshot().crop(box) != before, what=what)

    def move(self, x, y):
        """Moves the window to (x, y) on the screen, as dragging its title bar would."""
        xdotool("windowmove", "--sync", self.wid, int(x), int(y))

    def hold_key(self, key, seconds=0.3):
        self.focus()
        xdotool("keydown", key)
        pause(seconds)
        xdotool("keyup", key)

    def close_button(self):
        """What a window manager sends when the user presses the window's close button."""
        subprocess.run([SEND_WM_DELETE, str(self.wid)], check=True, capture_output=True, timeout=limit(15))

    def screenshot(self):
        _, _, width, height = self.geometry()
        rgb = subprocess.run(["import", "-window", str(self.wid), "-depth", "8", "rgb:-"],
                             capture_output=True, check=True, timeout=limit(30)).stdout
        return Screenshot(width, height, rgb)


def screen_region(x, y, width, height):
    """A screenshot of part of the screen, whatever windows lie there."""
    rgb = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=limit(30)).stdout
    return Screenshot(width, height, rgb)


def window_pid(wid):
    """The process id a window names (_NET_WM_PID), or None. SFML names it only under a window manager;
    Wine names it always."""
    result = subprocess.run(["xprop", "-id", str(wid), "_NET_WM_PID"], capture_output=True, text=True, timeout=limit(15))
    _, _, value = result.stdout.partition("=")
    return int(value) if value.strip().isdigit() else None


def find_windows(title, pid=None):
    """Visible windows of that title; with pid, only those of that process or naming no process."""
    output = xdotool("search", "--onlyvisible", "--name", "^%s$" % title, check=False)
    windows = [Window(int(w)) for w in output.split()]
    return [w for w in windows if pid is None or window_pid(w.wid) in (None, pid)]


def wait_for_display():
    """Waits until the X server of DISPLAY answers: one that is still starting refuses every client, and a
    program started then could not open its windows."""
    display = os.environ.get("DISPLAY", "")
    wait_until(lambda: subprocess.run(["xdpyinfo"], capture_output=True, timeout=limit(15)).returncode == 0,
               what="the X server %r to answer" % display)


def start_own_display():
    """Starts an X server for this process alone and points DISPLAY at it, so that scenarios can run side
    by side. The server writes its display number once it takes connections."""
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "2560x1600x24", "-nolisten",
                               "tcp", "-noreset"], pass_fds=(writing,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(writing)

    def stop_server():  # SIGTERM: the server removes its lock file and socket
        server.terminate()
        server.wait(limit(15))
    atexit.register(stop_server)
    with os.fdopen(reading) as announcement:
        if not select.select([announcement], [], [], limit(30))[0]:
            raise RuntimeError("Xvfb gave no display number")
        number = announcement.readline().strip()
    if not number:
        raise RuntimeError("Xvfb ended without a display (exit code %s)" % server.wait(limit(15)))
    os.environ["DISPLAY"] = ":" + number


# The letters of a Polish keyboard, each with its capital, as X names them.
POLISH_KEYSYMS = ["aogonek", "cacute", "eogonek", "lstroke", "nacute", "oacute", "sacute", "zacute", "zabovedot"]


def map_polish_letters():
    """Gives every Polish letter (and its capital, with Shift) a key of its own on the X server's keyboard for
    as long as the server runs. xdotool types a letter no key has by binding a spare key to it for a moment
    and unbinding it right after; a program that looks the key up later (a slow build, a busy machine) then
    gets no letter at all. Letters a key has already are left where they are."""
    try:
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError:
        return
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XStringToKeysym.restype = ctypes.c_ulong
    xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
    xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
    xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    xlib.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    xlib.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    xlib.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        return
    lowest, highest = ctypes.c_int(), ctypes.c_int()
    xlib.XDisplayKeycodes(display, ctypes.byref(lowest), ctypes.byref(highest))
    per_key = ctypes.c_int()
    count = highest.value - lowest.value + 1
    mapping = xlib.XGetKeyboardMapping(display, lowest.value, count, ctypes.byref(per_key))
    spare = [lowest.value + key for key in range(count)
             if not any(mapping[key * per_key.value + level] for level in range(per_key.value))]
    xlib.XFree(mapping)
    for name in POLISH_KEYSYMS:
        letter = xlib.XStringToKeysym(name.encode())
        if xlib.XKeysymToKeycode(display, letter) or not spare:
            continue
        capital = xlib.XStringToKeysym((name[0].upper() + name[1:]).encode())
        xlib.XChangeKeyboardMapping(display, spare.pop(), 2, (ctypes.c_ulong * 2)(letter, capital), 1)
    xlib.XCloseDisplay(display)


_display_keeper = None


def keep_display_open():
    """Holds one connection to the X server for the rest of the test run. An X server resets itself when
    its last client leaves, and a program started during that reset cannot open the display; between two
    scenarios the program under test is often the last client. With MAPOWNIK_OWN_DISPLAY set, the X server
    is one of this process's own, started first."""
    global _display_keeper
    if _display_keeper is None and os.environ.get("MAPOWNIK_OWN_DISPLAY"):
        start_own_display()
    if _display_keeper is None or _display_keeper.poll() is not None:
        wait_for_display()
        # Wine takes the keyboard's layout from the keys it knows and types the Polish letters of its
        # scenarios through keys bound for the moment (wine_program.open_editor_on).
        if not os.environ.get("MAPOWNIK_WINE"):
            map_polish_letters()
        _display_keeper = subprocess.Popen(["xprop", "-root", "-spy"], stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
        atexit.register(_display_keeper.kill)


# ---------------------------------------------------------------- the program under test

def program_environment(environment, fixed_order):
    """The environment a program under test runs in: this one, MAPOWNIK_SEED=0 unless the order is to come
    from the clock, and `environment`'s variables."""
    variables = dict(os.environ)
    variables.pop("MAPOWNIK_SEED", None)
    if fixed_order:
        variables["MAPOWNIK_SEED"] = "0"
    variables.update(environment or {})
    return variables


class Program:
    """The real binary running in a data directory, with its console output kept in a file."""

    def __init__(self, data, stdin_text=None, keep_stdin_open=False, environment=None, fixed_order=True):
        """stdin_text is the whole console input, unless keep_stdin_open lets console_input add more;
        environment holds variables to set or change for the program. With fixed_order the program's random
        draws are seeded with 0 (MAPOWNIK_SEED), so it asks the points in the order easy_quiz_order
        computes; without it, they are seeded from the clock as for a user."""
        self.data = data
        self.output_path = os.path.join(data.root, "console.out")
        self.errors_path = os.path.join(data.root, "console.err")
        stdin = subprocess.PIPE if stdin_text is not None or keep_stdin_open else subprocess.DEVNULL
        with open(self.output_path, "wb") as out, open(self.errors_path, "wb") as err:
            self.process = subprocess.Popen(self.command(), cwd=data.root, stdin=stdin, stdout=out, stderr=err,
                                            env=program_environment(environment, fixed_order),
                                            start_new_session=True)
        if stdin_text is not None:
            self.console_input(stdin_text, close=not keep_stdin_open)

    def command(self):
        """The command line that starts the program."""
        return [BINARY]

    def console_input(self, text, close=True):
        """Types `text` on the program's console; close=True then ends the console input."""
        self.process.stdin.write(text.encode())
        self.process.stdin.flush()
        if close:
            self.process.stdin.close()

    def window(self, title="Mapownik", timeout=WAIT_SECONDS, other_than=None):
        """The program's visible window of that title; with other_than, a window other than that one
        (for the next screen, whose window may carry the same title)."""
        def found():
            if not self.running():
                raise AssertionError("the program ended (exit code %s) while waiting for window %r; output: %r; errors: %r"
                                     % (self.process.returncode, title, self.output(), self.errors()))
            windows = [w for w in find_windows(title, self.window_owner())
                       if other_than is None or w.wid != other_than.wid]
            return windows[0] if windows else None
        window = wait_until(found, timeout, what="window " + title)
        pause(0.3)  # let the first frames be drawn
        # Every window is shown once when it is made; the menu window is then hidden until the end of the
        # set-up shows it again.
        wait_until(window.is_viewable, timeout, what="window %s shown for good" % title)
        return window

    def window_owner(self):
        """The process id the program's windows name: that of the process started."""
        return self.process.pid

    def has_window(self, title):
        return bool(find_windows(title, self.window_owner()))

    def output(self):
        with open(self.output_path, "rb") as f:
            return f.read().decode("latin-1")

    def errors(self):
        with open(self.errors_path, "rb") as f:
            return f.read().decode("latin-1")

    def wait_output(self, text, count=1, timeout=WAIT_SECONDS):
        """Waits until the console output holds `text` at least `count` times; returns the output."""
        return wait_until(lambda: self.output() if self.output().count(text) >= count else None, timeout,
                          what="%d x %r on the console" % (count, text))

    def wait_exit(self, timeout=WAIT_SECONDS):
        try:
            return self.process.wait(limit(timeout))
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end; output: %r; errors: %r" % (self.output(), self.errors()))

    def sanitizer_report(self):
        """The program's standard error when it holds an AddressSanitizer, LeakSanitizer or
        UndefinedBehaviorSanitizer report (only a sanitizer build writes them), else None."""
        errors = self.errors()
        markers = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
        return errors if any(marker in errors for marker in markers) else None

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(limit(10))


class EndToEndTest(unittest.TestCase):
    """Gives each test a fresh data directory and ends every program it started."""

    program_class = Program  # how the program under test is started

    def setUp(self):
        if not BINARY:
            self.skipTest("MAPOWNIK_BIN is not set")
        keep_display_open()
        self._roots = []
        self._programs = []
        self._sanitizer_reports = []
        self.data = self.fresh_data()

    def tearDown(self):
        xdotool("mouseup", 1, check=False)  # a button a failed scenario left down would swallow the next press
        self.end_programs()
        for root in self._roots:
            shutil.rmtree(root, ignore_errors=True)
        for report in self._sanitizer_reports:
            self.fail("sanitizer report:\n" + report)

    def fresh_data(self):
        """A new, separate data directory; it becomes self.data."""
        root = tempfile.mkdtemp(prefix="mapownik-e2e-")
        self._roots.append(root)
        self.data = DataDir(root)
        return self.data

    def end_programs(self):
        for program in self._programs:
            program.kill()
            report = program.sanitizer_report()
            if report:
                self._sanitizer_reports.append(report)
        self._programs = []

    def start(self, stdin_text=None, keep_stdin_open=False, environment=None, fixed_order=True):
        program = self.program_class(self.data, stdin_text, keep_stdin_open, environment, fixed_order)
        self._programs.append(program)
        return program

    def find_every_point_of_bundled_map(self, map_name):
        """Plays a bundled map alone through the easy quiz in a fresh data directory: every point is
        clicked where the map draws it, in the order asked, and must turn green; Escape then ends the
        program all right."""
        self.end_programs()  # a program an earlier failed subtest left open would cover this one's window
        self.fresh_data()
        points = self.data.add_bundled_map(map_name)
        self.data.write("Files/mapnames.txt", map_name + "\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1))
        program = self.start()
        map_window = program.window()
        for name, x, y in (points[i] for i in easy_quiz_order(len(points))):
            map_window.click(x, y)
            map_window.wait_for_colour((x, y), GREEN, "%s found on %s" % (name, map_name))
        map_window.key("Escape")
        self.assertEqual(program.wait_exit(), 0)

    def name_every_point_of_bundled_map(self, map_name):
        """Plays a bundled map alone through the hard quiz in a fresh data directory: every name asked is
        typed in turn, and the quiz must end with all of them right in the results file; Escape then ends
        the program all right. Returns the names in the order asked."""
        self.end_programs()  # a program an earlier failed subtest left open would cover this one's window
        self.fresh_data()
        points = self.data.add_bundled_map(map_name)
        self.data.write("Files/mapnames.txt", map_name + "\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=3))
        names = [points[i][0] for i in easy_quiz_order(len(points))]
        program = self.start()
        map_window = program.window()
        map_window.move_mouse(map_window.size()[0] // 2, 40)
        answer_in_turn(map_window, names)
        wait_until(lambda: self.data.exists("Files/Wyniki.txt"), what="the end of the quiz on " + map_name)
        result = self.data.read("Files/Wyniki.txt").splitlines()[1].split("\t")
        self.assertEqual((result[1], result[3], result[5]), (map_name, "100", str(len(points))), result)
        map_window.key("Escape")
        self.assertEqual(program.wait_exit(), 0)
        return names

    def assert_colour(self, actual, expected, tolerance=3, where=""):
        self.assertTrue(near_colour(actual, expected, tolerance), "colour %s is not %s %s" % (actual, expected, where))
