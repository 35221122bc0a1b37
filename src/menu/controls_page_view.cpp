#include "menu/controls_page_view.h"

#include "menu/scale_entry.h"
#include "menu/scale_label.h"
#include "shared/caret.h"

namespace {

void showCentred(TextBinding& binding, sf::Text& text, const std::string& string)
{
    if (binding.show(string))
        centreInMenu(text, text.getPosition().y);
}

}  // namespace

ControlsPageView::ControlsPageView(MenuWindowWidgets& widgets)
    : m_widgets(widgets),
      m_modeTitle(widgets.modeTitle),
      m_widthLabel(widgets.widthRow.label),
      m_heightLabel(widgets.heightRow.label)
{
}

void ControlsPageView::showScaleLabels(sf::Vector2f mapScale)
{
    showCentred(m_widthLabel, m_widgets.widthRow.label, scaleLabelText(widthLabelPrefix, mapScale.x));
    showCentred(m_heightLabel, m_widgets.heightRow.label, scaleLabelText(heightLabelPrefix, mapScale.y));
}

void ControlsPageView::draw(sf::RenderTarget& target, const std::string& modeTitle, EntryField entryField,
                            const std::string& typedDigits, int blinkMilliseconds)
{
    MenuWindowWidgets& menu = m_widgets;
    target.clear(sf::Color::White);
    if (m_modeTitle.show(modeTitle))
        centreInMenu(menu.modeTitle, 0.f);
    for (const sf::Text* button : {&menu.modeTitle, &menu.easyButton, &menu.learnButton, &menu.hardButton,
                                   &menu.skipButton, &menu.restartButton, &menu.reviewButton})
        target.draw(*button);
    for (const ScaleRow* row : {&menu.widthRow, &menu.heightRow, &menu.bothRow})
        drawScaleRow(target, *row);
    target.draw(menu.chooserLink);
    drawScaleEntries(target, entryField, typedDigits, caretPhase(blinkMilliseconds));
}

void ControlsPageView::drawScaleRow(sf::RenderTarget& target, const ScaleRow& row)
{
    target.draw(row.label);
    target.draw(row.plusH);
    target.draw(row.plusV);
    target.draw(row.minus);
    target.draw(row.reset);
    target.draw(row.box);
    target.draw(row.percent);
}

void ControlsPageView::drawScaleEntries(sf::RenderTarget& target, EntryField entryField,
                                        const std::string& typedDigits, bool caretTime)
{
    ScaleRow* rows[] = {&m_widgets.widthRow, &m_widgets.heightRow, &m_widgets.bothRow};
    for (std::size_t i = 0; i < scaleRowsInOrder.size(); ++i) {
        const ScaledSides sides = scaleRowsInOrder[i];
        sf::Text& entry = rows[i]->entry;
        const ScaleEntryLook look = scaleEntryLook(sides, entryField, typedDigits);
        entry.setString(look.text);
        entry.setFillColor(look.placeholder ? placeholderEntryColour : typedEntryColour);
        drawWithCaret(target, entry, caretTime && entryField == entryFieldOfRow(sides));
    }
}
