#include "app/quiz_windows.h"

#include "library/library_paths.h"
#include "menu/menu_docking.h"
#include "platform/screen_area.h"
#include "shared/design.h"
#include "shared/screen_room.h"
#include "shared/window_icon.h"

#include <SFML/Window/Mouse.hpp>

namespace {

void createWindow(sf::RenderWindow& window, int width, int height, const char* title)
{
    window.create(sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32), title,
                  sf::Style::Default);
}

// The client area's origin on the desktop minus the frame's position: the left border and the title bar
// (nothing where no window manager draws frames). Taken only when the cursor did not move between the
// readings, and kept otherwise; false then.
bool measureFrameInset(const sf::Window& window, sf::Vector2i& inset)
{
    const sf::Vector2i before = sf::Mouse::getPosition();
    const sf::Vector2i inWindow = sf::Mouse::getPosition(window);
    const sf::Vector2i after = sf::Mouse::getPosition();
    if (before != after)
        return false;
    inset = before - inWindow - window.getPosition();
    return true;
}

unsigned sizeOr(int saved, int fallback)
{
    return static_cast<unsigned>(saved > 0 ? saved : fallback);
}

// The window's size divided by the size of what it shows.
sf::Vector2f scaleOf(sf::Vector2i windowSize, sf::Vector2i designSize)
{
    return {static_cast<float>(windowSize.x) / static_cast<float>(designSize.x),
            static_cast<float>(windowSize.y) / static_cast<float>(designSize.y)};
}

}  // namespace

QuizWindows::QuizWindows(sf::Vector2i mapImageSize)
    : m_screenArea(usableScreenArea())
{
    createWindow(mapWindow, mapImageSize.x, mapImageSize.y, "Mapownik");
    mapWindow.setActive(true);
    m_watch.watch(mapWindow.getSystemHandle());
    mapWindow.setPosition({0, 0});
}

void QuizWindows::openMenuWindow(const MenuWindowGeometry& savedMenu, const DataFolder& data)
{
    setWindowIcon(mapWindow, data.path(mapWindowIconPath));
    createWindow(menuWindow, menuDesignSize.x, menuDesignSize.y, "Menu");
    menuWindow.setActive(false);
    menuWindow.setPosition({0, 0});
    menuWindow.setVisible(false);
    setWindowIcon(menuWindow, data.path(menuWindowIconPath));
    m_watch.watch(menuWindow.getSystemHandle());
    const sf::Vector2i size =
        fittedToRoom(savedMenu.size, menuDesignSize, windowRoom(m_screenArea));
    menuWindow.setSize({sizeOr(size.x, menuDesignSize.x), sizeOr(size.y, menuDesignSize.y)});
}

void QuizWindows::waitForWindowSystem(int milliseconds)
{
    m_watch.waitForWindowSystem(milliseconds);
}

WindowNews QuizWindows::takeMapWindowNews()
{
    return m_watch.takeNews(mapWindow.getSystemHandle());
}

WindowNews QuizWindows::takeMenuWindowNews()
{
    return m_watch.takeNews(menuWindow.getSystemHandle());
}

bool QuizWindows::refreshPlaces(MapWindowGeometry& map)
{
    map.size = sf::Vector2i(mapWindow.getSize());
    map.scale = scaleOf(map.size, map.imageSize);
    const bool insetMeasured = measureFrameInset(mapWindow, m_mapFrameInset);
    m_mapFramePosition = mapWindow.getPosition();
    map.clientOrigin = m_mapFramePosition + m_mapFrameInset;
    map.room = clientRoom(m_screenArea, frameExtent());
    m_mapPlace = {sf::Vector2u(map.size), map.clientOrigin, mapWindow.hasFocus()};
    m_menuPlace = {menuWindow.getSize(), menuWindow.getPosition(), false};
    return insetMeasured;
}

void QuizWindows::refreshMenuGeometry(MenuWindowGeometry& menu)
{
    menu.size = sf::Vector2i(menuWindow.getSize());
    menu.scale = scaleOf(menu.size, menuDesignSize);
}

void QuizWindows::apply(const WindowRequests& requests)
{
    applyMenuChange(requests.menuChange);
    if (requests.restoreMenuDesignSize)
        menuWindow.setSize(sf::Vector2u(menuDesignSize));
    if (requests.mapWindowSize)
        mapWindow.setSize(*requests.mapWindowSize);
    if (requests.closeWindows) {
        mapWindow.close();
        menuWindow.close();
    }
}

void QuizWindows::applyMenuChange(MenuWindowChange change)
{
    switch (change) {
    case MenuWindowChange::Show:
        menuWindow.setActive(true);
        menuWindow.setVisible(true);
        mapWindow.setActive(false);
        break;
    case MenuWindowChange::Hide:
        menuWindow.setActive(false);
        menuWindow.setVisible(false);
        mapWindow.setActive(true);
        break;
    case MenuWindowChange::HideOnClose:
        menuWindow.setActive(false);
        mapWindow.setActive(true);
        menuWindow.setVisible(false);
        break;
    case MenuWindowChange::None:
        break;
    }
}

bool QuizWindows::dockMenu(int mapClientWidth)
{
    const sf::Vector2i docked =
        dockedMenuPosition(m_mapFramePosition, m_mapFramePosition + m_mapFrameInset, mapClientWidth);
    const sf::Vector2i frame = frameExtent();
    const sf::IntRect mapFrame(m_mapFramePosition, sf::Vector2i(m_mapPlace.size) + frame);
    const sf::Vector2i target =
        menuPositionOnScreen(docked, sf::Vector2i(m_menuPlace.size) + frame, mapFrame, m_screenArea);
    if (m_menuPlace.position == target)
        return false;
    menuWindow.setPosition(target);
    return true;
}

sf::Vector2i QuizWindows::frameExtent() const
{
    return {2 * m_mapFrameInset.x, m_mapFrameInset.y + m_mapFrameInset.x};
}

void QuizWindows::restoreSavedMapSize(const MapWindowGeometry& map)
{
    mapWindow.setSize({sizeOr(map.size.x, map.imageSize.x), sizeOr(map.size.y, map.imageSize.y)});
}
