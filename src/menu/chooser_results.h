#pragma once
// The best result of each map in the current mode, shown on its chooser row right-aligned before the
// icons ("92%") in a small, quiet colour; a map never played in the mode shows nothing.

#include "library/results_file.h"
#include "menu/chooser_rows.h"
#include "quiz/quiz_modes.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <string>
#include <vector>

inline constexpr unsigned bestResultCharacterSize = 16;
inline const sf::Color bestResultColour(140, 140, 140);

// One label per row: "92%", or empty.
std::vector<std::string> bestResultLabels(const std::vector<QuizResult>& results, const std::vector<ChooserRow>& rows,
                                          Mode mode);

// Where a row's label ends on the right: a little left of its edit icon.
float bestResultRight(const ChooserRow& row);

// Draws the labels of the rows the page shows (`chooserRowsShown`), each beside its row.
void drawBestResults(sf::RenderTarget& menu, const std::vector<ChooserRow>& rowsShown,
                     const std::vector<std::string>& labels, const sf::Font& font);
