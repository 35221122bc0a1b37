#include "menu/scale_entry.h"

#include "menu/scale_percentage.h"

namespace {

std::optional<ScaledSides> rowOfEntryField(EntryField entryField)
{
    for (const ScaledSides row : scaleRowsInOrder)
        if (entryFieldOfRow(row) == entryField)
            return row;
    return std::nullopt;
}

// A digit, or the decimal separator when none has been typed yet.
std::optional<char> characterOfKey(sf::Keyboard::Key key, const std::string& typedDigits)
{
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9)
        return static_cast<char>('0' + (key - sf::Keyboard::Num0));
    if (key >= sf::Keyboard::Numpad0 && key <= sf::Keyboard::Numpad9)
        return static_cast<char>('0' + (key - sf::Keyboard::Numpad0));
    const bool separatorTyped = typedDigits.find_first_of(".,") != std::string::npos;
    if (key == sf::Keyboard::Period && !separatorTyped)
        return '.';
    if (key == sf::Keyboard::Comma && !separatorTyped)
        return ',';
    return std::nullopt;
}

void endTyping(EntryField& entryField, std::string& typedDigits)
{
    entryField = EntryField::None;
    typedDigits.clear();
}

}  // namespace

EntryField entryFieldOfRow(ScaledSides row)
{
    switch (row) {
    case ScaledSides::Width: return EntryField::WidthScale;
    case ScaledSides::Height: return EntryField::HeightScale;
    case ScaledSides::Both: return EntryField::BothScales;
    }
    return EntryField::None;
}

ScaleEntryLook scaleEntryLook(ScaledSides row, EntryField entryField, const std::string& typedDigits)
{
    if (entryField == entryFieldOfRow(row))
        return {typedDigits, false};
    return {scaleEntryPlaceholder, true};
}

void pressScaleEntries(std::optional<ScaledSides> boxHit, EntryField& entryField, std::string& typedDigits)
{
    endTyping(entryField, typedDigits);
    if (boxHit)
        entryField = entryFieldOfRow(*boxHit);
}

std::optional<ScaleChange> typeIntoScaleEntry(sf::Keyboard::Key key, EntryField& entryField, std::string& typedDigits,
                                              sf::Vector2i windowSize, sf::Vector2i imageSize, sf::Vector2i room)
{
    const std::optional<ScaledSides> row = rowOfEntryField(entryField);
    if (!row)
        return std::nullopt;
    if (const std::optional<char> digit = characterOfKey(key, typedDigits)) {
        if (typedDigits.size() < scaleEntryMaxDigits)
            typedDigits += *digit;
        return std::nullopt;
    }
    if (key == sf::Keyboard::BackSpace && !typedDigits.empty())
        typedDigits.pop_back();
    if (key != sf::Keyboard::Return)
        return std::nullopt;
    const std::optional<long long> percent = parseScalePercentage(typedDigits);
    endTyping(entryField, typedDigits);
    if (!percent)
        return std::nullopt;
    return sizeAfterTypedPercent(*row, *percent, windowSize, imageSize, room);
}
