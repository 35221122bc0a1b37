#include "quiz/quiz_texts.h"

#include <sstream>

std::string formatNumber(double value)
{
    std::ostringstream numberStream;
    numberStream << value;
    return numberStream.str();
}

std::string scoreLine(double score, int pointCount, int foundCount)
{
    return "Punkty: " + formatNumber(score) + "/" + std::to_string(pointCount) + "\nPozostalo: " +
           std::to_string(pointCount - foundCount);
}

std::string endMessage(double score, int pointCount)
{
    return "Brawo! \nTwoj wynik: " + formatNumber(score / pointCount * 100) + "%";
}

std::string modeLabel(Mode mode)
{
    const ModeRules* rules = modeRules(mode);
    return std::string("Aktualny tryb: ") + (rules ? rules : modeRules(Mode::EasyQuiz))->label;
}

const char* menuToggleLabel(bool menuShown)
{
    return menuShown ? "Ukryj menu" : "Pokaz menu";
}
