#include "menu/chooser_results.h"

#include <SFML/Graphics/Text.hpp>

namespace {

constexpr float gapBeforeIcons = 8.f;

}  // namespace

std::vector<std::string> bestResultLabels(const std::vector<QuizResult>& results, const std::vector<ChooserRow>& rows,
                                          Mode mode)
{
    const std::optional<std::string> modeName = resultModeName(mode);
    std::vector<std::string> names;
    for (const ChooserRow& row : rows)
        names.push_back(row.name);
    const std::vector<std::optional<std::string>> bests =
        modeName ? bestPercentages(results, names, *modeName) : std::vector<std::optional<std::string>>(rows.size());
    std::vector<std::string> labels;
    for (const std::optional<std::string>& best : bests)
        labels.push_back(best ? *best + "%" : "");
    return labels;
}

float bestResultRight(const ChooserRow& row)
{
    return row.editBounds.left - gapBeforeIcons;
}

void drawBestResults(sf::RenderTarget& menu, const std::vector<ChooserRow>& rowsShown,
                     const std::vector<std::string>& labels, const sf::Font& font)
{
    for (std::size_t i = 0; i < rowsShown.size() && i < labels.size(); ++i) {
        if (labels[i].empty())
            continue;
        const ChooserRow& row = rowsShown[i];
        sf::Text label(labels[i], font, bestResultCharacterSize);
        label.setFillColor(bestResultColour);
        const sf::FloatRect bounds = label.getLocalBounds();
        const float middle = row.editBounds.top + row.editBounds.height / 2.f;
        label.setPosition(bestResultRight(row) - bounds.left - bounds.width, middle - bounds.top - bounds.height / 2.f);
        menu.draw(label);
    }
}
