#include "quiz/quiz_windows.h"

#include "app/globals.h"
#include "app/window_icon.h"
#include "menu/menu_visibility.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace {

void createWindow(sf::RenderWindow& window, int width, int height, const char* title)
{
    window.create(sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32), title,
                  sf::Style::Default);
}

// The client area's origin on the desktop minus the frame's position: the left border and the title bar
// (nothing where no window manager draws frames). Taken only when the cursor did not move between the
// readings, and kept otherwise.
void measureFrameInset(const sf::Window& window, sf::Vector2i& inset)
{
    const sf::Vector2i before = sf::Mouse::getPosition();
    const sf::Vector2i inWindow = sf::Mouse::getPosition(window);
    const sf::Vector2i after = sf::Mouse::getPosition();
    if (before == after)
        inset = before - inWindow - window.getPosition();
}

unsigned sizeOr(int saved, int fallback)
{
    return static_cast<unsigned>(saved > 0 ? saved : fallback);
}

}  // namespace

QuizWindows::QuizWindows(const std::string& mapIconPath, const std::string& menuIconPath)
{
    createWindow(mapWindow, imgsizex, imgsizey, "Mapownik");
    mapWindow.setActive(true);
    mapWindow.setPosition({0, 0});
    setWindowIcon(mapWindow, windowIcon(mapIconPath));

    createWindow(menuWindow, imgsizex1, imgsizey1, "Menu");
    menuWindow.setActive(false);
    menuWindow.setPosition({0, 0});
    menuWindow.setVisible(false);
    setWindowIcon(menuWindow, windowIcon(menuIconPath));
}

void QuizWindows::refreshMapGeometry()
{
    SCREENX = static_cast<int>(mapWindow.getSize().x);
    SCREENY = static_cast<int>(mapWindow.getSize().y);
    scalex = static_cast<float>(SCREENX) / static_cast<float>(imgsizex);
    scaley = static_cast<float>(SCREENY) / static_cast<float>(imgsizey);
    measureFrameInset(mapWindow, m_mapFrameInset);
    const sf::Vector2i origin = mapWindow.getPosition() + m_mapFrameInset;
    scrposx = origin.x;
    scrposy = origin.y;
}

void QuizWindows::refreshMenuGeometry()
{
    measureFrameInset(menuWindow, m_menuFrameInset);
    const sf::Vector2i origin = menuWindow.getPosition() + m_menuFrameInset;
    scrposy1 = origin.y;
    scrposx1 = origin.x;
    SCREENX1 = static_cast<int>(menuWindow.getSize().x);
    SCREENY1 = static_cast<int>(menuWindow.getSize().y);
    scalex1 = static_cast<float>(SCREENX1) / static_cast<float>(imgsizex1);
    scaley1 = static_cast<float>(SCREENY1) / static_cast<float>(imgsizey1);
}

void QuizWindows::apply(const WindowRequests& requests)
{
    applyMenuChange(requests.menuChange);
    if (requests.restoreMenuDesignSize)
        menuWindow.setSize({static_cast<unsigned>(imgsizex1), static_cast<unsigned>(imgsizey1)});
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

void QuizWindows::dockMenu()
{
    const sf::Vector2i mapFrame = mapWindow.getPosition();
    const sf::Vector2i target = dockedMenuPosition(mapFrame, mapFrame + m_mapFrameInset, SCREENX);
    if (menuWindow.getPosition() != target)
        menuWindow.setPosition(target);
}

void QuizWindows::restoreSavedSizes()
{
    menuWindow.setSize({sizeOr(SCREENX1, imgsizex1), sizeOr(SCREENY1, imgsizey1)});
    mapWindow.setSize({sizeOr(SCREENX, imgsizex), sizeOr(SCREENY, imgsizey)});
}

InputSnapshot QuizWindows::pointerSnapshot(const sf::Window& window)
{
    InputSnapshot input;
    input.mouse = sf::Mouse::getPosition(window);
    input.leftButton = sf::Mouse::isButtonPressed(sf::Mouse::Left);
    input.hasFocus = window.hasFocus();
    return input;
}

InputSnapshot QuizWindows::snapshot(const sf::Window& window)
{
    using sf::Keyboard;
    InputSnapshot input = pointerSnapshot(window);
    input.leftShift = Keyboard::isKeyPressed(Keyboard::LShift);
    input.rightShift = Keyboard::isKeyPressed(Keyboard::RShift);
    input.leftControl = Keyboard::isKeyPressed(Keyboard::LControl);
    input.returnKey = Keyboard::isKeyPressed(Keyboard::Return);
    input.escape = Keyboard::isKeyPressed(Keyboard::Escape);
    return input;
}
