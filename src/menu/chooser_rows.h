#pragma once
// The map chooser page as data: one row per catalogue map (its label, edit icon and bin button), the
// groups' headings and "Dodaj mapke", with where each lies in menu design units. The page draws the rows
// and tests presses against the same bounds.

#include "library/map_groups.h"
#include "shared/program_state.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <vector>

inline constexpr unsigned mapLabelCharacterSize = 28;
inline constexpr unsigned addMapCharacterSize = 25;
inline constexpr unsigned groupHeadingCharacterSize = 24;
inline const char* const addMapText = "Dodaj mapke";

struct ChooserRow {
    std::string name;
    int index = 0;  // the catalogue position
    int line = 0;   // the page's line it stands on
    sf::Color labelColour;
    sf::Vector2f labelPosition;
    sf::FloatRect labelBounds;
    sf::FloatRect binBounds;
    sf::FloatRect editBounds;
};

// A group's name over its maps' rows.
struct ChooserHeading {
    std::string text;
    int line = 0;
    sf::Vector2f position;
};

struct ChooserRows {
    std::vector<ChooserRow> rows;  // by catalogue position
    std::vector<ChooserHeading> headings;
    int lineCount = 0;  // rows and headings
    float rowsBottom = 0;  // where "Powrot" and "Dodaj mapke" begin: rows stay above it
    sf::Vector2f addMapPosition;
    sf::FloatRect addMapBounds;
    int addMapIndex = 0;  // the catalogue size: the position a new map takes
};

// The page's lines (`chooserLines`) 35 design units apart, where the page shows them before any scrolling:
// a heading, or a map's label with a black outline, its edit icon and its bin button, the labels coloured
// `labelColours` from the top of the page down;
// "Dodaj mapke" stands at the bottom right. `menuHeight` is the height the menu window reported when it
// was created. The font measures the labels, the textures the icons.
ChooserRows makeChooserRows(const std::vector<std::string>& mapNames, const std::vector<ChooserLine>& lines,
                            const std::vector<sf::Color>& labelColours, const sf::Font& font,
                            const sf::Texture& binTexture, const sf::Texture& editTexture, float menuHeight);

// The line map `index` stands on; 0 for a map the page does not show.
int chooserLineOfMap(const ChooserRows& page, int index);

// A map's name as its row shows it: each "_" as a space (the files and the hand-offs keep "_").
std::string chooserRowLabel(const std::string& mapName);

// Makes the catalogue position `index` the current map and saves the settings at once.
void chooseMap(int index, ProgramState& state);

// Deletes the map `name`: its files and catalogue entries, then saves the settings.
void deleteMapAndSaveChoices(const std::string& name, ProgramState& state);
