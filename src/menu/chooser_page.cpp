#include "menu/chooser_page.h"

#include "app/screen_loop.h"

namespace {

template <typename Widget>
void addHeld(std::vector<ChooserHit>& hits, ChooserAction action, const std::vector<Widget>& widgets,
             const ChooserPointer& pointer)
{
    for (std::size_t i = 0; i < widgets.size(); ++i)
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
    addHeld(hits, ChooserAction::DeleteMap, widgets.binButtons, pointer);
    if (chooserCooldown == 0 && widgets.addMapLabel.klikniety(pointer))
        hits.push_back({ChooserAction::AddMap, widgets.addMapLabel.index});
    addHeld(hits, ChooserAction::ChooseMap, widgets.mapLabels, pointer);
    addHeld(hits, ChooserAction::EditMap, widgets.editIcons, pointer);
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
    for (const KoszeDoMapek& bin : widgets.binButtons)
        menu.draw(bin);
    for (const TXTdoMapek& label : widgets.mapLabels)
        menu.draw(labelAsDrawn(label, currentMap));
    for (const sf::Sprite& icon : widgets.editIcons)
        menu.draw(icon);
}
