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
// A heading is smaller than a label and stands lower, near the first map of its group.
const sf::Vector2f headingDrop(0.f, 5.f);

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

ChooserRows makeChooserRows(const std::vector<std::string>& mapNames, const std::vector<ChooserLine>& lines,
                            const std::vector<sf::Color>& labelColours, const sf::Font& font,
                            const sf::Texture& binTexture, const sf::Texture& editTexture, float menuHeight)
{
    const int mapCount = static_cast<int>(mapNames.size());
    const float designWidth = static_cast<float>(menuDesignSize.x);
    ChooserRows page;
    page.addMapIndex = mapCount;
    page.lineCount = static_cast<int>(lines.size());
    page.rowsBottom = static_cast<float>(static_cast<int>(menuHeight) - 40);
    page.addMapPosition = {designWidth - 175.f, page.rowsBottom + labelDrop};
    sf::Text addMap(addMapText, font, addMapCharacterSize);
    addMap.setPosition(page.addMapPosition);
    page.addMapBounds = addMap.getGlobalBounds();
    page.rows.resize(mapNames.size());
    for (int i = 0; i < mapCount; ++i) {
        page.rows[i].name = mapNames[i];
        page.rows[i].index = i;
    }
    int mapsPlaced = 0;
    for (int line = 0; line < page.lineCount; ++line) {
        const float lineTop = static_cast<float>(chooserFirstRowTop + chooserRowSpacing * line);
        const sf::Vector2f labelPosition{10.f, lineTop + labelDrop};
        if (lines[line].heading) {
            page.headings.push_back({chooserRowLabel(lines[line].group), line, labelPosition + headingDrop});
            continue;
        }
        if (lines[line].mapIndex < 0 || lines[line].mapIndex >= mapCount)
            continue;
        const float iconTop = static_cast<float>(firstIconTop + chooserRowSpacing * line);
        ChooserRow& row = page.rows[lines[line].mapIndex];
        row.line = line;
        row.labelColour = labelColours[mapsPlaced++];
        row.labelPosition = labelPosition;
        row.labelBounds = labelBounds(row.name, font, row.labelPosition);
        row.binBounds = iconBounds(binTexture, designWidth - 40.f, iconTop);
        row.editBounds = iconBounds(editTexture, designWidth - 70.f, iconTop);
    }
    return page;
}

int chooserLineOfMap(const ChooserRows& page, int index)
{
    return index >= 0 && index < static_cast<int>(page.rows.size()) ? page.rows[index].line : 0;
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
