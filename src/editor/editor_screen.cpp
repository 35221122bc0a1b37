#include "editor/editor_screen.h"

#include "editor/editor_points.h"
#include "editor/editor_start.h"
#include "editor/editor_state.h"
#include "editor/map_saving.h"
#include "editor/save_prompt.h"
#include "library/handoff_file.h"
#include "platform/console_window.h"
#include "shared/design.h"
#include "shared/input_reading.h"
#include "shared/window_icon.h"
#include "shared/window_rescale.h"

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

sf::Vector2u windowSizeOrImageSize(sf::Vector2i saved, sf::Vector2i image)
{
    return {static_cast<unsigned>(saved.x > 0 ? saved.x : image.x), static_cast<unsigned>(saved.y > 0 ? saved.y : image.y)};
}

// The window keeps the default view of its creation size, so the picture is stretched to the window and
// everything is drawn in map-image pixels.
void openEditorWindow(sf::RenderWindow& window, const MapWindowGeometry& map, const sf::Image& icon)
{
    window.create(sf::VideoMode(map.imageSize.x, map.imageSize.y, 32), "Mapownik", sf::Style::Default);
    window.setActive(true);
    window.setFramerateLimit(60);
    window.setPosition({0, 0});
    setWindowIcon(window, icon);
    window.setSize(windowSizeOrImageSize(map.size, map.imageSize));
}

// A minimised window may report a zero size; the last scales stay then, so nothing divides by zero.
void followWindowSize(const sf::RenderWindow& window, MapWindowGeometry& map)
{
    const sf::Vector2u size = window.getSize();
    if (size.x == 0 || size.y == 0)
        return;
    map.size = sf::Vector2i(size);
    map.scale = {static_cast<float>(map.size.x) / static_cast<float>(map.imageSize.x),
                 static_cast<float>(map.size.y) / static_cast<float>(map.imageSize.y)};
}

sf::Text makeEditorText(const sf::Font& font, const std::string& content, float x, float y)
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
    InputSnapshot input = snapshot(window);
    if (event.type == sf::Event::MouseButtonPressed)
        input.mouse = {event.mouseButton.x, event.mouseButton.y};
    return input;
}

void handleEvents(sf::RenderWindow& window, EditorState& state, sf::Vector2i imageSize)
{
    sf::Event event;
    while (window.pollEvent(event)) {
        const EditorEventOutcome outcome = handleEditorEvent(state, event, snapshotFor(event, window));
        if (outcome.resetWindowSize)
            window.setSize(sf::Vector2u(imageSize));
        if (outcome.closeWindow) {
            window.close();
            return;
        }
    }
}

// Runs the editor window until it closes; true when it was closed by the save button.
bool runEditorWindow(const sf::Texture& mapTexture, ProgramState& program, Resources& resources)
{
    MapWindowGeometry& map = program.map;
    const sf::Font& font = resources.font();
    sf::RenderWindow window;
    openEditorWindow(window, map, resources.mapWindowIcon());
    const sf::Sprite mapSprite(mapTexture);
    sf::Text instructionText = makeEditorText(font, "", 10.0f, static_cast<float>(map.imageSize.y - 75));
    sf::Text nameText = makeEditorText(font, "", 10.0f, static_cast<float>(map.imageSize.y - 37));
    const sf::Text saveButton = makeEditorText(font, "Zapisz mapke", static_cast<float>(map.imageSize.x - 180),
                                               static_cast<float>(map.imageSize.y - 60));
    EditorState state(program.editorPoints, saveButton.getGlobalBounds());
    sf::Clock caretClock;

    while (window.isOpen()) {
        followWindowSize(window, map);
        state.scale = map.scale;
        handleEvents(window, state, map.imageSize);
        if (!window.isOpen())
            break;
        window.clear(sf::Color::White);
        window.draw(mapSprite);
        for (const EditorPoint& point : state.points)
            window.draw(makeEditorMarker(point));
        instructionText.setString(editorInstruction(state));
        window.draw(instructionText);
        nameText.setString(editorNameLine(state, caretClock.getElapsedTime()));
        if (caretClock.getElapsedTime() > sf::milliseconds(blinkPeriodMilliseconds))
            caretClock.restart();
        window.draw(nameText);
        window.draw(saveButton);
        window.display();
    }
    return state.saveRequested;
}

// The console may have been hidden by the quiz screen; the question needs it.
bool saveShowingConsoleOnFailure(const EditorStart& start, const ProgramState& state)
{
    if (zapisz1(start.imagePath, start.mapName, state))
        return true;
    showConsoleWindow();
    return false;
}

}  // namespace

int edytor(ProgramState& state, Resources& resources)
{
    std::setlocale(LC_ALL, "");
    std::srand(0);

    const std::optional<EditorStart> start = readEditorStart();
    if (!start)
        return 0;
    sf::Texture mapTexture;
    if (!loadImageTexture(start->imagePath, mapTexture))
        return 0;
    state.map.imageSize = sf::Vector2i(mapTexture.getSize());
    takeModeAndWindowSizes(start->settings, state);
    carrySizeToImage(state.map);

    if (!runEditorWindow(mapTexture, state, resources))
        return -1;
    // The save writes the editor window's size into the settings file; an editor closed unsaved leaves the
    // quiz's size there.
    state.map.sizeMeasuredOn = state.map.imageSize;
    if (!writeHandoffFile(""))
        std::cout << "Nie udalo sie otworzyc newdir.txt";
    return saveWithRetryPrompt([&start, &state] { return saveShowingConsoleOnFailure(*start, state); }, std::cin,
                               std::cout);
}
