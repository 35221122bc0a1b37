#include "quiz/map_window_look.h"

#include "quiz/marker_colour.h"
#include "shared/caret.h"

bool MapLayersLook::operator==(const MapLayersLook& other) const
{
    return score == other.score && hint == other.hint && menuShown == other.menuShown && cross == other.cross &&
           statuses == other.statuses && asked == other.asked && wrongClickName == other.wrongClickName &&
           wrongClickPoint == other.wrongClickPoint && markedOrange == other.markedOrange && view == other.view &&
           smoothMap == other.smoothMap;
}

bool MapWindowLook::operator==(const MapWindowLook& other) const
{
    return place == other.place && layers == other.layers && prompt == other.prompt &&
           answerCaret == other.answerCaret;
}

bool answerCaretShown(const QuizProgress& quiz, EntryField entryField, int blinkMilliseconds, bool mapWindowFocused)
{
    return entryField == EntryField::Answer && caretPhase(blinkMilliseconds) && mapWindowFocused &&
           quiz.foundCount != pointCount(quiz);
}

MapWindowLook mapWindowLook(const QuizProgress& quiz, EntryField entryField, bool menuShown, int blinkMilliseconds,
                            WindowPlace place, const MapView& view, bool viewMoving)
{
    MapWindowLook look;
    look.place = place;
    look.prompt = quiz.promptText;
    MapLayersLook& layers = look.layers;
    layers.score = quiz.scoreText;
    layers.hint = quiz.hintText;
    layers.menuShown = menuShown;
    layers.cross = quiz.crossFrames > 0;
    layers.statuses = pointStatuses(quiz);
    layers.asked = pointsAsked(quiz);
    layers.wrongClickName = shownNotice(quiz.wrongClickName);
    layers.wrongClickPoint = quiz.wrongClickPoint;
    layers.markedOrange = anyPointMarked(quiz) && markedPointOrange(blinkMilliseconds);
    layers.view = view;
    layers.smoothMap = zoomedIn(view) && !viewMoving;
    look.answerCaret = answerCaretShown(quiz, entryField, blinkMilliseconds, place.focus);
    return look;
}
