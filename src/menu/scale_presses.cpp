#include "menu/scale_presses.h"

#include "menu/scale_entry.h"

namespace {

std::optional<ScaleButton> buttonAt(sf::Vector2f point, const ScaleRowBounds& bounds)
{
    if (bounds.plusH.contains(point) || bounds.plusV.contains(point))
        return ScaleButton::Plus;
    if (bounds.minus.contains(point))
        return ScaleButton::Minus;
    if (bounds.reset.contains(point))
        return ScaleButton::Reset;
    return std::nullopt;
}

}  // namespace

std::optional<ScaleChange> pressScaleRows(sf::Vector2f point, const ScaleRowsBounds& rows, sf::Vector2i windowSize,
                                          sf::Vector2i imageSize, sf::Vector2i room, EntryField& entryField,
                                          std::string& typedDigits)
{
    std::optional<ScaleChange> newSize;
    std::optional<ScaledSides> boxHit;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScaledSides row = scaleRowsInOrder[i];
        if (const std::optional<ScaleButton> button = buttonAt(point, rows[i]))
            newSize = sizeAfterScaleButton(row, *button, windowSize, imageSize, room);
        if (!boxHit && rows[i].box.contains(point))
            boxHit = row;
    }
    pressScaleEntries(boxHit, entryField, typedDigits);
    return newSize;
}
