#include "menu/chooser_page.h"

#include <algorithm>

namespace {

const sf::Color addMapColour(0, 255, 136, 255);
const sf::Color scrollTrackColour(225, 225, 225);
const sf::Color scrollThumbColour(120, 120, 120);
const sf::Color groupHeadingColour(40, 40, 110);

void addHeld(std::vector<ChooserHit>& hits, ChooserAction action, const std::vector<ChooserRow>& rows,
             sf::FloatRect ChooserRow::*bounds, const ChooserPointer& pointer)
{
    for (const ChooserRow& row : rows)
        if (pointerHolds(pointer, row.*bounds))
            hits.push_back({action, row.index});
}

sf::FloatRect movedUp(sf::FloatRect bounds, float shift)
{
    bounds.top -= shift;
    return bounds;
}

sf::Color faded(sf::Color colour)
{
    colour.a = 64;
    return colour;
}

sf::Sprite icon(const sf::Texture& texture, const sf::FloatRect& bounds)
{
    sf::Sprite sprite(texture);
    sprite.setPosition(bounds.left, bounds.top);
    return sprite;
}

sf::RectangleShape filled(const sf::FloatRect& bounds, sf::Color colour)
{
    sf::RectangleShape shape({bounds.width, bounds.height});
    shape.setPosition(bounds.left, bounds.top);
    shape.setFillColor(colour);
    return shape;
}

void drawScrollBar(sf::RenderTarget& menu, const ChooserScroll& scroll)
{
    if (!chooserNeedsScrollBar(scroll))
        return;
    const ChooserScrollBar bar = chooserScrollBar(scroll);
    menu.draw(filled(bar.track, scrollTrackColour));
    menu.draw(filled(bar.thumb, scrollThumbColour));
}

}  // namespace

std::vector<ChooserRow> chooserRowsShown(const ChooserRows& page, const ChooserScroll& scroll)
{
    const ChooserRowRange range = chooserRowsInView(scroll);
    const float shift = chooserScrollShift(scroll);
    std::vector<ChooserRow> rows;
    for (const ChooserRow& row : page.rows) {
        if (row.line < range.first || row.line >= range.end)
            continue;
        ChooserRow shown = row;
        shown.labelPosition.y -= shift;
        shown.labelBounds = movedUp(shown.labelBounds, shift);
        shown.binBounds = movedUp(shown.binBounds, shift);
        shown.editBounds = movedUp(shown.editBounds, shift);
        rows.push_back(std::move(shown));
    }
    std::sort(rows.begin(), rows.end(), [](const ChooserRow& a, const ChooserRow& b) { return a.line < b.line; });
    return rows;
}

std::vector<ChooserHeading> chooserHeadingsShown(const ChooserRows& page, const ChooserScroll& scroll)
{
    const ChooserRowRange range = chooserRowsInView(scroll);
    std::vector<ChooserHeading> headings;
    for (ChooserHeading heading : page.headings) {
        if (heading.line < range.first || heading.line >= range.end)
            continue;
        heading.position.y -= chooserScrollShift(scroll);
        headings.push_back(std::move(heading));
    }
    return headings;
}

sf::Text chooserHeadingText(const ChooserHeading& heading, const sf::Font& font)
{
    sf::Text text(heading.text, font, groupHeadingCharacterSize);
    text.setPosition(heading.position);
    text.setFillColor(groupHeadingColour);
    text.setStyle(sf::Text::Bold | sf::Text::Underlined);
    return text;
}

std::vector<ChooserHit> chooserHits(const ChooserRows& page, const ChooserScroll& scroll, int chooserCooldown,
                                    const ChooserPointer& pointer)
{
    std::vector<ChooserHit> hits;
    const std::vector<ChooserRow> rows = chooserRowsShown(page, scroll);
    addHeld(hits, ChooserAction::DeleteMap, rows, &ChooserRow::binBounds, pointer);
    if (chooserCooldown == 0 && pointerHolds(pointer, page.addMapBounds))
        hits.push_back({ChooserAction::AddMap, page.addMapIndex});
    addHeld(hits, ChooserAction::ChooseMap, rows, &ChooserRow::labelBounds, pointer);
    addHeld(hits, ChooserAction::EditMap, rows, &ChooserRow::editBounds, pointer);
    return hits;
}

std::optional<ScreenResult> actOnChooserHits(const std::vector<ChooserHit>& hits, const ChooserHandlers& handlers)
{
    for (const ChooserHit& hit : hits) {
        switch (hit.action) {
        case ChooserAction::DeleteMap:
            handlers.deleteMap(hit.index);
            return ScreenResult::Reload;
        case ChooserAction::ChooseMap:
            handlers.chooseMap(hit.index);
            return ScreenResult::Reload;
        case ChooserAction::AddMap:
            handlers.addMap();
            return std::nullopt;
        case ChooserAction::EditMap:
            if (handlers.editMap(hit.index))
                return ScreenResult::Editor;
            break;
        }
    }
    return std::nullopt;
}

sf::Text chooserLabel(const ChooserRow& row, const sf::Font& font, int currentMap)
{
    sf::Text label(chooserRowLabel(row.name), font, mapLabelCharacterSize);
    label.setPosition(row.labelPosition);
    label.setFillColor(row.labelColour);
    label.setOutlineThickness(1);
    label.setOutlineColor(sf::Color::Black);
    if (row.index == currentMap) {
        label.setFillColor(faded(label.getFillColor()));
        label.setOutlineColor(faded(label.getOutlineColor()));
    }
    return label;
}

void drawChooserPage(sf::RenderTarget& menu, const ChooserRows& page, const ChooserScroll& scroll,
                     const sf::Font& font, ChooserIcons icons, int currentMap)
{
    menu.clear(sf::Color::White);
    sf::Text addMap(addMapText, font, addMapCharacterSize);
    addMap.setPosition(page.addMapPosition);
    addMap.setFillColor(addMapColour);
    menu.draw(addMap);
    const std::vector<ChooserRow> rows = chooserRowsShown(page, scroll);
    for (const ChooserRow& row : rows)
        menu.draw(icon(icons.bin, row.binBounds));
    for (const ChooserRow& row : rows)
        menu.draw(chooserLabel(row, font, currentMap));
    for (const ChooserRow& row : rows)
        menu.draw(icon(icons.edit, row.editBounds));
    for (const ChooserHeading& heading : chooserHeadingsShown(page, scroll))
        menu.draw(chooserHeadingText(heading, font));
    drawScrollBar(menu, scroll);
}
