#include "menu/chooser_page.h"

#include "app/globals.h"
#include "app/screen_loop.h"
#include "menu/chooser_build.h"

namespace {

std::size_t visibleRows(const ChooserWidgets& widgets)
{
    return visibleChooserRows(widgets.mapLabels.size(), imgsizey1);
}

template <typename Widget>
void addHeld(std::vector<ChooserHit>& hits, ChooserAction action, const std::vector<Widget>& widgets,
             std::size_t rows, const ChooserPointer& pointer)
{
    for (std::size_t i = 0; i < rows; ++i)
        if (pointerHolds(pointer, widgets[i].getGlobalBounds()))
            hits.push_back({action, static_cast<int>(i)});
}

sf::Color faded(sf::Color colour)
{
    colour.a = 64;
    return colour;
}

}  // namespace

std::vector<ChooserHit> chooserHits(const ChooserWidgets& widgets, int chooserCooldown, const ChooserPointer& pointer)
{
    std::vector<ChooserHit> hits;
    const std::size_t rows = visibleRows(widgets);
    addHeld(hits, ChooserAction::DeleteMap, widgets.binButtons, rows, pointer);
    if (chooserCooldown == 0 && widgets.addMapLabel.klikniety(pointer))
        hits.push_back({ChooserAction::AddMap, widgets.addMapLabel.index});
    addHeld(hits, ChooserAction::ChooseMap, widgets.mapLabels, rows, pointer);
    addHeld(hits, ChooserAction::EditMap, widgets.editIcons, rows, pointer);
    return hits;
}

std::optional<int> actOnChooserHits(const std::vector<ChooserHit>& hits, const ChooserHandlers& handlers)
{
    for (const ChooserHit& hit : hits) {
        switch (hit.action) {
        case ChooserAction::DeleteMap:
            handlers.deleteMap(hit.index);
            return screenResultReload;
        case ChooserAction::ChooseMap:
            handlers.chooseMap(hit.index);
            return screenResultReload;
        case ChooserAction::AddMap:
            if (handlers.addMap())
                return screenResultEditor;
            break;
        case ChooserAction::EditMap:
            if (handlers.editMap(hit.index))
                return screenResultEditor;
            break;
        }
    }
    return std::nullopt;
}

TXTdoMapek labelAsDrawn(const TXTdoMapek& label, int currentMap)
{
    TXTdoMapek drawn = label;
    if (label.index == currentMap) {
        drawn.setFillColor(faded(label.getFillColor()));
        drawn.setOutlineColor(faded(label.getOutlineColor()));
    }
    return drawn;
}

void drawChooserPage(sf::RenderTarget& menu, const ChooserWidgets& widgets, int currentMap)
{
    menu.clear(sf::Color::White);
    menu.draw(widgets.addMapLabel);
    const std::size_t rows = visibleRows(widgets);
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(widgets.binButtons[i]);
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(labelAsDrawn(widgets.mapLabels[i], currentMap));
    for (std::size_t i = 0; i < rows; ++i)
        menu.draw(widgets.editIcons[i]);
}
