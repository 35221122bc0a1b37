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
void handleChooserPageEvent(MenuPage& page, ChooserScroll& scroll, const MenuLayout& layout, sf::Vector2f menuScale,
                            const sf::Event& event, const InputSnapshot& input)
{
    if (event.type == sf::Event::MouseButtonPressed && layout.backLink.contains(toDesign(input.mouse, menuScale))) {
        page = MenuPage::Controls;
        return;
    }
    if (page != MenuPage::Chooser)
        return;
    if (event.type == sf::Event::KeyPressed)
        scrollChooserByKey(scroll, event.key.code);
    else if (event.type == sf::Event::MouseWheelScrolled && event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
        scrollChooserByWheel(scroll, event.mouseWheelScroll.delta,
                             toDesign({event.mouseWheelScroll.x, event.mouseWheelScroll.y}, menuScale));
}

// The chooser link comes first; the same press then goes through the controls page's own tests. Returns
// the map window's new size when a scale button was hit.
std::optional<sf::Vector2u> pressControlsPage(const MenuWindowState& state, const MenuLayout& layout,
                                              const MapWindowGeometry& map, sf::Vector2f press)
{
    if (layout.chooserLink.contains(press)) {
        state.choices.menuPage = MenuPage::Chooser;
        state.menu.chooserCooldown = chooserCooldownAfterOpening;
        scrollChooserToShow(state.menu.chooserScroll, state.choices.currentMap);
    }
    pressControlsButtons(state.quiz, state.choices.mode, state.entryField, state.menu.menuButtonHit, layout, press);
    return pressScaleRows(press, layout.scaleRows, map.size, map.imageSize, state.entryField,
                          state.menu.scaleTypedDigits);
}

std::optional<sf::Vector2u> handleControlsPageEvent(const MenuWindowState& state, const MenuLayout& layout,
                                                    const MapWindowGeometry& map, sf::Vector2f menuScale,
                                                    const sf::Event& event, const InputSnapshot& input)
{
    if (event.type == sf::Event::MouseButtonPressed)
        return pressControlsPage(state, layout, map, toDesign(input.mouse, menuScale));
    if (event.type == sf::Event::KeyPressed && typedScaleRefused(event.key.code, state.entryField,
                                                                 state.menu.scaleTypedDigits, map.imageSize))
        showNotice(state.menu.notice, scaleRefusedNotice);
    if (event.type == sf::Event::KeyPressed)
        return typeIntoScaleEntry(event.key.code, state.entryField, state.menu.scaleTypedDigits, map.size,
                                  map.imageSize);
    return std::nullopt;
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
        handleChooserPageEvent(state.choices.menuPage, state.menu.chooserScroll, layout, menuScale, event, input);
    else
        requests.mapWindowSize = handleControlsPageEvent(state, layout, map, menuScale, event, input);
    return requests;
}
