#include "editor/editor_screen.h"

#include "app/globals.h"
#include "app/input_snapshot.h"
#include "app/window_icon.h"
#include "editor/editor_start.h"
#include "editor/editor_state.h"
#include "editor/map_saving.h"
#include "editor/save_prompt.h"
#include "library/handoff_file.h"
#include "platform/console_window.h"
#include "quiz/quiz_windows.h"

#include <SFML/Graphics.hpp>

#include <clocale>
#include <cstdlib>
#include <iostream>

namespace {

bool loadImageTexture(const std::string& imagePath, sf::Texture& texture)
{
    if (texture.loadFromFile(imagePath) && texture.getSize().x > 0 && texture.getSize().y > 0)
        return true;
    std::cout << "unable to load the image " << imagePath << "\n";
    return false;
}

sf::Vector2u windowSizeOrImageSize(int width, int height)
{
    return {static_cast<unsigned>(width > 0 ? width : imgsizex), static_cast<unsigned>(height > 0 ? height : imgsizey)};
}

void takeSettings(const Settings& settings)
{
    tryb = settings.tryb;
    SCREENX = settings.screenX;
    SCREENY = settings.screenY;
    SCREENX1 = settings.screenX1;
    SCREENY1 = settings.screenY1;
}

// The window keeps the default view of its creation size, so the picture is stretched to the window and
// everything is drawn in map-image pixels.
void openEditorWindow(sf::RenderWindow& window)
{
    window.create(sf::VideoMode(imgsizex, imgsizey, 32), "Mapownik", sf::Style::Default);
    window.setActive(true);
    window.setFramerateLimit(60);
    window.setPosition({0, 0});
    setWindowIcon(window, windowIcon("Files/glob.png"));
    window.setSize(windowSizeOrImageSize(SCREENX, SCREENY));
}

// A minimised window may report a zero size; the last scales stay then, so nothing divides by zero.
void followWindowSize(const sf::RenderWindow& window)
{
    const sf::Vector2u size = window.getSize();
    if (size.x == 0 || size.y == 0)
        return;
    SCREENX = static_cast<int>(size.x);
    SCREENY = static_cast<int>(size.y);
    scalex = static_cast<float>(SCREENX) / static_cast<float>(imgsizex);
    scaley = static_cast<float>(SCREENY) / static_cast<float>(imgsizey);
}

sf::Text makeEditorText(const std::string& content, float x, float y)
{
    sf::Text text(content, font, 25);
    text.setFillColor(sf::Color::Blue);
    text.setOutlineColor(sf::Color::White);
    text.setOutlineThickness(1.5f);
    text.setPosition(x, y);
    return text;
}

// A press is taken where it happened, which the pointer may have left by the time the event is handled.
InputSnapshot snapshotFor(const sf::Event& event, const sf::Window& window)
{
    InputSnapshot input = QuizWindows::snapshot(window);
    if (event.type == sf::Event::MouseButtonPressed)
        input.mouse = {event.mouseButton.x, event.mouseButton.y};
    return input;
}

void handleEvents(sf::RenderWindow& window, EditorState& state)
{
    sf::Event event;
    while (window.pollEvent(event)) {
        const EditorEventOutcome outcome = handleEditorEvent(state, event, snapshotFor(event, window));
        if (outcome.resetWindowSize)
            window.setSize({static_cast<unsigned>(imgsizex), static_cast<unsigned>(imgsizey)});
        if (outcome.closeWindow) {
            window.close();
            return;
        }
    }
}

// Runs the editor window until it closes; true when it was closed by the save button.
bool runEditorWindow(const sf::Texture& mapTexture)
{
    sf::RenderWindow window;
    openEditorWindow(window);
    const sf::Sprite mapSprite(mapTexture);
    sf::Text instructionText = makeEditorText("", 10.0f, static_cast<float>(imgsizey - 75));
    sf::Text nameText = makeEditorText("", 10.0f, static_cast<float>(imgsizey - 37));
    const sf::Text saveButton = makeEditorText("Zapisz mapke", static_cast<float>(imgsizex - 180),
                                               static_cast<float>(imgsizey - 60));
    EditorState state(punkty_o, punkty_r, saveButton.getGlobalBounds());
    sf::Clock caretClock;

    while (window.isOpen()) {
        followWindowSize(window);
        handleEvents(window, state);
        if (!window.isOpen())
            break;
        window.clear(sf::Color::White);
        window.draw(mapSprite);
        for (const sf::RectangleShape& marker : punkty_r)
            window.draw(marker);
        instructionText.setString(editorInstruction(state));
        window.draw(instructionText);
        nameText.setString(editorNameLine(state, caretClock.getElapsedTime()));
        if (caretClock.getElapsedTime() > sf::milliseconds(1000))
            caretClock.restart();
        window.draw(nameText);
        window.draw(saveButton);
        window.display();
    }
    return state.saveRequested;
}

// The console may have been hidden by the quiz screen; the question needs it.
bool saveShowingConsoleOnFailure(const EditorStart& start)
{
    if (zapisz1(start.imagePath, start.mapName))
        return true;
    showConsoleWindow();
    return false;
}

}  // namespace

int edytor()
{
    std::setlocale(LC_ALL, "");
    std::srand(0);
    font.loadFromFile("Files/consola.ttf");

    const std::optional<EditorStart> start = readEditorStart();
    if (!start)
        return 0;
    sf::Texture mapTexture;
    if (!loadImageTexture(start->imagePath, mapTexture))
        return 0;
    imgsizex = static_cast<int>(mapTexture.getSize().x);
    imgsizey = static_cast<int>(mapTexture.getSize().y);
    takeSettings(start->settings);

    if (!runEditorWindow(mapTexture))
        return -1;
    if (!writeHandoffFile(""))
        std::cout << "Nie udalo sie otworzyc newdir.txt";
    return saveWithRetryPrompt([&start] { return saveShowingConsoleOnFailure(*start); }, std::cin, std::cout);
}
