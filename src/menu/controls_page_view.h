#pragma once
// Draws the menu window's controls page: the widgets take the strings the logic holds.

#include "menu/menu_widgets.h"
#include "quiz/quiz_state.h"
#include "shared/text_binding.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <string>

class ControlsPageView {
public:
    explicit ControlsPageView(MenuWindowWidgets& widgets);

    // The scale labels show the map window's scales, re-centred when their text changed.
    void showScaleLabels(sf::Vector2f mapScale);

    // The whole page, the scale entries as `entryField` and the typed digits make them, with their carets.
    void draw(sf::RenderTarget& target, const std::string& modeTitle, EntryField entryField,
              const std::string& typedDigits, int blinkMilliseconds);

private:
    void drawScaleRow(sf::RenderTarget& target, const ScaleRow& row);
    void drawScaleEntries(sf::RenderTarget& target, EntryField entryField, const std::string& typedDigits,
                          bool caretTime);

    MenuWindowWidgets& m_widgets;
    TextBinding m_modeTitle;
    TextBinding m_widthLabel;
    TextBinding m_heightLabel;
};
