#include "shared/point_names.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase {
    const char* typed;
    const char* name;
    bool counts;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << '"' << c.typed << "\" for \"" << c.name << '"'; }
};

class TypedAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TypedAnswer, CountsIgnoringCaseUnderscoresAndPolishLetters)
{
    EXPECT_EQ(answerMatches(GetParam().typed, GetParam().name), GetParam().counts);
}

// Names in the files are UTF-8; the keyboard types base letters.
INSTANTIATE_TEST_SUITE_P(
    Answers, TypedAnswer,
    ::testing::Values(AnswerCase{"Lodz", "Lodz", true}, AnswerCase{"lodz", "Lodz", true},
                      AnswerCase{"LODZ", "Lodz", true}, AnswerCase{"lODz", "Lodz", true},
                      AnswerCase{"bawaria", "Bawaria", true}, AnswerCase{"Zielona_Gora", "Zielona_Gora", true},
                      AnswerCase{"zielona gora", "Zielona_Gora", true}, AnswerCase{"Zielona_Gora", "Zielona Gora", true},
                      AnswerCase{"łódź", "Lodz", true}, AnswerCase{"ŁÓDŹ", "lodz", true},
                      AnswerCase{"Lodz", "Łódź", true}, AnswerCase{"ąćęłńóśźż", "acelnoszz", true},
                      AnswerCase{"ĄĆĘŁŃÓŚŹŻ", "acelnoszz", true}, AnswerCase{"acelnoszz", "ĄĆĘŁŃÓŚŹŻ", true},
                      AnswerCase{"ZIELONA-GORA", "Zielona_Gora", false}, AnswerCase{"Lodzz", "Lodz", false},
                      AnswerCase{"Lod", "Lodz", false}, AnswerCase{"", "Lodz", false},
                      AnswerCase{"Lodz_", "Lodz", false}, AnswerCase{"Gora", "Göra", false}));

struct PolishLetterCase {
    sf::Uint32 letter;
    char base;
};

TEST(PolishLetters, EveryOneHasItsBaseLetterInTheSameCase)
{
    const PolishLetterCase letters[] = {
        {U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'}, {U'ó', 'o'}, {U'ś', 's'}, {U'ź', 'z'},
        {U'ż', 'z'}, {U'Ą', 'A'}, {U'Ć', 'C'}, {U'Ę', 'E'}, {U'Ł', 'L'}, {U'Ń', 'N'}, {U'Ó', 'O'}, {U'Ś', 'S'},
        {U'Ź', 'Z'}, {U'Ż', 'Z'}};
    for (const PolishLetterCase& c : letters)
        EXPECT_EQ(basePolishLetter(c.letter), c.base) << "U+" << std::hex << c.letter;
    for (const sf::Uint32 other : {U'a', U'L', U'é', U'ö', U'_', U' ', U'1'})
        EXPECT_EQ(basePolishLetter(other), 0) << "U+" << std::hex << other;
}

TEST(ShownName, ShowsUnderscoresAsSpaces)
{
    EXPECT_EQ(shownName("Zielona_Gora"), "Zielona Gora");
    EXPECT_EQ(shownName("Nowy_Dwor_Gdanski"), "Nowy Dwor Gdanski");
    EXPECT_EQ(shownName("Lodz"), "Lodz");
    EXPECT_EQ(shownName(""), "");
}

}  // namespace
