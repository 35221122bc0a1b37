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
    switch (mode) {
    case Mode::Learning:
        return "Aktualny tryb: Tryb nauki";
    case Mode::HardQuiz:
        return "Aktualny tryb: Quiz trudny";
    case Mode::Review:
        return "Aktualny tryb: Powtorka";
    default:
        return "Aktualny tryb: Quiz latwy";
    }
}

const char* menuToggleLabel(bool menuShown)
{
    return menuShown ? "Ukryj menu" : "Pokaz menu";
}
