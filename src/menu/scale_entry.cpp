#include "menu/scale_entry.h"

#include "menu/scale_percentage.h"
#include "quiz/quiz_state.h"

namespace {

std::optional<ScaledSides> rowOfEntryField(int entryField)
{
    for (const ScaledSides row : scaleRowsInOrder)
        if (entryFieldOfRow(row) == entryField)
            return row;
    return std::nullopt;
}

std::optional<char> digitOfKey(sf::Keyboard::Key key)
{
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9)
        return static_cast<char>('0' + (key - sf::Keyboard::Num0));
    if (key >= sf::Keyboard::Numpad0 && key <= sf::Keyboard::Numpad9)
        return static_cast<char>('0' + (key - sf::Keyboard::Numpad0));
    return std::nullopt;
}

void endTyping(int& entryField, std::string& typedDigits)
{
    entryField = noEntryField;
    typedDigits.clear();
}

}  // namespace

int entryFieldOfRow(ScaledSides row)
{
    switch (row) {
    case ScaledSides::Width: return 1;
    case ScaledSides::Height: return 2;
    case ScaledSides::Both: return 3;
    }
    return noEntryField;
}

ScaleEntryLook scaleEntryLook(ScaledSides row, int entryField, const std::string& typedDigits)
{
    if (entryField == entryFieldOfRow(row))
        return {typedDigits, false};
    return {scaleEntryPlaceholder, true};
}

void pressScaleEntries(std::optional<ScaledSides> boxHit, int& entryField, std::string& typedDigits)
{
    endTyping(entryField, typedDigits);
    if (boxHit)
        entryField = entryFieldOfRow(*boxHit);
}

std::optional<sf::Vector2u> typeIntoScaleEntry(sf::Keyboard::Key key, int& entryField, std::string& typedDigits,
                                               sf::Vector2i windowSize, sf::Vector2i imageSize)
{
    const std::optional<ScaledSides> row = rowOfEntryField(entryField);
    if (!row)
        return std::nullopt;
    if (const std::optional<char> digit = digitOfKey(key)) {
        typedDigits += *digit;
        return std::nullopt;
    }
    if (key == sf::Keyboard::BackSpace && !typedDigits.empty())
        typedDigits.pop_back();
    if (key != sf::Keyboard::Return)
        return std::nullopt;
    const std::optional<int> percent = parseScalePercentage(typedDigits);
    endTyping(entryField, typedDigits);
    if (!percent)
        return std::nullopt;
    return sizeAfterTypedPercent(*row, *percent, windowSize, imageSize);
}
