"""The quiz as a pupil meets it: a new order of points every run, the prompt and the mark on screen in the
tick the target changes, typed answers that forgive case and Polish letters (typed in either window), a
wrong click that names the point clicked, and the review's points not due drawn paler. The program runs
with MAPOWNIK_TEST_HOOKS, so every message it shows in a window is also on its standard error."""

import time
import unittest

from harness import EndToEndTest, easy_quiz_order, near_colour, settings_text, wait_until, xdotool
from layout import DIMMED_RED, GREEN, MENU_BUTTONS, RED, prompt_origin

MAP_WIDTH, MAP_HEIGHT = 640, 400
MAP_COLOUR = (200, 220, 240)
HOOKS = {"MAPOWNIK_TEST_HOOKS": "1"}
# Clear of the score line, the menu toggle and the prompt.
POINTS = [("Lodz", 100, 200), ("Zielona_Gora", 250, 200), ("Opole", 400, 200), ("Gdynia", 550, 200)]
LODZ, ZIELONA_GORA, OPOLE = 0, 1, 2
TEN_POINTS = [("P%d" % i, 50 + 60 * i, 200) for i in range(10)]
PROMPT_BOX = (0, prompt_origin(MAP_HEIGHT)[1] - 5, MAP_WIDTH, MAP_HEIGHT - 40)  # left, top, right, bottom


def ink_in(shot, box):
    """Whether anything but the plain map lies in the box (left, top, right, bottom)."""
    left, top, right, bottom = box
    return any(not near_colour(shot.pixel(x, y), MAP_COLOUR, 10)
               for x in range(left, right, 2) for y in range(top, bottom, 2))


def asked_first(name):
    """POINTS with their names turned round so that `name` is the point a run with MAPOWNIK_SEED=0 asks
    first; the positions stay."""
    first = easy_quiz_order(len(POINTS))[0]
    names = [point[0] for point in POINTS]
    shift = names.index(name)
    return [(names[(i - first + shift) % len(POINTS)], x, y) for i, (_, x, y) in enumerate(POINTS)]


class QuizFeedback(EndToEndTest):
    def use_map(self, points):
        self.points = points
        self.data.add_map("Mapa", MAP_WIDTH, MAP_HEIGHT, points, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Mapa\n")

    def start_in_mode(self, tryb, shown=0, fixed_order=True):
        self.data.write("Files/Settings.txt", settings_text(tryb=tryb, shown=shown))
        self.program = self.start(environment=HOOKS, fixed_order=fixed_order)
        self.map = self.program.window()
        return self.map

    def position(self, point):
        return self.points[point][1:]

    def wait_found(self, point):
        self.map.wait_for_colour(self.position(point), GREEN, "%s found" % self.points[point][0])

    def wait_answered(self, point):
        """The hard quiz's marked point blinks green too: an answer is taken once the point is green and
        another point is the one marked."""
        def answered():
            shot = self.map.screenshot()
            others = [i for i, (_, x, y) in enumerate(self.points)
                      if i != point and not near_colour(shot.pixel(x, y), RED)]
            return near_colour(shot.pixel(*self.position(point)), GREEN) and len(others) == 1
        wait_until(answered, what="%s answered and the next point marked" % self.points[point][0])

    def end_run(self):
        self.map.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)

    def prompt_drawn(self):
        """The prompt's part of a screenshot once the prompt is drawn, else None."""
        shot = self.map.screenshot()
        return shot.crop(PROMPT_BOX) if ink_in(shot, PROMPT_BOX) else None

    def marked_point(self):
        """The point the hard quiz marks (orange or green while the others are red), once it is drawn."""
        def marked():
            shot = self.map.screenshot()
            shown = [i for i, (_, x, y) in enumerate(self.points) if not near_colour(shot.pixel(x, y), RED)]
            return shown if len(shown) == 1 else None
        return wait_until(marked, what="one point marked")[0]

    def test_runs_without_a_fixed_seed_ask_their_points_in_different_orders(self):
        self.use_map(TEN_POINTS)
        firsts = []
        for _ in range(5):
            self.start_in_mode(3, fixed_order=False)
            firsts.append(self.marked_point())
            self.end_run()
        self.assertGreater(len(set(firsts)), 1, "first points asked in five runs: %s" % firsts)

        self.start_in_mode(3)
        self.assertEqual(self.marked_point(), easy_quiz_order(len(TEN_POINTS))[0], "MAPOWNIK_SEED=0 fixes the order")

    def test_the_prompt_names_the_next_point_before_any_further_event_and_a_fast_press_scores_it(self):
        self.use_map(POINTS)
        first, second = easy_quiz_order(len(POINTS))[:2]
        self.start_in_mode(1)
        first_prompt = wait_until(self.prompt_drawn, what="the first prompt, drawn before any event")

        # The button stays down: no event follows the press until the new prompt is on the screen.
        self.map.press(*self.position(first))
        self.wait_found(first)
        wait_until(lambda: self.map.screenshot().crop(PROMPT_BOX) != first_prompt,
                   what="the prompt naming the next point with no event after the press")
        self.map.release()

        # A tap: the pointer moved and the button pressed and released at once.
        xdotool("mousemove", "--window", self.map.wid, *self.position(second), "click", 1)
        self.wait_found(second)
        self.assertNotIn("To jest", self.program.errors(), "no wrong click was counted")
        self.end_run()

    def test_polish_letters_and_capitals_count_for_the_name(self):
        self.use_map(asked_first("Lodz"))
        lodz = easy_quiz_order(len(POINTS))[0]
        for typed in ("łódź", "LODZ"):
            with self.subTest(typed=typed):
                self.start_in_mode(3)
                self.assertEqual(self.marked_point(), lodz)
                self.map.focus()
                xdotool("type", "--delay", 60, typed)
                self.map.key("Return")
                self.wait_answered(lodz)
                self.end_run()

    def test_letters_typed_into_the_menu_window_after_choosing_the_hard_quiz_reach_the_answer(self):
        self.use_map(POINTS)
        self.start_in_mode(1, shown=1)
        menu = self.program.window("Menu")
        wait_until(lambda: menu.geometry()[:2] == (MAP_WIDTH, 0), what="the menu beside the map window")
        menu.click(*MENU_BUTTONS["Quiz trudny"])
        marked = self.marked_point()
        name = self.points[marked][0]
        menu.key(*[letter.lower() if letter != "_" else "space" for letter in name], "Return")
        self.wait_answered(marked)
        self.end_run()

    def test_a_wrong_click_names_the_point_clicked_for_a_moment(self):
        self.use_map(asked_first("Lodz"))
        asked = easy_quiz_order(len(POINTS))[0]
        wrong = [name for name, _, _ in self.points].index("Zielona_Gora")
        self.start_in_mode(1)
        x, y = self.position(wrong)
        label_box = (max(0, x - 120), y - 50, min(MAP_WIDTH, x + 120), y - 12)
        wait_until(lambda: ink_in(self.map.screenshot(), PROMPT_BOX), what="the map window drawn")
        self.assertFalse(ink_in(self.map.screenshot(), label_box), "nothing above the point before the click")
        self.shown_text("prompt", "Nacisnij Lodz")
        self.map.click(x, y)
        self.program_notice("To jest Zielona Gora")
        wait_until(lambda: ink_in(self.map.screenshot(), label_box), what="the name above the point clicked")
        shown_at = time.monotonic()
        wait_until(lambda: not ink_in(self.map.screenshot(), label_box), what="the name gone again")
        self.assertGreater(time.monotonic() - shown_at, 0.3, "shown for about a second")
        self.assert_colour(self.map.screenshot().pixel(*self.position(asked)), RED, where="the asked point not found")
        self.end_run()

    def program_notice(self, text):
        self.shown_text("notice", text)

    def shown_text(self, kind, text):
        """Waits until the program has shown `text` (MAPOWNIK_TEST_HOOKS reports it on standard error)."""
        line = "%s: %s\n" % (kind, text)
        wait_until(lambda: line in self.program.errors(), what="%r on standard error" % line)

    def test_the_review_draws_the_points_not_due_paler(self):
        self.use_map(POINTS)
        today = time.strftime("%Y-%m-%d")
        self.data.write("Files/Pamiec.txt", "mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio\n"
                        "Mapa\tLodz\t2\t0\t1\t%s\nMapa\tOpole\t3\t3\t4\t%s\n" % (today, today))
        self.start_in_mode(4)
        shot = self.map.wait_for_colour(self.position(ZIELONA_GORA), DIMMED_RED,
                                        "Zielona Gora, never asked, drawn paler")
        self.assert_colour(shot.pixel(*self.position(LODZ)), RED, where="at Lodz, due")
        self.assert_colour(shot.pixel(*self.position(OPOLE)), DIMMED_RED, where="at Opole, due in four days")
        self.map.click(*self.position(LODZ))
        self.wait_found(LODZ)
        self.end_run()

    def test_with_nothing_due_the_review_says_when_the_next_point_falls_due(self):
        self.use_map(POINTS)
        today = time.strftime("%Y-%m-%d")
        cases = [("", "Nic do powtorki"),
                 ("Mapa\tLodz\t1\t1\t2\t%s\n" % today, "Nic do powtorki. Nastepna powtorka jutro"),
                 ("Mapa\tOpole\t3\t3\t3\t%s\n" % today, "Nic do powtorki. Nastepna powtorka za 2 dni")]
        for records, message in cases:
            with self.subTest(message=message):
                self.data.write("Files/Pamiec.txt", "mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio\n" + records)
                self.start_in_mode(4)
                self.shown_text("prompt", message)
                self.end_run()

    def test_names_are_shown_with_spaces_in_the_learning_mode(self):
        self.use_map(POINTS)
        self.start_in_mode(2)
        self.map.click(*self.position(ZIELONA_GORA))
        self.wait_found(ZIELONA_GORA)
        self.shown_text("prompt", "Zielona Gora")
        self.end_run()


if __name__ == "__main__":
    unittest.main()
