#include "shared/input_reading.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

InputSnapshot pointerSnapshot(const sf::Window& window)
{
    InputSnapshot input;
    input.mouse = sf::Mouse::getPosition(window);
    input.leftButton = sf::Mouse::isButtonPressed(sf::Mouse::Left);
    input.hasFocus = window.hasFocus();
    return input;
}

InputSnapshot snapshot(const sf::Window& window)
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
