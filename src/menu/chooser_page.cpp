#include "menu/chooser_page.h"

#include "shared/design.h"

namespace {

const sf::Color addMapColour(0, 255, 136, 255);

std::size_t visibleRows(const ChooserRows& page)
{
    return visibleChooserRows(page.rows.size(), menuDesignSize.y);
}

void addHeld(std::vector<ChooserHit>& hits, ChooserAction action, const ChooserRows& page,
             sf::FloatRect ChooserRow::*bounds, const ChooserPointer& pointer)
{
    const std::size_t rows = visibleRows(page);
    for (std::size_t i = 0; i < rows; ++i)
        if (klikniety(pointer, page.rows[i].*bounds))
            hits.push_back({action, page.rows[i].index});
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

}  // namespace

std::vector<ChooserHit> chooserHits(const ChooserRows& page, int chooserCooldown, const ChooserPointer& pointer)
{
    std::vector<ChooserHit> hits;
    addHeld(hits, ChooserAction::DeleteMap, page, &ChooserRow::binBounds, pointer);
    if (chooserCooldown == 0 && klikniety(pointer, page.addMapBounds))
        hits.push_back({ChooserAction::AddMap, page.addMapIndex});
    addHeld(hits, ChooserAction::ChooseMap, page, &ChooserRow::labelBounds, pointer);
    addHeld(hits, ChooserAction::EditMap, page, &ChooserRow::editBounds, pointer);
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
            if (handlers.addMap())
                return ScreenResult::Editor;
            break;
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
    sf::Text label(row.name, font, mapLabelCharacterSize);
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

void drawChooserPage(sf::RenderTarget& menu, const ChooserRows& page, const sf::Font& font, ChooserIcons icons,
                     int currentMap)
{
    menu.clear(sf::Color::White);
    sf::Text addMap(addMapText, font, addMapCharacterSize);
    addMap.setPosition(page.addMapPosition);
    addMap.setFillColor(addMapColour);
    menu.draw(addMap);
    const std::size_t rows = visibleRows(page);
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(icon(icons.bin, page.rows[i].binBounds));
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(chooserLabel(page.rows[i], font, currentMap));
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(icon(icons.edit, page.rows[i].editBounds));
}
