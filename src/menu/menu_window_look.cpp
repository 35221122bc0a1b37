#include "menu/menu_window_look.h"

#include "shared/caret.h"

bool MenuWindowLook::operator==(const MenuWindowLook& other) const
{
    return place == other.place && shown == other.shown && page == other.page && currentMap == other.currentMap &&
           modeTitle == other.modeTitle && mapScale == other.mapScale && entryField == other.entryField &&
           typedDigits == other.typedDigits && entryCaret == other.entryCaret &&
           chooserFirstRow == other.chooserFirstRow && notice == other.notice &&
           resultsRecorded == other.resultsRecorded;
}

MenuWindowLook menuWindowLook(const SavedChoices& choices, const std::string& modeTitle, sf::Vector2f mapScale,
                              EntryField entryField, const std::string& typedDigits, int blinkMilliseconds,
                              WindowPlace place, int chooserFirstRow)
{
    MenuWindowLook look;
    look.place = place;
    look.shown = choices.menuShown;
    look.page = choices.menuPage;
    look.currentMap = choices.currentMap;
    look.modeTitle = modeTitle;
    look.mapScale = mapScale;
    look.entryField = entryField;
    look.typedDigits = typedDigits;
    look.entryCaret = entryField > EntryField::Answer && caretPhase(blinkMilliseconds);
    look.chooserFirstRow = chooserFirstRow;
    return look;
}
