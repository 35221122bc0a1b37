// No text of a screen overlaps another or leaves its window, whatever the image's width.

#include "editor/editor_texts.h"
#include "menu/menu_widgets.h"
#include "menu/scale_entry.h"
#include "program_font.h"
#include "quiz/map_widgets.h"
#include "quiz/map_window_view.h"
#include "quiz/quiz_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

namespace {

struct Placed {
    const char* what;
    sf::FloatRect bounds;
};

void expectApartAndInside(const std::vector<Placed>& texts, sf::Vector2f window)
{
    const sf::FloatRect inside(0.f, 0.f, window.x, window.y);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const sf::FloatRect& bounds = texts[i].bounds;
        EXPECT_GE(bounds.left, inside.left) << texts[i].what;
        EXPECT_GE(bounds.top, inside.top) << texts[i].what;
        EXPECT_LE(bounds.left + bounds.width, inside.width) << texts[i].what;
        EXPECT_LE(bounds.top + bounds.height, inside.height) << texts[i].what;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(bounds.intersects(texts[j].bounds)) << texts[i].what << " and " << texts[j].what;
    }
}

const float imageWidths[] = {300.f, 333.f, 400.f, 480.f, 535.f, 640.f, 800.f, 859.f, 860.f, 1000.f, 1920.f};

TEST(TextLayout, EditorPromptNameAndSaveButtonStayApartAndInside)
{
    for (const float width : imageWidths) {
        // No name is typed while the editor asks for a point to be placed.
        for (const auto& [prompt, name] : {std::pair{placePointPrompt, ""}, std::pair{namePointPrompt, "Nowa_Huta|"}}) {
            SCOPED_TRACE(std::to_string(width) + " px, " + prompt);
            const sf::Vector2f image(width, 400.f);
            EditorTexts texts = makeEditorTexts(programFont(), image);
            setInstruction(texts, prompt);
            texts.name.setString(name);
            expectApartAndInside({{"prompt", texts.instruction.getGlobalBounds()},
                                  {"name", texts.name.getGlobalBounds()},
                                  {"Zapisz mapke", texts.saveButton.getGlobalBounds()}},
                                 image);
            std::string words = texts.instruction.getString();
            std::replace(words.begin(), words.end(), '\n', ' ');
            EXPECT_EQ(words, prompt) << "the prompt keeps its words";
        }
    }
}

TEST(TextLayout, WideEditorImagesKeepTheClassicPlaces)
{
    const EditorTexts texts = makeEditorTexts(programFont(), {1000.f, 400.f});
    EXPECT_EQ(texts.instruction.getPosition(), sf::Vector2f(10.f, 325.f));
    EXPECT_EQ(texts.name.getPosition(), sf::Vector2f(10.f, 363.f));
    EXPECT_EQ(texts.saveButton.getPosition(), sf::Vector2f(820.f, 340.f));
    EXPECT_EQ(texts.instruction.getCharacterSize(), 25u);
    EXPECT_EQ(texts.instruction.getString(), placePointPrompt);
}

TEST(TextLayout, WrappingKeepsWordsWholeAndLinesWithinTheWidth)
{
    const sf::Text style("", programFont(), 25);
    const struct {
        float width;
        const char* text;
        const char* wrapped;
    } cases[] = {
        {1000.f, "Wpisz nazwe dla punktu", "Wpisz nazwe dla punktu"},
        {200.f, "Wpisz nazwe dla punktu", "Wpisz nazwe dla\npunktu"},
        {100.f, "Wpisz nazwe dla punktu", "Wpisz\nnazwe\ndla\npunktu"},
        {10.f, "Wpisz nazwe", "Wpisz\nnazwe"},
        {200.f, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapWords(c.text, style, c.width), c.wrapped) << c.width;
}

// The score line as wide as it gets, with "Ukryj menu", the wider of the toggle's strings.
TEST(TextLayout, ScoreLineAndMenuToggleStayApartAndInside)
{
    for (const float width : imageWidths) {
        for (const int points : {3, 28, 10000}) {
            SCOPED_TRACE(std::to_string(width) + " px, " + std::to_string(points) + " points");
            sf::Image image;
            image.create(static_cast<unsigned>(width), 600, sf::Color::White);
            QuizProgress quiz;
            quiz.points.resize(static_cast<std::size_t>(points));
            MapWindowWidgets map(image, quiz, programFont());
            map.scoreText.setString(scoreLine(1.0 / 3.0, points, 0));
            map.menuToggleText.setString(menuToggleLabel(true));
            expectApartAndInside({{"score line", map.scoreText.getGlobalBounds()},
                                  {"menu toggle", map.menuToggleText.getGlobalBounds()}},
                                 {width, 600.f});
        }
    }
}

// A prompt too wide for the map is drawn smaller, all of it inside; one that fits keeps its size.
TEST(TextLayout, PromptsStayInsideTheMap)
{
    const std::string longPrompt = "Nic do powtorki. Nastepna powtorka za 2 dni";
    for (const float width : imageWidths) {
        SCOPED_TRACE(std::to_string(width) + " px");
        sf::Image image;
        image.create(static_cast<unsigned>(width), 600, sf::Color::White);
        QuizProgress quiz;
        MapWindowWidgets map(image, quiz, programFont());
        MapWindowView view(map);
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(static_cast<unsigned>(width), 600));
        view.drawPrompt(target, longPrompt, false);
        const sf::FloatRect bounds = map.promptText.getGlobalBounds();
        if (width >= 800.f)
            EXPECT_EQ(map.promptText.getCharacterSize(), promptCharacterSize);
        else
            EXPECT_LT(map.promptText.getCharacterSize(), promptCharacterSize);
        expectApartAndInside({{"prompt", bounds}}, {width, 600.f});
        view.drawPrompt(target, "Nacisnij Lodz", false);
        EXPECT_EQ(map.promptText.getCharacterSize(), promptCharacterSize) << "a short prompt at its own size";
    }
}

TEST(TextLayout, ScaleEntriesHoldTheLongestPercentageBeforeTheSign)
{
    const MenuWindowWidgets menu(programFont(), 1000.f);
    for (const ScaleRow* row : {&menu.widthRow, &menu.heightRow, &menu.bothRow}) {
        sf::Text entry = row->entry;
        entry.setString(std::string(scaleEntryMaxDigits, '8') + "|");
        const sf::FloatRect box = row->box.getGlobalBounds();
        const sf::FloatRect text = entry.getGlobalBounds();
        EXPECT_FALSE(text.intersects(row->percent.getGlobalBounds()));
        EXPECT_GE(text.left, box.left);
        EXPECT_LE(text.left + text.width, box.left + box.width);
    }
}

}  // namespace
