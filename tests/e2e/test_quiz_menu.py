"""The menu window of the quiz screen: shown and hidden from the map window and by its close button,
switching modes with its buttons, docking beside the map window, and Escape ending the program."""

import unittest

from harness import EndToEndTest, pause, settings_text, wait_until, xdotool
from layout import EMPTY_CONTROLS_SPOT, GREEN, MENU_BUTTONS, MENU_DESIGN_SIZE, MODE_TITLE_AREA, RED, menu_toggle

MAP_WIDTH, MAP_HEIGHT = 500, 360
POINTS = [("Alfa", 100, 150), ("Beta", 300, 150)]


class MenuWindow(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.data.add_map("Plain", MAP_WIDTH, MAP_HEIGHT, POINTS)
        self.data.write("Files/mapnames.txt", "Plain\n")

    def start_with(self, **settings):
        """Starts the program; a menu window saved as shown is first waited for beside the map window
        (it appears at the desktop's corner, over the map window, until the first frames dock it)."""
        self.data.write("Files/Settings.txt", settings_text(**settings))
        self.program = self.start()
        map_window = self.program.window()
        if settings.get("shown"):
            menu = self.program.window("Menu")
            wait_until(lambda: menu.geometry()[:2] == (MAP_WIDTH, 0), what="the menu beside the map window")
        return map_window

    def menu_shown(self):
        return self.program.has_window("Menu")

    def show_alfa(self, map_window):
        """Clicks Alfa in the learning mode and waits until it is shown green: the program has then handled
        every event before the click, after its set-up."""
        alfa = POINTS[0][1:]
        map_window.click(*alfa)
        map_window.wait_for_colour(alfa, GREEN, "Alfa shown")

    def end_with_escape(self, map_window):
        map_window.key("Escape")
        self.assertEqual(self.program.wait_exit(), 0)
        return self.data.settings_numbers()

    def test_toggle_in_the_map_window_shows_and_hides_the_menu(self):
        map_window = self.start_with(tryb=2, shown=0)
        self.show_alfa(map_window)
        self.assertFalse(self.menu_shown())
        map_window.click(*menu_toggle(MAP_WIDTH))
        wait_until(self.menu_shown, what="the menu window to show")
        map_window.click(*menu_toggle(MAP_WIDTH))
        wait_until(lambda: not self.menu_shown(), what="the menu window to hide")
        self.assertTrue(self.program.running())
        self.assertEqual(self.end_with_escape(map_window)[4], 0)

    def test_close_button_only_hides_the_menu_and_the_choice_is_saved(self):
        map_window = self.start_with(tryb=2, shown=1)
        menu = self.program.window("Menu")
        menu.close_button()
        wait_until(lambda: not self.menu_shown(), what="the menu window to hide")
        self.show_alfa(map_window)
        self.assertEqual(self.end_with_escape(map_window)[4], 0)

    def test_menu_shown_at_the_end_opens_again_at_the_next_start(self):
        map_window = self.start_with(shown=0)
        map_window.click(*menu_toggle(MAP_WIDTH))
        wait_until(self.menu_shown, what="the menu window to show")
        self.assertEqual(self.end_with_escape(map_window)[4], 1)
        self.program = self.start()
        self.program.window("Menu")

    def test_mode_buttons_switch_the_mode_that_is_saved(self):
        cases = [("Tryb nauki", 1, 2), ("Quiz trudny", 1, 3), ("Quiz latwy", 3, 1)]
        for button, before, after in cases:
            with self.subTest(button=button):
                map_window = self.start_with(tryb=before, shown=1)
                self.program.window("Menu").click(*MENU_BUTTONS[button])
                self.assertEqual(self.end_with_escape(map_window)[0], after)

    def test_restart_in_the_learning_mode_turns_the_shown_point_red_again(self):
        map_window = self.start_with(tryb=2, shown=1)
        self.show_alfa(map_window)
        self.program.window("Menu").click(*MENU_BUTTONS["Zrestartuj"])
        map_window.wait_for_colour(POINTS[0][1:], RED, "Alfa red after the restart")
        self.assertEqual(self.end_with_escape(map_window)[0], 2)

    def test_menu_docks_beside_the_map_window_and_follows_it(self):
        map_window = self.start_with(shown=1)
        menu = self.program.window("Menu")
        map_window.move(120, 80)
        wait_until(lambda: menu.geometry()[:2] == (120 + MAP_WIDTH, 80), what="the menu to follow")

    def test_skip_suspends_docking_until_a_press_on_no_button(self):
        map_window = self.start_with(tryb=2, shown=1)
        menu = self.program.window("Menu")
        menu.click(*MENU_BUTTONS["Pomin"])
        map_window.move(60, 40)
        self.show_alfa(map_window)
        self.assertEqual(menu.geometry()[:2], (MAP_WIDTH, 0))
        menu.click(*EMPTY_CONTROLS_SPOT)
        wait_until(lambda: menu.geometry()[:2] == (60 + MAP_WIDTH, 40), what="docking to resume")

    def test_left_control_shift_return_restores_the_menus_design_size(self):
        map_window = self.start_with(shown=1, screen_x1=300, screen_y1=700)
        menu = self.program.window("Menu")
        menu.wait_for_size((300, 700), "the menu window at its saved size")
        menu.key_with(["Control_L", "Shift_L"], "Return")
        menu.wait_for_size(MENU_DESIGN_SIZE, "the menu window at its design size")
        self.assertEqual(self.end_with_escape(map_window)[6:8], list(MENU_DESIGN_SIZE))

    def test_escape_held_while_the_mouse_moves_over_the_map_ends_the_program(self):
        map_window = self.start_with(tryb=2, shown=1)
        menu = self.program.window("Menu")
        menu.focus()
        menu.move_mouse(200, 500)
        # The map window's loss of focus and the pointer leaving it are map-window events: they must be
        # handled before Escape goes down.
        pause(0.5)
        xdotool("keydown", "Escape")  # the key press goes to the menu window, which ignores it
        try:
            menu.move_mouse(200, 600)
            # A mode change that shows in the menu window: its events, the moves before it too, were handled.
            menu.act_and_wait_for_change(MODE_TITLE_AREA, lambda: menu.click(*MENU_BUTTONS["Quiz trudny"]),
                                         what="the hard quiz's title")
            self.assertTrue(self.program.running())
            map_window.move_mouse(200, 200)
            self.assertEqual(self.program.wait_exit(), 0)
        finally:
            xdotool("keyup", "Escape")
        self.assertEqual(self.data.settings_numbers(), [3, MAP_WIDTH, MAP_HEIGHT, 0, 1, 0, *MENU_DESIGN_SIZE])

if __name__ == "__main__":
    unittest.main()
