#include "shared/caret.h"

#include "shared/design.h"

bool caretPhase(int blinkMilliseconds)
{
    return blinkMilliseconds >= halfBlinkMilliseconds;
}

void drawWithCaret(sf::RenderTarget& target, sf::Text& text, bool caret)
{
    if (!caret) {
        target.draw(text);
        return;
    }
    const sf::String string = text.getString();
    text.setString(string + "|");
    target.draw(text);
    text.setString(string);
}
