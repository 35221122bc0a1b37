// What a typical SFML program does to show one picture: load it into a texture, open a window of its size
// and draw it sixty times a second until the window is closed. The benchmark compares Mapownik's first
// picture on the screen with this program's.
#include <SFML/Graphics.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " IMAGE.png\n";
        return 2;
    }
    sf::Texture texture;
    if (!texture.loadFromFile(argv[1]))
        return 1;
    const sf::Vector2u size = texture.getSize();
    sf::RenderWindow window(sf::VideoMode(size.x, size.y), "Minimal");
    window.setFramerateLimit(60);
    const sf::Sprite sprite(texture);
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed)
                window.close();
        window.clear();
        window.draw(sprite);
        window.display();
    }
    return 0;
}
