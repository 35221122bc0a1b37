#include "quiz/window_look.h"

#include "app/globals.h"
#include "quiz/marker_colour.h"

#include <algorithm>

namespace {

constexpr int caretShownAfterMilliseconds = 499;

}  // namespace

bool MapLayersLook::operator==(const MapLayersLook& other) const
{
    return score == other.score && hint == other.hint && menuShown == other.menuShown && cross == other.cross &&
           statuses == other.statuses && markedOrange == other.markedOrange;
}

bool MapWindowLook::operator==(const MapWindowLook& other) const
{
    return place == other.place && layers == other.layers && prompt == other.prompt &&
           answerCaret == other.answerCaret;
}

bool MenuWindowLook::operator==(const MenuWindowLook& other) const
{
    return place == other.place && shown == other.shown && page == other.page && currentMap == other.currentMap &&
           modeTitle == other.modeTitle && mapScale == other.mapScale && entryField == other.entryField &&
           typedDigits == other.typedDigits && entryCaret == other.entryCaret;
}

bool caretPhase(int blinkMilliseconds)
{
    return blinkMilliseconds > caretShownAfterMilliseconds;
}

bool answerCaretShown(const QuizRun& run, int blinkMilliseconds, bool mapWindowFocused)
{
    return run.entryField == answerEntryField && caretPhase(blinkMilliseconds) && mapWindowFocused &&
           run.foundCount != run.pointCount;
}

MapWindowLook mapWindowLook(const QuizRun& run, bool shown, int blinkMilliseconds, WindowPlace place)
{
    MapWindowLook look;
    look.place = place;
    look.prompt = run.promptText;
    MapLayersLook& layers = look.layers;
    layers.score = run.scoreText;
    layers.hint = run.hintText;
    layers.menuShown = shown;
    layers.cross = run.crossFrames > 0;
    layers.statuses = run.pointStatus;
    const bool anyMarked = std::find(run.pointStatus.begin(), run.pointStatus.end(), pointMarked) !=
                           run.pointStatus.end();
    layers.markedOrange = anyMarked && markedPointOrange(blinkMilliseconds);
    look.answerCaret = answerCaretShown(run, blinkMilliseconds, place.focus);
    return look;
}

MenuWindowLook menuWindowLook(const QuizRun& run, int blinkMilliseconds, WindowPlace place)
{
    MenuWindowLook look;
    look.place = place;
    look.shown = shown;
    look.page = tryb_menu;
    look.currentMap = ktora_mapka;
    look.modeTitle = run.modeTitle;
    look.mapScale = {scalex, scaley};
    look.entryField = run.entryField;
    look.typedDigits = run.scaleTypedDigits;
    look.entryCaret = run.entryField > answerEntryField && caretPhase(blinkMilliseconds);
    return look;
}
