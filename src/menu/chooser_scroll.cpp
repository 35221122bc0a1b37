#include "menu/chooser_scroll.h"

#include "library/settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float scrollBarWidth = 4.f;
constexpr float shortestThumb = 10.f;

int lastFirstRow(const ChooserScroll& scroll)
{
    return std::max(0, scroll.rowCount - scroll.rowsFitting);
}

void scrollChooserTo(ChooserScroll& scroll, int firstRow)
{
    scroll.firstRow = std::clamp(firstRow, 0, lastFirstRow(scroll));
}

}  // namespace

int chooserRowsFitting(float rowsBottom)
{
    const float space = rowsBottom - static_cast<float>(chooserFirstRowTop);
    return space > 0.f ? static_cast<int>(space / static_cast<float>(chooserRowSpacing)) : 0;
}

ChooserScroll chooserScrollShowing(int rowCount, float rowsBottom, int row)
{
    ChooserScroll scroll;
    scroll.rowCount = rowCount;
    scroll.rowsFitting = chooserRowsFitting(rowsBottom);
    scrollChooserToShow(scroll, row);
    return scroll;
}

void scrollChooserBy(ChooserScroll& scroll, int rows)
{
    scrollChooserTo(scroll, scroll.firstRow + rows);
}

void scrollChooserToShow(ChooserScroll& scroll, int row)
{
    if (row < 0 || row >= scroll.rowCount || scroll.rowsFitting == 0)
        return;
    if (row < scroll.firstRow)
        scrollChooserTo(scroll, row);
    else if (row >= scroll.firstRow + scroll.rowsFitting)
        scrollChooserTo(scroll, row - scroll.rowsFitting + 1);
}

void scrollChooserByKey(ChooserScroll& scroll, sf::Keyboard::Key key)
{
    switch (key) {
    case sf::Keyboard::Up:
        scrollChooserBy(scroll, -1);
        break;
    case sf::Keyboard::Down:
        scrollChooserBy(scroll, 1);
        break;
    case sf::Keyboard::PageUp:
        scrollChooserBy(scroll, -scroll.rowsFitting);
        break;
    case sf::Keyboard::PageDown:
        scrollChooserBy(scroll, scroll.rowsFitting);
        break;
    case sf::Keyboard::Home:
        scrollChooserTo(scroll, 0);
        break;
    case sf::Keyboard::End:
        scrollChooserTo(scroll, lastFirstRow(scroll));
        break;
    default:
        break;
    }
}

void scrollChooserByWheel(ChooserScroll& scroll, float delta, sf::Vector2f designPoint)
{
    if (!chooserRowsArea(scroll).contains(designPoint))
        return;
    scrollChooserBy(scroll, -static_cast<int>(std::lround(delta * chooserRowsPerWheelNotch)));
}

ChooserRowRange chooserRowsInView(const ChooserScroll& scroll)
{
    const int first = std::clamp(scroll.firstRow, 0, scroll.rowCount);
    return {first, std::min(scroll.rowCount, first + scroll.rowsFitting)};
}

float chooserScrollShift(const ChooserScroll& scroll)
{
    return static_cast<float>(chooserRowSpacing * chooserRowsInView(scroll).first);
}

sf::FloatRect chooserRowsArea(const ChooserScroll& scroll)
{
    return {0.f, 0.f, static_cast<float>(menuDesignSize.x),
            static_cast<float>(chooserFirstRowTop + chooserRowSpacing * scroll.rowsFitting)};
}

bool chooserNeedsScrollBar(const ChooserScroll& scroll)
{
    return scroll.rowCount > scroll.rowsFitting && scroll.rowsFitting > 0;
}

ChooserScrollBar chooserScrollBar(const ChooserScroll& scroll)
{
    ChooserScrollBar bar;
    const float top = static_cast<float>(chooserFirstRowTop);
    const float height = static_cast<float>(chooserRowSpacing * scroll.rowsFitting);
    bar.track = {static_cast<float>(menuDesignSize.x) - scrollBarWidth, top, scrollBarWidth, height};
    const float shown = static_cast<float>(scroll.rowsFitting) / static_cast<float>(scroll.rowCount);
    const float thumbHeight = std::max(shortestThumb, height * shown);
    const float travelled =
        static_cast<float>(chooserRowsInView(scroll).first) / static_cast<float>(lastFirstRow(scroll));
    bar.thumb = {bar.track.left, top + (height - thumbHeight) * travelled, scrollBarWidth, thumbHeight};
    return bar;
}
