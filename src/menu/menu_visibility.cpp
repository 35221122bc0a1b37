#include "menu/menu_visibility.h"

#include "app/globals.h"

namespace {

MenuWindowChange setMenuShown(QuizRun& run, bool menuShown, MenuWindowChange change)
{
    shown = menuShown;
    run.menuToggledThisFrame = true;
    return change;
}

const sf::FloatRect& menuToggleBounds(const QuizLayout& layout)
{
    return shown ? layout.menuToggleShown : layout.menuToggleHidden;
}

}  // namespace

MenuWindowChange showMenu(QuizRun& run)
{
    return setMenuShown(run, true, MenuWindowChange::Show);
}

MenuWindowChange hideMenu(QuizRun& run)
{
    return setMenuShown(run, false, MenuWindowChange::Hide);
}

MenuWindowChange hideMenuOnClose(QuizRun& run)
{
    return setMenuShown(run, false, MenuWindowChange::HideOnClose);
}

MenuWindowChange pressMenuToggle(QuizRun& run, const QuizLayout& layout, sf::Vector2f mapPoint)
{
    if (run.clickCooldown != 0 || !menuToggleBounds(layout).contains(mapPoint))
        return MenuWindowChange::None;
    return shown ? hideMenu(run) : showMenu(run);
}

bool isMenuSizeShortcut(const sf::Event& event, const InputSnapshot& input)
{
    if (event.type != sf::Event::KeyPressed)
        return false;
    const bool returnHeld = input.returnKey || event.key.code == sf::Keyboard::Return;
    return input.leftControl && input.leftShift && returnHeld;
}

bool menuDocks(const QuizRun& run)
{
    return shown && !run.menuButtonHit;
}

sf::Vector2i dockedMenuPosition(sf::Vector2i mapFramePosition, sf::Vector2i mapClientOrigin, int mapClientWidth)
{
    const int border = mapClientOrigin.x - mapFramePosition.x;
    return {mapClientOrigin.x + mapClientWidth + border, mapFramePosition.y};
}
