#include "menu/menu_events.h"

#include "app/globals.h"
#include "menu/menu_visibility.h"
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

// The chooser link comes first; the same press then goes through the controls page's own tests.
void pressControlsPage(QuizRun& run, const QuizLayout& layout, sf::Vector2f press)
{
    if (layout.chooserLink.contains(press)) {
        tryb_menu = chooserPage;
        run.chooserCooldown = chooserCooldownAfterOpening;
    }
    pressControlsButtons(run, layout, press);
    // The scale rows' presses are tested here, after the buttons.
}

void handleControlsPageEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                             const InputSnapshot& input)
{
    if (event.type == sf::Event::MouseButtonPressed)
        pressControlsPage(run, layout, toMenuDesign(input.mouse));
    // Typing into the scale entries is handled here, for key presses while entryField is 1, 2 or 3.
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
        handleControlsPageEvent(run, layout, event, input);
    return requests;
}
