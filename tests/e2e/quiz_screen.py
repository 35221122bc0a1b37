"""Where the quiz screen's clickable texts lie (menu window at its 400 x 1000 design size, map window at
the image's size) and the colours it draws, for the quiz-screen scenarios."""

MENU_BUTTONS = {
    "Quiz latwy": (206, 58),
    "Tryb nauki": (205, 93),
    "Quiz trudny": (206, 128),
    "Pomin": (200, 168),
    "Zrestartuj": (208, 203),
    "Powtorka": (200, 248),
}
EMPTY_CONTROLS_SPOT = (200, 700)

RED = (255, 0, 0)
GREEN = (0, 255, 0)
ORANGE = (255, 153, 51)


def menu_toggle(map_width):
    """A spot on "Pokaz menu" / "Ukryj menu" in the map window's top right corner."""
    return map_width - 120, 28


def cross_centre(map_height):
    """The middle of the red X that a wrong typed answer shows."""
    return 450, map_height - 60
