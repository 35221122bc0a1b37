#include "menu/menu_events.h"

#include "app/globals.h"
#include "menu/menu_visibility.h"
#include "menu/scale_entry.h"
#include "menu/scale_presses.h"
#include "quiz/hit_test.h"
#include "quiz/menu_press.h"

namespace {

constexpr int chooserCooldownAfterOpening = 20;

// On the chooser page only "Powrot" reacts; the page's own widgets are tested once per frame.
void handleChooserPageEvent(const QuizLayout& layout, const sf::Event& event, const InputSnapshot& input)
{
    if (event.type == sf::Event::MouseButtonPressed && layout.backLink.contains(toMenuDesign(input.mouse)))
        tryb_menu = controlsPage;
}

sf::Vector2i mapWindowSize() { return {SCREENX, SCREENY}; }
sf::Vector2i mapImageSize() { return {imgsizex, imgsizey}; }

// The chooser link comes first; the same press then goes through the controls page's own tests. Returns
// the map window's new size when a scale button was hit.
std::optional<sf::Vector2u> pressControlsPage(QuizRun& run, const QuizLayout& layout, sf::Vector2f press)
{
    if (layout.chooserLink.contains(press)) {
        tryb_menu = chooserPage;
        run.chooserCooldown = chooserCooldownAfterOpening;
    }
    pressControlsButtons(run, layout, press);
    return pressScaleRows(press, layout.scaleRows, mapWindowSize(), mapImageSize(), run.entryField,
                          run.scaleTypedDigits);
}

std::optional<sf::Vector2u> handleControlsPageEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                                                    const InputSnapshot& input)
{
    if (event.type == sf::Event::MouseButtonPressed)
        return pressControlsPage(run, layout, toMenuDesign(input.mouse));
    if (event.type == sf::Event::KeyPressed)
        return typeIntoScaleEntry(event.key.code, run.entryField, run.scaleTypedDigits, mapWindowSize(),
                                  mapImageSize());
    return std::nullopt;
}

}  // namespace

WindowRequests handleMenuWindowEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                                     const InputSnapshot& input)
{
    WindowRequests requests;
    if (event.type == sf::Event::Closed)
        requests.menuChange = hideMenuOnClose(run);
    if (!shown)
        return requests;
    if (isMenuSizeShortcut(event, input)) {
        imgsizex1 = 400;
        imgsizey1 = 1000;
        requests.restoreMenuDesignSize = true;
    }
    if (tryb_menu != controlsPage)
        handleChooserPageEvent(layout, event, input);
    else
        requests.mapWindowSize = handleControlsPageEvent(run, layout, event, input);
    return requests;
}
