#pragma once
// How a point's name is shown and how a typed answer is compared with it. The files and the keyboard write
// "_" where a name has a space; the windows show the space.

#include <SFML/Config.hpp>

#include <string>

// The name with every "_" shown as a space.
std::string shownName(const std::string& name);

// The base letter of a Polish letter (ą ć ę ł ń ó ś ź ż and their capitals, given as a Unicode code point),
// in the same case; 0 for any other character.
char basePolishLetter(sf::Uint32 codePoint);

// A typed answer counts for a name when the two are equal ignoring letter case, with "_" and space equal
// and Polish letters (in UTF-8) equal to their base letters: "lodz", "LODZ" and "łódź" all count for "Lodz".
bool answerMatches(const std::string& typed, const std::string& name);
