#include "quiz/menu_toggle.h"

namespace {

MenuWindowChange setMenuShown(bool& menuShown, FrameFlags& frame, bool shown, MenuWindowChange change)
{
    menuShown = shown;
    frame.menuToggledThisFrame = true;
    return change;
}

}  // namespace

MenuWindowChange showMenu(bool& menuShown, FrameFlags& frame)
{
    return setMenuShown(menuShown, frame, true, MenuWindowChange::Show);
}

MenuWindowChange hideMenu(bool& menuShown, FrameFlags& frame)
{
    return setMenuShown(menuShown, frame, false, MenuWindowChange::Hide);
}

MenuWindowChange hideMenuOnClose(bool& menuShown, FrameFlags& frame)
{
    return setMenuShown(menuShown, frame, false, MenuWindowChange::HideOnClose);
}

MenuWindowChange pressMenuToggle(bool& menuShown, FrameFlags& frame, int clickCooldown, const MapLayout& layout,
                                 sf::Vector2f mapPoint)
{
    const sf::FloatRect& toggle = menuShown ? layout.menuToggleShown : layout.menuToggleHidden;
    if (clickCooldown != 0 || !toggle.contains(mapPoint))
        return MenuWindowChange::None;
    return menuShown ? hideMenu(menuShown, frame) : showMenu(menuShown, frame);
}
