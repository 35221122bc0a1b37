#pragma once
// Which rows of the map chooser are in view. The page shows whole rows, 35 design units apart from the
// first row's place at the top, down to "Powrot" and "Dodaj mapke"; with more maps than fit, it scrolls by
// whole rows: the wheel over the rows, and Up, Down, Page Up, Page Down, Home and End.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

inline constexpr int chooserRowSpacing = 35;
inline constexpr int chooserFirstRowTop = 10;
// Rows that one notch of the mouse wheel scrolls.
inline constexpr int chooserRowsPerWheelNotch = 3;

struct ChooserScroll {
    int rowCount = 0;     // the page's lines: maps and groups' headings
    int rowsFitting = 0;  // whole rows between the top of the page and the bottom links
    int firstRow = 0;     // the first row in view

    bool operator==(const ChooserScroll& other) const
    {
        return rowCount == other.rowCount && rowsFitting == other.rowsFitting && firstRow == other.firstRow;
    }
};

// The whole rows that fit above `rowsBottom` (menu design units), where the bottom links begin.
int chooserRowsFitting(float rowsBottom);

// A scroll of `rowCount` rows in the space above `rowsBottom`, moved just far enough to show `row`.
ChooserScroll chooserScrollShowing(int rowCount, float rowsBottom, int row);

// The first row moved by `rows` (down the catalogue when positive), kept where the view stays full: from 0
// to the row that shows the last map at the bottom.
void scrollChooserBy(ChooserScroll& scroll, int rows);

// As few rows as needed so that `row` is in view (nothing for a row outside the catalogue).
void scrollChooserToShow(ChooserScroll& scroll, int row);

// Up and Down scroll a row, Page Up and Page Down a view's worth, Home and End to either end; other keys
// do nothing.
void scrollChooserByKey(ChooserScroll& scroll, sf::Keyboard::Key key);

// A turn of the vertical wheel with the pointer at `designPoint`: acts only over the rows. `delta` is
// positive away from the user, which shows the rows above.
void scrollChooserByWheel(ChooserScroll& scroll, float delta, sf::Vector2f designPoint);

// The catalogue positions in view: [first, end).
struct ChooserRowRange {
    int first = 0;
    int end = 0;
};
ChooserRowRange chooserRowsInView(const ChooserScroll& scroll);

// How far up the rows are drawn and tested: the first row in view takes the place of the catalogue's first.
float chooserScrollShift(const ChooserScroll& scroll);

// The space of the rows in view, from the page's top down to the last whole row.
sf::FloatRect chooserRowsArea(const ChooserScroll& scroll);

// The scroll bar at the right edge of the rows' space: its track and the thumb that shows which part of
// the catalogue is in view. Only when not every row fits (`chooserNeedsScrollBar`).
struct ChooserScrollBar {
    sf::FloatRect track;
    sf::FloatRect thumb;
};
bool chooserNeedsScrollBar(const ChooserScroll& scroll);
ChooserScrollBar chooserScrollBar(const ChooserScroll& scroll);
