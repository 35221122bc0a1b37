"""Acts on the chooser page as a user does, for the scenarios that only need the act done."""

from harness import wait_until
from layout import MENU_DESIGN_SIZE, bin_button

# The right end of the message band above the links (design units; the menu at its design size).
MESSAGE_BAND = (MENU_DESIGN_SIZE[0] - 5, MENU_DESIGN_SIZE[1] - 125 + 3)


def delete_with_bin(menu, row):
    """A bin deletes on the second press: the first marks its row, which the page's message band shows."""
    before = menu.screenshot().pixel(*MESSAGE_BAND)
    menu.click_held(*bin_button(row))
    wait_until(lambda: menu.screenshot().pixel(*MESSAGE_BAND) != before, what="the bin asking for a second press")
    menu.click_held(*bin_button(row))
