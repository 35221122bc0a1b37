"""Where the program draws what the end-to-end scenarios, the random session and the benchmark press or
look at, and the colours and times they wait for. Menu-window points are in the menu's 400 x 1000 design
space, map- and editor-window points in map-image pixels. Each value says which C++ it follows: change
them together."""

# ---------------------------------------------------------------- the menu window

MENU_DESIGN_SIZE = (400, 1000)  # menuDesignSize in library/settings.h

# The controls page: MenuWindowWidgets in menu/menu_widgets.cpp. A point inside each button's text.
MENU_BUTTONS = {
    "Quiz latwy": (206, 58),   # easyButton at (116, 40), character size 30
    "Tryb nauki": (205, 93),   # learnButton at (115.5, 75)
    "Quiz trudny": (206, 128),  # hardButton at (107.5, 110)
    "Pomin": (200, 168),       # skipButton, centred at y 150
    "Zrestartuj": (208, 203),  # restartButton at (118, 185)
    "Powtorka": (200, 248),    # reviewButton, centred at y 230
}
EMPTY_CONTROLS_SPOT = (200, 700)  # below the last scale row (base line 520), above the chooser link
MODE_TITLE_AREA = (0, 0, MENU_DESIGN_SIZE[0], 40)  # left, top, right, bottom of modeTitle: centred at y 0, size 28

# The scale rows: widthRow, heightRow and bothRow (label top, base line) in MenuWindowWidgets; ScaleRow
# puts the plus and minus bars at x 50 and 95, "100%" from x 122 and the entry box over x 200..370.
SCALE_ROWS = {"width": (285, 340), "height": (370, 425), "both": (465, 520)}
SCALE_CONTROLS_X = {"plus": 50, "minus": 95, "reset": 150, "box": 285}
SCALE_LABEL_COLOUR = (0, 238, 238)  # ScaleRow's label, character size 24


def scale_control(row, control):
    """A point on one control ("plus", "minus", "reset", "box") of a scale row ("width", "height", "both")."""
    return SCALE_CONTROLS_X[control], SCALE_ROWS[row][1]


def scale_label_band(row):
    """The pixel rows that the ink of a scale row's label covers."""
    top = SCALE_ROWS[row][0]
    return range(top + 3, top + 27)


# chooserLink "Przejdz do wyboru mapek" at (10, height - 35) and backLink "Powrot" at (10, height - 40),
# both character size 25 (MenuWindowWidgets): a point on both, and an area around the start of both.
PAGE_LINK = (60, 975)
PAGE_LINK_AREA = (10, 955, 110, 995)  # left, top, right, bottom

# The chooser page: makeChooserRows in menu/chooser_rows.cpp. Row i lies
# rowSpacing below row i - 1; its label stands labelDrop (2) below its row top.
CHOOSER_ROW_SPACING = 35
LABEL_LEFT, LABEL_TOP = 10, 10 + 2
ICON_TOP = 15
ICON_SIZE = 25  # Files/edit.png and Files/kosz.png
EDIT_ICON_LEFT = MENU_DESIGN_SIZE[0] - 70
BIN_LEFT = MENU_DESIGN_SIZE[0] - 40
ADD_MAP_LABEL = (285, 976)  # inside "Dodaj mapke" at (width - 175, height - 40 + 2), character size 25


def map_label(row):
    """A point on the label of catalogue entry `row`, however short its name (character size 28)."""
    return LABEL_LEFT + 8, LABEL_TOP + CHOOSER_ROW_SPACING * row + 18


def label_area(row):
    """Left, top, right and bottom of the start of row `row`'s label."""
    top = LABEL_TOP + CHOOSER_ROW_SPACING * row
    return LABEL_LEFT, top, LABEL_LEFT + 50, top + CHOOSER_ROW_SPACING


def edit_icon(row):
    """The centre of the edit icon of catalogue entry `row`."""
    return EDIT_ICON_LEFT + ICON_SIZE // 2, ICON_TOP + CHOOSER_ROW_SPACING * row + ICON_SIZE // 2


def bin_button(row):
    """The centre of the bin button of catalogue entry `row`."""
    return BIN_LEFT + ICON_SIZE // 2, edit_icon(row)[1]


def chooser_page_shown(shot):
    """Whether a screenshot of the menu window shows the chooser page: only there is the red "Powrot"
    drawn over the link area, and only the controls page draws the magenta "Przejdz do wyboru mapek"."""
    left, top = scaled(PAGE_LINK_AREA[:2], MENU_DESIGN_SIZE, (shot.width, shot.height))
    right, bottom = scaled(PAGE_LINK_AREA[2:], MENU_DESIGN_SIZE, (shot.width, shot.height))
    pixels = [shot.pixel(x, y) for y in range(int(top), int(bottom)) for x in range(int(left), int(right))]
    red = sum(1 for r, g, b in pixels if r > 200 and g < 80 and b < 80)
    magenta = sum(1 for r, g, b in pixels if r > 200 and g < 80 and b > 200)
    return red > magenta


# ---------------------------------------------------------------- the map window: MapWindowWidgets

def menu_toggle(map_width):
    """A point on "Pokaz menu" / "Ukryj menu", drawn at y 5 ending 15 pixels left of the right edge."""
    return map_width - 120, 28


def prompt_origin(map_height):
    """The top left of the prompt (promptText, character size 30), whose second line shows what is typed
    in the hard quiz."""
    return 50, map_height - 90


def cross_centre(map_height):
    """The middle of the red X that a wrong typed answer shows (makeCrossBar)."""
    return 450, map_height - 60


def hint_box(map_size):
    """Left, top, right and bottom of the hard quiz's hint, drawn at (495, height - 68) in character size 25."""
    width, height = map_size
    return 495, height - 68, width, height - 40


# The point markers (makePointMarker in quiz/point_markers.cpp): filled from 3 pixels left of and above the
# point to 3 right of and below it, in a 2-pixel outline.
MARKER_REACH = 3
MARKER_OUTLINE = 2

# The markers' colours: markerColour in quiz/marker_colour.cpp; orange (markedOrange in shared/design.h)
# is also the colour of the editor's point being named.
RED = (255, 0, 0)
GREEN = (0, 255, 0)
ORANGE = (255, 153, 51)
# A point the review does not ask (not due) is drawn paler: dimmedMarkerColour in quiz/marker_colour.cpp.
DIMMED_RED = (255, 170, 170)


# ---------------------------------------------------------------- the editor window: editor/editor_screen.cpp

def save_button(image_size):
    """A point inside "Zapisz mapke", drawn at (width - 180, height - 60) in character size 25."""
    return image_size[0] - 180 + 60, image_size[1] - 60 + 15


# ---------------------------------------------------------------- times

# "Dodaj mapke" acts only chooserCooldownAfterOpening (shared/design.h) = 20 frames after the chooser
# page opens, at TickPacer::ticksPerSecond (app/tick_pacer.h) = 60 frames a second.
CHOOSER_COOLDOWN_SECONDS = 20 / 60


# ---------------------------------------------------------------- from design space to window pixels

def scaled(point, design_size, window_size):
    """A point of a design space (the menu layout, or a map image) in the pixels of a window of that size."""
    return point[0] * window_size[0] / design_size[0], point[1] * window_size[1] / design_size[1]


def to_window(window, design_size, point):
    return scaled(point, design_size, window.size())
