#include "menu/chooser_widgets.h"

#include "app/globals.h"
#include "app/settings.h"
#include "library/map_deletion.h"

#include <utility>

TXTdoMapek::TXTdoMapek(std::string text, int x, int y, sf::Color colour, int index)
{
    setFont(font);
    setCharacterSize(28);
    setString(sf::String(text));
    setPosition(static_cast<float>(x), static_cast<float>(y + 2));
    setFillColor(colour);
    this->index = index;
}

bool TXTdoMapek::klikniety(const ChooserPointer& pointer) const
{
    return pointerHolds(pointer, getGlobalBounds());
}

void TXTdoMapek::zmiennamnie()
{
    ktora_mapka = index;
    zapisz();
}

KoszeDoMapek::KoszeDoMapek(int x, int y, int index, std::string name, sf::Texture& texture)
{
    this->index = index;
    this->name = std::move(name);
    setTexture(texture, false);
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

bool KoszeDoMapek::klikniety(const ChooserPointer& pointer) const
{
    return pointerHolds(pointer, getGlobalBounds());
}

void KoszeDoMapek::usunMnie()
{
    deleteMap(name);
}
