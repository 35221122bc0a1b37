#pragma once
// The map chooser page as data: one row per catalogue map (its label, edit icon and bin button) and
// "Dodaj mapke", with where each lies in menu design units. The page draws the rows and tests presses
// against the same bounds.

#include "shared/program_state.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <vector>

inline constexpr unsigned mapLabelCharacterSize = 28;
inline constexpr unsigned addMapCharacterSize = 25;
inline const char* const addMapText = "Dodaj mapke";

struct ChooserRow {
    std::string name;
    int index = 0;  // the catalogue position
    sf::Color labelColour;
    sf::Vector2f labelPosition;
    sf::FloatRect labelBounds;
    sf::FloatRect binBounds;
    sf::FloatRect editBounds;
};

struct ChooserRows {
    std::vector<ChooserRow> rows;
    float rowsBottom = 0;  // where "Powrot" and "Dodaj mapke" begin: rows stay above it
    sf::Vector2f addMapPosition;
    sf::FloatRect addMapBounds;
    int addMapIndex = 0;  // the catalogue size: the position a new map takes
};

// Row i stands 35 design units below row i - 1, where the page shows it before any scrolling: the map
// label in `labelColours[i]` with a black outline, the edit icon and the bin button; "Dodaj mapke" stands
// at the bottom right. `menuHeight` is the height the menu window reported when it was created. The font
// measures the labels, the textures the icons.
ChooserRows makeChooserRows(const std::vector<std::string>& mapNames, const std::vector<sf::Color>& labelColours,
                            const sf::Font& font, const sf::Texture& binTexture, const sf::Texture& editTexture,
                            float menuHeight);

// A map's name as its row shows it: each "_" as a space (the files and the hand-offs keep "_").
std::string chooserRowLabel(const std::string& mapName);

// Makes the catalogue position `index` the current map and saves the settings at once.
void chooseMap(int index, ProgramState& state);

// Deletes the map `name`: its files and catalogue entries, then saves the settings.
void deleteMapAndSaveChoices(const std::string& name, ProgramState& state);
