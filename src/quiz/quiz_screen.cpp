#include "quiz/quiz_screen.h"

#include "app/globals.h"
#include "app/settings.h"
#include "app/window_icon.h"
#include "library/library_reader.h"
#include "library/map_image.h"
#include "platform/console_window.h"
#include "quiz/point_markers.h"

#include <SFML/Graphics.hpp>

#include <clocale>
#include <cstdlib>

namespace {

sf::Vector2u windowSizeOrImageSize(int width, int height)
{
    return {static_cast<unsigned>(width > 0 ? width : imgsizex), static_cast<unsigned>(height > 0 ? height : imgsizey)};
}

bool endsTheProgram(const sf::Event& event)
{
    const bool escapePressed = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
    return event.type == sf::Event::Closed || escapePressed || sf::Keyboard::isKeyPressed(sf::Keyboard::Escape);
}

}  // namespace

int mainmain()
{
    std::setlocale(LC_ALL, "");
    std::srand(0);

    std::optional<LibraryForRun> library = readLibraryForRun();
    if (!library)
        return -1;
    const std::vector<sf::RectangleShape> pointMarkers = makePointMarkers(library->points.xs, library->points.ys);

    sf::Texture mapTexture;
    mapTexture.loadFromImage(loadMapImageOrPlaceholder(library->currentMap));
    const sf::Sprite mapSprite(mapTexture);
    imgsizex = static_cast<int>(mapTexture.getSize().x);
    imgsizey = static_cast<int>(mapTexture.getSize().y);

    sf::Image mapIcon;
    mapIcon.loadFromFile("Files/glob.png");

    sf::RenderWindow mapWindow(sf::VideoMode(imgsizex, imgsizey, 32), "Mapownik", sf::Style::Default);
    mapWindow.setActive(true);
    mapWindow.setFramerateLimit(60);
    mapWindow.setPosition({0, 0});
    setWindowIcon(mapWindow, mapIcon);
    hideConsoleWindow();

    tryb = library->settings.tryb;
    SCREENX = library->settings.screenX;
    SCREENY = library->settings.screenY;
    SCREENX1 = library->settings.screenX1;
    SCREENY1 = library->settings.screenY1;
    shown = library->settings.shown;
    tryb_menu = library->settings.trybMenu;
    mapWindow.setSize(windowSizeOrImageSize(SCREENX, SCREENY));

    while (mapWindow.isOpen()) {
        SCREENX = static_cast<int>(mapWindow.getSize().x);
        SCREENY = static_cast<int>(mapWindow.getSize().y);
        sf::Event event;
        while (mapWindow.pollEvent(event))
            if (endsTheProgram(event))
                mapWindow.close();
        mapWindow.clear(sf::Color::White);
        mapWindow.draw(mapSprite);
        for (sf::RectangleShape marker : pointMarkers) {
            marker.setFillColor(sf::Color::Red);
            mapWindow.draw(marker);
        }
        mapWindow.display();
    }
    zapisz();
    return -1;
}
