#pragma once
// The editor's three texts (the prompt, the name being typed and "Zapisz mapke"), placed for the image so
// that they never overlap and stay inside it, from images 300 pixels wide on.

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>
#include <vector>

inline const char* const placePointPrompt = "Kliknij w dowolne miejsce aby utworzyc tam punkt";
inline const char* const namePointPrompt = "Wpisz nazwe dla punktu";

struct EditorTexts {
    sf::Text instruction;
    sf::Text name;
    sf::Text saveButton;
    float instructionWidth = 0.f;  // a prompt wider than this is wrapped onto a second line
};

// "Zapisz mapke" stands at (width - 180, height - 60), 25 pixels high. A wide image keeps the classic
// places of the others too: the prompt at (10, height - 75), the name at (10, height - 37). When the
// longer prompt does not fit left of the button on one line, the name and the prompt stand on two rows
// across the image above the button, smaller when even that is too narrow; the longer prompt, shown
// while no name is being typed, goes on onto the name's row.
EditorTexts makeEditorTexts(const sf::Font& font, sf::Vector2f imageSize);

// Sets the prompt, with its words moved onto a second line when one line is wider than the layout allows.
void setInstruction(EditorTexts& texts, const std::string& prompt);

// The words of `text` on lines no wider than `width` as `style` draws them; a single word wider than
// that stays whole on its own line.
std::string wrapWords(const std::string& text, const sf::Text& style, float width);
