"""What the program keeps of the quizzes played: the results file with a line for every finished quiz and
the end message's second line; the memory of the points, the review mode "Powtorka" that asks a missed
point first, and a deleted map's records."""

import unittest

from chooser_actions import delete_with_bin
from harness import EndToEndTest, easy_quiz_order, pause, settings_text, wait_until
from layout import DIMMED_RED, GREEN, MENU_BUTTONS, RED, map_label

MAP_WIDTH, MAP_HEIGHT = 640, 400
MAP_COLOUR = (200, 220, 240)
# Clear of the score line, the menu toggle, the prompt and the restart area (the rectangle of "Zrestartuj").
POINTS = [("Alfa", 100, 260), ("Beta", 250, 260), ("Gamma", 400, 260), ("Delta", 550, 260)]
# Right of where the end message's "Twoj wynik: 100%" ends, on its note's line "Czas: ... Najlepszy wynik: ...".
NOTE_AREA = [(x, y) for x in range(360, 600, 3) for y in range(MAP_HEIGHT - 45, MAP_HEIGHT - 12, 2)]
RESULTS_HEADER = "data\tmapa\ttryb\twynik (%)\tczas (s)\tpunkty"
MEMORY_HEADER = "mapa\tpunkt\tpytany\tod razu\tpudelko\tostatnio"
MEMORY_JOURNAL = "Files/Pamiec-dziennik.txt"


def near(colour, expected):
    return all(abs(a - e) <= 3 for a, e in zip(colour, expected))


def find_in_turn(map_window, order):
    """Clicks the points in the order asked, each once the one before has turned green: the next point is
    asked from the frame after a point is found."""
    for point in order:
        _, x, y = POINTS[point]
        map_window.click(x, y)
        wait_until(lambda: near(map_window.screenshot().pixel(x, y), GREEN), what=POINTS[point][0] + " found")


class Results(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Cztery", MAP_WIDTH, MAP_HEIGHT, POINTS, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Cztery\n")
        self.data.write("Files/Settings.txt", settings_text(tryb=1))

    def text_in_note_area(self):
        shot = self.map.screenshot()
        return any(not near(shot.pixel(x, y), MAP_COLOUR) for x, y in NOTE_AREA)

    def play_easy_quiz(self):
        self.program = self.start()
        self.map = self.program.window()
        find_in_turn(self.map, easy_quiz_order(len(POINTS)))

    def result_lines(self):
        return self.data.read("Files/Wyniki.txt").splitlines()

    def test_an_easy_quiz_played_to_the_end_leaves_its_line_and_the_note_under_the_end_message(self):
        self.play_easy_quiz()
        wait_until(lambda: self.data.exists("Files/Wyniki.txt"), what="the results file")
        lines = self.result_lines()
        self.assertEqual(lines[0], RESULTS_HEADER)
        self.assertEqual(len(lines), 2, lines)
        date_time, name, mode, percentage, seconds, points = lines[1].split("\t")
        self.assertRegex(date_time, r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
        self.assertEqual((name, mode, percentage, points), ("Cztery", "Quiz latwy", "100", "4"))
        self.assertLess(int(seconds), 60)
        wait_until(self.text_in_note_area, what="the end message's second line")

        self.map.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(len(self.result_lines()), 2, "one line for one finished quiz")

    def test_a_second_quiz_appends_its_line_to_the_old_ones(self):
        old = "2026-12-01 08:00:00\tCztery\tQuiz latwy\t62.5\t30\t4\nnot a result\n"
        self.data.write("Files/Wyniki.txt", RESULTS_HEADER + "\n" + old)
        self.play_easy_quiz()
        wait_until(lambda: len(self.result_lines()) == 4, what="the new line")
        self.assertEqual("\n".join(self.result_lines()[:3]) + "\n", RESULTS_HEADER + "\n" + old)


class Review(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Cztery", MAP_WIDTH, MAP_HEIGHT, POINTS, MAP_COLOUR)
        self.data.write("Files/mapnames.txt", "Cztery\n")

    def start_in_mode(self, tryb, shown=0):
        self.data.write("Files/Settings.txt", settings_text(tryb=tryb, shown=shown))
        self.program = self.start()
        self.map = self.program.window()

    def click_point(self, point):
        _, x, y = POINTS[point]
        self.map.click(x, y)

    def marker(self, point):
        _, x, y = POINTS[point]
        return self.map.screenshot().pixel(x, y)

    def end_run(self):
        self.map.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)

    def memory_lines(self):
        return self.data.read("Files/Pamiec.txt").splitlines()

    def journal_lines(self):
        return self.data.read(MEMORY_JOURNAL).splitlines() if self.data.exists(MEMORY_JOURNAL) else []

    def miss_then_find_all(self):
        """The easy quiz: a miss on the first point asked, then every point found in turn; the missed one."""
        order = easy_quiz_order(len(POINTS))
        missed = order[0]
        self.start_in_mode(1)
        wait_until(lambda: near(self.marker(missed), RED), what="the map drawn")
        self.click_point((missed + 1) % len(POINTS))
        pause(0.3)  # the miss is counted before the asked point is found
        find_in_turn(self.map, order)
        return missed

    def test_a_point_missed_in_the_easy_quiz_is_asked_first_in_the_review(self):
        missed = self.miss_then_find_all()
        wait_until(lambda: self.data.exists("Files/Wyniki.txt"), what="the end of the quiz")
        self.end_run()
        self.assertFalse(self.data.exists(MEMORY_JOURNAL), "the journal is folded into the memory file at the end")
        lines = self.memory_lines()
        self.assertEqual(lines[0], MEMORY_HEADER)
        boxes = {fields[1]: fields[2:5] for fields in (line.split("\t") for line in lines[1:])}
        self.assertEqual(len(boxes), len(POINTS), lines)
        for point, (name, _, _) in enumerate(POINTS):
            self.assertEqual(boxes[name], ["1", "0", "1"] if point == missed else ["1", "1", "2"], name)

        self.start_in_mode(1, shown=1)
        self.program.window("Menu").click(*MENU_BUTTONS["Powtorka"])
        self.click_point(missed)
        wait_until(lambda: near(self.marker(missed), GREEN), what="the missed point asked first and found")
        for point in range(len(POINTS)):
            if point != missed:
                self.assert_colour(self.marker(point), DIMMED_RED, where="at %s, not due today" % POINTS[point][0])
        self.end_run()
        self.assertEqual(self.data.settings_numbers()[0], 4, "the review is stored as mode 4")
        boxes = {line.split("\t")[1]: line.split("\t")[2:5] for line in self.memory_lines()[1:]}
        for point, (name, _, _) in enumerate(POINTS):
            self.assertEqual(boxes[name], ["2", "1", "2"] if point == missed else ["1", "1", "2"], name)

    def test_the_answers_of_a_killed_run_are_read_from_the_journal_and_folded_in_at_the_next_end(self):
        missed = self.miss_then_find_all()
        wait_until(lambda: len(self.journal_lines()) == len(POINTS), what="every answer in the journal")
        self.assertFalse(self.data.exists("Files/Pamiec.txt"), "no answer rewrites the memory file")
        self.program.kill()

        self.start_in_mode(4)
        self.click_point(missed)
        wait_until(lambda: near(self.marker(missed), GREEN), what="the missed point, known from the journal, asked")
        self.end_run()
        self.assertFalse(self.data.exists(MEMORY_JOURNAL), "the journal is folded into the memory file at the end")
        lines = self.memory_lines()
        self.assertEqual(lines[0], MEMORY_HEADER)
        boxes = {fields[1]: fields[2:5] for fields in (line.split("\t") for line in lines[1:])}
        for name, _, _ in POINTS:
            self.assertEqual(boxes[name], ["2", "1", "2"] if name == POINTS[missed][0] else ["1", "1", "2"], name)

    def test_with_nothing_due_the_review_asks_nothing(self):
        self.start_in_mode(4)
        for point in range(len(POINTS)):
            self.click_point(point)
        pause(0.3)
        for point in range(len(POINTS)):
            self.assert_colour(self.marker(point), DIMMED_RED, where="at %s, not due" % POINTS[point][0])
        self.end_run()
        self.assertFalse(self.data.exists("Files/Pamiec.txt"))
        self.assertEqual(self.data.settings_numbers()[0], 4)


class OnTheChooser(EndToEndTest):
    """Two maps, A and B, with the chooser page open on B."""

    def start_on_chooser(self, library_file, content):
        for name in ("A", "B"):
            self.data.add_map(name, 500, 300, [("P", 400, 250)])
        self.data.write("Files/mapnames.txt", "A\nB\n")
        self.data.write(library_file, content)
        self.data.write("Files/Settings.txt", settings_text(tryb=1, map_index=1, shown=1, menu_page=1))
        self.program = self.start()
        self.program_window = self.program.window()
        return self.program.window("Menu")

    def test_deleting_a_map_in_the_chooser_removes_its_records(self):
        menu = self.start_on_chooser("Files/Pamiec.txt", MEMORY_HEADER + "\nA\tP\t2\t1\t2\t2026-12-16\n"
                                                                      "B\tP\t3\t3\t4\t2026-12-15\n")
        menu.focus()
        delete_with_bin(menu, 0)
        wait_until(lambda: self.data.read("Files/mapnames.txt") == "B\n", what="map A deleted")
        self.assertEqual(self.data.read("Files/Pamiec.txt"), MEMORY_HEADER + "\nB\tP\t3\t3\t4\t2026-12-15\n")

    @staticmethod
    def text_before_icons(menu, row):
        shot = menu.screenshot()
        top = 15 + 35 * row
        return any(max(shot.pixel(x, y)) < 200 for x in range(250, 322) for y in range(top, top + 25))

    def test_a_played_map_shows_its_best_result_on_its_chooser_row_and_an_unplayed_one_nothing(self):
        menu = self.start_on_chooser("Files/Wyniki.txt",
                                     RESULTS_HEADER + "\n2026-12-01 08:00:00\tA\tQuiz latwy\t92\t30\t1\n"
                                                      "2026-12-01 08:00:00\tB\tQuiz trudny\t100\t30\t1\n")
        wait_until(lambda: self.text_before_icons(menu, 0), what="A's best result")
        self.assertFalse(self.text_before_icons(menu, 1), "B was never played in the easy quiz")

    def test_a_quiz_finished_in_the_map_window_shows_its_result_on_the_chooser_at_once(self):
        menu = self.start_on_chooser("Files/Wyniki.txt", RESULTS_HEADER + "\n")
        map_window = self.program_window
        wait_until(lambda: not self.text_before_icons(menu, 1), what="B without a result")
        map_window.click(400, 250)  # B's only point: the quiz ends; the pointer stays over the map window
        wait_until(lambda: len(self.data.read("Files/Wyniki.txt").splitlines()) == 2, what="the result recorded")
        wait_until(lambda: self.text_before_icons(menu, 1), what="B's new best result drawn")
        self.assertFalse(self.text_before_icons(menu, 0))

    def test_a_switch_of_maps_keeps_every_best_result_and_folds_the_answers_of_the_run_that_ended(self):
        menu = self.start_on_chooser("Files/Wyniki.txt",
                                     RESULTS_HEADER + "\n2026-12-01 08:00:00\tA\tQuiz latwy\t92\t30\t1\n")
        map_window = self.program_window
        wait_until(lambda: self.text_before_icons(menu, 0), what="A's best result from the file")
        map_window.click(400, 250)  # B's only point: the quiz ends
        wait_until(lambda: self.text_before_icons(menu, 1), what="B's new best result drawn")
        self.assertTrue(self.data.exists(MEMORY_JOURNAL), "the answer waits in the journal")
        self.assertFalse(self.data.exists("Files/Pamiec.txt"))

        menu.focus()
        menu.click_held(*map_label(0))
        self.program.window(other_than=map_window)
        new_menu = self.program.window("Menu", other_than=menu)
        wait_until(lambda: self.text_before_icons(new_menu, 0) and self.text_before_icons(new_menu, 1),
                   what="both best results on the chooser of the new run")
        self.assertFalse(self.data.exists(MEMORY_JOURNAL), "the journal folded when the run ended")
        self.assertRegex(self.data.read("Files/Pamiec.txt"), r"^%s\nB\tP\t1\t1\t2\t\d{4}-\d\d-\d\d\n$" % MEMORY_HEADER)

if __name__ == "__main__":
    unittest.main()
