"""The Windows program keeps a pupil from locking themselves out and forgives typed answers: a press on a
map's bin only asks, a second press on the same bin deletes; a typed scale that would make the map window
larger than the screen is refused with the in-window message and never saved; the hard quiz takes an
answer whatever its case, with spaces for "_" and Polish letters for their base letters. The program runs
with MAPOWNIK_TEST_HOOKS, so every message it shows in a window is also on its standard error."""

import re
import unittest

from harness import easy_quiz_order, near_colour, settings_text, wait_until, xdotool
from layout import GREEN, MENU_DESIGN_SIZE, RED, bin_button, scale_control, to_window
from wine_program import (PRESS_ATTEMPTS, WineTest, act_on_menu, end_with_escape, msvcrt_rand_values, setUpModule,  # noqa: F401
                          tearDownModule, type_slowly_where_no_key_has_it)

HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}
MAP_SIZE = (600, 300)
CONFIRM_NOTICE = "notice: Na pewno? Kliknij kosz jeszcze raz\n"
REFUSAL = re.compile(r"notice: Tej skali nie da sie ustawic: / okno moze miec od 1 x 1 / do (\d+) x (\d+) pikseli\n")
SCALED_MAP_SIZE = (1000, 300)  # 505 % of it is wider and higher than the test screen
BOTH_BOX = scale_control("both", "box")
QUIZ_POSITIONS = [(100, 150), (250, 150), (400, 150), (500, 150)]  # clear of the score line and the prompt
HARD_QUIZ = 3
MAP_COLOUR = (200, 220, 240)
ANSWER_BOX = (50, MAP_SIZE[1] - 50, 250, MAP_SIZE[1] - 15)  # left, top, right, bottom of the typed answer's line
CARET_INK = 100  # at most this many pixels of the answer's line differ from the map with only the caret there


def screen_size():
    width, height = xdotool("getdisplaygeometry").split()
    return int(width), int(height)


def names_asked_in_order(names):
    """The quiz map's points, named so that a run with MAPOWNIK_SEED=0 asks `names` first, in that order."""
    order = easy_quiz_order(len(QUIZ_POSITIONS), rand_sequence=msvcrt_rand_values)
    rest = iter("Opole Gdynia Lublin".split())
    named = {point: name for point, name in zip(order, names)}
    return [(named.get(point) or next(rest), x, y) for point, (x, y) in enumerate(QUIZ_POSITIONS)], order


def answer_ink(window):
    """How many pixels of the typed answer's line differ from the plain map."""
    shot = window.screenshot()
    left, top, right, bottom = ANSWER_BOX
    return sum(not near_colour(shot.pixel(x, y), MAP_COLOUR, 40) for x in range(left, right) for y in range(top, bottom))


def give_the_answer_the_keys(window):
    """Gives the map window the keyboard. Wine hands it over some time after the X focus moved, and a key
    typed before that is lost: a probe is typed until it shows in the answer, then taken out again."""
    for attempt in range(PRESS_ATTEMPTS):
        window.focus()
        xdotool("type", "--delay", 20, "WW")
        try:
            wait_until(lambda: answer_ink(window) > CARET_INK * 2, timeout=5, what="the probe typed into the answer")
            break
        except AssertionError:
            if attempt == PRESS_ATTEMPTS - 1:
                raise
    xdotool("key", "--delay", 20, *["BackSpace"] * (2 * PRESS_ATTEMPTS))
    wait_until(lambda: answer_ink(window) <= CARET_INK, what="the probe taken out of the answer")


class GuardsUnderWine(WineTest):
    def map_files(self, name):
        return self.data.exists("Files/Maps/%s.png" % name), self.data.exists("Files/Names/%s.txt" % name)

    def test_one_bin_press_deletes_nothing_and_a_second_press_on_the_same_bin_deletes(self):
        for name in "ABC":
            self.data.add_map(name, MAP_SIZE[0], MAP_SIZE[1], [("P", 300, 150)])
        self.data.write("Files/mapnames.txt", "A\nB\nC\n")
        self.data.write("Files/Settings.txt", settings_text(shown=1, menu_page=1))
        program, _ = self.start_settled(MAP_SIZE, menu_shown=True, environment=HOOKS)
        menu = program.window("Menu")
        press_c_bin = lambda: menu.click_held(*to_window(menu, MENU_DESIGN_SIZE, bin_button(2)))  # noqa: E731

        act_on_menu(program, press_c_bin, lambda: CONFIRM_NOTICE in program.errors(), "the bin asking again")
        self.assertEqual(self.map_files("C"), (True, True))
        self.assertEqual(self.data.read("Files/mapnames.txt"), "A\nB\nC\n")
        self.assertTrue(program.running())

        act_on_menu(program, press_c_bin, lambda: self.map_files("C") == (False, False), "map C deleted",
                    focused=True)
        wait_until(lambda: self.data.read("Files/mapnames.txt") == "A\nB\n", what="C gone from the catalogue")
        self.assertEqual(self.map_files("B"), (True, True))

    def test_a_typed_scale_beyond_the_screen_is_refused_in_the_window_and_not_saved(self):
        self.data.add_map("Plain", SCALED_MAP_SIZE[0], SCALED_MAP_SIZE[1], [("A", 50, 50)])
        self.data.write("Files/mapnames.txt", "Plain\n")
        self.data.write("Files/Settings.txt", settings_text(screen_x=SCALED_MAP_SIZE[0], screen_y=SCALED_MAP_SIZE[1],
                                                            shown=1))
        program, map_window = self.start_settled(SCALED_MAP_SIZE, menu_shown=True, environment=HOOKS)
        menu = program.window("Menu")

        def type_505():
            menu.click(*to_window(menu, MENU_DESIGN_SIZE, BOTH_BOX))
            menu.key("5", "0", "5", "Return")

        act_on_menu(program, type_505, lambda: REFUSAL.search(program.errors()), "the refusal in the menu window")
        room = tuple(map(int, REFUSAL.search(program.errors()).groups()))
        screen = screen_size()
        # The room is the screen's usable area, less the window's frame once Windows has measured it.
        self.assertTrue(screen[0] - 100 <= room[0] <= screen[0] and screen[1] - 100 <= room[1] <= screen[1],
                        "room %s on a %s screen" % (room, screen))
        self.assertEqual(map_window.size(), SCALED_MAP_SIZE)
        self.assertEqual(end_with_escape(program, map_window), 0)
        self.assertEqual(self.data.settings_numbers()[1:3], list(SCALED_MAP_SIZE))

    def test_the_hard_quiz_takes_answers_whatever_their_case_spaces_and_polish_letters(self):
        for typed in (("łódź", "ZIELONA GORA"), ("LODZ", "zielona_góra")):
            with self.subTest(typed=typed):
                points, order = names_asked_in_order(["Lodz", "Zielona_Gora"])
                self.fresh_data()
                self.data.add_map("Mapa", MAP_SIZE[0], MAP_SIZE[1], points, MAP_COLOUR)
                self.data.write("Files/mapnames.txt", "Mapa\n")
                self.data.write("Files/Settings.txt", settings_text(tryb=HARD_QUIZ))
                program, map_window = self.start_settled(MAP_SIZE, environment=HOOKS)
                give_the_answer_the_keys(map_window)
                for answer, point, next_point in zip(typed, order, order[1:]):
                    type_slowly_where_no_key_has_it(answer)
                    xdotool("key", "Return")
                    # The point asked next is marked (orange or green) once the answer is taken.
                    wait_until(lambda: not near_colour(map_window.screenshot().pixel(*QUIZ_POSITIONS[next_point]), RED),
                               what="%r taken for %s" % (answer, points[point][0]))
                    self.assert_colour(map_window.screenshot().pixel(*QUIZ_POSITIONS[point]), GREEN,
                                       where="at %s, found" % points[point][0])
                program.kill()


if __name__ == "__main__":
    unittest.main()
