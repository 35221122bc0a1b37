#include "editor/editor_texts.h"

#include <sstream>

namespace {

constexpr unsigned classicSize = 25;
constexpr unsigned smallestSize = 12;
constexpr float margin = 10.f;
constexpr float lineStep = 38.f;  // the classic distance of the prompt's and the name's lines at size 25

sf::Text makeEditorText(const sf::Font& font, const std::string& content, unsigned size)
{
    sf::Text text(content, font, size);
    text.setFillColor(sf::Color::Blue);
    text.setOutlineColor(sf::Color::White);
    text.setOutlineThickness(1.5f);
    return text;
}

float widthOf(sf::Text text, const std::string& string)
{
    text.setString(string);
    return text.getLocalBounds().width + text.getLocalBounds().left;
}

int lineCount(const std::string& text)
{
    int lines = 1;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

// The longer prompt fits on one line left of "Zapisz mapke" where the classic layout puts it.
bool classicLayoutFits(const sf::Text& style, float imageWidth)
{
    return margin + widthOf(style, placePointPrompt) + margin <= imageWidth - 180.f;
}

sf::Text classicSaveButton(const sf::Font& font, sf::Vector2f image)
{
    sf::Text saveButton = makeEditorText(font, "Zapisz mapke", classicSize);
    saveButton.setPosition(image.x - 180.f, image.y - 60.f);
    return saveButton;
}

EditorTexts classicLayout(const sf::Font& font, sf::Vector2f image)
{
    EditorTexts texts{makeEditorText(font, "", classicSize), makeEditorText(font, "", classicSize),
                      classicSaveButton(font, image)};
    texts.instruction.setPosition(margin, image.y - 75.f);
    texts.name.setPosition(margin, image.y - 37.f);
    texts.instructionWidth = image.x - 180.f - 2 * margin;
    return texts;
}

// The longer prompt takes at most two lines, the shorter one (shown above the name) one line.
bool fitsStacked(const sf::Text& style, float width)
{
    return lineCount(wrapWords(placePointPrompt, style, width)) <= 2 &&
           lineCount(wrapWords(namePointPrompt, style, width)) == 1;
}

unsigned stackedSize(const sf::Font& font, float width)
{
    unsigned size = classicSize;
    while (size > smallestSize && !fitsStacked(makeEditorText(font, "", size), width))
        size -= 1;
    return size;
}

// "Zapisz mapke" keeps its place; the name's row and the row above it run across the image above the
// button. The longer prompt, shown while no name is typed, may take both rows.
EditorTexts stackedLayout(const sf::Font& font, sf::Vector2f image)
{
    const float width = image.x - 2 * margin;
    const unsigned size = stackedSize(font, width);
    const float step = lineStep * static_cast<float>(size) / static_cast<float>(classicSize);
    EditorTexts texts{makeEditorText(font, "", size), makeEditorText(font, "", size), classicSaveButton(font, image)};
    const float nameTop = texts.saveButton.getPosition().y - step;
    texts.name.setPosition(margin, nameTop);
    texts.instruction.setPosition(margin, nameTop - step);
    texts.instructionWidth = width;
    return texts;
}

}  // namespace

std::string wrapWords(const std::string& text, const sf::Text& style, float width)
{
    std::istringstream words(text);
    std::string wrapped;
    std::string line;
    std::string word;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || widthOf(style, longer) <= width) {
            line = longer;
            continue;
        }
        wrapped += line + "\n";
        line = word;
    }
    return wrapped + line;
}

EditorTexts makeEditorTexts(const sf::Font& font, sf::Vector2f imageSize)
{
    const sf::Text classicStyle = makeEditorText(font, "", classicSize);
    EditorTexts texts =
        classicLayoutFits(classicStyle, imageSize.x) ? classicLayout(font, imageSize) : stackedLayout(font, imageSize);
    setInstruction(texts, placePointPrompt);
    return texts;
}

void setInstruction(EditorTexts& texts, const std::string& prompt)
{
    texts.instruction.setString(wrapWords(prompt, texts.instruction, texts.instructionWidth));
}
