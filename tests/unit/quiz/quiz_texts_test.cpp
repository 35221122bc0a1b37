#include "quiz/quiz_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(QuizTexts, NumbersUseTheStreamsDefaultFormatting)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.0, "0"},          {0.5, "0.5"},         {1.0 / 3, "0.333333"}, {2.0, "2"},
                          {2.5, "2.5"},        {250.0 / 3, "83.3333"}, {200.0 / 3, "66.6667"}, {100.0, "100"},
                          {1234567.0, "1.23457e+06"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text);
}

TEST(QuizTexts, ScoreLineShowsScorePointsAndTheRemainder)
{
    EXPECT_EQ(scoreLine(0.0, 28, 0), "Punkty: 0/28\nPozostalo: 28");
    EXPECT_EQ(scoreLine(2.5, 3, 3), "Punkty: 2.5/3\nPozostalo: 0");
    EXPECT_EQ(scoreLine(1.0 / 3, 3, 1), "Punkty: 0.333333/3\nPozostalo: 2");
}

TEST(QuizTexts, EndMessageShowsThePercentage)
{
    EXPECT_EQ(endMessage(2.5, 3), "Brawo! \nTwoj wynik: 83.3333%");
    EXPECT_EQ(endMessage(2.0, 3), "Brawo! \nTwoj wynik: 66.6667%");
    EXPECT_EQ(endMessage(4.0, 4), "Brawo! \nTwoj wynik: 100%");
}

TEST(QuizTexts, ModeLabelNamesEachMode)
{
    EXPECT_EQ(modeLabel(Mode::EasyQuiz), "Aktualny tryb: Quiz latwy");
    EXPECT_EQ(modeLabel(Mode::Learning), "Aktualny tryb: Tryb nauki");
    EXPECT_EQ(modeLabel(Mode::HardQuiz), "Aktualny tryb: Quiz trudny");
    EXPECT_EQ(modeLabel(Mode::Review), "Aktualny tryb: Powtorka");
    EXPECT_EQ(modeLabel(Mode{0}), "Aktualny tryb: Quiz latwy") << "a stored number that names no mode";
    EXPECT_EQ(modeLabel(Mode{5}), "Aktualny tryb: Quiz latwy");
}

}  // namespace
