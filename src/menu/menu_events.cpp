#include "menu/menu_events.h"

#include "menu/controls_buttons.h"
#include "menu/scale_entry.h"
#include "menu/scale_presses.h"
#include "quiz/hard_quiz.h"
#include "quiz/menu_toggle.h"
#include "shared/design.h"
#include "shared/hit_test.h"
#include "shared/name_keyboard.h"
#include "shared/notice.h"

namespace {

// On the chooser page "Powrot" takes a press, and the wheel over the rows and the keys scroll them; the
// rows themselves are tested once per frame. A page of another number reacts only to "Powrot".
void handleChooserPageEvent(MenuPage& page, MenuRun& menu, const MenuLayout& layout, sf::Vector2f menuScale,
                            const sf::Event& event, const InputSnapshot& input)
{
    ChooserScroll& scroll = menu.chooserScroll;
    if (event.type == sf::Event::MouseButtonPressed && layout.backLink.contains(toDesign(input.mouse, menuScale))) {
        page = MenuPage::Controls;
        return;
    }
    if (page != MenuPage::Chooser)
        return;
    if (event.type == sf::Event::KeyPressed || event.type == sf::Event::MouseWheelScrolled)
        cancelBinConfirmation(menu.binConfirmation);
    if (event.type == sf::Event::KeyPressed)
        scrollChooserByKey(scroll, event.key.code);
    else if (event.type == sf::Event::MouseWheelScrolled && event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
        scrollChooserByWheel(scroll, event.mouseWheelScroll.delta,
                             toDesign({event.mouseWheelScroll.x, event.mouseWheelScroll.y}, menuScale));
}

// The chooser link comes first; the same press then goes through the controls page's own tests. Returns
// what a scale button hit asks of the map window.
std::optional<ScaleChange> pressControlsPage(const MenuWindowState& state, const MenuLayout& layout,
                                              const MapWindowGeometry& map, sf::Vector2f press)
{
    if (layout.chooserLink.contains(press)) {
        state.choices.menuPage = MenuPage::Chooser;
        state.menu.chooserCooldown = chooserCooldownAfterOpening;
        scrollChooserToShow(state.menu.chooserScroll, state.menu.currentMapLine);
    }
    pressControlsButtons(state.quiz, state.choices.mode, state.entryField, state.menu.menuButtonHit, layout, press);
    return pressScaleRows(press, layout.scaleRows, map.size, map.imageSize, map.room, state.entryField,
                          state.menu.scaleTypedDigits);
}

// The new size of a scale change the window can take; a refused one is said in the menu window.
std::optional<sf::Vector2u> sizeOrRefusal(const std::optional<ScaleChange>& change, Notice& notice, sf::Vector2i room)
{
    if (!change)
        return std::nullopt;
    if (change->refused) {
        showNotice(notice, scaleRefusalText(room));
        return std::nullopt;
    }
    return change->size;
}

std::optional<sf::Vector2u> handleControlsPageEvent(const MenuWindowState& state, const MenuLayout& layout,
                                                    const MapWindowGeometry& map, sf::Vector2f menuScale,
                                                    const sf::Event& event, const InputSnapshot& input)
{
    std::optional<ScaleChange> change;
    if (event.type == sf::Event::MouseButtonPressed)
        change = pressControlsPage(state, layout, map, toDesign(input.mouse, menuScale));
    if (event.type == sf::Event::KeyPressed)
        change = typeIntoScaleEntry(event.key.code, state.entryField, state.menu.scaleTypedDigits, map.size,
                                    map.imageSize, map.room);
    return sizeOrRefusal(change, state.menu.notice, map.room);
}

}  // namespace

WindowRequests handleMenuWindowEvent(const MenuWindowState& state, const MenuLayout& layout,
                                     const MapWindowGeometry& map, sf::Vector2f menuScale, const sf::Event& event,
                                     const InputSnapshot& input)
{
    WindowRequests requests;
    if (state.frame.fileDialogOpen)
        return requests;
    endNoticeOnAction(state.menu.notice, event);
    if (event.type == sf::Event::Closed)
        requests.menuChange = hideMenuOnClose(state.choices.menuShown, state.frame);
    if (!state.choices.menuShown)
        return requests;
    requests.restoreMenuDesignSize = isDesignSizeShortcut(event, input);
    if (!requests.restoreMenuDesignSize)
        typeMenuKeyIntoAnswer(state.quiz, state.choices.mode, state.entryField, event, input);
    if (state.choices.menuPage != MenuPage::Controls)
        handleChooserPageEvent(state.choices.menuPage, state.menu, layout, menuScale, event, input);
    else
        requests.mapWindowSize = handleControlsPageEvent(state, layout, map, menuScale, event, input);
    return requests;
}
