#include "menu/chooser_build.h"

#include "app/globals.h"

#include <algorithm>

namespace {

constexpr int rowSpacing = 35;
constexpr int firstRowTop = 10;
const sf::Color addMapColour(0, 255, 136, 255);

TXTdoMapek makeAddMapLabel(int mapCount, float menuHeight)
{
    TXTdoMapek label("Dodaj mapke", imgsizex1 - 175, static_cast<int>(menuHeight) - 40, addMapColour, mapCount);
    label.setCharacterSize(25);
    return label;
}

}  // namespace

std::size_t visibleChooserRows(std::size_t rowCount, int designHeight)
{
    if (designHeight <= firstRowTop)
        return 0;
    const int rowsAbove = (designHeight - firstRowTop + rowSpacing - 1) / rowSpacing;
    return std::min(rowCount, static_cast<std::size_t>(rowsAbove));
}

ChooserWidgets makeChooserWidgets(const std::vector<std::string>& mapNames, const std::vector<sf::Color>& labelColours,
                                  const sf::Texture& editTexture, float menuHeight)
{
    const int mapCount = static_cast<int>(mapNames.size());
    ChooserWidgets widgets{{}, {}, {}, makeAddMapLabel(mapCount, menuHeight)};
    for (int i = 0; i < mapCount; ++i) {
        const int iconTop = 15 + rowSpacing * i;
        const int labelTop = firstRowTop + rowSpacing * i;
        TXTdoMapek& label = widgets.mapLabels.emplace_back(mapNames[i], 10, labelTop, labelColours[i], i);
        label.setOutlineThickness(1);
        label.setOutlineColor(sf::Color::Black);
        widgets.binButtons.emplace_back(imgsizex1 - 40, iconTop, i, mapNames[i], texture_kosz);
        sf::Sprite& editIcon = widgets.editIcons.emplace_back(editTexture);
        editIcon.setPosition(static_cast<float>(imgsizex1 - 70), static_cast<float>(iconTop));
    }
    return widgets;
}
