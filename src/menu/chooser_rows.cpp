#include "menu/chooser_rows.h"

#include "library/map_deletion.h"
#include "menu/chooser_scroll.h"
#include "shared/design.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>

namespace {

constexpr int firstIconTop = 15;
// Labels stand this far below their row's top.
constexpr float labelDrop = 2.f;

sf::FloatRect iconBounds(const sf::Texture& texture, float x, float y)
{
    sf::Sprite icon(texture);
    icon.setPosition(x, y);
    return icon.getGlobalBounds();
}

sf::FloatRect labelBounds(const std::string& name, const sf::Font& font, sf::Vector2f position)
{
    sf::Text label(chooserRowLabel(name), font, mapLabelCharacterSize);
    label.setPosition(position);
    label.setOutlineThickness(1);
    return label.getGlobalBounds();
}

}  // namespace

std::string chooserRowLabel(const std::string& mapName)
{
    std::string label = mapName;
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

ChooserRows makeChooserRows(const std::vector<std::string>& mapNames, const std::vector<sf::Color>& labelColours,
                            const sf::Font& font, const sf::Texture& binTexture, const sf::Texture& editTexture,
                            float menuHeight)
{
    const int mapCount = static_cast<int>(mapNames.size());
    const float designWidth = static_cast<float>(menuDesignSize.x);
    ChooserRows page;
    page.addMapIndex = mapCount;
    page.rowsBottom = static_cast<float>(static_cast<int>(menuHeight) - 40);
    page.addMapPosition = {designWidth - 175.f, page.rowsBottom + labelDrop};
    sf::Text addMap(addMapText, font, addMapCharacterSize);
    addMap.setPosition(page.addMapPosition);
    page.addMapBounds = addMap.getGlobalBounds();
    page.rows.reserve(mapNames.size());
    for (int i = 0; i < mapCount; ++i) {
        const float iconTop = static_cast<float>(firstIconTop + chooserRowSpacing * i);
        ChooserRow row;
        row.name = mapNames[i];
        row.index = i;
        row.labelColour = labelColours[i];
        row.labelPosition = {10.f, static_cast<float>(chooserFirstRowTop + chooserRowSpacing * i) + labelDrop};
        row.labelBounds = labelBounds(row.name, font, row.labelPosition);
        row.binBounds = iconBounds(binTexture, designWidth - 40.f, iconTop);
        row.editBounds = iconBounds(editTexture, designWidth - 70.f, iconTop);
        page.rows.push_back(std::move(row));
    }
    return page;
}

void chooseMap(int index, ProgramState& state)
{
    state.choices.currentMap = index;
    writeSettingsFile(state);
}

void deleteMapAndSaveChoices(const std::string& name, ProgramState& state)
{
    if (deleteMap(state.data, name))
        writeSettingsFile(state);
}
