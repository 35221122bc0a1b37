#pragma once
// The two clickable widgets of the map chooser page. Both are hit while the left button is held over
// them (in menu design coordinates), whenever the press started.

#include "menu/chooser_pointer.h"

#include <SFML/Graphics.hpp>

#include <string>

// A map label (its catalogue position in `index`) or the "Dodaj mapke" label (the catalogue size).
class TXTdoMapek : public sf::Text {
public:
    int index = -1;

    TXTdoMapek(std::string text, int x, int y, sf::Color colour, int index);

    bool klikniety(const ChooserPointer& pointer) const;

    // Makes the label's map the current one and saves the settings at once.
    void zmiennamnie();
};

// A bin button beside a map label. It shows `texture` without owning it, so the texture must outlive
// the button: the chooser's buttons show the program-wide `texture_kosz`.
class KoszeDoMapek : public sf::Sprite {
public:
    int index = -1;
    std::string name;

    KoszeDoMapek(int x, int y, int index, std::string name, sf::Texture& texture);

    bool klikniety(const ChooserPointer& pointer) const;

    // Deletes the map `name`: its files, its catalogue entries, then saves the settings.
    void usunMnie();
};
